// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shortcuts/DesktopShortcuts.h"
#include "platform/shortcuts/PortalShortcuts.h"
#include "platform/shortcuts/X11KeyGrab.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>
#include <xcb/xcb.h>

namespace {
// Checks how key strings are translated for the portal and for X11, then runs DesktopShortcuts end
// to end on the session bus. The end-to-end cases start a Python script that takes the portal's
// bus name, bind shortcuts through DesktopShortcuts, and ask the script over a separate test
// interface what it received. Results arrive through the event loop, so most checks poll until a
// timeout. The script must own the name before DesktopShortcuts is created, and it is killed when
// each case ends, which leaves the last case with no portal.
const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");

// tests/scripted-shortcuts-portal.py on the test's private bus, stopped by
// its process id when the test ends.
class ScriptedPortal {
public:
    // Returns before the script is on the bus, so callers poll ready() before they create a
    // DesktopShortcuts. The arguments follow the script path on the command line.
    explicit ScriptedPortal(const QStringList& arguments = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        QStringList{QStringLiteral(TOLLVIK_TESTS_DIR "/scripted-shortcuts-portal.py")} + arguments);
    }
    ~ScriptedPortal()
    {
        // Killing the script closes its bus connection, and the bus then drops the portal name, so
        // a later test doesn't find it. The wait reaps the process before QProcess is destroyed.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool ready() const { return QDBusConnection::sessionBus().interface()->isServiceRegistered(portalName).value(); }
    // Asks the script for its state as JSON text. A failed call gives an empty string, which
    // parses to an empty object, so bound() is then an empty array and sessions() is 0.
    QJsonObject state() const
    {
        QDBusInterface test(portalName, QStringLiteral("/org/freedesktop/portal/desktop"),
                            QStringLiteral("org.tollvik.Test"));
        const QDBusReply<QString> reply = test.call(QStringLiteral("Bound"));
        return QJsonDocument::fromJson(reply.value().toUtf8()).object();
    }
    // (id, trigger, description) of what the portal bound last.
    QJsonArray bound() const { return state().value(QStringLiteral("bound")).toArray(); }
    int sessions() const { return state().value(QStringLiteral("sessions")).toInt(); }
    // Has the script act as if the user had pressed the shortcut with this id.
    void press(const QString& id) const
    {
        QDBusInterface test(portalName, QStringLiteral("/org/freedesktop/portal/desktop"),
                            QStringLiteral("org.tollvik.Test"));
        test.call(QStringLiteral("Press"), id);
    }

private:
    QProcess m_process;
};

// Builds one entry in the order bound() reports: id, trigger, description. Arrays compare element
// by element, so the order matters.
QJsonArray shortcut(const char* id, const char* trigger, const char* description)
{
    return QJsonArray{QString::fromUtf8(id), QString::fromUtf8(trigger), QString::fromUtf8(description)};
}
} // namespace

// The keys of a shortcut as X and the portal name them, and the shortcuts
// through a portal on a private bus (a script that follows the interface;
// no desktop here offers one), or without any.
class TestShortcuts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyNames_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<uint>("keysym"); // 0: none
        QTest::addColumn<uint>("modifiers");
        // Meta becomes LOGO for the portal and modifier 4 for X, Alt becomes modifier 1, and the
        // letter is lower case in both.
        QTest::newRow("the default") << "Meta+Alt+T"
                                     << "LOGO+ALT+t" << 0x74u << uint(XCB_MOD_MASK_4 | XCB_MOD_MASK_1);
        QTest::newRow("function key") << "Ctrl+Shift+F5"
                                      << "CTRL+SHIFT+F5" << 0xffc2u << uint(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT);
        QTest::newRow("digit") << "Meta+7"
                               << "LOGO+7" << 0x37u << uint(XCB_MOD_MASK_4);
        QTest::newRow("space") << "Alt+Space"
                               << "ALT+Space" << 0x20u << uint(XCB_MOD_MASK_1);
        QTest::newRow("off") << ""
                             << "" << 0u << 0u;
        // A sequence of two key presses fits neither form, so it gives the same result as no keys
        // at all.
        QTest::newRow("two keys in turn") << "Ctrl+K, Ctrl+T"
                                          << "" << 0u << 0u;
    }
    void keyNames()
    {
        QFETCH(QString, keys);
        QFETCH(QString, trigger);
        QFETCH(uint, keysym);
        QFETCH(uint, modifiers);
        QCOMPARE(PortalShortcuts::trigger(keys), trigger);
        const std::optional<X11KeyGrab::Key> key = X11KeyGrab::keyOf(keys);
        // A keysym of 0 in the row means keyOf() must return no key; the guard below then skips
        // the comparisons.
        QCOMPARE(key.has_value(), keysym != 0);
        if (key) {
            QCOMPARE(uint(key->keysym), keysym);
            QCOMPARE(uint(key->modifiers), modifiers);
        }
        QCOMPARE(GlobalShortcuts::readable(QStringLiteral("Meta+Alt+T")), QStringLiteral("Super+Alt+T"));
    }

    // Bound with the keys the program would like; a press comes back as
    // the shortcut's activation; a change binds again in a new session; off
    // leaves no session.
    void throughThePortal()
    {
        ScriptedPortal portal;
        QTRY_VERIFY_WITH_TIMEOUT(portal.ready(), 10000);
        DesktopShortcuts shortcuts(QDBusConnection::sessionBus());
        QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
        shortcuts.bind(GlobalShortcuts::panelShortcut, QStringLiteral("Open or close the panel"),
                       QStringLiteral("Meta+Alt+T"));
        // Without keys this shortcut is known but not bound, so the portal is expected to list the
        // panel alone.
        shortcuts.bind(GlobalShortcuts::repeatShortcut, QStringLiteral("Start the last timer again"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(portal.bound(),
                                  QJsonArray{shortcut("panel", "LOGO+ALT+t", "Open or close the panel")}, 10000);
        QCOMPARE(shortcuts.problem(GlobalShortcuts::panelShortcut), QString());

        portal.press(QStringLiteral("panel"));
        QTRY_COMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().toString(), GlobalShortcuts::panelShortcut);

        shortcuts.bind(GlobalShortcuts::repeatShortcut, QStringLiteral("Start the last timer again"),
                       QStringLiteral("Ctrl+Alt+R"));
        // The new bind must carry both shortcuts, not just the changed one, in the order they were
        // first given.
        QTRY_COMPARE(portal.bound(), QJsonArray({shortcut("panel", "LOGO+ALT+t", "Open or close the panel"),
                                                 shortcut("repeatTimer", "CTRL+ALT+r", "Start the last timer again")}));
        QCOMPARE(portal.sessions(), 1); // the old session was closed

        // Empty keys turn a shortcut off. Only when both are off is no session expected, and
        // closing it takes a moment, hence the polling.
        shortcuts.bind(GlobalShortcuts::panelShortcut, QStringLiteral("Open or close the panel"), QString());
        shortcuts.bind(GlobalShortcuts::repeatShortcut, QStringLiteral("Start the last timer again"), QString());
        QTRY_COMPARE(portal.sessions(), 0);
    }

    // The desktop says no (its dialogue was cancelled): the settings page
    // has a reason to show.
    void refusedByTheDesktop()
    {
        ScriptedPortal portal({QStringLiteral("refuse")});
        QTRY_VERIFY_WITH_TIMEOUT(portal.ready(), 10000);
        DesktopShortcuts shortcuts(QDBusConnection::sessionBus());
        // Watches from before bind(), so that no change of the problem text is missed.
        QSignalSpy changed(&shortcuts, &GlobalShortcuts::problemChanged);
        shortcuts.bind(GlobalShortcuts::panelShortcut, QStringLiteral("Open or close the panel"),
                       QStringLiteral("Meta+Alt+T"));
        // The message shows the keys in the readable form, so Meta+Alt+T appears as Super+Alt+T.
        QTRY_COMPARE_WITH_TIMEOUT(shortcuts.problem(GlobalShortcuts::panelShortcut),
                                  QStringLiteral("The desktop did not accept Super+Alt+T as a shortcut."), 10000);
        QVERIFY(!changed.isEmpty());
    }

    // Neither a portal nor X11 (this test runs offscreen): said so.
    void withoutAnyWay()
    {
        // No ScriptedPortal is started here, so the portal name has no owner from this test.
        DesktopShortcuts shortcuts(QDBusConnection::sessionBus());
        shortcuts.bind(GlobalShortcuts::panelShortcut, QStringLiteral("Open or close the panel"),
                       QStringLiteral("Meta+Alt+T"));
        QTRY_COMPARE_WITH_TIMEOUT(shortcuts.problem(GlobalShortcuts::panelShortcut),
                                  QStringLiteral("This desktop offers no shortcuts that work in every program."),
                                  10000);
    }
};

// Runs on a QCoreApplication, which supplies the event loop the D-Bus replies and signals need
// without opening a display.
QTEST_GUILESS_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
