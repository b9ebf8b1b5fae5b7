// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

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

    // Told, on the program's thread and in the order of the plays, whether
    // each play started: false when there is no sound server to play on or
    // the sound theme lacks the sound.
    using PlayResult = std::function<void(bool started)>;
    void setPlayResultHandler(PlayResult handler) { m_playResult = std::move(handler); }

protected:
    void reportPlay(bool started) const
    {
        if (m_playResult)
            m_playResult(started);
    }

private:
    PlayResult m_playResult;
};
