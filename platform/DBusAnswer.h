// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusPendingCall>
#include <functional>

class QObject;

// Runs `handler` from the event loop once the call has its answer, also an
// error. Qt 6.4's watcher never reports a call that failed before it was sent
// (no bus), so such a call is answered here as well. Nothing runs once
// `context` is gone.
void whenAnswered(const QDBusPendingCall& call, QObject* context,
                  const std::function<void(const QDBusPendingCall&)>& handler);
