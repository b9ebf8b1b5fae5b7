// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound/PulseStreamVolume.h"

#include <QObject>
#include <QString>

struct ca_context;

// The calls into libcanberra, made on the sound's own thread. The library is
// opened with dlopen at the first sound; without it every sound is silence.
class CanberraPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CanberraPlayer() override;

    // Whether libcanberra is there (loads it, once). Any thread.
    static bool available();

    // Whether the sound started: false without a sound server, or when the
    // theme has no such sound.
    bool play(const QString& name, double volume);
    void stop();

private:
    bool open();

    struct Library;
    const Library* m_library = nullptr;
    ca_context* m_context = nullptr;
    bool m_tried = false;
    PulseStreamVolume m_volume;
};
