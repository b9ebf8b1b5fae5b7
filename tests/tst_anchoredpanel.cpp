#include "ShellHarness.h"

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

// A press on the bell sets the anchor; the content then goes into the panel.
void presentUnderBell(Harness& h, QWidget* content)
{
    h.delegate.beginPress(false, bell);
    h.delegate.resetGesture();
    h.delegate.presentPanel(content);
}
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

    void anchorFromThePress_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("anchor");
        QTest::newRow("on the icon: its middle, under it") << QPoint(703, 5) << QPoint(712, 24);
        QTest::newRow("1 point beside the icon snaps too") << QPoint(724, 5) << QPoint(712, 24);
        QTest::newRow("2 points beside the icon: the press's x") << QPoint(726, 5) << QPoint(726, 5);
    }
    void anchorFromThePress()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, anchor);
        Harness h;
        h.delegate.beginPress(false, press);
        QCOMPARE(*h.delegate.anchor(), anchor);
    }

    void contentGrowsDownward()
    {
        Harness h;
        QWidget* content = growingContent(QSize(300, 200));
        presentUnderBell(h, content);
        QCoreApplication::processEvents();
        AnchoredPanel& panel = h.delegate.panel();
        // The right edge stays 4 inside the 800-point screen.
        QCOMPARE(panel.geometry(), QRect(496, 27, 300, 200));
        content->findChild<QLabel*>(QStringLiteral("filler"))->setFixedSize(300, 320);
        QTRY_COMPARE(panel.geometry(), QRect(496, 27, 300, 320));
        QCOMPARE(content->geometry(), QRect(0, 0, 300, 320));
    }

    void onlyTheNewestContentMovesThePanel()
    {
        Harness h;
        QWidget* first = growingContent(QSize(300, 200));
        presentUnderBell(h, first);
        const QPointer<QWidget> firstAlive(first);
        h.delegate.presentPanel(growingContent(QSize(200, 100)));
        QCoreApplication::processEvents();
        QCOMPARE(h.delegate.contentGeneration(), 2);
        QCOMPARE(h.delegate.panel().size(), QSize(200, 100));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!firstAlive, "the replaced content is deleted");
    }

    // A notification clicked before any press: the anchor comes from the icon.
    void presentedBeforeAnyPress()
    {
        Harness h;
        QVERIFY(!h.delegate.anchor());
        h.delegate.showPanel();
        QVERIFY(h.panelShown());
        QCOMPARE(*h.delegate.anchor(), QPoint(712, 24));
        QCOMPARE(h.delegate.panel().geometry().top(), 27);
        QVERIFY(h.delegate.panel().geometry().right() <= 800 - 4);
    }

    void zeroSizeDoesNotMove()
    {
        Harness h;
        h.delegate.showPanel();
        const QRect before = h.delegate.panel().geometry();
        h.delegate.placePanel(0, 300);
        h.delegate.placePanel(300, 0);
        QCOMPARE(h.delegate.panel().geometry(), before);
    }
};

QTEST_MAIN(TestAnchoredPanel)
#include "tst_anchoredpanel.moc"
