#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class Clock;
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

    Timers& store() const { return *m_store; }
    TrayItem* status() const { return m_status.get(); }
    const std::optional<QString>& currentCountdownLabel() const { return m_currentCountdownLabel; }

private:
    void applyStatusContent();

    Settings& m_settings;
    const Clock& m_clock;
    std::unique_ptr<Timers> m_store;
    std::unique_ptr<TrayItem> m_status;
    QTimer m_clockTimer;
    bool m_reminderServicesPrepared = false;
    std::optional<QString> m_currentCountdownLabel;
};
