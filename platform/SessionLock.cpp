// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionLock.h"

#include "platform/DBusAnswer.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
const QString logind = QStringLiteral("org.freedesktop.login1");
// Used below both as the service name and as the interface name.
const QString screenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
// A service that does not answer within this long counts as absent.
constexpr int callTimeoutMs = 5000;

// An answer that is an error, or none within the timeout, counts as no answer.
void whenAnswered(const QDBusConnection& bus, const QDBusMessage& call, QObject* context,
                  const std::function<void(const QDBusMessage&)>& handler)
{
    whenAnswered(QDBusConnection(bus).asyncCall(call, callTimeoutMs), context,
                 [handler](const QDBusPendingCall& answer) {
                     if (!answer.isError())
                         handler(answer.reply());
                 });
}

// A boolean answer, also one wrapped in a variant (Properties.Get).
std::optional<bool> boolOf(const QVariant& value)
{
    QVariant v = value;
    if (v.metaType() == QMetaType::fromType<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    // Other types are refused rather than converted, since QVariant would turn an invalid value
    // into false and a missing answer would then read as "not locked".
    if (v.metaType() != QMetaType::fromType<bool>())
        return std::nullopt;
    return v.toBool();
}
} // namespace

SessionLock::SessionLock(QObject* parent)
    : SessionLock(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), parent)
{
}

// Only keeps the connections: nothing is asked, and locked() stays false, until start() is called.
SessionLock::SessionLock(const QDBusConnection& bus, const QDBusConnection& systemBus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_systemBus(systemBus)
{
}

// The two services are followed independently, so the absence of one leaves the other working. For
// each, the change signal is connected before the present state is asked; a change between the two
// steps is then not missed.
void SessionLock::start()
{
    m_bus.connect(screenSaver, screenSaverPath, screenSaver, QStringLiteral("ActiveChanged"), this,
                  SLOT(onScreenSaverActiveChanged(QDBusMessage)));
    // Asked, never started: a screen saver that is not running has locked nothing.
    QDBusMessage getActive =
        QDBusMessage::createMethodCall(screenSaver, screenSaverPath, screenSaver, QStringLiteral("GetActive"));
    // Without this the bus could launch the service just to answer the question.
    getActive.setAutoStartService(false);
    whenAnswered(m_bus, getActive, this, [this](const QDBusMessage& reply) {
        // Each source replaces only its own half of the state. The other half is read when the
        // answer arrives, not when the question was sent, so an update that came in between is
        // kept.
        if (const auto active = reply.arguments().isEmpty() ? std::nullopt : boolOf(reply.arguments().constFirst()))
            setStates(m_logindLocked, *active);
    });

    if (!m_systemBus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(logind, QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                                       QStringLiteral("GetSessionByPID"));
    // D-Bus matches argument types exactly: the method takes an unsigned 32-bit number, while
    // applicationPid() is a 64-bit one.
    call.setArguments({QVariant::fromValue(uint(QCoreApplication::applicationPid()))});
    whenAnswered(m_systemBus, call, this, [this](const QDBusMessage& reply) {
        if (!reply.arguments().isEmpty())
            followSession(reply.arguments().constFirst().value<QDBusObjectPath>().path());
    });
}

void SessionLock::followSession(const QString& path)
{
    // The stored path also marks that a session is being followed, so a later answer can neither
    // connect the signal again nor switch to another session.
    if (path.isEmpty() || !m_sessionPath.isEmpty())
        return;
    m_sessionPath = path;
    m_systemBus.connect(logind, path, properties, QStringLiteral("PropertiesChanged"), this,
                        SLOT(onSessionPropertiesChanged(QDBusMessage)));
    QDBusMessage call = QDBusMessage::createMethodCall(logind, path, properties, QStringLiteral("Get"));
    // Properties.Get takes the interface and the property name and answers with a variant, which
    // boolOf() unwraps.
    call.setArguments({sessionInterface, QStringLiteral("LockedHint")});
    whenAnswered(m_systemBus, call, this, [this](const QDBusMessage& reply) {
        if (const auto hint = reply.arguments().isEmpty() ? std::nullopt : boolOf(reply.arguments().constFirst()))
            setStates(*hint, m_screenSaverActive);
    });
}

void SessionLock::onScreenSaverActiveChanged(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    // The slot receives the whole message, so the shape is checked here: anything but a single
    // boolean leaves the state as it was.
    if (const auto active = args.size() == 1 ? boolOf(args[0]) : std::nullopt)
        setStates(m_logindLocked, *active);
}

void SessionLock::onSessionPropertiesChanged(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    // The signal is sent for every interface of the session object, with the interface's name
    // first and the map of changed properties second.
    if (args.size() < 2 || args[0].toString() != sessionInterface)
        return;
    // The map arrives still marshalled as a D-Bus argument, so a plain conversion of the variant
    // would not do.
    const QVariantMap changed = qdbus_cast<QVariantMap>(args[1]);
    // When some other property changed, the map has no LockedHint: value() gives an invalid
    // variant, boolOf() gives nothing, and the known state stands.
    if (const auto hint = boolOf(changed.value(QStringLiteral("LockedHint"))))
        setStates(*hint, m_screenSaverActive);
}

// All updates from both services pass through here, and the signal goes out only when the combined
// answer flips. If logind reports a lock and the screen saver then turns active, nothing is
// emitted the second time; when logind unlocks first, locked() stays true until the screen saver
// ends as well.
void SessionLock::setStates(bool logindLocked, bool screenSaverActive)
{
    // Read before the assignments, because locked() is computed from the two members they change.
    const bool was = locked();
    m_logindLocked = logindLocked;
    m_screenSaverActive = screenSaverActive;
    if (locked() != was)
        Q_EMIT lockedChanged(locked());
}
