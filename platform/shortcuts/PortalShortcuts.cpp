// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shortcuts/PortalShortcuts.h"

#include "l10n/L10n.h"
#include "platform/DBusAnswer.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QKeySequence>

namespace {
// Binds shortcuts through the desktop portal over D-Bus. bind() records what is wanted and queues
// rebind(), which closes the old session and asks for a new one. onResponse() takes the answer to
// CreateSession, sends BindShortcuts with the whole set and then takes that answer too. m_stage
// tells which answer is awaited; a change made meanwhile starts another round once finishRequest()
// runs. Results reach the user through setProblems(), key presses through onActivated().
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");
// A portal that does not answer within this long counts as absent.
constexpr int callTimeoutMs = 5000;

// One shortcut as BindShortcuts takes it: (id, {description, preferred_trigger}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
using PortalShortcutList = QList<PortalShortcut>;

// The order of the fields makes the D-Bus type (sa{sv}) and must match the reading operator below.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}
} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

PortalShortcuts::PortalShortcuts(const QDBusConnection& bus, QObject* parent)
    : GlobalShortcuts(parent)
    , m_bus(bus)
{
    // Both types must be registered before a list of shortcuts can be put into a call or read from
    // an answer.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcutList>();
    // Subscribed once for all sessions; onActivated() sorts out by the session handle.
    m_bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                  SLOT(onActivated(QDBusMessage)));
}

PortalShortcuts::~PortalShortcuts()
{
    closeSession();
}

void PortalShortcuts::probe(const QDBusConnection& bus, QObject* context,
                            const std::function<void(bool offered)>& answer)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call.setArguments({shortcutsInterface, QStringLiteral("version")});
    // Any error counts as not offered: no portal, no such interface, or a timeout.
    whenAnswered(QDBusConnection(bus).asyncCall(call, callTimeoutMs), context,
                 [answer](const QDBusPendingCall& reply) { answer(!reply.isError()); });
}

// Translates Qt's text into the portal's, so "Meta+Alt+T" becomes "LOGO+ALT+t". Text that is empty
// or holds several chords, such as "Ctrl+K, T", gives an empty string.
QString PortalShortcuts::trigger(const QString& keys)
{
    const QKeySequence sequence(keys, QKeySequence::PortableText);
    if (sequence.count() != 1)
        return QString();
    const QKeyCombination combination = sequence[0];
    // The names of the XDG shortcuts specification, the key as its keysym name.
    QStringList parts;
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    if (mods & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    if (mods & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (mods & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (mods & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    const int key = combination.key();
    QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    // An upper-case keysym would stand for the shifted letter, and Shift is already a part of its
    // own.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        name = name.toLower();
    if (name.isEmpty())
        return QString();
    parts << name;
    return parts.join(QLatin1Char('+'));
}

void PortalShortcuts::bind(const QString& id, const QString& description, const QString& keys)
{
    // Setting the same binding again must not cost a new session.
    const auto it = m_wanted.constFind(id);
    if (it != m_wanted.cend() && it->keys == keys && it->description == description)
        return;
    m_wanted.insert(id, Wanted{description, keys});
    // A round is under way and may already have sent its list; finishRequest() sees the flag and
    // queues another.
    if (m_stage != Stage::idle) {
        m_changedMeanwhile = true;
        return;
    }
    queueRebind();
}

void PortalShortcuts::queueRebind()
{
    // Several changes at once (start-up binds both) make one new session.
    if (m_rebindQueued)
        return;
    m_rebindQueued = true;
    QMetaObject::invokeMethod(this, &PortalShortcuts::rebind, Qt::QueuedConnection);
}

QString PortalShortcuts::problem(const QString& id) const
{
    return m_problems.value(id);
}

QString PortalShortcuts::nextToken()
{
    // The counter keeps tokens apart within the process. With process id 4711 and the counter at
    // 0, a round uses tollvik4711_1 for the request, _2 for the session and _3 for BindShortcuts.
    // Tokens become part of object paths, so just letters, digits and underscores fit.
    return QStringLiteral("tollvik%1_%2").arg(QCoreApplication::applicationPid()).arg(++m_tokens);
}

void PortalShortcuts::closeSession()
{
    if (m_session.isEmpty())
        return;
    const QDBusMessage close =
        QDBusMessage::createMethodCall(portalService, m_session, sessionInterface, QStringLiteral("Close"));
    // Sent without waiting for a reply, as this also runs in the destructor. With m_session
    // cleared, onActivated() drops late presses.
    m_bus.call(close, QDBus::NoBlock);
    m_session.clear();
}

void PortalShortcuts::rebind()
{
    m_rebindQueued = false;
    // Cleared before m_wanted is read: changes up to here are part of this round.
    m_changedMeanwhile = false;
    // The portal takes one BindShortcuts per session, so a changed set needs a new session.
    closeSession();
    bool any = false;
    for (const Wanted& wanted : std::as_const(m_wanted))
        any = any || !wanted.keys.isEmpty();
    // Unbound ids stay in m_wanted with empty keys. If nothing else is left, no session is opened
    // and old problems are withdrawn.
    if (!any) {
        m_stage = Stage::idle;
        setProblems({});
        return;
    }
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), nextToken());
    options.insert(QStringLiteral("session_handle_token"), nextToken());
    request(QStringLiteral("CreateSession"), {options}, options.value(QStringLiteral("handle_token")).toString(),
            Stage::creating);
}

void PortalShortcuts::request(const QString& method, const QVariantList& arguments, const QString& token, Stage stage)
{
    // The answer comes as a signal of a request object whose path the
    // token decides: subscribed before the call, so it cannot be missed.
    QString sender = m_bus.baseService().mid(1);
    // The unique name ":1.42" becomes "1_42", so the path ends in /request/1_42/ and the token, as
    // the portal builds it.
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_requestPath = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    m_stage = stage;
    m_bus.connect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                  SLOT(onResponse(QDBusMessage)));
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
    call.setArguments(arguments);
    // Copied, because m_requestPath may belong to the next request by the time this reply arrives;
    // a late error must not end that one.
    const QString path = m_requestPath;
    whenAnswered(m_bus.asyncCall(call, callTimeoutMs), this, [this, path](const QDBusPendingCall& reply) {
        // A reply without error means just that the call was taken; the result comes in the
        // Response signal.
        if (!reply.isError() || path != m_requestPath)
            return;
        QHash<QString, QString> problems;
        for (auto it = m_wanted.cbegin(); it != m_wanted.cend(); ++it)
            if (!it->keys.isEmpty())
                problems.insert(it.key(), L10n::text("The desktop did not answer. The shortcut does not work."));
        // Back to idle before the signals go out: a receiver of problemChanged may call bind(),
        // which in any other stage would set the flag after its last check and start no new round.
        finishRequest();
        setProblems(problems);
    });
}

void PortalShortcuts::finishRequest()
{
    // Needs the path, so it comes before the clearing.
    m_bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                     SLOT(onResponse(QDBusMessage)));
    m_requestPath.clear();
    m_stage = Stage::idle;
    if (m_changedMeanwhile)
        queueRebind();
}

void PortalShortcuts::onResponse(const QDBusMessage& message)
{
    // Drops answers to earlier requests; after finishRequest() the path is empty and matches none.
    if (message.path() != m_requestPath)
        return;
    const QVariantList args = message.arguments();
    // In the portal protocol 0 is success, 1 a cancel by the user and 2 any other end; a malformed
    // answer is taken as 2.
    const uint response = args.size() == 2 ? args[0].toUInt() : 2;
    const QVariantMap results = args.size() == 2 ? qdbus_cast<QVariantMap>(args[1]) : QVariantMap();
    const Stage stage = m_stage;
    // Starts with every wanted shortcut as refused; success strikes out those the desktop took. If
    // "panel" and "repeatTimer" were asked for and "panel" comes back, "repeatTimer" keeps its
    // problem.
    QHash<QString, QString> problems;
    for (auto it = m_wanted.cbegin(); it != m_wanted.cend(); ++it)
        if (!it->keys.isEmpty())
            problems.insert(it.key(),
                            L10n::format("The desktop did not accept %@ as a shortcut.", {readable(it->keys)}));
    if (response != 0) {
        finishRequest();
        setProblems(problems);
        return;
    }
    if (stage == Stage::creating) {
        m_session = results.value(QStringLiteral("session_handle")).toString();
        // The handle may come as an object path instead of a string, which toString() turns into
        // nothing.
        if (m_session.isEmpty())
            m_session = qdbus_cast<QDBusObjectPath>(results.value(QStringLiteral("session_handle"))).path();
        PortalShortcutList shortcuts;
        // Read afresh, so a change made since CreateSession is already in this list; the flag
        // still brings another round.
        for (auto it = m_wanted.cbegin(); it != m_wanted.cend(); ++it) {
            if (it->keys.isEmpty())
                continue;
            QVariantMap properties;
            properties.insert(QStringLiteral("description"), it->description);
            // A preference: the desktop may assign another key.
            properties.insert(QStringLiteral("preferred_trigger"), trigger(it->keys));
            shortcuts << PortalShortcut{it.key(), properties};
        }
        // request() overwrites m_requestPath, so the old subscription must go first.
        // finishRequest() would not do here: it would set the stage to idle and could queue a
        // rebind in the middle of the round.
        m_bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(QDBusMessage)));
        QVariantMap options;
        const QString token = nextToken();
        options.insert(QStringLiteral("handle_token"), token);
        request(QStringLiteral("BindShortcuts"),
                {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString(), options},
                token, Stage::binding);
        return;
    }
    // Bound: the shortcuts the desktop took have no problem.
    const PortalShortcutList bound = qdbus_cast<PortalShortcutList>(results.value(QStringLiteral("shortcuts")));
    for (const PortalShortcut& shortcut : bound)
        problems.remove(shortcut.id);
    finishRequest();
    setProblems(problems);
}

void PortalShortcuts::setProblems(const QHash<QString, QString>& problems)
{
    // Old and new ids together, so that a problem that went away is reported as well.
    QStringList ids = m_problems.keys() + problems.keys();
    ids.removeDuplicates();
    // Swapped in before the signals, so a receiver that calls problem() gets the new text.
    const QHash<QString, QString> before = std::exchange(m_problems, problems);
    for (const QString& id : std::as_const(ids))
        if (before.value(id) != problems.value(id))
            Q_EMIT problemChanged(id);
}

void PortalShortcuts::onActivated(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    if (args.size() < 2 || m_session.isEmpty())
        return;
    // The signal carries the session handle first, then the shortcut id; presses for a session
    // already replaced are ignored.
    if (qdbus_cast<QDBusObjectPath>(args[0]).path() != m_session)
        return;
    const QString id = args[1].toString();
    if (m_wanted.contains(id))
        Q_EMIT activated(id);
}
