// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"

#include "reminders/Clock.h"
#include "reminders/PhraseReader.h"
#include "reminders/PhraseText.h"
#include "reminders/TimerLength.h"
#include "reminders/Timers.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <cmath>

SingleInstance::SingleInstance(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    qDBusRegisterMetaType<QList<QVariantMap>>();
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

void SingleInstance::refuse(const QString& name, const QString& message)
{
    if (calledFromDBus())
        sendErrorReply(name, message);
}

QString SingleInstance::AddTimer(double seconds, const QString& given)
{
    // A title is one line, as the panel's fields show it: breaks become
    // spaces and escapes go, so nothing a script sends can split the list
    // or drive the terminal of whoever reads it.
    const QString title = TimerLength::plainTitle(given);
    const QString invalid = QDBusError::errorString(QDBusError::InvalidArgs);
    if (!std::isfinite(seconds) || seconds < 1.0 || seconds > double(TimerLength::maximumSeconds)) {
        refuse(invalid, QStringLiteral("seconds must be between 1 and %1").arg(TimerLength::maximumSeconds));
        return {};
    }
    if (!TimerLength::titleFits(title)) {
        refuse(invalid, QStringLiteral("the title is longer than %1 characters").arg(TimerLength::maximumTitleLength));
        return {};
    }
    if (!m_store) {
        refuse(QDBusError::errorString(QDBusError::Failed), QStringLiteral("the program is still starting"));
        return {};
    }
    const Entry entry = m_store->add(title, std::nullopt, seconds);
    Q_EMIT timerAdded();
    return entry.idText();
}

QString SingleInstance::AddText(const QString& text)
{
    if (!m_store) {
        refuse(QDBusError::errorString(QDBusError::Failed), QStringLiteral("the program is still starting"));
        return {};
    }
    const PhraseReader reader(m_store->clock(), PhraseText::languages());
    const PhraseReader::Reading reading = reader.read(text);
    if (reading.problem != PhraseReader::Problem::None) {
        refuse(QDBusError::errorString(QDBusError::InvalidArgs), PhraseText::problem(reading));
        return {};
    }
    const Entry entry =
        m_store->add(reading.title, reading.length ? std::nullopt : std::optional(reading.due), reading.seconds);
    Q_EMIT timerAdded();
    return entry.idText();
}

QList<QVariantMap> SingleInstance::List()
{
    QList<QVariantMap> entries;
    if (!m_store) {
        refuse(QDBusError::errorString(QDBusError::Failed), QStringLiteral("the program is still starting"));
        return entries;
    }
    const Instant now = m_store->clock().now();
    for (const Entry& entry : m_store->items()) {
        entries.append({
            {QStringLiteral("id"), entry.idText()},
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("label"), displayTitle(entry)},
            {QStringLiteral("due"), entry.due.unixSeconds()},
            {QStringLiteral("remaining"), entry.due - now},
            {QStringLiteral("completed"), entry.completed},
        });
    }
    return entries;
}
