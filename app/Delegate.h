// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/PanelServices.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class Clock;
class DesktopGeometry;
class Gesture;
class LoginItem;
class MissedSummary;
class NotificationCenter;
class OutsidePressMonitor;
class PanelPresenter;
class PointerSource;
class SessionLock;
class GlobalShortcuts;
class Settings;
class SnoozeResponder;
class StatusMenu;
class TaskDatabase;
class TetherController;
class Timers;
class TrayItem;
class TrayPresence;

// The desktop services the shell runs on: main() passes the real ones, tests
// pass fakes.
struct ShellServices {
    PointerSource& pointer;
    const DesktopGeometry& desktop;
    OutsidePressMonitor& outsidePresses;
};

// The application object: owns the store, the tray item and the shell's
// parts, starts them in order and runs the one-second clock that keeps the
// tray's countdown and the entries' expiry current. Exactly one lives for the
// whole process.
class Delegate : public QObject {
    Q_OBJECT
public:
    Delegate(Settings& settings, const Clock& clock, ShellServices services, QObject* parent = nullptr);
    ~Delegate() override;

    // The centre that shows the store's notifications; set before start-up.
    void setNotificationCenter(NotificationCenter* center);
    // The desktop's task database entries are mirrored into; none on a
    // desktop without one. Set before start-up.
    void setTaskDatabase(TaskDatabase* tasks);
    // What tells whether the session is locked (deadlines meanwhile come in
    // one summary at the unlock); none: never locked. Set before start-up.
    void setSessionLock(SessionLock* lock);
    // The desktop's global keyboard shortcuts; none: no shortcuts. Set
    // before start-up.
    void setGlobalShortcuts(GlobalShortcuts* shortcuts);

    // Start-up, in order. The tray item is created by the caller (the
    // platform decides which backend); without one nothing is shown.
    void applicationDidFinishLaunching(std::unique_ptr<TrayItem> statusItem);
    // Recomputes the tray countdown and redraws the item when its text changed.
    void refreshStatus();
    // What the one-second clock runs: the tray, then whatever listens to ticked().
    void tick();
    // Asks for notification permission and starts following the task lists, once.
    void prepareReminderServices();

    Timers& store() const { return *m_store; }
    TrayItem* status() const { return m_status.get(); }
    Gesture& gesture() const { return *m_gesture; }
    TetherController& tether() const { return *m_tether; }
    PanelPresenter& presenter() const { return *m_presenter; }
    SnoozeResponder& snoozeResponder() const { return *m_snooze; }
    TrayPresence& trayPresence() const { return *m_trayPresence; }
    MissedSummary& missedSummary() const { return *m_missed; }

Q_SIGNALS:
    // After each tick of the one-second clock: the open panel follows it.
    void ticked();

private:
    void connectShell();
    void makePanelContent();
    void openPanelFromMenu();
    PanelServices panelServices();
    void applyStatusContent();
    void reportStartupProblems();
    // No tray shows the bell (or one does again).
    void trayAbsenceChanged(bool absent);
    // The keyboard shortcuts: binds them as the settings say, and acts on them.
    void applyShortcuts();
    void shortcutActivated(const QString& id);
    void togglePanel();
    // Starts the most recently added entry's length again, with its title.
    void repeatLastTimer();

    Settings& m_settings;
    const Clock& m_clock;
    ShellServices m_services;
    std::unique_ptr<Timers> m_store;
    std::unique_ptr<TrayItem> m_status;
    std::unique_ptr<Gesture> m_gesture;
    std::unique_ptr<TetherController> m_tether;
    std::unique_ptr<PanelPresenter> m_presenter;
    std::unique_ptr<SnoozeResponder> m_snooze;
    // For tray hosts that show a menu, and where the pointer was when one did.
    std::unique_ptr<StatusMenu> m_statusMenu;
    std::optional<QPoint> m_menuOpenedAt;
    std::unique_ptr<TrayPresence> m_trayPresence;
    std::unique_ptr<MissedSummary> m_missed;
    SessionLock* m_sessionLock = nullptr;
    GlobalShortcuts* m_shortcuts = nullptr;
    // The notice that no tray shows the bell was given in this run.
    bool m_noTrayNoticeGiven = false;
    // Read and changed only from the settings page, never at start-up.
    std::unique_ptr<LoginItem> m_loginItem;
    QTimer m_clockTimer;
    bool m_reminderServicesPrepared = false;
    // Where tray hosts find the symbolic bell when it is not installed.
    QString m_iconThemePath;
    // The tool tip names the drag on the bell: the tray passes it on.
    bool m_toolTipTellsDrag = false;
    // The countdown the tray shows, absent while it shows the bell.
    std::optional<QString> m_currentCountdownLabel;
};
