// SPDX-License-Identifier: GPL-3.0-or-later
// The XEmbed tray icon against a tray manager that follows the protocols to
// the letter (tests/scripted-tray.py): who maps the icon, at every dock, and
// whether the bell reads on the bar behind it. Runs on a desktop of its own
// without a tray host (scripts/test-desktop --tray none).
#include "platform/StatusNotifierItem.h"
#include "platform/SwitchingTrayItem.h"
#include "platform/TemplateInk.h"
#include "platform/X11.h"
#include "platform/XEmbedTrayIcon.h"
#include "shell/StatusImages.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <cstring>

namespace {

QString artifactsDir()
{
    const QString dir = qEnvironmentVariable("TOLLVIK_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(dir);
    return dir;
}

// The tray manager process and what it reported.
class ScriptedTray {
public:
    bool start(const QStringList& arguments)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), QStringList{QFINDTESTDATA("scripted-tray.py")} + arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        // Stopped by the desktop even if this test is not.
        QFile pids(qEnvironmentVariable("TEST_DESKTOP_HOME") + QStringLiteral("/extra-pids"));
        if (pids.open(QIODevice::Append))
            pids.write(QByteArray::number(m_process.processId()) + '\n');
        return QTest::qWaitFor([this] { return saidSomething(QStringLiteral("ready ")); }, 10000);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    ~ScriptedTray() { stop(); }

    void send(const QByteArray& command) { m_process.write(command + '\n'); }
    QStringList lines()
    {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool said(const QString& line) { return lines().contains(line); }
    bool saidSomething(const QString& start)
    {
        const QStringList all = lines();
        return std::any_of(all.begin(), all.end(), [&](const QString& l) { return l.startsWith(start); });
    }

private:
    QProcess m_process;
    QString m_output;
};

QString hexId(xcb_window_t window)
{
    return QStringLiteral("0x") + QString::number(window, 16);
}

TrayContent plainBell()
{
    TrayContent content;
    content.isTemplate = true;
    content.paint = [](QSize box, qreal dpr) { return StatusImages::bellIcon(box, dpr); };
    content.toolTip = QStringLiteral("Tollvik Reminder");
    return content;
}

// The icon as the tray shows it: read from the screen for an opaque icon;
// a see-through one is laid over the bar's colour, as the tray composites it.
QImage shownIcon(const XEmbedTrayIcon& icon, const QColor& bar)
{
    xcb_connection_t* c = X11::connection();
    const xcb_window_t window = icon.dockedWindow();
    const QRect area = X11::rootGeometry(window);
    const X11::Reply<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr)};
    if (area.isEmpty() || !geometry)
        return {};
    const bool seeThrough = geometry->depth == 32;
    const X11::Reply<xcb_get_image_reply_t> reply{xcb_get_image_reply(
        c,
        seeThrough ? xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(area.width()),
                                   uint16_t(area.height()), ~0u)
                   : xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, X11::root(), int16_t(area.x()), int16_t(area.y()),
                                   uint16_t(area.width()), uint16_t(area.height()), ~0u),
        nullptr)};
    if (!reply || xcb_get_image_data_length(reply.get()) < area.width() * area.height() * 4)
        return {};
    QImage pixels(area.size(), seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(pixels.scanLine(y), xcb_get_image_data(reply.get()) + y * area.width() * 4,
                    size_t(area.width()) * 4);
    QImage shown(area.size(), QImage::Format_RGB32);
    shown.fill(bar);
    QPainter(&shown).drawImage(0, 0, pixels);
    return shown;
}

// Pixels of the icon that stand out from the bar by at least 3:1.
int legiblePixels(const QImage& shown, const QColor& bar)
{
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += TemplateInk::contrast(shown.pixelColor(x, y), bar) >= 3.0 ? 1 : 0;
    return count;
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

bool holdsColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour, 12))
                return true;
    return false;
}

QString describe(const QImage& shown, const QColor& bar)
{
    return QStringLiteral("%1x%2, corner %3, centre %4, %5 legible pixels on %6")
        .arg(shown.width())
        .arg(shown.height())
        .arg(shown.isNull() ? QString() : shown.pixelColor(0, 0).name())
        .arg(shown.isNull() ? QString() : shown.pixelColor(shown.width() / 2, shown.height() / 2).name())
        .arg(shown.isNull() ? 0 : legiblePixels(shown, bar))
        .arg(bar.name());
}

} // namespace

class TestTrayProtocol : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        if (!qEnvironmentVariableIsSet("TEST_DESKTOP_HOME") || !X11::available())
            QSKIP("needs a test desktop without a tray host (scripts/test-desktop --tray none)");
        QVERIFY2(!XEmbedTrayIcon::managerPresent(), "another tray manager runs");
    }

    // The icon is marked XEMBED_MAPPED and left to the tray to map, at the
    // first dock and at the dock into a tray that replaced the first.
    void theTrayMapsTheIconAtEveryDock()
    {
        auto tray = std::make_unique<ScriptedTray>();
        QVERIFY(tray->start({}));
        XEmbedTrayIcon icon;
        icon.setContent(plainBell());
        QTRY_VERIFY_WITH_TIMEOUT(icon.isDocked(), 10000);
        QString id = hexId(icon.dockedWindow());
        QTRY_VERIFY2_WITH_TIMEOUT(tray->said(QStringLiteral("mapped ") + id),
                                  qPrintable(tray->lines().join(QLatin1String("; "))), 10000);
        QVERIFY(tray->said(QStringLiteral("docked %1 flags=1").arg(id)));
        QVERIFY(tray->said(QStringLiteral("host-mapped ") + id));
        QVERIFY2(!tray->saidSomething(QStringLiteral("self-map")), qPrintable(tray->lines().join(QLatin1String("; "))));

        // The tray quits: the server hands the icon back to the root window
        // (the tray's save set) and maps it there; the program takes it away.
        tray->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!icon.isDocked() && icon.dockedWindow() == XCB_WINDOW_NONE, 10000);

        tray = std::make_unique<ScriptedTray>();
        QVERIFY(tray->start({QStringLiteral("--visual"), QStringLiteral("32")}));
        QTRY_VERIFY_WITH_TIMEOUT(icon.isDocked(), 10000);
        id = hexId(icon.dockedWindow());
        QTRY_VERIFY2_WITH_TIMEOUT(tray->said(QStringLiteral("mapped ") + id),
                                  qPrintable(tray->lines().join(QLatin1String("; "))), 10000);
        QVERIFY(tray->said(QStringLiteral("docked %1 flags=1").arg(id)));
        QVERIFY2(!tray->saidSomething(QStringLiteral("self-map")), qPrintable(tray->lines().join(QLatin1String("; "))));
    }

    // A tray manager that owns the selection but never swallows the icon (a
    // broken tray plugin): after a moment the item is offered to
    // StatusNotifierItem hosts as well, and withdrawn from them once a
    // working tray docks it.
    void aTrayThatNeverDocksTheIconDoesNotHideIt()
    {
        auto tray = std::make_unique<ScriptedTray>();
        QVERIFY(tray->start({QStringLiteral("--refuse")}));
        SwitchingTrayItem item;
        QVERIFY(!item.statusNotifierItem());
        QTRY_VERIFY_WITH_TIMEOUT(tray->saidSomething(QStringLiteral("refused ")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item.statusNotifierItem(), 10000);
        QVERIFY(!item.xembed()->isDocked());

        tray = std::make_unique<ScriptedTray>();
        QVERIFY(tray->start({}));
        QTRY_COMPARE_WITH_TIMEOUT(item.backendName(), QStringLiteral("xembed"), 10000);
        QVERIFY(!item.statusNotifierItem());
    }

    // A tray manager that only relays its icons to a StatusNotifierItem host
    // (xembedsniproxy) holds them in a window nobody sees: neither that
    // window's place nor the colour around it is the tray's, so the bell
    // gets the halo that reads on any panel. Without a host that shows
    // StatusNotifierItems (none runs here), the relayed icon stays.
    void aRelayingTrayIsNotTakenForTheBar()
    {
        ScriptedTray tray;
        QVERIFY(tray.start({QStringLiteral("--relay"), QStringLiteral("--visual"), QStringLiteral("32"),
                            QStringLiteral("--background"), QStringLiteral("2b2b2b")}));
        SwitchingTrayItem item;
        item.setContent(plainBell());
        XEmbedTrayIcon* icon = item.xembed();
        QTRY_VERIFY_WITH_TIMEOUT(icon->isDocked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(tray.said(QStringLiteral("mapped ") + hexId(icon->dockedWindow())), 10000);
        QVERIFY(icon->isProxied());
        QVERIFY(icon->iconGeometry().isNull());
        QVERIFY(item.iconGeometry().isNull());
        // It moves the icon under the pointer only to pass on a click.
        QVERIFY(!icon->reportsDrag());
        // Given time to sample a backdrop, it still has none.
        QTest::qWait(400);
        QVERIFY(!icon->iconWindow()->ink().isValid());
        QVERIFY(item.statusNotifierItem());
        QVERIFY(!icon->isWithdrawn());
        QCOMPARE(item.backendName(), QStringLiteral("xembed"));
    }

    // Hosts report a click at a point on the X screen, in its pixels; where
    // Qt scales (by the desktop's font DPI, or QT_SCALE_FACTOR as in the
    // second run of this test) the program takes it in its own points.
    void activationPointsCountScreenPixels()
    {
        StatusNotifierItem item;
        QPoint reported;
        connect(&item, &TrayItem::activated, this, [&reported](QPoint p) { reported = p; });
        const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QPoint onScreen(1200, 780);
        item.hostActivated(onScreen);
        QCOMPARE(reported, QPoint(qRound(onScreen.x() / dpr), qRound(onScreen.y() / dpr)));
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(reported));
        QCOMPARE(item.iconGeometry().topLeft(), reported);
    }

    void theBellReadsOnTheBar_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("offscreen");
        QTest::addColumn<QString>("expectedInk");
        // A bar placed after the icon docked (polybar): read again once in view.
        QTest::newRow("opaque icon, blue bar moved into view") << 24 << "1e3a8a"
                                                               << "" << true << "ffffff";
        // A light bar with an ARGB visual and no colours (xfce4-panel on a light
        // theme): the colour beside the icon on the screen tells.
        QTest::newRow("see-through icon, light bar") << 32 << "f6f5f4"
                                                     << "" << false << "221e1c";
        QTest::newRow("see-through icon, dark bar") << 32 << "2b2b2b"
                                                    << "" << false << "ffffff";
        // The tray's foreground, where it reads on the bar.
        QTest::newRow("published dark foreground, light bar") << 32 << "f6f5f4"
                                                              << "1c3f94" << false << "1c3f94";
        QTest::newRow("published light foreground, dark bar") << 24 << "2b2b2b"
                                                              << "eeeeec" << false << "eeeeec";
        // A published foreground that would vanish on the bar is overruled.
        QTest::newRow("published light foreground, light bar") << 32 << "f6f5f4"
                                                               << "eeeeec" << false << "221e1c";
    }

    void theBellReadsOnTheBar()
    {
        QFETCH(int, depth);
        QFETCH(QString, bar);
        QFETCH(QString, published);
        QFETCH(bool, offscreen);
        QFETCH(QString, expectedInk);
        QStringList arguments{QStringLiteral("--visual"), QString::number(depth), QStringLiteral("--background"), bar};
        if (!published.isEmpty())
            arguments << QStringLiteral("--colors") << published;
        if (offscreen)
            arguments << QStringLiteral("--offscreen");
        ScriptedTray tray;
        QVERIFY(tray.start(arguments));
        XEmbedTrayIcon icon;
        icon.setContent(plainBell());
        QTRY_VERIFY_WITH_TIMEOUT(icon.isDocked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(tray.said(QStringLiteral("mapped ") + hexId(icon.dockedWindow())), 10000);
        if (offscreen)
            tray.send("move");

        const QColor barColour(QLatin1Char('#') + bar);
        QImage shown;
        // The bell's strokes, in the expected ink, stand out from the bar (at
        // least 3:1), and no square of another colour surrounds it.
        const QColor ink(QLatin1Char('#') + expectedInk);
        QTRY_VERIFY2_WITH_TIMEOUT((shown = shownIcon(icon, barColour)).width() > 0 &&
                                      near(shown.pixelColor(0, 0), barColour, 6) &&
                                      legiblePixels(shown, barColour) >= 20 && holdsColour(shown, ink),
                                  qPrintable(describe(shown, barColour)), 5000);
        const QString name = QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-"));
        shown.scaled(shown.size() * 4).save(artifactsDir() + QStringLiteral("/xembed-bell-%1-x4.png").arg(name));
    }

    // The tray publishes other colours while the icon is docked.
    // Trays that keep the pointer send the docked window a made-up click:
    // it reaches the program as a press (and a release) on the icon, and a
    // whole click after the fact tells that the tray gives no drag.
    void aClickTheTrayForwardsReachesTheItem_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("released");
        QTest::addColumn<bool>("held");
        QTest::newRow("press and release together (GNOME Shell)") << QStringLiteral("whole") << true << false;
        QTest::newRow("the press alone (Cinnamon, a drag)") << QStringLiteral("press") << false << false;
        QTest::newRow("the press while the button is down, then the release (Cinnamon, a click)")
            << QStringLiteral("press") << true << true;
    }

    void aClickTheTrayForwardsReachesTheItem()
    {
        QFETCH(QString, how);
        QFETCH(bool, released);
        QFETCH(bool, held);
        ScriptedTray tray;
        QVERIFY(tray.start({}));
        XEmbedTrayIcon icon;
        icon.setContent(plainBell());
        QTRY_VERIFY_WITH_TIMEOUT(icon.isDocked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(tray.said(QStringLiteral("mapped ") + hexId(icon.dockedWindow())), 10000);
        QVERIFY(icon.reportsDrag());
        QSignalSpy presses(&icon, &TrayItem::pressed);
        QSignalSpy releases(&icon, &TrayItem::released);
        // The real button, held on the empty screen beside the tray's bar.
        if (held)
            QCOMPARE(QProcess::execute("xdotool", {"mousemove", "600", "400", "mousedown", "1"}), 0);
        tray.send("click " + how.toLatin1());
        QTRY_COMPARE_WITH_TIMEOUT(presses.count(), 1, 10000);
        if (held) {
            QCOMPARE(QProcess::execute("xdotool", {"mouseup", "1"}), 0);
            tray.send("click release");
        }
        QTRY_COMPARE_WITH_TIMEOUT(releases.count(), released ? 1 : 0, 10000);
        const QRect area = icon.iconGeometry();
        // A press forwarded while the button is down starts where the
        // pointer is, as the sampler that follows it reads the pointer.
        if (held)
            QCOMPARE(presses.first().first().toPoint(), QPoint(600, 400));
        else
            QVERIFY2(area.contains(presses.first().first().toPoint()),
                     qPrintable(QStringLiteral("press at %1,%2, icon at %3,%4 %5x%6")
                                    .arg(presses.first().first().toPoint().x())
                                    .arg(presses.first().first().toPoint().y())
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())));
        // A whole click after the fact gives no drag; a press forwarded
        // while the button is down lets the pointer sampler follow one.
        QCOMPARE(icon.reportsDrag(), !released || held);
    }

    void theBellFollowsTheTraysColours()
    {
        ScriptedTray tray;
        QVERIFY(tray.start({QStringLiteral("--visual"), QStringLiteral("32"), QStringLiteral("--background"),
                            QStringLiteral("f6f5f4"), QStringLiteral("--colors"), QStringLiteral("1c3f94")}));
        XEmbedTrayIcon icon;
        icon.setContent(plainBell());
        QTRY_VERIFY_WITH_TIMEOUT(icon.isDocked(), 10000);
        const QColor bar(0xf6, 0xf5, 0xf4);
        QTRY_VERIFY_WITH_TIMEOUT(holdsColour(shownIcon(icon, bar), QColor(0x1c, 0x3f, 0x94)), 5000);
        tray.send("colors a51d2d");
        QImage shown;
        QTRY_VERIFY2_WITH_TIMEOUT(holdsColour(shown = shownIcon(icon, bar), QColor(0xa5, 0x1d, 0x2d)),
                                  qPrintable(describe(shown, bar)), 5000);
    }
};

QTEST_MAIN(TestTrayProtocol)
#include "tst_trayprotocol.moc"
