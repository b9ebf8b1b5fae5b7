// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's own alert sounds, played through the desktop's sound server
// by a sound of the desktop's sound theme ("alarm-clock-elapsed").
class AlertSound {
public:
    virtual ~AlertSound() = default;
    // Whether the desktop wants event sounds (its setting), asked before each alert.
    virtual bool enabled() const = 0;
    // Plays the theme's sound `name`, `volume` decibels from full (0 is
    // full, -20 a tenth as loud), stopping one that still plays. Returns at
    // once; a sound that cannot be played is silence.
    virtual void play(const QString& name, double volume) = 0;
    virtual void stop() = 0;
};
