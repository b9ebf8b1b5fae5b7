#include "platform/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

SingleInstance::SingleInstance(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
}

SingleInstance::Role SingleInstance::claim()
{
    if (!m_bus.isConnected())
        return Role::Alone;
    const QString service = QString::fromLatin1(serviceName);
    const QString path = QString::fromLatin1(objectPath);
    // A running program that quits between our request for the name and our
    // call leaves the call unanswered and the name free: then take its
    // place rather than leave the user with no program at all.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The object is there before the name, so a second process that sees
        // the name can always reach it.
        m_bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots);
        if (m_bus.registerService(service)) {
            m_problem.clear();
            return Role::First;
        }
        m_bus.unregisterObject(path);
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, QString::fromLatin1(serviceName),
                                                           QStringLiteral("ShowPanel"));
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ErrorMessage)
            return Role::Second;
        m_problem = reply.errorMessage();
        QDBusConnectionInterface* names = m_bus.interface();
        if (!names || names->isServiceRegistered(service).value())
            break;
    }
    return Role::Second;
}

void SingleInstance::ShowPanel()
{
    Q_EMIT showPanelRequested();
}
