#pragma once

#include <QVariantMap>
#include <memory>

class Clock;
class Updater;
class UpdateWindow;

// The program's updater, created at most once per process and kept until it
// ends. Updating is configured only when the build's information holds a
// valid feed address and signing key; otherwise nothing is ever created.
class ReminderUpdates {
public:
    // One per process, on the build's own information.
    static ReminderUpdates& shared();

    // `information` stands for the build's (tests pass their own).
    ReminderUpdates(QVariantMap information, const Clock& clock);
    ~ReminderUpdates();

    // Evaluated afresh on every call.
    bool isConfigured() const;
    // At launch: creates the controller, which starts the daily checks.
    void startUpdater();
    // From the "Check for Updates…" button: a check whose every outcome is shown.
    void checkForUpdates();

    // The controller, absent until the first start on a configured build.
    Updater* controller() const;
    UpdateWindow* window() const;

private:
    struct Controller;
    bool ensureController();

    QVariantMap m_information;
    const Clock& m_clock;
    std::unique_ptr<Controller> m_controller;
};
