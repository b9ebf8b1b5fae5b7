#include "platform/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

SingleInstance::SingleInstance(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

SingleInstance::Role SingleInstance::claim()
{
    if (!m_bus.isConnected())
        return Role::Alone;
    const QString service = QString::fromLatin1(serviceName);
    const QString path = QString::fromLatin1(objectPath);
    // The object is there before the name, so a second process that sees the
    // name can always reach it.
    m_bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots);
    if (m_bus.registerService(service))
        return Role::First;
    m_bus.unregisterObject(path);
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, QString::fromLatin1(serviceName),
                                                       QStringLiteral("ShowPanel"));
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage)
        m_problem = reply.errorMessage();
    return Role::Second;
}

void SingleInstance::ShowPanel()
{
    Q_EMIT showPanelRequested();
}
