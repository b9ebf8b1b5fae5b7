// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/PulseStreamVolume.h"

#include <QDeadlineTimer>
#include <QList>
#include <dlfcn.h>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/volume.h>
#include <unistd.h>

// libpulse's entry points, looked up by name; the types are its headers'.
struct PulseStreamVolume::Api {
    // decltype takes only the type of each function and makes no reference to the function itself,
    // so this table needs no linking against libpulse, while calls through it are still checked
    // against the headers.
    decltype(&pa_mainloop_new) mainloopNew;
    decltype(&pa_mainloop_free) mainloopFree;
    decltype(&pa_mainloop_get_api) mainloopApi;
    decltype(&pa_mainloop_iterate) iterate;
    decltype(&pa_context_new) contextNew;
    decltype(&pa_context_connect) contextConnect;
    decltype(&pa_context_get_state) contextState;
    decltype(&pa_context_disconnect) contextDisconnect;
    decltype(&pa_context_unref) contextUnref;
    decltype(&pa_context_get_sink_input_info_list) sinkInputs;
    decltype(&pa_context_set_sink_input_volume) setSinkInputVolume;
    decltype(&pa_operation_get_state) operationState;
    decltype(&pa_operation_unref) operationUnref;
    decltype(&pa_proplist_gets) proplistGets;
    decltype(&pa_cvolume_set) cvolumeSet;
    decltype(&pa_sw_volume_from_dB) volumeFromDecibels;

    // The static is initialised once, even with several threads, and a null result is remembered
    // too: a failed load is not tried again. The library handle is not closed, which keeps the
    // function pointers valid.
    static const Api* load()
    {
        static const Api* api = []() -> const Api* {
            void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                return nullptr;
            auto* a = new Api;
            // All or nothing: the chain stops at the first missing symbol, so a non-null Api has
            // every pointer set and callers need not test them one by one.
            const bool found = resolve(handle, "pa_mainloop_new", a->mainloopNew) &&
                               resolve(handle, "pa_mainloop_free", a->mainloopFree) &&
                               resolve(handle, "pa_mainloop_get_api", a->mainloopApi) &&
                               resolve(handle, "pa_mainloop_iterate", a->iterate) &&
                               resolve(handle, "pa_context_new", a->contextNew) &&
                               resolve(handle, "pa_context_connect", a->contextConnect) &&
                               resolve(handle, "pa_context_get_state", a->contextState) &&
                               resolve(handle, "pa_context_disconnect", a->contextDisconnect) &&
                               resolve(handle, "pa_context_unref", a->contextUnref) &&
                               resolve(handle, "pa_context_get_sink_input_info_list", a->sinkInputs) &&
                               resolve(handle, "pa_context_set_sink_input_volume", a->setSinkInputVolume) &&
                               resolve(handle, "pa_operation_get_state", a->operationState) &&
                               resolve(handle, "pa_operation_unref", a->operationUnref) &&
                               resolve(handle, "pa_proplist_gets", a->proplistGets) &&
                               resolve(handle, "pa_cvolume_set", a->cvolumeSet) &&
                               resolve(handle, "pa_sw_volume_from_dB", a->volumeFromDecibels);
            if (!found) {
                delete a;
                return nullptr;
            }
            return a;
        }();
        return api;
    }

    template <typename F> static bool resolve(void* handle, const char* name, F& function)
    {
        // F is deduced from the field, so the untyped address gets exactly that field's function
        // type.
        function = reinterpret_cast<F>(dlsym(handle, name));
        return function != nullptr;
    }
};

PulseStreamVolume::~PulseStreamVolume()
{
    disconnect();
}

// Needs m_api and m_loop to be set. False means the time ran out or the loop failed; true says
// only that `done` holds, not that the operation succeeded.
template <typename Done> bool PulseStreamVolume::runUntil(Done done)
{
    // Each turn waits at most for the next event; the server answers in
    // milliseconds, and one that does not is given up after a second.
    const QDeadlineTimer deadline(1000);
    while (!done()) {
        // With 0 as its second argument iterate() does not block, so the deadline is looked at on
        // each turn. The 2 ms sleep below keeps the loop from spinning, which makes at most about
        // 500 turns in the second.
        if (deadline.hasExpired() || m_api->iterate(m_loop, 0, nullptr) < 0)
            return false;
        // Asked again so that no sleep is added once the answer is in.
        if (!done())
            usleep(2000);
    }
    return true;
}

bool PulseStreamVolume::connect()
{
    // A connection that is still ready is used again for the next sound.
    if (m_context && m_api->contextState(m_context) == PA_CONTEXT_READY)
        return true;
    // Clears what a lost connection left behind before new pointers overwrite it. On the first
    // call both pointers are null and m_api is not touched.
    disconnect();
    m_api = Api::load();
    if (!m_api)
        return false;
    m_loop = m_api->mainloopNew();
    m_context = m_api->contextNew(m_api->mainloopApi(m_loop), "Tollvik Reminder");
    // The null server name means the default server. NOAUTOSPAWN keeps libpulse from starting a
    // daemon just for a volume change. Success here means only that connecting has begun.
    if (!m_context || m_api->contextConnect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        disconnect();
        return false;
    }
    // The steps on the way to READY all count as good states, so this ends either at READY or when
    // the context has failed or terminated.
    const bool settled = runUntil([this] {
        return !PA_CONTEXT_IS_GOOD(m_api->contextState(m_context)) ||
               m_api->contextState(m_context) == PA_CONTEXT_READY;
    });
    // A failed context also ends the wait with true, so the state has to be checked again.
    if (!settled || m_api->contextState(m_context) != PA_CONTEXT_READY) {
        disconnect();
        return false;
    }
    return true;
}

void PulseStreamVolume::disconnect()
{
    // The context works through the loop's API, so it must go before the loop is freed. Nulling
    // both pointers makes repeated calls harmless, as from connect() and then the destructor.
    if (m_context) {
        m_api->contextDisconnect(m_context);
        m_api->contextUnref(m_context);
        m_context = nullptr;
    }
    if (m_loop) {
        m_api->mainloopFree(m_loop);
        m_loop = nullptr;
    }
}

void PulseStreamVolume::set(const QByteArray& event, double decibels)
{
    // Without a server the sound simply keeps the volume it started with.
    if (!connect())
        return;
    // What the listing callback needs and collects. libpulse takes a plain C function, which
    // cannot capture, so this travels through its user data pointer.
    struct Found {
        const Api* api;
        QByteArray pid;
        QByteArray event;
        QList<std::pair<uint32_t, uint8_t>> streams; // index, channels
    } found{m_api, QByteArray::number(getpid()), event, {}};
    pa_operation* listing = m_api->sinkInputs(
        m_context,
        [](pa_context*, const pa_sink_input_info* info, int eol, void* data) {
            auto* f = static_cast<Found*>(data);
            // The callback runs once for each stream and then a last time with eol set and no
            // info.
            if (eol || !info)
                return;
            // Either property may be absent from a stream, which gives null, hence the tests
            // before comparing.
            const char* pid = f->api->proplistGets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
            const char* id = f->api->proplistGets(info->proplist, PA_PROP_EVENT_ID);
            // Both must match: the process id leaves other programs' streams alone, and the event
            // id leaves this program's other sounds alone.
            if (pid && id && f->pid == pid && f->event == id)
                f->streams.append({info->index, info->volume.channels});
        },
        &found);
    if (!listing)
        return;
    // The callback fills `found` while this turns the loop. A cancelled operation, as after a lost
    // connection, ends the wait as well.
    const bool listed = runUntil([&] { return m_api->operationState(listing) != PA_OPERATION_RUNNING; });
    m_api->operationUnref(listing);
    if (!listed)
        return;
    // 0 dB gives PA_VOLUME_NORM, full volume. The scale is cubic, so -18 dB comes out at about
    // half that number.
    const pa_volume_t volume = m_api->volumeFromDecibels(decibels);
    for (const auto& [index, channels] : std::as_const(found.streams)) {
        pa_cvolume levels;
        // Gives each channel the same level: a stereo stream gets two equal values.
        m_api->cvolumeSet(&levels, channels, volume);
        if (pa_operation* change = m_api->setSinkInputVolume(m_context, index, &levels, nullptr, nullptr)) {
            // The loop turns only inside runUntil(), so the request has to be carried through
            // here, or it could stay queued until the next sound. The result is not looked at: a
            // stream that has ended meanwhile does not stop the others.
            runUntil([&] { return m_api->operationState(change) != PA_OPERATION_RUNNING; });
            m_api->operationUnref(change);
        }
    }
}
