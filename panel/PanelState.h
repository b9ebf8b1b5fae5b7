// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Instant.h"

#include <QString>
#include <QUuid>
#include <optional>

// What one presentation of the panel remembers while it is shown. Nothing of
// it is saved: the next presentation starts from these initial values.
struct PanelState {
    std::optional<QUuid> expanded; // the list row that shows its details
    std::optional<QUuid> editing;  // the expanded row whose title is being edited
    QString name;                  // text of the rename field
    bool settings = false;
    bool showingTips = false;
    bool creatingReminder = false;
    QString newReminderTitle;
    Instant newReminderDue; // the new reminder form's deadline
    bool confirm = false;   // "Delete all reminders?" is up
    bool login = false;     // the program opens at login
};

enum class PanelPage { Reminders, Settings, Guide };

// The guide wins over the settings; neither shows the reminders.
constexpr PanelPage pageFor(bool showingTips, bool settings)
{
    if (showingTips)
        return PanelPage::Guide;
    return settings ? PanelPage::Settings : PanelPage::Reminders;
}
