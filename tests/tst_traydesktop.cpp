// SPDX-License-Identifier: GPL-3.0-or-later
// The tray item in real tray hosts: trayer (XEmbed) and lxqt-panel
// (StatusNotifierItem), inside the private test desktop (scripts/test-desktop).
#include "ManualClock.h"
#include "TestSettings.h"
#include "app/Delegate.h"
#include "platform/ApplicationId.h"
#include "platform/SniTypes.h"
#include "platform/StatusNotifierItem.h"
#include "platform/SwitchingTrayItem.h"
#include "platform/TrayFactory.h"
#include "platform/X11.h"
#include "platform/X11DesktopGeometry.h"
#include "platform/X11PointerSource.h"
#include "platform/XEmbedTrayIcon.h"
#include "platform/XInputPressMonitor.h"
#include "reminders/EntryCodec.h"
#include "shell/Palette.h"
#include "shell/StatusImages.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <csignal>

namespace {

QString artifactsDir()
{
    const QString dir = qEnvironmentVariable("TOLLVIK_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(dir);
    return dir;
}

// Starts a tray host with the desktop's own recipe; returns its process id.
qint64 startHost(const QString& host)
{
    QProcess shell;
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral(". \"$TOLLVIK_SCRIPTS/desktop-lib.sh\" && start_tray_host %1 >&2 "
                                                      "&& echo $TRAY_HOST_PID && echo $TRAY_HOST_PID >>"
                                                      " \"$TEST_DESKTOP_HOME/extra-pids\"")
                                           .arg(host)});
    if (!shell.waitForFinished(40000) || shell.exitCode() != 0) {
        qWarning("%s", shell.readAllStandardError().constData());
        return 0;
    }
    return shell.readAllStandardOutput().trimmed().toLongLong();
}

void stopHost(qint64 pid)
{
    if (pid > 0)
        ::kill(pid_t(pid), SIGTERM);
}

QImage screenshot(const QString& name)
{
    const QString path = artifactsDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    return QImage(path);
}

// Keeps a crop of the screen and the same crop four times larger, to look at.
void keepCrop(const QImage& screen, const QRect& area, const QString& name)
{
    const QImage crop = screen.copy(area);
    crop.save(artifactsDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
    crop.scaled(crop.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(artifactsDir() + QLatin1Char('/') + name + QStringLiteral("-x4.png"));
}

// Pixels of the badge's fill colour: the badge (not the bell) is on screen there.
int badgePixels(const QImage& image, const QRect& area)
{
    const QColor tan = Palette::tan();
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && std::abs(c.red() - tan.red()) < 12 && std::abs(c.green() - tan.green()) < 12 &&
                std::abs(c.blue() - tan.blue()) < 12)
                ++count;
        }
    }
    return count;
}

QString describe(const QImage& image, const QRect& area)
{
    return QStringLiteral("%1,%2 %3x%4 centre %5 format %6")
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height())
        .arg(image.pixelColor(area.center()).name())
        .arg(int(image.format()));
}

// A D-Bus call answered while the event loop runs (the callee may be this process).
QDBusMessage callAndWait(QDBusConnection& bus, const QDBusMessage& message)
{
    QDBusPendingCall pending = bus.asyncCall(message);
    (void)QTest::qWaitFor([&] { return pending.isFinished(); }, 10000);
    return pending.reply();
}

QVariant busProperty(QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                     const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << interface << name;
    const QDBusMessage reply = callAndWait(bus, get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QStringList registeredItems(QDBusConnection& bus)
{
    const QVariant v =
        busProperty(bus, QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
                    QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("RegisteredStatusNotifierItems"));
    return v.toStringList();
}

} // namespace

class SignalCounter : public QObject {
    Q_OBJECT
public:
    int count = 0;
public Q_SLOTS:
    void hit() { ++count; }
};

class TestTrayDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        if (!qEnvironmentVariableIsSet("DISPLAY") || !X11::available())
            QSKIP("needs the test desktop (scripts/test-desktop)");
        // A timer due in three minutes, so the tray shows the countdown badge.
        Entry entry;
        entry.id = QUuid::createUuid();
        entry.title = QStringLiteral("Tea");
        entry.duration = 180;
        entry.due = clock.now() + 180;
        settings = std::make_unique<TestSettings>();
        (*settings)->set(Keys::entries, EntryCodec::encode({entry}).value());
        delegate = std::make_unique<Delegate>(**settings, clock, ShellServices{pointer, desktop, outside});
    }
    void cleanup()
    {
        delegate.reset();
        settings.reset();
        qunsetenv("TOLLVIK_TRAY");
    }

    void docksIntoAnXEmbedTrayAndRedocksAfterARestart()
    {
        if (qEnvironmentVariable("TRAY_HOST") != QLatin1String("trayer"))
            QSKIP("needs trayer as the desktop's tray host");
        QVERIFY(XEmbedTrayIcon::managerPresent());
        delegate->applicationDidFinishLaunching(createTrayItem());
        TrayItem* item = delegate->status();
        QVERIFY(item);
        // A tray manager owns the selection: the icon docks there, with the full gesture.
        QTRY_VERIFY_WITH_TIMEOUT(item->isDocked(), 10000);
        QCOMPARE(item->backendName(), QStringLiteral("xembed"));
        XEmbedTrayIcon* xembed = qobject_cast<SwitchingTrayItem*>(item)->xembed();
        QVERIFY(X11::parentOf(xembed->dockedWindow()) != X11::root());

        // XEmbed has no tool tips: the window carries the countdown itself.
        QVERIFY2(xembed->iconWindow()->toolTip().startsWith(QStringLiteral("Tollvik Reminder: 3m\n")),
                 qPrintable(xembed->iconWindow()->toolTip()));

        // The host lays the icon out after it swallowed it (trayer first gives
        // it 1 px): its place settles a little later, so it is read each time.
        const QRect screenArea(0, 0, 1280, 800);
        QImage screen;
        QRect icon;
        QTRY_VERIFY2_WITH_TIMEOUT(screenArea.contains(icon = item->iconGeometry()) &&
                                      badgePixels(screen = screenshot(QStringLiteral("desktop-xembed")), icon) > 20,
                                  qPrintable(describe(screen, icon)), 5000);
        keepCrop(screen, QRect(icon.topLeft() - QPoint(40, icon.top()), QSize(icon.width() + 80, 30)),
                 QStringLiteral("tray-xembed"));

        // The tray manager goes away and comes back: the icon hides, then docks again.
        QSignalSpy docked(item, &TrayItem::dockedChanged);
        stopHost(trayerPid());
        QTRY_VERIFY_WITH_TIMEOUT(!item->isDocked(), 10000);
        QVERIFY((m_trayer = startHost(QStringLiteral("trayer"))) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(item->isDocked(), 10000);
        QCOMPARE(docked.count(), 2);
        QTRY_VERIFY2_WITH_TIMEOUT(
            screenArea.contains(icon = item->iconGeometry()) &&
                badgePixels(screen = screenshot(QStringLiteral("desktop-xembed-redocked")), icon) > 20,
            qPrintable(describe(screen, icon)), 5000);
        QVERIFY(xembed->iconWindow()->toolTip().startsWith(QStringLiteral("Tollvik Reminder: 3m")));
    }

    void registersWithAStatusNotifierHostAndAgainAfterARestart()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("lxqt-panel")).isEmpty())
            QSKIP("lxqt-panel is not installed");
        qint64 panel = startHost(QStringLiteral("lxqt-panel"));
        QVERIFY(panel > 0);
        auto stopPanel = qScopeGuard([&] { stopHost(panel); });
        qputenv("TOLLVIK_TRAY", "sni");
        delegate->applicationDidFinishLaunching(createTrayItem());
        auto* item = qobject_cast<StatusNotifierItem*>(delegate->status());
        QVERIFY(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->isDocked(), 10000);

        // Look at the item as a host does: from another connection.
        QDBusConnection probe = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("probe"));
        auto closeProbe = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("probe")); });
        QTRY_VERIFY_WITH_TIMEOUT(registeredItems(probe).join(QLatin1Char(' ')).contains(item->serviceName()), 10000);

        const QString service = item->serviceName();
        const QString path = QStringLiteral("/StatusNotifierItem");
        const QString iface = QStringLiteral("org.kde.StatusNotifierItem");
        QCOMPARE(busProperty(probe, service, path, iface, QStringLiteral("Category")).toString(),
                 QStringLiteral("ApplicationStatus"));
        QCOMPARE(busProperty(probe, service, path, iface, QStringLiteral("Id")).toString(),
                 QString::fromLatin1(applicationId));
        QCOMPARE(busProperty(probe, service, path, iface, QStringLiteral("Title")).toString(),
                 QStringLiteral("Tollvik Reminder"));
        QCOMPARE(busProperty(probe, service, path, iface, QStringLiteral("Status")).toString(),
                 QStringLiteral("Active"));
        QCOMPARE(busProperty(probe, service, path, iface, QStringLiteral("ItemIsMenu")).toBool(), false);
        QCOMPARE(busProperty(probe, service, path, iface, QStringLiteral("XAyatanaLabel")).toString(),
                 QStringLiteral("3m"));

        const auto tip = qdbus_cast<SniToolTip>(
            busProperty(probe, service, path, iface, QStringLiteral("ToolTip")).value<QDBusArgument>());
        QCOMPARE(tip.title, QStringLiteral("Tollvik Reminder: 3m"));
        // The host reports clicks only: no drag is promised.
        QCOMPARE(tip.text, QStringLiteral("Click to view reminders or set a timer"));

        // The square badge at single and double density, kept for a look at its legibility.
        const auto pixmaps = qdbus_cast<SniPixmapList>(
            busProperty(probe, service, path, iface, QStringLiteral("IconPixmap")).value<QDBusArgument>());
        QCOMPARE(pixmaps.size(), 2);
        for (const SniPixmap& pixmap : pixmaps) {
            const QImage image = Sni::imageFromPixmap(pixmap);
            QVERIFY(!image.isNull());
            QCOMPARE(image.width(), image.height());
            QVERIFY(badgePixels(image, image.rect()) > image.width() * image.height() / 4);
            image.save(artifactsDir() + QStringLiteral("/sni-badge-%1.png").arg(image.width()));
        }
        QCOMPARE(pixmaps.at(0).width, 22);
        QCOMPARE(pixmaps.at(1).width, 44);

        // The panel (at the bottom of the screen) shows it.
        QImage screen;
        const QRect bottom(0, 800 - 40, 1280, 40);
        QTRY_VERIFY_WITH_TIMEOUT(badgePixels(screen = screenshot(QStringLiteral("desktop-sni")), bottom) > 20, 5000);
        keepCrop(screen, QRect(1280 - 200, 800 - 40, 200, 40), QStringLiteral("tray-sni"));

        // Hosts are told of a new picture only when it changed.
        SignalCounter newIcon;
        SignalCounter newToolTip;
        QVERIFY(probe.connect(service, path, iface, QStringLiteral("NewIcon"), &newIcon, SLOT(hit())));
        QVERIFY(probe.connect(service, path, iface, QStringLiteral("NewToolTip"), &newToolTip, SLOT(hit())));
        clock.advance(20); // 160 s left: still "3m"
        delegate->refreshStatus();
        clock.advance(60); // 100 s left: "2m"
        delegate->refreshStatus();
        QTRY_COMPARE(newIcon.count, 1);
        QTRY_COMPARE(newToolTip.count, 1);
        QCOMPARE(busProperty(probe, service, path, iface, QStringLiteral("XAyatanaLabel")).toString(),
                 QStringLiteral("2m"));
        // Same picture, other words: only the tool tip is announced.
        TrayContent sameBadge;
        sameBadge.paint = [](QSize box, qreal dpr) {
            return StatusImages::badgeForBox(QStringLiteral("2m"), box, dpr);
        };
        sameBadge.label = QStringLiteral("2m");
        sameBadge.toolTip = QStringLiteral("Tollvik Reminder: 2m");
        item->setContent(sameBadge);
        QTRY_COMPARE(newToolTip.count, 2);
        QCOMPARE(newIcon.count, 1);

        // A click in the host arrives as Activate(x, y) with the pointer's position.
        QSignalSpy activated(item, &TrayItem::activated);
        QDBusMessage activate = QDBusMessage::createMethodCall(service, path, iface, QStringLiteral("Activate"));
        activate << 1250 << 790;
        QCOMPARE(callAndWait(probe, activate).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).toPoint(), QPoint(1250, 790));

        // The host (and its watcher) restarts: the item registers again.
        stopHost(panel);
        QTRY_VERIFY_WITH_TIMEOUT(!item->isDocked(), 10000);
        panel = startHost(QStringLiteral("lxqt-panel"));
        QVERIFY(panel > 0);
        QTRY_VERIFY_WITH_TIMEOUT(item->isDocked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(registeredItems(probe).join(QLatin1Char(' ')).contains(service), 10000);
    }

    // With no tray at start-up the item waits and takes the first that comes.
    void waitsForATrayToAppear()
    {
        if (qEnvironmentVariable("TRAY_HOST") != QLatin1String("trayer"))
            QSKIP("needs trayer as the desktop's tray host");
        stopHost(trayerPid());
        QTRY_VERIFY_WITH_TIMEOUT(!XEmbedTrayIcon::managerPresent(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!StatusNotifierItem::watcherPresent(), 10000);
        delegate->applicationDidFinishLaunching(createTrayItem());
        TrayItem* item = delegate->status();
        QCOMPARE(item->backendName(), QString());
        QVERIFY(!item->isDocked());
        QVERIFY((m_trayer = startHost(QStringLiteral("trayer"))) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(item->isDocked(), 10000);
        QCOMPARE(item->backendName(), QStringLiteral("xembed"));
        QTRY_VERIFY_WITH_TIMEOUT(!item->iconGeometry().isEmpty(), 5000);
    }

    // Started before any tray manager but with a StatusNotifierWatcher on the
    // bus (xfce4-panel's order at log-in): the item shows as a
    // StatusNotifierItem, moves into the XEmbed tray (and its full gesture)
    // when one appears, and back when it goes.
    void followsTheTraysAsTheyComeAndGo()
    {
        if (qEnvironmentVariable("TRAY_HOST") != QLatin1String("trayer"))
            QSKIP("needs trayer as the desktop's tray host");
        if (QStandardPaths::findExecutable(QStringLiteral("lxqt-panel")).isEmpty())
            QSKIP("lxqt-panel is not installed");
        stopHost(trayerPid());
        QTRY_VERIFY_WITH_TIMEOUT(!XEmbedTrayIcon::managerPresent(), 10000);
        qint64 panel = startHost(QStringLiteral("lxqt-panel"));
        QVERIFY(panel > 0);
        auto stopPanel = qScopeGuard([&] { stopHost(panel); });
        QDBusConnection probe = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("probe"));
        auto closeProbe = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("probe")); });

        delegate->applicationDidFinishLaunching(createTrayItem());
        auto* item = qobject_cast<SwitchingTrayItem*>(delegate->status());
        QVERIFY(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->isDocked(), 10000);
        QCOMPARE(item->backendName(), QStringLiteral("sni"));
        const QString firstName = item->statusNotifierItem()->serviceName();
        QTRY_VERIFY_WITH_TIMEOUT(registeredItems(probe).join(QLatin1Char(' ')).contains(firstName), 10000);

        // The tray manager arrives: the icon docks there, and the watcher's
        // host no longer lists the item, so one bell shows.
        QVERIFY((m_trayer = startHost(QStringLiteral("trayer"))) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(item->backendName(), QStringLiteral("xembed"), 10000);
        QVERIFY(item->isDocked());
        QVERIFY(!item->statusNotifierItem());
        QTRY_VERIFY_WITH_TIMEOUT(!registeredItems(probe).join(QLatin1Char(' ')).contains(firstName), 10000);
        // A real press on the bell reaches the program, as the drag needs.
        QRect icon;
        QTRY_VERIFY_WITH_TIMEOUT(QRect(0, 0, 1280, 800).contains(icon = item->iconGeometry()), 5000);
        QSignalSpy pressed(item, &TrayItem::pressed);
        QSignalSpy released(item, &TrayItem::released);
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(icon.center().x()),
                           QString::number(icon.center().y()), QStringLiteral("mousedown"), QStringLiteral("1"),
                           QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_COMPARE_WITH_TIMEOUT(released.count(), 1, 5000);
        QCOMPARE(pressed.count(), 1);

        // The tray manager goes: the item is offered to the watcher again.
        stopHost(m_trayer);
        QTRY_COMPARE_WITH_TIMEOUT(item->backendName(), QStringLiteral("sni"), 10000);
        QVERIFY(item->isDocked());
        QTRY_VERIFY_WITH_TIMEOUT(
            registeredItems(probe).join(QLatin1Char(' ')).contains(item->statusNotifierItem()->serviceName()), 10000);
        // The desktop's tray comes back for the tests that follow.
        QVERIFY((m_trayer = startHost(QStringLiteral("trayer"))) > 0);
    }

private:
    // The trayer that runs now: the desktop's, until a test restarted it.
    qint64 trayerPid()
    {
        if (m_trayer > 0)
            return m_trayer;
        QFile pidFile(qEnvironmentVariable("TEST_DESKTOP_HOME") + QStringLiteral("/tray-host.pid"));
        return pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
    }

    qint64 m_trayer = 0;
    ManualClock clock;
    std::unique_ptr<TestSettings> settings;
    X11PointerSource pointer;
    X11DesktopGeometry desktop;
    XInputPressMonitor outside;
    std::unique_ptr<Delegate> delegate;
};

QTEST_MAIN(TestTrayDesktop)
#include "tst_traydesktop.moc"
