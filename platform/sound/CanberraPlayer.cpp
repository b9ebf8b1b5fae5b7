// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/CanberraPlayer.h"

#include "platform/ApplicationId.h"

#include <dlfcn.h>

struct ca_proplist;

namespace {
// The one sound the program plays at a time.
constexpr uint32_t soundId = 1;
} // namespace

// libcanberra's entry points (canberra.h), looked up by name.
struct CanberraPlayer::Library {
    int (*contextCreate)(ca_context**);
    int (*contextDestroy)(ca_context*);
    int (*contextChangeProps)(ca_context*, ...);
    int (*contextOpen)(ca_context*);
    int (*contextPlay)(ca_context*, uint32_t, ...);
    int (*contextCancel)(ca_context*, uint32_t);

    static const Library* load()
    {
        // Loaded once and kept: its threads may outlive a context.
        static const Library* library = [] {
            void* handle = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                return static_cast<Library*>(nullptr);
            auto* l = new Library;
            const bool found = resolve(handle, "ca_context_create", l->contextCreate) &&
                               resolve(handle, "ca_context_destroy", l->contextDestroy) &&
                               resolve(handle, "ca_context_change_props", l->contextChangeProps) &&
                               resolve(handle, "ca_context_open", l->contextOpen) &&
                               resolve(handle, "ca_context_play", l->contextPlay) &&
                               resolve(handle, "ca_context_cancel", l->contextCancel);
            if (!found) {
                delete l;
                return static_cast<Library*>(nullptr);
            }
            return l;
        }();
        return library;
    }

    template <typename F> static bool resolve(void* handle, const char* name, F& function)
    {
        function = reinterpret_cast<F>(dlsym(handle, name));
        return function != nullptr;
    }
};

bool CanberraPlayer::available()
{
    return Library::load() != nullptr;
}

CanberraPlayer::~CanberraPlayer()
{
    if (m_context)
        m_library->contextDestroy(m_context);
}

bool CanberraPlayer::open()
{
    if (m_context)
        return true;
    if (m_tried)
        return false;
    m_tried = true;
    m_library = Library::load();
    if (!m_library || m_library->contextCreate(&m_context) != 0 || !m_context) {
        m_context = nullptr;
        return false;
    }
    // The names the sound server shows for the program's streams.
    m_library->contextChangeProps(m_context, "application.name", "Tollvik Reminder", "application.id", applicationId,
                                  "application.icon_name", applicationId, static_cast<const char*>(nullptr));
    if (m_library->contextOpen(m_context) != 0) {
        m_library->contextDestroy(m_context);
        m_context = nullptr;
        // The sound server may start later: try again at the next sound.
        m_tried = false;
        return false;
    }
    return true;
}

bool CanberraPlayer::play(const QString& name, double volume)
{
    if (!open())
        return false;
    m_library->contextCancel(m_context, soundId);
    const QByteArray event = name.toUtf8();
    const QByteArray decibels = QByteArray::number(volume, 'f', 2);
    // Streamed rather than kept in the server's sample cache: played from
    // the cache, the stream would be the server's and not carry our name.
    // An alarm clock's role: the volume the server keeps for it, which
    // follows the changes below, is not that of every program's event sounds.
    const int started = m_library->contextPlay(m_context, soundId, "event.id", event.constData(), "canberra.volume",
                                               decibels.constData(), "media.role", "alarm", "canberra.cache-control",
                                               "never", static_cast<const char*>(nullptr));
    if (started != 0)
        return false;
    m_volume.set(event, volume);
    return true;
}

void CanberraPlayer::stop()
{
    if (m_context)
        m_library->contextCancel(m_context, soundId);
}
