// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundPortal.h"

#include "l10n/L10n.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QTimer>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
} // namespace

BackgroundPortal::BackgroundPortal(QDBusConnection bus, int answerWaitMs)
    : m_bus(std::move(bus))
    , m_answerWaitMs(answerWaitMs)
{
}

QString BackgroundPortal::setRegistered(bool registered)
{
    // Listen on the request's object before asking, so that a quick answer
    // cannot slip past: its path is fixed by our bus name and the token.
    if (!m_requestPath.isEmpty())
        m_bus.disconnect(portalService, m_requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                         QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    const QString token = QStringLiteral("tollvik%1_%2").arg(QCoreApplication::applicationPid()).arg(++m_requestCount);
    QString sender = m_bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    m_requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    m_answered = false;
    m_problem.clear();
    m_bus.connect(portalService, m_requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                  QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));

    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("reason"), L10n::text("Open Tollvik Reminder when you log in."));
    options.insert(QStringLiteral("autostart"), registered);
    options.insert(QStringLiteral("commandline"), QStringList{QStringLiteral("tollvik-reminder")});
    options.insert(QStringLiteral("dbus-activatable"), false);
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, QStringLiteral("org.freedesktop.portal.Background"),
                                       QStringLiteral("RequestBackground"));
    call << QString() << options;

    // The portal answers in two steps: the call returns the request, the
    // answer comes later as a signal. Wait for both, for a bounded time,
    // without blocking the bus so the answer can arrive.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QString problem;
    m_replied = false;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), &loop);
    connect(watcher, &QDBusPendingCallWatcher::finished, &loop, [&] {
        QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        m_replied = true;
        if (reply.isError()) {
            problem = L10n::format("The desktop did not accept opening at login: %@", {reply.error().message()});
            loop.quit();
        } else if (m_answered) {
            loop.quit();
        }
    });
    m_quitOnAnswer = &loop;
    limit.start(m_answerWaitMs);
    if (!m_answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_quitOnAnswer = nullptr;
    if (!problem.isEmpty())
        return problem;
    if (!m_replied)
        return L10n::text("The desktop did not answer the request to open at login.");
    // Not answered yet: the portal is asking the user.
    if (!m_answered && registered)
        m_status = Status::RequiresApproval;
    return m_problem;
}

void BackgroundPortal::onResponse(uint response, const QVariantMap& results)
{
    m_answered = true;
    m_problem.clear();
    // 0: granted, 1: the user said no, 2: the request ended another way.
    if (response == 0)
        m_status = results.value(QStringLiteral("autostart")).toBool() ? Status::Enabled : Status::NotRegistered;
    else if (response == 1)
        m_status = Status::NotRegistered;
    else
        m_problem = L10n::text("The desktop could not change opening at login.");
    if (m_quitOnAnswer && m_replied)
        m_quitOnAnswer->quit();
}
