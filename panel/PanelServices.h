// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/TaskDatabase.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <functional>

// The operations of services the settings page drives that live outside the
// store: mirroring into the desktop's task lists, opening at login and
// software updates. An empty function means the service is not available in
// this build: its control is shown off and disabled, never pretending.
struct PanelServices {
    // Turns mirroring on (after asking for access) or off; the store's
    // `syncing` flag shows the outcome.
    std::function<void(bool enabled)> setSyncEnabled;
    // Why mirroring cannot work here, when `setSyncEnabled` is empty ("":
    // the desktop has no task service).
    QString syncUnavailable;
    // The writable task lists, in the order the task database gives them.
    std::function<QList<TaskList>()> writableTaskLists;
    // Whether the program opens at login, read from the desktop each time.
    std::function<bool()> openAtLogin;
    // Registers or removes the autostart entry; problems go to the store's message.
    std::function<void(bool enabled)> setOpenAtLogin;
    // Whether this build knows an update feed and its signing key.
    std::function<bool()> updatesConfigured;
    std::function<void()> checkForUpdates;
    // Whether a press on the tray bell and its drag reach the program (the
    // desktop's tray passes them on); empty counts as yes. Where it does
    // not, the panel offers the other ways to set a timer instead.
    std::function<bool()> bellTakesDrag;
    // Whether the entry fell due while nobody was there and the panel has
    // not shown it since; empty: none did.
    std::function<bool(const QUuid& id)> missed;
    // Why a keyboard shortcut (GlobalShortcuts' identifiers) does not work,
    // "" when it does; empty: this desktop offers no shortcuts.
    std::function<QString(const QString& id)> shortcutProblem;
};
