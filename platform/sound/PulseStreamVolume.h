// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

struct pa_context;
struct pa_mainloop;

// Sets the volume of this process's playing streams of one sound on the
// PulseAudio server (PipeWire's as well), once they play. libcanberra asks
// for a stream's volume as it opens it, but PipeWire's PulseAudio server
// (0.3, Debian 12) starts every new stream at the volume it keeps for the
// stream's role: only a change afterwards is heard.
//
// libpulse is opened with dlopen (libcanberra has loaded it by then) and
// driven by a main loop of its own on the calling thread (the sound's), so
// its waits, each at most a second, never hold up the program's event loop.
class PulseStreamVolume {
public:
    PulseStreamVolume() = default;
    ~PulseStreamVolume();
    PulseStreamVolume(const PulseStreamVolume&) = delete;
    PulseStreamVolume& operator=(const PulseStreamVolume&) = delete;

    // The streams whose event.id is `event`, `decibels` from full.
    void set(const QByteArray& event, double decibels);

private:
    struct Api;
    bool connect();
    void disconnect();
    // Runs the main loop until `done` or a second has passed.
    template <typename Done> bool runUntil(Done done);

    const Api* m_api = nullptr;
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};
