// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayMenu.h"

#include <functional>

class Clock;
class Settings;
class Timers;

// The tray item's menu, for hosts that show one: open the panel, the
// quick-start timers, the running entries with their countdowns (choosing
// one opens the panel), and quit. Read afresh whenever a host asks.
class StatusMenu : public TrayMenu {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> openPanel;
        // A host is about to show the menu (where the bell was clicked).
        std::function<void()> opening;
        // After a quick-start timer was added.
        std::function<void()> timerAdded;
        std::function<void()> quit;
    };
    // At most this many running entries are listed; the panel has them all.
    static constexpr int listedEntries = 10;

    StatusMenu(Timers& store, Settings& settings, const Clock& clock, Actions actions, QObject* parent = nullptr);

    QList<TrayMenuItem> items() const override;
    void trigger(const QString& key) override;
    void opening() override;
    bool rightToLeft() const override;
    // The one-second clock ticked.
    void tick() { Q_EMIT ticked(); }

private:
    Timers& m_store;
    const Clock& m_clock;
    Actions m_actions;
};
