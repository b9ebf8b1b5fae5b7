#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "reminders/Entry.h"

class AnchoredPanel;
class Clock;
class NotificationBridge;
class NotificationCenter;
class OutsidePressMonitor;
class PointerSource;
class QEvent;
class QWidget;
class Settings;
class Tether;
class TetherOverlay;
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

    // --- The press-and-drag gesture (shell/DelegateGesture.cpp) ---
    // What reached the tray item: a press, a movement with the button held,
    // or anything else (which just opens the panel).
    enum class StatusEvent { LeftMouseDown, LeftMouseDragged, Other };
    void statusPressed(StatusEvent event, QPoint pointer);
    // One tick of the 60 Hz sampler that runs while a press lasts.
    void samplePointer();
    void beginPress(bool fromHandle, QPoint p);
    void updateDrag(Qt::KeyboardModifiers flags, QPoint p);
    void endPress(Qt::KeyboardModifiers flags, QPoint p);
    void resetGesture();
    // The local event monitor: returns true when the event is swallowed.
    bool handleLocalEvent(QObject* receiver, QEvent* event);
    // Tests and platforms without X11 replace the pointer reader.
    void setPointerSource(std::unique_ptr<PointerSource> source);

    // --- The tether overlay (shell/DelegateTether.cpp) ---
    void updateTether(Qt::KeyboardModifiers flags, QPoint p);
    void retractTether(std::unique_ptr<TetherOverlay> overlay, std::function<void()> completion);

    // --- The anchored panel (shell/DelegatePanel.cpp) ---
    // The main content without an entry, the title prompt for a new timer with one.
    void showPanel(std::optional<Entry> entry = std::nullopt);
    void presentPanel(QWidget* content);
    void placePanel(int width, int height);
    void hidePanel();
    // The outside-click monitor's handler: a press anywhere on the desktop.
    void outsidePress(QPoint globalPos);
    // What the panel shows; by default the panel's main view (without the
    // services of the settings page) and the title prompt.
    using MainContentFactory = std::function<QWidget*(Timers& store, std::function<void(QPoint)> pullPressed)>;
    using TitlePromptFactory =
        std::function<QWidget*(const Entry& entry, std::function<void(std::optional<QString>)> finish)>;
    void setMainContentFactory(MainContentFactory factory) { m_mainContentFactory = std::move(factory); }
    void setTitlePromptFactory(TitlePromptFactory factory) { m_titlePromptFactory = std::move(factory); }

    // The gesture's and the panel's state, for the tests and the panel pages.
    AnchoredPanel& panel();
    const std::optional<QPoint>& origin() const { return m_origin; }
    QScreen* display() const { return m_display; }
    const std::optional<QPoint>& anchor() const { return m_anchor; }
    TetherOverlay* overlay() const { return m_overlay.get(); }
    Tether* tether() const { return m_tether; }
    bool dragged() const { return m_dragged; }
    bool wasOpen() const { return m_wasOpen; }
    bool fromHandle() const { return m_fromHandle; }
    bool sampling() const { return m_pointerTimer != nullptr; }
    int gestureNumber() const { return m_gestureNumber; }
    int contentGeneration() const { return m_contentGeneration; }
    bool lastActiveTitle() const { return m_lastActiveTitle; }

private:
    void applyStatusContent();
    void reportStartupProblems();
    // Start-up steps of the shell: the panel, the two monitors, the tray signals.
    void configurePanel();
    void installOutsideClickMonitor();
    void installLocalMonitor();
    void connectStatusItem();
    void stopSampler();
    QPoint panelAnchorFor(QScreen* screen, QPoint p) const;
    bool nearStatusItem(QPoint p, int slop) const;

    Settings& m_settings;
    const Clock& m_clock;
    std::unique_ptr<Timers> m_store;
    std::unique_ptr<NotificationBridge> m_notificationBridge;
    std::unique_ptr<TrayItem> m_status;
    QTimer m_clockTimer;
    bool m_reminderServicesPrepared = false;
    std::optional<QString> m_currentCountdownLabel;
    std::function<void()> m_panelOpener;

    // Gesture and panel. A press is running exactly while origin is present.
    std::unique_ptr<AnchoredPanel> m_panel;
    std::optional<QPoint> m_origin;
    QPointer<QScreen> m_display;
    std::optional<QPoint> m_anchor;
    std::unique_ptr<TetherOverlay> m_overlay;
    Tether* m_tether = nullptr;
    bool m_dragged = false;
    bool m_wasOpen = false;
    std::unique_ptr<QObject> m_monitor;
    std::unique_ptr<OutsidePressMonitor> m_outsideClickMonitor;
    std::unique_ptr<QTimer> m_pointerTimer;
    double m_pressStartedAt = 0.0;
    bool m_fromHandle = false;
    int m_contentGeneration = 0;
    int m_gestureNumber = 0;
    bool m_lastActiveTitle = false;
    std::unique_ptr<PointerSource> m_pointer;
    // Where the last host activation happened: SNI hosts do not tell where
    // the icon is, so this stands for its place.
    std::optional<QPoint> m_lastActivation;
    MainContentFactory m_mainContentFactory;
    TitlePromptFactory m_titlePromptFactory;
};
