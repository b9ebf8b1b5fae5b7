// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/AlertSound.h"

#include <QObject>
#include <QPointer>

class QThread;
class CanberraPlayer;

// Alert sounds through libcanberra, which finds the sound in the desktop's
// sound theme and plays it on the desktop's sound server (PulseAudio or
// PipeWire). The library is loaded the first time a sound plays, so an idle
// program never maps it (nor the sound server's client library it brings);
// it runs on a thread of its own, as opening the server and starting a
// stream wait for the server's answers.
class CanberraAlertSound final : public QObject, public AlertSound {
    Q_OBJECT
public:
    explicit CanberraAlertSound(QObject* parent = nullptr);
    ~CanberraAlertSound() override;

    // The desktop's "event sounds" switch, as its settings daemon publishes
    // it (XSettings Net/EnableEventSounds); on where nothing says. Off
    // without libcanberra, which this loads (at the first alert).
    bool enabled() const override;
    void play(const QString& name, double volume) override;
    void stop() override;

private:
    QThread* m_thread = nullptr;
    QPointer<CanberraPlayer> m_player;
};
