// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopNotificationCenter.h"

#include "platform/DBusAnswer.h"

#include "l10n/L10n.h"
#include "reminders/Clock.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QSet>
#include <cmath>

namespace {
// Shows timed notifications through the freedesktop notification server. A request waits in
// m_pending until the timer or a wake-up finds it due, passes the due gate and reaches deliver(),
// which sends it or parks it until the server's capabilities are known. send() records it in
// m_delivered with server number 0, and the asynchronous reply fills in the real number. The
// server's action and close signals carry that number and are mapped back through m_delivered. A
// removal or sound change that comes while the number is still 0 is kept as a flag, which the
// reply handler carries out.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// Urgency levels of the freedesktop Desktop Notifications protocol.
enum Urgency : uchar { low = 0, normal = 1, critical = 2 };

// notifyArguments() uses the result twice, for the urgency hint and to decide whether the
// notification is marked resident, so a level changed to critical here changes both.
uchar urgencyOf(const NotificationRequest& request)
{
    switch (request.interruptionLevel) {
    case InterruptionLevel::passive:
        return low;
    case InterruptionLevel::active:
        return normal;
    case InterruptionLevel::timeSensitive:
        // A time-sensitive notification with actions waits for an answer
        // (critical ones do not time out); a heads-up without them may go.
        return request.categoryIdentifier.isEmpty() ? normal : critical;
    case InterruptionLevel::critical:
        return critical;
    }
    return normal;
}

QString failureText(const QDBusError& error)
{
    return L10n::format("The notification could not be shown: %@", {error.message()});
}
} // namespace

DesktopNotificationCenter::DesktopNotificationCenter(const Clock& clock, QObject* parent)
    : DesktopNotificationCenter(clock, QDBusConnection::sessionBus(), QDBusConnection::systemBus(), parent)
{
}

DesktopNotificationCenter::DesktopNotificationCenter(const Clock& clock, const QDBusConnection& bus,
                                                     const QDBusConnection& sleepBus, QObject* parent)
    : NotificationCenter(parent)
    , m_clock(clock)
    , m_bus(bus)
{
    // Single shot, because armTimer() works out a new wait after each firing and each change of
    // the queue.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DesktopNotificationCenter::recheckDue);

    // Slots taking only the message receive the signal whatever its
    // arguments are, so a server sending unexpected types is ignored
    // instead of silently not connected.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(QDBusMessage)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(QDBusMessage)));
    m_bus.connect(service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                  this, SLOT(onPropertiesChanged(QDBusMessage)));
    m_serverWatcher = new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    // A server that starts has no old owner, so only its inhibited state is fetched. One that goes
    // away is forgotten and inhibition ends with it. One that is replaced is forgotten first, and
    // then its successor is asked.
    connect(m_serverWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString& newOwner) {
                if (!oldOwner.isEmpty())
                    forgetServer();
                if (newOwner.isEmpty())
                    setInhibited(false);
                else
                    fetchInhibited();
            });

    // A monotonic timer stands still while the machine sleeps: look again
    // when it wakes up.
    QDBusConnection(sleepBus).connect(QStringLiteral("org.freedesktop.login1"),
                                      QStringLiteral("/org/freedesktop/login1"),
                                      QStringLiteral("org.freedesktop.login1.Manager"),
                                      QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(QDBusMessage)));
}

void DesktopNotificationCenter::add(const NotificationRequest& request, AddCompletion completion)
{
    QString error;
    // A rejected request is not queued, but its completion still runs, with the error text. The
    // isfinite test is needed for NaN, which would pass the comparison with 0.
    if (request.identifier.isEmpty() || !std::isfinite(request.interval) || request.interval < 0)
        error = L10n::text("The notification could not be scheduled.");
    else
        m_pending.add(request, m_clock.now() + request.interval);
    armTimer();
    // Queued, so the completion runs from the event loop and not inside add(), and is dropped if
    // this object is destroyed first. An empty error means the request was accepted.
    if (completion)
        QMetaObject::invokeMethod(
            this, [completion, error] { completion(error); }, Qt::QueuedConnection);
}

void DesktopNotificationCenter::removePending(const QStringList& identifiers)
{
    m_pending.remove(identifiers);
    // A due request has already left m_pending while it waits for the capabilities. Without this
    // step it would still be sent after its removal.
    if (!m_waitingForCapabilities.isEmpty()) {
        const QSet<QString> gone(identifiers.cbegin(), identifiers.cend());
        m_waitingForCapabilities.removeIf([&](const NotificationRequest& r) { return gone.contains(r.identifier); });
    }
    armTimer();
}

void DesktopNotificationCenter::removeDelivered(const QStringList& identifiers)
{
    for (const QString& identifier : identifiers) {
        auto it = m_delivered.find(identifier);
        if (it == m_delivered.end())
            continue;
        // Number 0 means the Notify reply is still on its way and there is nothing to close yet.
        // The entry stays, and is still listed by deliveredIdentifiers(), until the reply handler
        // in send() closes it.
        if (it->serverId == 0) {
            it->closeOnReply = true;
            continue;
        }
        closeOnServer(it->serverId);
        m_delivered.erase(it);
    }
}

void DesktopNotificationCenter::setCategories(const QList<NotificationCategory>& categories)
{
    // Read in send(), so a new set also applies to requests already queued, but not to
    // notifications on the screen until they are sent again.
    m_categories = categories;
}

void DesktopNotificationCenter::requestAuthorization(std::function<void(bool granted)> reply)
{
    // Any answer counts as granted; the name and version in it are not read. An error reply means
    // not granted.
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetServerInformation"));
    whenAnswered(m_bus.asyncCall(call), this, [reply](const QDBusPendingCall& answer) {
        if (reply)
            reply(!answer.isError());
    });
    // Asked for early, so that the first due notification need not wait in deliver() if the answer
    // has come by then.
    fetchCapabilities();
    fetchInhibited();
}

void DesktopNotificationCenter::fetchInhibited()
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call.setArguments({interface, QStringLiteral("Inhibited")});
    whenAnswered(m_bus.asyncCall(call), this, [this](const QDBusPendingCall& answer) {
        const QDBusPendingReply<QDBusVariant> reply = answer;
        // An error keeps the last known state, while an answer of a type other than bool counts as
        // not inhibited.
        if (reply.isError())
            return;
        const QVariant value = reply.value().variant();
        setInhibited(value.metaType() == QMetaType::fromType<bool>() && value.toBool());
    });
}

void DesktopNotificationCenter::setInhibited(bool inhibited)
{
    if (inhibited == m_inhibited)
        return;
    m_inhibited = inhibited;
    Q_EMIT inhibitedChanged(inhibited);
}

void DesktopNotificationCenter::onPropertiesChanged(const QDBusMessage& message)
{
    // PropertiesChanged(s interface, a{sv} changed, as invalidated); anything
    // else a server sends is ignored.
    const auto carries = [](const QVariant& value, QLatin1StringView signature) {
        // The signature is compared before anything is unpacked, so the cast to a map below only
        // meets an argument that really holds one.
        return value.metaType() == QMetaType::fromType<QDBusArgument>() &&
               value.value<QDBusArgument>().currentSignature() == signature;
    };
    const QVariantList args = message.arguments();
    // Qt's D-Bus hands an array of strings over as a QStringList.
    if (args.size() != 3 || args[0].metaType() != QMetaType::fromType<QString>() || args[0].toString() != interface ||
        !carries(args[1], QLatin1StringView("a{sv}")) || args[2].metaType() != QMetaType::fromType<QStringList>())
        return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(args[1]);
    const auto it = changed.constFind(QStringLiteral("Inhibited"));
    // Once the property is in the map, the message is used up. A value of the wrong type leaves
    // the state as it was and does not lead to a fetch.
    if (it != changed.cend()) {
        if (it->metaType() == QMetaType::fromType<bool>())
            setInhibited(it->toBool());
        return;
    }
    // Servers may name a changed property without its value.
    if (args[2].toStringList().contains(QStringLiteral("Inhibited")))
        fetchInhibited();
}

void DesktopNotificationCenter::recheckDue()
{
    fireDue(m_clock.now());
}

void DesktopNotificationCenter::fireDue(Instant now)
{
    for (const NotificationRequest& request : passDueGate(m_pending.takeDue(now)))
        deliver(request);
    // Needed even when nothing was due: a timer that fired early because of the one-hour limit
    // goes on waiting for the rest from here.
    armTimer();
}

QStringList DesktopNotificationCenter::deliveredIdentifiers() const
{
    // Includes entries whose Notify reply has not come yet. Sorting makes the result independent
    // of the container's order.
    QStringList identifiers = m_delivered.keys();
    identifiers.sort();
    return identifiers;
}

void DesktopNotificationCenter::deliver(const NotificationRequest& due)
{
    NotificationRequest request = due;
    // Done here and not in send(), which also runs for replacements and would then take the sound
    // again each time.
    takeSound(request);
    // An empty list is a known answer from a server that offers nothing; only a missing list has
    // to be asked for.
    if (m_capabilities) {
        send(request);
        return;
    }
    // Markup and actions depend on what the server offers: ask first.
    m_waitingForCapabilities.append(request);
    // Several requests due together share one call: while it is under way further fetches return
    // at once, and onCapabilities() sends the whole waiting list.
    fetchCapabilities();
}

void DesktopNotificationCenter::send(const NotificationRequest& request)
{
    // Stays empty for a request without a category or with an unknown one. If two categories share
    // an identifier, the last one counts.
    QList<NotificationAction> actions;
    for (const NotificationCategory& category : std::as_const(m_categories))
        if (!request.categoryIdentifier.isEmpty() && category.identifier == request.categoryIdentifier)
            actions = category.actions;

    // A notification shown earlier under the same identifier is updated in
    // place (a renamed entry), not stacked.
    Delivered& delivered = m_delivered[request.identifier];
    // Read before the entry is overwritten below. It is 0 for a new entry and for one whose reply
    // is still outstanding, and 0 asks the server for a new notification instead of a replacement.
    const uint replacesId = delivered.serverId;
    // The counter gives each send its own mark. If one identifier is sent twice as deliveries 1
    // and 2, the reply to 1 finds 2 in the entry and knows that it is no longer current.
    delivered = Delivered{request, 0, ++m_deliveries, false};
    const quint64 delivery = delivered.delivery;

    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call.setArguments(notifyArguments(request, actions, m_capabilities.value_or(QStringList()), replacesId,
                                      request.sound, m_identity));
    // The reply handler keeps the identifier and the mark and looks the entry up again, because
    // the entry may be gone or replaced by the time the answer comes.
    const QString identifier = request.identifier;
    whenAnswered(m_bus.asyncCall(call), this, [this, identifier, delivery](const QDBusPendingCall& answer) {
        const QDBusPendingReply<uint> reply = answer;
        auto it = m_delivered.find(identifier);
        const bool current = it != m_delivered.end() && it->delivery == delivery;
        // A failed send removes only its own entry, so a newer one under the same identifier
        // survives. The failure is reported in both cases.
        if (reply.isError()) {
            if (current)
                m_delivered.erase(it);
            Q_EMIT deliveryFailed(failureText(reply.error()));
            return;
        }
        const uint serverId = reply.value();
        // The entry is gone or belongs to a newer send. If the newer one already holds the same
        // server number, it has replaced this one on the server, and closing by that number would
        // take the newer one off the screen.
        if (!current) {
            // A newer notification under the same identifier is on its way.
            if (it == m_delivered.end() || it->serverId != serverId)
                closeOnServer(serverId);
            return;
        }
        // Checked before the sound, so a notification that was removed meanwhile is not sent once
        // more just to be heard.
        if (it->closeOnReply) {
            closeOnServer(serverId);
            m_delivered.erase(it);
            return;
        }
        // Has to be stored before the send below, which reads it as the number to replace; with 0
        // there, a second notification would appear beside the first.
        it->serverId = serverId;
        if (it->soundOnReply) {
            NotificationRequest withSound = it->request;
            withSound.programSound = false;
            send(withSound);
        }
    });
}

// Hands the sound of these entries over to the server. A request still waiting for the
// capabilities only needs its flag cleared. One that is sent but has no number yet is marked, and
// the reply handler sends it again. One that has its number is replaced right away.
void DesktopNotificationCenter::soundByServer(const QStringList& entryIDs)
{
    const QSet<QString> wanted(entryIDs.cbegin(), entryIDs.cend());
    for (NotificationRequest& request : m_waitingForCapabilities)
        if (wanted.contains(entryIDOf(request)))
            request.programSound = false;
    // Collected first and sent after the loop, because send() writes to m_delivered while the loop
    // would still be walking through it.
    QList<NotificationRequest> again;
    for (Delivered& delivered : m_delivered) {
        if (!delivered.request.programSound || !wanted.contains(entryIDOf(delivered.request)))
            continue;
        // Replaced under the number the server gave it, so it is not shown twice.
        if (delivered.serverId == 0) {
            delivered.soundOnReply = true;
            continue;
        }
        NotificationRequest request = delivered.request;
        request.programSound = false;
        again << request;
    }
    for (const NotificationRequest& request : std::as_const(again))
        send(request);
}

void DesktopNotificationCenter::fetchCapabilities()
{
    // onCapabilities() clears the flag on errors too, so a failed call does not block later ones.
    if (m_fetchingCapabilities)
        return;
    m_fetchingCapabilities = true;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    whenAnswered(m_bus.asyncCall(call), this, [this](const QDBusPendingCall& answer) { onCapabilities(answer); });
}

void DesktopNotificationCenter::onCapabilities(const QDBusPendingCall& answer)
{
    m_fetchingCapabilities = false;
    const QDBusPendingReply<QStringList> reply = answer;
    // An error is treated like a server that offers nothing: the waiting requests still go out,
    // without actions and with the body unescaped. If they fail as well, send() reports it.
    m_capabilities = reply.isError() ? QStringList() : reply.value();
    // Moved out before the loop, so the member is already empty when the first request is sent and
    // no request is sent twice.
    const QList<NotificationRequest> waiting = std::exchange(m_waitingForCapabilities, {});
    for (const NotificationRequest& request : waiting)
        send(request);
    // Without an answer there may be no server yet: ask again next time.
    if (reply.isError())
        m_capabilities.reset();
}

void DesktopNotificationCenter::closeOnServer(uint serverId)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
    call.setArguments({QVariant::fromValue(serverId)});
    // No answer is awaited, so an error, for instance about a number the server no longer knows,
    // goes unnoticed.
    m_bus.call(call, QDBus::NoBlock);
}

void DesktopNotificationCenter::forgetServer()
{
    // The numbers the old server gave mean nothing to a new one. Calls
    // under way get their answer from whoever serves them.
    m_delivered.removeIf([](const auto& it) { return it.value().serverId != 0; });
    // A fetch under way overwrites the list itself when its answer arrives.
    if (!m_fetchingCapabilities)
        m_capabilities.reset();
}

void DesktopNotificationCenter::armTimer()
{
    const std::optional<Instant> next = m_pending.nextDue();
    if (!next) {
        m_timer.stop();
        return;
    }
    // At most an hour at a time: QTimer counts in int milliseconds, and the
    // clock ticks catch a changed wall clock anyway.
    const double ms = std::ceil((*next - m_clock.now()) * 1000.0);
    // The wait was rounded up so that the timer does not aim a fraction of a millisecond too
    // early: 0.2504 s becomes 251 ms. An overdue request gives a negative wait, which becomes 0
    // and fires on the next turn of the event loop. Two hours give 7200000, cut to 3600000.
    m_timer.start(int(std::clamp(ms, 0.0, 3600000.0)));
}

QString DesktopNotificationCenter::deliveredIdentifierFor(uint serverId) const
{
    // Entries still waiting for their reply hold 0, so a search for 0 could match one of them.
    // Callers take an empty result to mean that the notification is not one of these.
    if (serverId == 0)
        return {};
    for (auto it = m_delivered.cbegin(); it != m_delivered.cend(); ++it)
        if (it->serverId == serverId)
            return it.key();
    return {};
}

void DesktopNotificationCenter::onActionInvoked(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    // The types are checked because toUInt() would also convert a text or a signed number, which
    // could then match an entry by chance.
    if (args.size() < 2 || args[0].metaType() != QMetaType::fromType<uint>() ||
        args[1].metaType() != QMetaType::fromType<QString>())
        return;
    const uint serverId = args[0].toUInt();
    const QString identifier = deliveredIdentifierFor(serverId);
    if (identifier.isEmpty())
        return;
    // Taken out before the close call, so the NotificationClosed signal that follows finds no
    // entry and the answer is not reported as a dismissal too.
    const Delivered delivered = m_delivered.take(identifier);
    // Some servers (dunst) leave a notification open after an action.
    closeOnServer(serverId);
    Q_EMIT responded(entryIDOf(delivered.request), args[1].toString());
}

void DesktopNotificationCenter::onNotificationClosed(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    if (args.isEmpty() || args[0].metaType() != QMetaType::fromType<uint>())
        return;
    const QString identifier = deliveredIdentifierFor(args[0].toUInt());
    if (identifier.isEmpty())
        return;
    // The entry goes whatever the reason, since the number is no longer in use; a notification
    // that expired is dropped without a signal.
    const Delivered delivered = m_delivered.take(identifier);
    // Reason 2: the person closed it.
    const bool byThePerson =
        args.size() >= 2 && args[1].metaType() == QMetaType::fromType<uint>() && args[1].toUInt() == 2;
    if (byThePerson)
        Q_EMIT dismissed(entryIDOf(delivered.request));
}

void DesktopNotificationCenter::onPrepareForSleep(const QDBusMessage& message)
{
    // The signal carries true before the machine sleeps and false after it wakes; only the second
    // leads to a look at the queue.
    const QVariantList args = message.arguments();
    if (args.size() == 1 && args[0].metaType() == QMetaType::fromType<bool>() && !args[0].toBool())
        recheckDue();
}

QVariantList DesktopNotificationCenter::notifyArguments(const NotificationRequest& request,
                                                        const QList<NotificationAction>& actions,
                                                        const QStringList& capabilities, uint replacesId,
                                                        bool withSound, const Identity& identity)
{
    // A flat list of pairs, each identifier followed by its label: one action with identifier a
    // and title B gives four strings, the default pair and then a, B. A server without actions
    // gets an empty list.
    QStringList actionList;
    if (capabilities.contains(QLatin1String("actions"))) {
        // The label of the body click is not shown by servers; give it a name anyway.
        actionList << defaultNotificationAction << identity.appName;
        for (const NotificationAction& action : actions)
            actionList << action.identifier << action.title;
    }
    // A server that reads markup would misread a bare ampersand, and one that does not would show
    // the escape as text. So R&D is escaped only when body-markup is offered.
    const QString body =
        capabilities.contains(QLatin1String("body-markup")) ? request.body.toHtmlEscaped() : request.body;
    // The sound has three outcomes: the program plays it and the server is told to stay silent,
    // the server is asked for a named sound, or neither hint is set. The program's sound is tested
    // first, so withSound has no effect while programSound is set.
    QVariantMap hints;
    // urgencyOf() returns a uchar, so the hint travels as a D-Bus byte, the type the protocol asks
    // for; an int would change the type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(urgencyOf(request)));
    hints.insert(QStringLiteral("desktop-entry"), identity.desktopEntry);
    if (request.programSound)
        hints.insert(QStringLiteral("suppress-sound"), true);
    else if (withSound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
    // A deadline waits on the screen until it is answered.
    if (urgencyOf(request) == critical)
        hints.insert(QStringLiteral("resident"), true);
    // Order and types have to match Notify, which takes susssasa{sv}i. The number to replace goes
    // out unsigned and the time-out signed, where -1 leaves the duration to the server.
    return {identity.appName,
            QVariant::fromValue(replacesId),
            identity.appIcon,
            request.title,
            body,
            actionList,
            hints,
            QVariant::fromValue(-1)};
}
