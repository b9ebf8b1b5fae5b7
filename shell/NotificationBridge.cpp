#include "shell/NotificationBridge.h"

#include "app/Delegate.h"

#include <QCoreApplication>

int NotificationBridge::willPresent(const NotificationRequest&)
{
    return PresentationOption::banner | PresentationOption::sound;
}

QString NotificationBridge::entryIDOf(const NotificationResponse& response)
{
    const QVariant entryID = response.request.userInfo.value(QStringLiteral("entryID"));
    if (entryID.metaType() == QMetaType::fromType<QString>())
        return entryID.toString();
    return response.request.identifier;
}

void NotificationBridge::didReceive(const NotificationResponse& response, std::function<void()> completion)
{
    const QString entryID = entryIDOf(response);
    const QString action = response.actionIdentifier;
    // Handled from the event loop, not inside the centre's signal handler;
    // the application (not the bridge) carries the call, so the completion
    // runs even when the bridge is gone by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [bridge = QPointer<NotificationBridge>(this), entryID, action, completion] {
            if (bridge && bridge->m_owner)
                bridge->m_owner->handleNotificationAction(entryID, action);
            if (completion)
                completion();
        },
        Qt::QueuedConnection);
}
