// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeDesktop.h"
#include "FakeTrayItem.h"
#include "ShellHarness.h"
#include "shell/AnchoredPanel.h"
#include "shell/PanelPresenter.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// A content whose size hint the test changes, like a list row that expands.
QWidget* growingContent(QSize size)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* filler = new QLabel;
    filler->setObjectName(QStringLiteral("filler"));
    filler->setFixedSize(size);
    layout->addWidget(filler);
    return content;
}

QWidget* fixedContent(QSize size)
{
    return growingContent(size);
}

// The presenter alone, under a fake tray icon in a bar at the top of the
// 800 x 800 offscreen screen.
struct Presenter {
    FakeDesktopGeometry desktop;
    FakeTrayItem item;
    PanelPresenter presenter{desktop};

    Presenter()
    {
        item.geometry = iconRect;
        desktop.bar = QRect(0, 0, 800, 24);
        presenter.setStatusItem(&item);
        presenter.configurePanel();
    }
    ~Presenter() { presenter.panel().hide(); }
    AnchoredPanel& panel() { return presenter.panel(); }

    // A press on the bell sets the anchor; the content then goes into the panel.
    void presentUnderPress(QPoint press, QWidget* content)
    {
        presenter.pressBegan(QGuiApplication::primaryScreen(), press, false);
        presenter.pressEnded();
        presenter.presentPanel(content);
    }
};
} // namespace

class TestAnchoredPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietRaise(); }

    void frame_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("frame");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("centred under the anchor, 3 below")
            << QPoint(1000, 24) << screen << QSize(360, 500) << QRect(820, 27, 360, 500);
        QTest::newRow("near the right edge: 4 inside")
            << QPoint(1910, 24) << screen << QSize(360, 500) << QRect(1556, 27, 360, 500);
        QTest::newRow("near the left edge: 4 inside")
            << QPoint(10, 24) << screen << QSize(360, 500) << QRect(4, 27, 360, 500);
        QTest::newRow("wider than the screen: the left margin wins")
            << QPoint(1000, 24) << screen << QSize(2000, 500) << QRect(4, 27, 2000, 500);
        QTest::newRow("second screen to the right")
            << QPoint(3830, 30) << QRect(1920, 0, 1920, 1080) << QSize(360, 500) << QRect(3476, 33, 360, 500);
        QTest::newRow("bar at the bottom: the panel stands above")
            << QPoint(1000, 1056) << screen << QSize(360, 500) << QRect(820, 553, 360, 500);
    }
    void frame()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QRect, screen);
        QFETCH(QSize, size);
        QFETCH(QRect, frame);
        QCOMPARE(anchoredPanelFrame(anchor, screen, size), frame);
    }

    // The glass is what is placed; the shadow's margins hang around it. It
    // never leaves the work area.
    void frameOfTheGlass_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QSize>("glass");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QRect>("work");
        QTest::addColumn<QRect>("frame");
        const QMargins shadow(28, 16, 28, 44);
        const QRect screen(0, 0, 1280, 800);
        QTest::newRow("margins around the glass, 3 below the anchor")
            << QPoint(640, 24) << QSize(390, 500) << shadow << screen << QRect(445 - 28, 27 - 16, 446, 560);
        QTest::newRow("the glass 4 inside the right edge")
            << QPoint(1270, 24) << QSize(390, 500) << shadow << screen << QRect(886 - 28, 27 - 16, 446, 560);
        QTest::newRow("activated mid-screen: moved up into the screen")
            << QPoint(640, 400) << QSize(390, 600) << QMargins() << screen << QRect(445, 196, 390, 600);
        QTest::newRow("the work area ends above a bar at the bottom")
            << QPoint(640, 24) << QSize(390, 760) << QMargins() << QRect(0, 0, 1280, 770) << QRect(445, 6, 390, 760);
        QTest::newRow("a bar at the left side: 4 inside the work area")
            << QPoint(20, 24) << QSize(390, 500) << QMargins() << QRect(60, 0, 1220, 800) << QRect(64, 27, 390, 500);
        QTest::newRow("a bar at the right side: 4 inside the work area")
            << QPoint(1200, 24) << QSize(390, 500) << QMargins() << QRect(0, 0, 1220, 800) << QRect(826, 27, 390, 500);
        QTest::newRow("bar at the bottom, anchor high: 4 below the work area's top")
            << QPoint(640, 500) << QSize(390, 600) << QMargins() << QRect(0, 30, 1280, 770) << QRect(445, 34, 390, 600);
    }
    void frameOfTheGlass()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QSize, glass);
        QFETCH(QMargins, margins);
        QFETCH(QRect, work);
        QFETCH(QRect, frame);
        const QSize size = glass.grownBy(margins);
        QCOMPARE(anchoredPanelFrame(anchor, QRect(0, 0, 1280, 800), size, margins, work), frame);
        QVERIFY(glassHeightLimit(work) == work.height() - 7);
    }

    // The glass fits between the bar and the work area's far edge, so even
    // the tallest content leaves the bar and its icon uncovered; the content
    // scrolls instead.
    void glassLimitBesideTheBar_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QRect>("work");
        QTest::addColumn<int>("limit");
        const QRect screen(0, 0, 1280, 800);
        QTest::newRow("a dock app 87 tall, no room reserved") << QPoint(1201, 87) << screen << 800 - 90 - 4;
        QTest::newRow("a bar that reserves its room") << QPoint(1201, 24) << QRect(0, 24, 1280, 776) << 776 - 7;
        QTest::newRow("a bar at the bottom that reserves its room")
            << QPoint(1201, 770) << QRect(0, 0, 1280, 770) << 770 - 7;
        QTest::newRow("a dock app at the bottom, no room reserved") << QPoint(1201, 713) << screen << 713 - 3 - 4;
        QTest::newRow("anchored mid-screen: the whole work area") << QPoint(640, 400) << screen << 800 - 7;
    }
    void glassLimitBesideTheBar()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QRect, work);
        QFETCH(int, limit);
        const QRect screen(0, 0, 1280, 800);
        QCOMPARE(glassHeightLimit(work, anchor, screen), limit);
        if (anchor.y() == 400)
            return;
        // The tallest glass allowed keeps its 3 points from the bar.
        const QRect frame = anchoredPanelFrame(anchor, screen, QSize(390, limit), {}, work);
        QCOMPARE(anchor.y() > 400 ? anchor.y() - frame.bottom() - 1 : frame.top() - anchor.y(), 3);
    }

    void anchorFromThePress_data()
    {
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QRect>("frame"); // of a 100 x 50 content
        const QRect top(0, 0, 800, 24);
        QTest::newRow("on the icon: its middle, 3 under the bar") << top << QPoint(703, 5) << QRect(662, 27, 100, 50);
        QTest::newRow("1 point beside the icon snaps too") << top << QPoint(724, 5) << QRect(662, 27, 100, 50);
        QTest::newRow("2 points beside the icon: the press's x") << top << QPoint(726, 5) << QRect(676, 27, 100, 50);
        QTest::newRow("no bar known: under the icon") << QRect() << QPoint(703, 5) << QRect(662, 27, 100, 50);
        QTest::newRow("a window too tall for a bar counts as none")
            << QRect(0, 0, 800, 400) << QPoint(300, 5) << QRect(250, 8, 100, 50);
        QTest::newRow("bar at the bottom: 3 above it")
            << QRect(0, 770, 800, 30) << QPoint(300, 785) << QRect(250, 717, 100, 50);
    }
    void anchorFromThePress()
    {
        QFETCH(QRect, bar);
        QFETCH(QPoint, press);
        QFETCH(QRect, frame);
        Presenter p;
        p.desktop.bar = bar;
        p.presentUnderPress(press, fixedContent(QSize(100, 50)));
        QCOMPARE(p.panel().geometry(), frame);
    }

    // A host that reports its activation where the button went up: after a
    // press dragged off the icon that is far from the bar. The panel hangs
    // from the bar all the same, in line with the press when the desktop
    // reported it, and otherwise from the bar nearest to the report.
    void activatedAwayFromTheIcon_data()
    {
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<QPoint>("press"); // (-1, -1): the desktop reported none
        QTest::addColumn<QPoint>("activation");
        QTest::addColumn<QRect>("frame"); // of a 100 x 50 content
        const QRect top(0, 0, 800, 24);
        const QRect bottom(0, 770, 800, 30);
        const QPoint none(-1, -1);
        QTest::newRow("dragged 300 down from a top bar")
            << top << QPoint(703, 5) << QPoint(703, 305) << QRect(653, 27, 100, 50);
        QTest::newRow("dragged down and aside: in line with the press")
            << top << QPoint(703, 5) << QPoint(420, 600) << QRect(653, 27, 100, 50);
        QTest::newRow("no press reported: the nearest bar, the report's x")
            << top << none << QPoint(500, 400) << QRect(450, 27, 100, 50);
        QTest::newRow("a press off any bar does not count")
            << top << QPoint(300, 300) << QPoint(500, 350) << QRect(450, 27, 100, 50);
        QTest::newRow("bar at the bottom: 3 above it")
            << bottom << QPoint(300, 785) << QPoint(300, 600) << QRect(250, 717, 100, 50);
        QTest::newRow("bar at the bottom, no press reported")
            << bottom << none << QPoint(320, 200) << QRect(270, 717, 100, 50);
        QTest::newRow("the report's x is kept on the bar")
            << QRect(200, 0, 300, 24) << none << QPoint(700, 300) << QRect(449, 27, 100, 50);
    }
    void activatedAwayFromTheIcon()
    {
        QFETCH(QRect, bar);
        QFETCH(QPoint, press);
        QFETCH(QPoint, activation);
        QFETCH(QRect, frame);
        Presenter p;
        // Hosts that activate the item do not say where the icon is: the
        // item knows only the point of its last activation.
        p.item.geometry = QRect(activation, QSize(1, 1));
        p.desktop.bar = bar;
        if (press.x() >= 0)
            p.presenter.outsidePress(press);
        Q_EMIT p.item.activated(activation);
        p.presentUnderPress(activation, fixedContent(QSize(100, 50)));
        QCOMPARE(p.panel().geometry(), frame);
    }

    void contentGrowsDownward()
    {
        Presenter p;
        QWidget* content = growingContent(QSize(300, 200));
        p.presentUnderPress(bell, content);
        QCoreApplication::processEvents();
        AnchoredPanel& panel = p.panel();
        // The right edge stays 4 inside the 800-point screen.
        QCOMPARE(panel.geometry(), QRect(496, 27, 300, 200));
        content->findChild<QLabel*>(QStringLiteral("filler"))->setFixedSize(300, 320);
        QTRY_COMPARE(panel.geometry(), QRect(496, 27, 300, 320));
        QCOMPARE(content->geometry(), QRect(0, 0, 300, 320));
    }

    void onlyTheNewestContentMovesThePanel()
    {
        Presenter p;
        QWidget* first = growingContent(QSize(300, 200));
        p.presentUnderPress(bell, first);
        const QPointer<QWidget> firstAlive(first);
        p.presenter.presentPanel(growingContent(QSize(200, 100)));
        // The first content's size report is still queued: it must not move the panel.
        first->findChild<QLabel*>(QStringLiteral("filler"))->setFixedSize(300, 400);
        QCoreApplication::processEvents();
        QCOMPARE(p.panel().size(), QSize(200, 100));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!firstAlive, "the replaced content is deleted");
    }

    // A notification clicked before any press: the anchor comes from the icon.
    void presentedBeforeAnyPress()
    {
        Presenter p;
        p.presenter.setMainContentFactory([] { return fixedContent(QSize(100, 50)); });
        p.presenter.showPanel();
        QVERIFY(p.panel().isVisible());
        QCOMPARE(p.panel().geometry(), QRect(712 - 50, 27, 100, 50));
    }

    void zeroSizeDoesNotMove()
    {
        Presenter p;
        p.presenter.setMainContentFactory([] { return fixedContent(QSize(100, 50)); });
        p.presenter.showPanel();
        const QRect before = p.panel().geometry();
        p.presenter.placePanel(0, 300);
        p.presenter.placePanel(300, 0);
        QCOMPARE(p.panel().geometry(), before);
    }
};

QTEST_MAIN(TestAnchoredPanel)
#include "tst_anchoredpanel.moc"
