// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tasks/eds/GLibContextPump.h"

#include <QSocketNotifier>

// Each round acquires the context, asks it for its descriptors and next timeout, and turns these
// into notifiers and a timer. Whichever fires first calls run(), which polls, checks, dispatches
// and sets up the next round. The context stays acquired from arm() to disarm(), as GLib wants its
// owner to make these calls.
GLibContextPump::GLibContextPump()
    : m_context(g_main_context_default())
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this, &GLibContextPump::run);
    arm();
}

GLibContextPump::~GLibContextPump()
{
    disarm();
}

void GLibContextPump::arm()
{
    if (!g_main_context_acquire(m_context))
        return; // another thread runs it
    m_acquired = true;
    const bool ready = g_main_context_prepare(m_context, &m_priority);
    gint timeout = -1;
    m_fds.resize(8);
    for (;;) {
        // Returns the number needed even when the array is too small: with 11 descriptors it grows
        // from 8 to 11 and is filled on the second pass.
        const gint n = g_main_context_query(m_context, m_priority, &timeout, m_fds.data(), gint(m_fds.size()));
        const bool fits = std::size_t(n) <= m_fds.size();
        m_fds.resize(std::size_t(n));
        if (fits)
            break;
    }
    for (const GPollFD& fd : m_fds) {
        if (fd.events & (G_IO_IN | G_IO_HUP | G_IO_ERR))
            watch(fd.fd, false);
        if (fd.events & G_IO_OUT)
            watch(fd.fd, true);
    }
    if (ready)
        timeout = 0;
    // A timeout of -1 means no source is waiting for a time, so the timer stays off.
    if (timeout >= 0)
        m_timer.start(timeout);
}

void GLibContextPump::watch(int fd, bool write)
{
    auto* n = new QSocketNotifier(fd, write ? QSocketNotifier::Write : QSocketNotifier::Read, this);
    QObject::connect(n, &QSocketNotifier::activated, this, &GLibContextPump::run);
    m_notifiers.push_back(n);
}

void GLibContextPump::disarm()
{
    m_timer.stop();
    for (QSocketNotifier* n : m_notifiers) {
        n->setEnabled(false);
        // run() may have been called by this notifier's own signal, so it must outlive the call.
        n->deleteLater();
    }
    m_notifiers.clear();
    if (m_acquired)
        g_main_context_release(m_context);
    m_acquired = false;
}

void GLibContextPump::run()
{
    if (!m_acquired) {
        arm();
        return;
    }
    for (QSocketNotifier* n : m_notifiers)
        n->setEnabled(false);
    // Fills in the revents that the check reads; the zero timeout keeps Qt's loop from blocking.
    g_poll(m_fds.data(), guint(m_fds.size()), 0);
    if (g_main_context_check(m_context, m_priority, m_fds.data(), gint(m_fds.size())))
        g_main_context_dispatch(m_context);
    // Dispatching may add or drop sources, so descriptors and timeout are asked for afresh.
    disarm();
    arm();
}
