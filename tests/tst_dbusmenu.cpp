// SPDX-License-Identifier: GPL-3.0-or-later
// The tray item's menu as hosts read it over a private session bus: another
// connection plays the host, with the calls and signals of
// com.canonical.dbusmenu and org.kde.StatusNotifierItem.
#include "platform/DBusMenuExporter.h"
#include "platform/DBusMenuTypes.h"
#include "platform/StatusNotifierItem.h"
#include "platform/TrayMenu.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");

// A menu whose lines the test sets, recording what was chosen.
class ScriptedMenu : public TrayMenu {
public:
    // Returns a copy of what lines holds at that moment, so a test changes lines first and emits a
    // signal afterwards.
    QList<TrayMenuItem> items() const override { return lines; }
    // Only records the key, in order of arrival. Comparing the whole list then also catches a
    // choice that should not have been made.
    void trigger(const QString& key) override { triggered << key; }
    bool rightToLeft() const override { return false; }
    // For lines that come or go. The new lines are stored before changed() is emitted, so a slot
    // that reads items() at once gets the new ones.
    void setLines(QList<TrayMenuItem> l)
    {
        lines = std::move(l);
        Q_EMIT changed();
    }
    // Same order as setLines(), but with the signal for passing time: the tests use it when only
    // the countdown's text differs.
    void tickWith(QList<TrayMenuItem> l)
    {
        lines = std::move(l);
        Q_EMIT ticked();
    }

    QList<TrayMenuItem> lines;
    QStringList triggered;
};

// Five lines whose keys stay the same from call to call; only the label of "entry-1" varies. With
// "25m" it reads "tea_time — In 25m", so two calls with different countdowns differ in exactly one
// label. The third value is whether the line is enabled, the fourth whether it is a separator.
QList<TrayMenuItem> lines(const QString& countdown)
{
    return {{QStringLiteral("open"), QStringLiteral("Open Tollvik Reminder")},
            {QStringLiteral("sep"), QString(), true, true},
            {QStringLiteral("entry-1"), QStringLiteral("tea_time — In ") + countdown},
            {QStringLiteral("nothing"), QStringLiteral("Nothing"), false},
            {QStringLiteral("quit"), QStringLiteral("Quit Tollvik Reminder")}};
}

// Records the signals a host receives.
class SignalLog : public QObject {
    Q_OBJECT
public:
    // Whole messages in order of arrival, since the tests read arguments as well as names. A test
    // clears the list before a new phase, so that earlier signals do not count.
    QList<QDBusMessage> messages;
    QStringList names() const
    {
        QStringList n;
        for (const QDBusMessage& m : messages)
            n << m.member();
        return n;
    }
public Q_SLOTS:
    // Taking the bare message lets one slot receive signals with different arguments.
    void received(const QDBusMessage& message) { messages << message; }
};
} // namespace

// Both sides of the bus live in this process and thread: m_item answers on the program's side, and
// host() is a second connection that calls it. Qt Test runs init() and cleanup() around each test,
// so ids, revisions and recorded choices start afresh with a new item and menu.
class TestDBusMenu : public QObject {
    Q_OBJECT
private:
    // Qt hands back the existing connection when the name is already open, so repeated calls share
    // one. Signals subscribed to in listen() and the replies settle() waits for thus come over the
    // same connection, in order.
    QDBusConnection host() { return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "host"); }

    // A call as a host makes it; the program's side answers in this thread.
    QDBusMessage call(const QString& service, const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments)
    {
        QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
        m.setArguments(arguments);
        // BlockWithGui keeps an event loop running during the wait. A plain block would stop this
        // thread, which also has to produce the answer, and the call would end in a timeout error
        // after 5000 ms.
        return host().call(m, QDBus::BlockWithGui, 5000);
    }
    QDBusMessage menuCall(const QString& method, const QVariantList& arguments)
    {
        return call(m_service, StatusNotifierItem::menuPath(), menuInterface, method, arguments);
    }
    QVariant property(const QString& path, const QString& interface, const QString& name)
    {
        // Get wraps the value in a variant, hence the QDBusVariant taken off below. An error reply
        // holds none, and the result is then an invalid QVariant.
        const QDBusMessage reply = call(m_service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {interface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    DBusMenuLayout layout(QDBusMessage* replyOut = nullptr)
    {
        // Parent 0 is the root, depth -1 asks for all levels, and the empty list asks for all
        // properties.
        const QDBusMessage reply = menuCall(QStringLiteral("GetLayout"), {0, -1, QStringList()});
        if (replyOut)
            *replyOut = reply;
        DBusMenuLayout root;
        // A good answer has two arguments, the revision and the root item. With any other count
        // root stays without children, which the callers' checks on size or id then report.
        if (reply.arguments().size() == 2)
            reply.arguments().at(1).value<QDBusArgument>() >> root;
        return root;
    }
    // Searches the root's direct children by the label as exported, so an underscore in a title
    // must be given doubled. Returns the first match, or -1 if there is none.
    int idOf(const DBusMenuLayout& root, const QString& label)
    {
        for (const DBusMenuLayout& child : root.children)
            if (child.properties.value(QStringLiteral("label")).toString() == label)
                return child.id;
        return -1;
    }
    // Needs m_service, so it can run only after init(). Both signals go to one log, so an exact
    // comparison of names() also shows that the other signal did not come.
    void listen(SignalLog& log)
    {
        for (const char* name : {"LayoutUpdated", "ItemsPropertiesUpdated"})
            QVERIFY(host().connect(m_service, StatusNotifierItem::menuPath(), menuInterface, QLatin1String(name), &log,
                                   SLOT(received(QDBusMessage))));
    }
    // Signals in flight arrive: a round trip to the program after them.
    void settle() { menuCall(QStringLiteral("AboutToShow"), {12345}); }

    std::unique_ptr<StatusNotifierItem> m_item;
    std::unique_ptr<ScriptedMenu> m_menu;
    QString m_service;

private Q_SLOTS:
    void initTestCase()
    {
        // When this fails, Qt Test runs none of the test functions.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run in a private session bus");
        // QtDBus can marshal the menu's own structures only once their types are registered, so
        // this comes before the first call.
        DBusMenu::registerTypes();
    }
    void init()
    {
        m_item = std::make_unique<StatusNotifierItem>();
        m_menu = std::make_unique<ScriptedMenu>();
        // Set directly, without a signal, because the menu is not attached yet.
        m_menu->lines = lines(QStringLiteral("25m"));
        m_item->setMenu(m_menu.get());
        m_service = m_item->serviceName();
    }
    void cleanup()
    {
        // The item was given a plain pointer to the menu, so it goes first. Left to the members'
        // own destruction the menu would go first, being declared last.
        m_item.reset();
        m_menu.reset();
    }

    // GNOME's extension and MATE's applet drop an item without a Menu; a
    // host that finds ItemIsMenu true opens the menu instead of activating.
    void itemNamesItsMenuAndIsNoMenuItself()
    {
        const QString path = QStringLiteral("/StatusNotifierItem");
        QCOMPARE(property(path, itemInterface, QStringLiteral("Menu")).value<QDBusObjectPath>().path(),
                 StatusNotifierItem::menuPath());
        QCOMPARE(property(path, itemInterface, QStringLiteral("ItemIsMenu")), QVariant(false));
        // A missing property would convert to 0 and fail here too.
        QCOMPARE(property(StatusNotifierItem::menuPath(), menuInterface, QStringLiteral("Version")).toUInt(), 3u);
        QCOMPARE(property(StatusNotifierItem::menuPath(), menuInterface, QStringLiteral("TextDirection")),
                 QVariant(QStringLiteral("ltr")));
    }

    void layoutHasTheLinesWithTheirKinds()
    {
        QDBusMessage reply;
        const DBusMenuLayout root = layout(&reply);
        // Strict hosts (libdbusmenu) check the signature of the answer.
        QCOMPARE(reply.signature(), QStringLiteral("u(ia{sv}av)"));
        QCOMPARE(root.id, 0);
        QCOMPARE(root.properties.value(QStringLiteral("children-display")), QVariant(QStringLiteral("submenu")));
        QCOMPARE(root.children.size(), 5);
        QStringList labels;
        // The separator has no label text and yields an empty string, which keeps its place in the
        // list.
        for (const DBusMenuLayout& child : root.children)
            labels << child.properties.value(QStringLiteral("label")).toString();
        // A title's underscore is no access key.
        QCOMPARE(labels,
                 QStringList({QStringLiteral("Open Tollvik Reminder"), QString(), QStringLiteral("tea__time — In 25m"),
                              QStringLiteral("Nothing"), QStringLiteral("Quit Tollvik Reminder")}));
        QCOMPARE(root.children[1].properties.value(QStringLiteral("type")), QVariant(QStringLiteral("separator")));
        QCOMPARE(root.children[3].properties.value(QStringLiteral("enabled")), QVariant(false));
        // A set drops duplicates, so five ids left means that they are all different. Id 0 is the
        // root's and must not be given to a line.
        QSet<int> ids;
        for (const DBusMenuLayout& child : root.children)
            ids << child.id;
        QCOMPARE(ids.size(), 5);
        QVERIFY(!ids.contains(0));

        // Only the asked properties; an item alone; one property.
        const QDBusMessage one =
            menuCall(QStringLiteral("GetLayout"), {root.children[0].id, 0, QStringList{QStringLiteral("label")}});
        DBusMenuLayout item;
        // Argument 0 is the revision; the item itself is argument 1.
        one.arguments().at(1).value<QDBusArgument>() >> item;
        QCOMPARE(item.properties.keys(), QStringList{QStringLiteral("label")});
        const QDBusMessage label =
            menuCall(QStringLiteral("GetProperty"), {root.children[4].id, QStringLiteral("label")});
        QCOMPARE(label.arguments().value(0).value<QDBusVariant>().variant(),
                 QVariant(QStringLiteral("Quit Tollvik Reminder")));
        // No line has the id 9999. A group request leaves it out and still answers for the other,
        // so one result comes back for two ids. The list is wrapped with its type so that it
        // travels as an array of integers.
        const QDBusMessage groups =
            menuCall(QStringLiteral("GetGroupProperties"), {QVariant::fromValue(QList<int>{root.children[2].id, 9999}),
                                                            QStringList{QStringLiteral("enabled")}});
        DBusMenuItemPropertiesList found;
        groups.arguments().at(0).value<QDBusArgument>() >> found;
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].properties.value(QStringLiteral("enabled")), QVariant(true));
        // Unknown items and properties are errors, not empty answers.
        QCOMPARE(menuCall(QStringLiteral("GetProperty"), {9999, QStringLiteral("label")}).type(),
                 QDBusMessage::ErrorMessage);
        QCOMPARE(menuCall(QStringLiteral("GetProperty"), {root.children[0].id, QStringLiteral("no-such")}).type(),
                 QDBusMessage::ErrorMessage);
        QCOMPARE(menuCall(QStringLiteral("GetLayout"), {9999, -1, QStringList()}).type(), QDBusMessage::ErrorMessage);
    }

    void clickChoosesTheLine()
    {
        const DBusMenuLayout root = layout();
        const int quit = idOf(root, QStringLiteral("Quit Tollvik Reminder"));
        const int disabled = idOf(root, QStringLiteral("Nothing"));
        // The arguments are the id, the kind of event, its data as a variant and an unsigned
        // timestamp; the 0 and 0u are typed to match.
        menuCall(QStringLiteral("Event"), {quit, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
        // Hovering is no choice, nor is a click on a disabled line.
        menuCall(QStringLiteral("Event"), {idOf(root, QStringLiteral("Open Tollvik Reminder")),
                                           QStringLiteral("hovered"), QVariant::fromValue(QDBusVariant(0)), 0u});
        menuCall(QStringLiteral("Event"),
                 {disabled, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
        // The exact list shows that neither the hover nor the disabled line added a key.
        QTRY_COMPARE(m_menu->triggered, QStringList{QStringLiteral("quit")});

        DBusMenuEventList events{
            {idOf(root, QStringLiteral("Open Tollvik Reminder")), QStringLiteral("clicked"), QDBusVariant(0), 0u},
            {4242, QStringLiteral("clicked"), QDBusVariant(0), 0u}};
        const QDBusMessage reply = menuCall(QStringLiteral("EventGroup"), {QVariant::fromValue(events)});
        // The answer names the ids that were not found. The unknown 4242 does not keep the valid
        // click in the same group from being carried out.
        QCOMPARE(qdbus_cast<QList<int>>(reply.arguments().value(0)), QList<int>{4242});
        QTRY_COMPARE(m_menu->triggered, QStringList({QStringLiteral("quit"), QStringLiteral("open")}));
    }

    // A closed menu costs the host nothing per second; an open one follows
    // the clock; lines that come or go are announced either way.
    void countdownsFollowTheClockOnlyWhileOpen()
    {
        SignalLog log;
        listen(log);
        // Kept to the end of the test, to recognise the line by its id after its label has
        // changed.
        const int entry = idOf(layout(), QStringLiteral("tea__time — In 25m"));
        m_menu->tickWith(lines(QStringLiteral("24m")));
        // An empty log proves something only after a round trip, as a signal might still be on its
        // way.
        settle();
        QCOMPARE(log.names(), QStringList());
        // The host asks before it shows the menu: the countdown moved on.
        QCOMPARE(menuCall(QStringLiteral("AboutToShow"), {0}).arguments().value(0), QVariant(true));
        // The first call already brought the menu up to date and no tick came between, so nothing
        // is left to refresh.
        QCOMPARE(menuCall(QStringLiteral("AboutToShow"), {0}).arguments().value(0), QVariant(false));
        log.messages.clear();

        menuCall(QStringLiteral("Event"), {0, QStringLiteral("opened"), QVariant::fromValue(QDBusVariant(0)), 0u});
        m_menu->tickWith(lines(QStringLiteral("23m")));
        // The same text again must not be announced, so two ticks give one signal.
        m_menu->tickWith(lines(QStringLiteral("23m")));
        settle();
        QTRY_COMPARE(log.names(), QStringList{QStringLiteral("ItemsPropertiesUpdated")});
        DBusMenuItemPropertiesList updated;
        log.messages[0].arguments().at(0).value<QDBusArgument>() >> updated;
        // Of the five lines only the one whose label changed is sent.
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated[0].id, entry);
        QCOMPARE(updated[0].properties.value(QStringLiteral("label")), QVariant(QStringLiteral("tea__time — In 23m")));

        menuCall(QStringLiteral("Event"), {0, QStringLiteral("closed"), QVariant::fromValue(QDBusVariant(0)), 0u});
        log.messages.clear();
        m_menu->tickWith(lines(QStringLiteral("22m")));
        settle();
        QCOMPARE(log.names(), QStringList());

        layout();
        const uint revision = m_item->menuExporter()->revision();
        QList<TrayMenuItem> fewer = lines(QStringLiteral("22m"));
        // Index 2 is the countdown line, which leaves four. The menu is closed by now, yet the
        // change must be announced.
        fewer.removeAt(2);
        m_menu->setLines(fewer);
        QTRY_COMPARE(log.names(), QStringList{QStringLiteral("LayoutUpdated")});
        QVERIFY(log.messages[0].arguments().value(0).toUInt() > revision);
        QCOMPARE(layout().children.size(), 4);
        // The same line keeps its id when it comes back.
        m_menu->setLines(lines(QStringLiteral("21m")));
        // The line was gone and its countdown went from 25m to 21m, but its key is still
        // "entry-1", and so the id is the same.
        QCOMPARE(idOf(layout(), QStringLiteral("tea__time — In 21m")), entry);
    }

    // What hosts call on the item itself.
    void activationsReachTheProgram()
    {
        QSignalSpy activated(m_item.get(), &TrayItem::activated);
        QSignalSpy requested(m_item.get(), &TrayItem::openRequested);
        const QString path = QStringLiteral("/StatusNotifierItem");
        call(m_service, path, itemInterface, QStringLiteral("Activate"), {5, 15});
        QTRY_COMPARE(activated.size(), 1);
        QCOMPARE(activated[0][0].toPoint(), QPoint(5, 15));
        call(m_service, path, itemInterface, QStringLiteral("SecondaryActivate"), {640, 12});
        QTRY_COMPARE(requested.size(), 1);
        QCOMPARE(requested[0][0].toPoint(), QPoint(640, 12));
        // Ayatana's middle click has no point: the last one stands in.
        call(m_service, path, itemInterface, QStringLiteral("XAyatanaSecondaryActivate"), {77u});
        QTRY_COMPARE(requested.size(), 2);
        QCOMPARE(requested[1][0].toPoint(), QPoint(640, 12));
        // Clears a token inherited from the environment, so the value checked below can only come
        // from the call. Reading it here works because the item runs in this process.
        qunsetenv("XDG_ACTIVATION_TOKEN");
        const QDBusMessage token = call(m_service, path, itemInterface, QStringLiteral("ProvideXdgActivationToken"),
                                        {QStringLiteral("token-1")});
        QCOMPARE(token.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-1"));
    }
};

QTEST_MAIN(TestDBusMenu)
#include "tst_dbusmenu.moc"
