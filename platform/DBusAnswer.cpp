// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DBusAnswer.h"

#include <QDBusPendingCallWatcher>
#include <QMetaObject>

// Takes one of two paths: a call already finished is queued on context's event loop, while a
// pending one gets a watcher that context owns.
void whenAnswered(const QDBusPendingCall& call, QObject* context,
                  const std::function<void(const QDBusPendingCall&)>& handler)
{
    if (call.isFinished()) {
        QMetaObject::invokeMethod(
            context, [call, handler] { handler(call); }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [handler](QDBusPendingCallWatcher* w) {
        // Deletion waits for the event loop, so the watcher is still alive while handler reads it.
        w->deleteLater();
        handler(*w);
    });
}
