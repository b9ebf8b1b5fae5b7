// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReminderUpdates.h"

#include "panel/UpdateWindow.h"
#include "platform/UpdateConfiguration.h"
#include "platform/Updater.h"
#include "reminders/Clock.h"

// Creates the updater lazily and gives access to it. Launch and the manual check both go through
// ensureController(), which builds the controller on the first call that finds a readable
// configuration, starts its schedule once, and reuses it afterwards. Until then both accessors
// return null.
struct ReminderUpdates::Controller {
    Controller(const UpdateConfiguration& configuration, Updater::Environment environment, const Clock& clock)
        : updater(configuration, std::move(environment), clock)
    {
        UpdateWindow::followOnDemand(updater, window);
    }
    // Declared before the window, so the window is destroyed first, while the updater still
    // exists.
    Updater updater;
    // Made when the updater first has something to show.
    std::unique_ptr<UpdateWindow> window;
};

ReminderUpdates& ReminderUpdates::shared()
{
    // Never released: it lives as long as the process.
    static auto* instance = new ReminderUpdates(buildInformation(), SystemClock::instance());
    return *instance;
}

ReminderUpdates::ReminderUpdates(QVariantMap information, const Clock& clock,
                                 std::optional<Updater::Environment> environment)
    : m_information(std::move(information))
    , m_clock(clock)
    , m_environment(std::move(environment))
{
}

// Defined here because the unique_ptr can delete Controller only where that type is complete.
ReminderUpdates::~ReminderUpdates() = default;

bool ReminderUpdates::isConfigured() const
{
    return UpdateConfiguration::isConfigured(m_information);
}

bool ReminderUpdates::ensureController()
{
    if (m_controller)
        return true;
    const std::optional<UpdateConfiguration> configuration = UpdateConfiguration::read(m_information);
    // A failure is not remembered: the next call reads the configuration again.
    if (!configuration)
        return false;
    m_controller =
        std::make_unique<Controller>(*configuration, m_environment.value_or(Updater::thisProcess()), m_clock);
    m_controller->updater.startSchedule();
    return true;
}

void ReminderUpdates::startUpdater()
{
    ensureController();
}

void ReminderUpdates::checkForUpdates()
{
    // If this call creates the controller, the schedule starts before the manual check.
    if (ensureController())
        m_controller->updater.checkNow(true);
}

Updater* ReminderUpdates::controller() const
{
    return m_controller ? &m_controller->updater : nullptr;
}

// Can be null even when controller() is not; the caller does not own the result.
UpdateWindow* ReminderUpdates::window() const
{
    return m_controller ? m_controller->window.get() : nullptr;
}
