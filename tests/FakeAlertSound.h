// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/AlertSound.h"

#include <QList>
#include <QString>

// Records what would reach the sound server.
class FakeAlertSound : public AlertSound {
public:
    bool enabled() const override { return eventSounds; }
    void play(const QString& name, double volume) override { played.append({name, volume}); }
    void stop() override { ++stops; }
    // The sound thread's answer about the oldest play not yet answered.
    void answerPlay(bool started) { reportPlay(started); }

    struct Play {
        QString name;
        double volume;
    };
    QList<Play> played;
    int stops = 0;
    bool eventSounds = true;
};
