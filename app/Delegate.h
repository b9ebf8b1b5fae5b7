#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class NotificationBridge;
class NotificationCenter;
class QScreen;
class QWidget;
class Settings;
class Timers;
class TrayItem;

// The application object: owns the store, the tray item and the clock, and
// carries the shell's operations (gesture, panel, notification responses).
// Exactly one lives for the whole process.
class Delegate : public QObject {
    Q_OBJECT
public:
    Delegate(Settings& settings, const Clock& clock, QObject* parent = nullptr);
    ~Delegate() override;

    // Start-up, in order. The tray item is created by the caller (the
    // platform decides which backend); without one nothing is shown.
    void applicationDidFinishLaunching(std::unique_ptr<TrayItem> statusItem);
    // Recomputes the tray countdown and redraws the item when its text changed.
    void refreshStatus();
    // Asks for notification permission and starts following the task lists, once.
    void prepareReminderServices();

    // The centre that shows the store's notifications; set before start-up.
    void setNotificationCenter(NotificationCenter* center);
    NotificationBridge& notificationBridge() const { return *m_notificationBridge; }
    // Offers the snooze actions, in the interface language, on deadline
    // notifications. At a change of language the tray's tool tip is redrawn
    // with them.
    void registerNotificationActions();
    // The user answered the notification of the entry whose id text is
    // `entryID`: a snooze adds a new timer, a click on the body opens the panel.
    void handleNotificationAction(const QString& entryID, const QString& action);
    // What opens the panel with its main content. Until the panel exists
    // nothing is set and a click on a notification opens nothing.
    void setPanelOpener(std::function<void()> open) { m_panelOpener = std::move(open); }

    Timers& store() const { return *m_store; }
    TrayItem* status() const { return m_status.get(); }
    const std::optional<QString>& currentCountdownLabel() const { return m_currentCountdownLabel; }

private:
    void applyStatusContent();

    Settings& m_settings;
    const Clock& m_clock;
    std::unique_ptr<Timers> m_store;
    std::unique_ptr<NotificationBridge> m_notificationBridge;
    std::unique_ptr<TrayItem> m_status;
    QTimer m_clockTimer;
    bool m_reminderServicesPrepared = false;
    std::optional<QString> m_currentCountdownLabel;
    std::function<void()> m_panelOpener;
};
