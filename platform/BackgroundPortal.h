// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LoginItem.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

class QEventLoop;

// Opening at login inside a Flatpak sandbox, through the desktop portal's
// Background interface. The sandbox cannot see the host's autostart folder,
// so the state is the portal's last answer in this process: approved is on,
// a question the user has not answered yet is pending, a refusal is off.
class BackgroundPortal final : public QObject, public LoginItem {
    Q_OBJECT
public:
    // `answerWait` is how long a request waits for the portal's answer
    // before it counts as waiting for the user.
    explicit BackgroundPortal(QDBusConnection bus, int answerWaitMs = 2000);

    Status status() const override { return m_status; }
    QString setRegistered(bool registered) override;

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap& results);

private:
    QDBusConnection m_bus;
    int m_answerWaitMs;
    Status m_status = Status::NotRegistered;
    // The request whose answer is awaited.
    QString m_requestPath;
    bool m_replied = false;
    bool m_answered = false;
    QString m_problem;
    QEventLoop* m_quitOnAnswer = nullptr;
    int m_requestCount = 0;
};
