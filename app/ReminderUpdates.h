// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Updater.h"

#include <QVariantMap>
#include <memory>
#include <optional>

class Clock;
class UpdateWindow;

// The program's updater, created at most once per process and kept until it
// ends. Updating is configured only when the build's information holds a
// valid feed address and signing key; otherwise nothing is ever created.
class ReminderUpdates {
public:
    // One per process, on the build's own information.
    static ReminderUpdates& shared();

    // `information` stands for the build's, `environment` for this
    // process's (tests pass their own).
    ReminderUpdates(QVariantMap information, const Clock& clock,
                    std::optional<Updater::Environment> environment = std::nullopt);
    ~ReminderUpdates();

    // Evaluated afresh on every call.
    bool isConfigured() const;
    // At launch: creates the controller, which starts the daily checks.
    void startUpdater();
    // From the "Check for Updates…" button: a check whose every outcome is shown.
    void checkForUpdates();

    // The controller, absent until the first start on a configured build.
    Updater* controller() const;
    // Its window, absent until the updater first shows something.
    UpdateWindow* window() const;

private:
    struct Controller;
    bool ensureController();

    QVariantMap m_information;
    const Clock& m_clock;
    std::optional<Updater::Environment> m_environment;
    std::unique_ptr<Controller> m_controller;
};
