// SPDX-License-Identifier: GPL-3.0-or-later
// Opening at login: the XDG autostart entry in a throw-away config folder,
// and the Background portal path against a fake portal on the private bus.
#include "ManualClock.h"
#include "TestSettings.h"
#include "platform/BackgroundPortal.h"
#include "platform/XdgAutostart.h"
#include "reminders/Timers.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The part of the desktop portal the program uses: RequestBackground, whose
// answer comes as a Response signal on the request's own object.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Background")
public:
    // Approve and Refuse queue a Response signal, Pending only remembers the request's path, and
    // Fail returns a D-Bus error with no Response at all.
    enum class Answer { Approve, Pending, Refuse, Fail };
    Answer answer = Answer::Approve;
    QVariantMap lastOptions;

    // The bus passed in must be the connection this object is registered on, because the Response
    // signals go out through it and should come from the same sender as the method's reply.
    explicit FakePortal(QDBusConnection bus)
        : m_bus(bus)
    {
    }

    // Answers the request left pending, as the user would.
    void approvePending() { respond(m_pendingPath, 0, true); }

public Q_SLOTS:
    // Q_SCRIPTABLE matters: the object is registered with ExportScriptableSlots, so without the
    // mark the method would not be reachable over the bus.
    Q_SCRIPTABLE QDBusObjectPath RequestBackground(const QString&, const QVariantMap& options)
    {
        // Kept before the answer is chosen, so the test can read what was asked whichever way the
        // request ends.
        lastOptions = options;
        if (answer == Answer::Fail) {
            // An error reply takes the place of the normal one, so the empty path returned next is
            // not sent to the caller.
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Background activity is not allowed"));
            return {};
        }
        // The request path is built from the caller's unique bus name without its colon and with
        // dots as underscores: ":1.42" with the token "t" gives ".../request/1_42/t". The caller
        // can work out the same path beforehand and listen there before it calls, so no answer is
        // lost.
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // Echoed back on approval: a request to switch off is also answered with code 0, but with
        // autostart false.
        const bool autostart = options.value(QStringLiteral("autostart")).toBool();
        // The answer follows the method's reply, as with the real portal.
        if (answer == Answer::Approve)
            QMetaObject::invokeMethod(
                this, [this, path, autostart] { respond(path, 0, autostart); }, Qt::QueuedConnection);
        else if (answer == Answer::Refuse)
            QMetaObject::invokeMethod(
                this, [this, path] { respond(path, 1, false); }, Qt::QueuedConnection);
        else
            m_pendingPath = path;
        // The path goes back in the method's reply; the queued lambdas run only once control is
        // back in the event loop, which keeps the reply ahead of the signal.
        return QDBusObjectPath(path);
    }

private:
    // Code 0 means the request was granted and 1 that the user turned it down. The code and the
    // autostart flag are separate, since a granted request may leave autostart off.
    void respond(const QString& path, uint code, bool autostart)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        // The order and types are part of the signal's D-Bus signature: an unsigned int, then a
        // map of variants. A signed int here would give a different signature, and a receiver
        // connected for the right one would not match it.
        signal << code
               << QVariantMap{{QStringLiteral("background"), code == 0}, {QStringLiteral("autostart"), autostart}};
        m_bus.send(signal);
    }

    QDBusConnection m_bus;
    // Set only by a Pending answer, so approvePending has a path to answer only after such a
    // request; a second pending request would replace the first.
    QString m_pendingPath;
};

// Each test drives a LoginItem through setOpenAtLogin, which returns whether opening at login is
// on afterwards, and checks the item's status and the message left in the store. The autostart
// tests look at real files under a temporary folder, while the portal test runs the item against
// FakePortal. The rows share that folder, so each one removes the entry it made.
class TestLoginItem : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object and is deleted with it, so the autostart files do not
    // outlast the run.
    QTemporaryDir m_home;
    QString entryPath() const { return m_home.path() + QStringLiteral("/autostart/org.tollvik.Reminder.desktop"); }
    // A file that cannot be opened reads as empty, so a search in its contents simply fails.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Creates the parent folders first and replaces earlier contents. QVERIFY returns from this
    // helper only; the calling test goes on, with the failure recorded.
    static void write(const QString& path, const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }

private Q_SLOTS:
    // Runs before the other tests, so the user's own autostart folder is never the one found
    // through the environment.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8()); }

    void entryPathFollowsConfigHome() { QCOMPARE(XdgAutostart::userEntryPath(), entryPath()); }

    void onWritesAValidEntryOffRemovesIt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("installed command") << QStringLiteral("tollvik-reminder");
        // Holds the characters that need care in an Exec line: the space calls for quotes, $, the
        // quote and the backslash need escaping inside them, and % would otherwise start a field
        // code.
        QTest::newRow("path with space, $, %, quote and backslash")
            << QStringLiteral("/opt/My Apps/100% \"tollvik\"/$HOME\\bin/tollvik-reminder");
    }
    void onWritesAValidEntryOffRemovesIt()
    {
        QFETCH(QString, command);
        TestSettings settings;
        ManualClock clock;
        Timers store(*settings, clock);
        XdgAutostart item(entryPath(), command);
        // Needs a folder without our entry, which holds for the second row because the first one
        // ends by switching off.
        QCOMPARE(item.status(), LoginItem::Status::NotRegistered);

        QVERIFY(setOpenAtLogin(item, store, true));
        QCOMPARE(item.status(), LoginItem::Status::Enabled);
        QVERIFY(store.message().isEmpty());
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {entryPath()});
        // Also false when desktop-file-validate cannot be started, so the tool must be installed
        // where this test runs.
        QVERIFY(validate.waitForFinished());
        QCOMPARE(validate.exitCode(), 0);
        QCOMPARE(validate.readAll(), QByteArray()); // no warnings either
        // The newlines on both sides pin the whole line: the key starts it and nothing follows the
        // value.
        QVERIFY(read(entryPath()).contains("\nExec=" + XdgAutostart::execValue(command).toUtf8() + '\n'));

        // Another program's entry beside ours stays.
        const QString other = m_home.path() + QStringLiteral("/autostart/other.desktop");
        write(other, "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n");
        // The false result is the new state, off, and not an error; the message checked below
        // stays empty.
        QVERIFY(!setOpenAtLogin(item, store, false));
        QVERIFY(!QFile::exists(entryPath()));
        QVERIFY(QFile::exists(other));
        QFile::remove(other);
        QVERIFY(store.message().isEmpty());
    }

    void execValueQuotesOneArgument()
    {
        QCOMPARE(XdgAutostart::execValue(QStringLiteral("/a b/c")), QStringLiteral("\"/a b/c\""));
        // Two layers of escaping meet here. Inside quotes $ needs a backslash, and that backslash
        // is doubled because the value is also an escaped string, so the file holds two of them
        // before the $. The % is doubled to stand for itself.
        QCOMPARE(XdgAutostart::execValue(QStringLiteral("/x$y%z")), QStringLiteral("\"/x\\\\$y%%z\""));
    }

    void hiddenOrDisabledEntryReadsOff_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("enabled");
        // Ends with a newline and inside the [Desktop Entry] group, so a key appended by a row
        // below belongs to that group.
        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Tollvik Reminder\nExec=tollvik-reminder\n";
        QTest::newRow("plain") << head << true;
        QTest::newRow("Hidden=true") << head + "Hidden=true\n" << false;
        QTest::newRow("Hidden=false") << head + "Hidden=false\n" << true;
        QTest::newRow("GNOME disabled") << head + "X-GNOME-Autostart-enabled=false\n" << false;
        // Only the [Desktop Entry] group counts; a reader that searched the whole text for
        // Hidden=true would wrongly call this one off.
        QTest::newRow("Hidden in another group only") << head + "[Desktop Action x]\nHidden=true\n" << true;
    }
    void hiddenOrDisabledEntryReadsOff()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, enabled);
        write(entryPath(), contents);
        XdgAutostart item(entryPath(), QStringLiteral("tollvik-reminder"));
        // Compares only on against not on, so the rows do not fix which of the other statuses a
        // hidden entry gets.
        QCOMPARE(item.status() == LoginItem::Status::Enabled, enabled);
        // Switching on again replaces a hidden entry with an enabled one.
        QVERIFY(item.setRegistered(true).isEmpty());
        QCOMPARE(item.status(), LoginItem::Status::Enabled);
        QFile::remove(entryPath());
    }

    void unwritableFolderReportsAndShowsTheRealState()
    {
        TestSettings settings;
        ManualClock clock;
        Timers store(*settings, clock);
        // A file where the folder should be: no permission trick, so it holds for root too.
        QTemporaryDir blocked;
        // With a plain file named autostart, the folder of that name can neither be created nor
        // entered, so writing the entry must fail.
        write(blocked.path() + QStringLiteral("/autostart"), "not a folder");
        XdgAutostart item(blocked.path() + QStringLiteral("/autostart/org.tollvik.Reminder.desktop"),
                          QStringLiteral("tollvik-reminder"));
        QVERIFY(!setOpenAtLogin(item, store, true));
        // The message has to name the place that failed, so the user can find it.
        QVERIFY2(store.message().contains(blocked.path() + QStringLiteral("/autostart")), qPrintable(store.message()));
        QCOMPARE(item.status(), LoginItem::Status::NotRegistered);
    }

    void portalAnswers_data()
    {
        // The enums travel through the table as int and are cast back in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("messageShown");
        QTest::newRow("approved") << int(FakePortal::Answer::Approve) << int(LoginItem::Status::Enabled) << false;
        // Waiting for the user is a state of its own and not a failure, so no message is shown.
        QTest::newRow("pending") << int(FakePortal::Answer::Pending) << int(LoginItem::Status::RequiresApproval)
                                 << false;
        QTest::newRow("refused") << int(FakePortal::Answer::Refuse) << int(LoginItem::Status::NotRegistered) << false;
        QTest::newRow("portal error") << int(FakePortal::Answer::Fail) << int(LoginItem::Status::NotRegistered) << true;
    }
    void portalAnswers()
    {
        QFETCH(int, answer);
        QFETCH(int, status);
        QFETCH(bool, messageShown);
        // A named connection of its own gives the fake portal a different unique name from
        // sessionBus(), which the item uses, so the two talk across the bus like separate
        // programs.
        QDBusConnection portalBus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
        QVERIFY(portalBus.isConnected());
        FakePortal portal(portalBus);
        portal.answer = FakePortal::Answer(answer);
        // The object is registered before the service name, so whoever sees the name finds the
        // object in place.
        QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                         QDBusConnection::ExportScriptableSlots));
        QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

        TestSettings settings;
        ManualClock clock;
        Timers store(*settings, clock);
        BackgroundPortal item(QDBusConnection::sessionBus(), 500);
        const bool on = setOpenAtLogin(item, store, true);
        QCOMPARE(int(item.status()), status);
        // A pending request counts as not on: the call returns false until the user has approved.
        QCOMPARE(on, status == int(LoginItem::Status::Enabled));
        QCOMPARE(!store.message().isEmpty(), messageShown);
        // The words come from the fake portal's error text, so this shows that the portal's own
        // reason reaches the user.
        if (messageShown)
            QVERIFY2(store.message().contains(QStringLiteral("not allowed")), qPrintable(store.message()));
        else
            QCOMPARE(portal.lastOptions.value(QStringLiteral("autostart")).toBool(), true);

        if (portal.answer == FakePortal::Answer::Pending) {
            // The user allows it later: the next reading shows on.
            portal.approvePending();
            // The signal arrives through the event loop, so the status changes only after events
            // have run.
            QTRY_COMPARE(item.status(), LoginItem::Status::Enabled);
        }
        if (item.status() == LoginItem::Status::Enabled) {
            // In the pending row the portal would otherwise leave the request to switch off
            // waiting as well.
            portal.answer = FakePortal::Answer::Approve;
            QVERIFY(!setOpenAtLogin(item, store, false));
            // Switching off is another RequestBackground with autostart false, not a separate
            // method.
            QCOMPARE(portal.lastOptions.value(QStringLiteral("autostart")).toBool(), false);
        }
        // The next row registers the same name and path again, and this row's portal is about to
        // go out of scope.
        portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }
};

QTEST_MAIN(TestLoginItem)
#include "tst_loginitem.moc"
