// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

#include <glib.h>

class QSocketNotifier;

// Runs GLib's default main context from Qt's event loop when that loop is
// not GLib's own (Qt built without GLib, or QT_NO_GLIB set): the context's
// file descriptors are watched by socket notifiers and its next timeout by a
// single-shot timer, so nothing wakes while the service is silent.
class GLibContextPump : public QObject {
public:
    GLibContextPump();
    ~GLibContextPump() override;

private:
    void arm();
    void watch(int fd, bool write);
    void disarm();
    // One iteration of the context: what is ready now is dispatched.
    void run();

    GMainContext* m_context;
    bool m_acquired = false;
    gint m_priority = 0;
    std::vector<GPollFD> m_fds;
    std::vector<QSocketNotifier*> m_notifiers;
    QTimer m_timer;
};
