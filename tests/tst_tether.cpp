// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeDesktop.h"
#include "ManualClock.h"
#include "ShellHarness.h"
#include "TestSettings.h"
#include "shell/Palette.h"
#include "shell/Tether.h"
#include "shell/TetherController.h"
#include "shell/TetherOverlay.h"
#include "shell/TetherRetraction.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {
// With no image given, the tether is painted on a fresh transparent canvas of its own size.
// Passing an earlier picture paints over it without clearing it first, which is how the partial
// repaint and shape-masked tests see what paint() leaves behind.
QImage render(const Tether& tether, const QRegion& region, QImage image = {})
{
    if (image.isNull()) {
        image = QImage(tether.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    QPainter painter(&image);
    tether.paint(painter, region);
    return image;
}

// Compares each 8-bit channel on its own, alpha included, so a pixel of the right colour but the
// wrong opacity still fails. A tolerance of 0 demands equal channels.
bool near(QColor a, QColor b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// The 800 by 600 size is part of the expected values: label positions and progress below are
// worked out against a bottom edge at 600.
void setUp(Tether& tether, QPointF start, QPointF end)
{
    tether.resize(800, 600);
    tether.setStart(start);
    tether.setEnd(end);
    tether.setCaption(QStringLiteral("In 10m"));
    tether.setDeadline(QStringLiteral("At 6:23 AM"));
}
} // namespace

// QtTest runs each private slot as a test, and a slot named with the suffix _data fills the table
// for the test of the same name, which then runs once per row.
class TestTether : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this once, before the first test.
    void initTestCase() { quietRaise(); }

    void labelPlacement_data()
    {
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QString>("side");
        QTest::newRow("room on the left: left of the pointer") << QPointF(400, 300) << "left";
        // A box on the left would have to end at x = 28, and since it is wider than 30 it would
        // start off the window.
        QTest::newRow("near the left edge: right of the pointer") << QPointF(40, 300) << "right";
        // A box 74 high centred on y = 10 would run from -27 to 47, so it is pushed down until its
        // top is at 2.
        QTest::newRow("near the top: 2 below it") << QPointF(400, 10) << "top";
        // Centred on 590 the box would end at 627, past the window's 600, so it is moved up to end
        // at 596.
        QTest::newRow("10 above the bottom: 4 above it") << QPointF(400, 590) << "bottom";
    }
    void labelPlacement()
    {
        QFETCH(QPointF, end);
        QFETCH(QString, side);
        Tether tether;
        setUp(tether, QPointF(400, 5), end);
        const QRectF box = tether.labelRect();
        QCOMPARE(box.height(), 74.0);
        // The width follows the text and font, so only a lower bound is checked. The left-edge row
        // depends on that bound.
        QVERIFY(box.width() > 30);
        if (side == QLatin1String("left")) {
            QCOMPARE(box.right(), end.x() - 12);
            QCOMPARE(box.center().y(), end.y());
        } else if (side == QLatin1String("right")) {
            QCOMPARE(box.left(), end.x() + 12);
        } else if (side == QLatin1String("top")) {
            QCOMPARE(box.top(), 2.0);
        } else {
            QCOMPARE(box.bottom(), 600.0 - 4);
        }
        // The box is drawn where it is said to be, filled with ink at 0.94.
        const QImage image = render(tether, tether.rect());
        // 0.94 of 255 is 239.7, which rounds to the alpha of 240 set below.
        QColor fill = Palette::ink();
        fill.setAlpha(240);
        // The sample is taken 6 in from the left edge and 37 down, half of the box's height of 74.
        QVERIFY(near(image.pixelColor(box.topLeft().toPoint() + QPoint(6, 37)), fill, 4));
    }

    // The pointer at x = 30 leaves no room on the left, and a box on the right would start at 42.
    // Only 74 points remain from there to the limit of 116, so a wider box has to slide back
    // towards the pointer. The longer caption and deadline make it that wide.
    void labelNeverPassesTheRightEdge()
    {
        Tether tether;
        tether.resize(120, 600);
        tether.setStart(QPointF(60, 5));
        tether.setEnd(QPointF(30, 300));
        tether.setCaption(QStringLiteral("In 1h 5m"));
        tether.setDeadline(QStringLiteral("At 12:45 PM"));
        const QRectF box = tether.labelRect();
        QCOMPARE(box.right(), 120.0 - 4);
    }

    void progress_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<double>("f");
        // Progress is the vertical distance covered out of the distance from the start to the
        // window's bottom: (350 - 100) / (600 - 100) = 0.5.
        QTest::newRow("half way to the bottom") << QPointF(400, 100) << QPointF(400, 350) << 0.5;
        QTest::newRow("at the bottom") << QPointF(400, 100) << QPointF(400, 600) << 1.0;
        // The raw value would be (50 - 100) / 500 = -0.1; it is held at 0.
        QTest::newRow("above the press point") << QPointF(400, 100) << QPointF(400, 50) << 0.0;
        QTest::newRow("sideways only") << QPointF(400, 100) << QPointF(700, 100) << 0.0;
        QTest::newRow("degenerate") << QPointF(400, 100) << QPointF(400, 100) << 0.0;
    }
    void progress()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        QFETCH(double, f);
        Tether tether;
        setUp(tether, start, end);
        QCOMPARE(tether.progress(), f);
        // The end dot takes the gradient's colour at f.
        const QImage image = render(tether, tether.rect());
        // Sampling 3 above the dot's centre keeps the pixel inside the image in the bottom row,
        // where the end lies at y = 600 but the last pixel row is 599.
        QVERIFY(near(image.pixelColor(end.toPoint() - QPoint(0, 3)), Tether::gradientColourAt(f)));
    }

    void gradientStops()
    {
        QVERIFY(near(Tether::gradientColourAt(0), Palette::cream(), 0));
        QVERIFY(near(Tether::gradientColourAt(0.5), Palette::tan(), 0));
        QVERIFY(near(Tether::gradientColourAt(1), Palette::umber(), 0));
    }

    // Straight down: a ribbon 4 points wide coloured by height, over the
    // darker shadow line; nothing far from it.
    void ribbonStraightDown()
    {
        Tether tether;
        setUp(tether, QPointF(600, 50), QPointF(600, 550));
        const QImage image = render(tether, tether.rect());
        // Halfway between the ends at 50 and 550. The label, centred on the end, only begins at
        // 550 - 37 = 513, so it can't cover this pixel.
        const QColor mid = image.pixelColor(600, 300);
        QVERIFY2(near(mid, Tether::gradientColourAt(0.5), 12), qPrintable(mid.name()));
        QCOMPARE(image.pixelColor(580, 300).alpha(), 0);
        QCOMPARE(image.pixelColor(100, 100).alpha(), 0);
    }

    // Painting only the changed region gives the same picture as painting all.
    void partialRepaintMatchesAFullOne()
    {
        Tether tether;
        setUp(tether, QPointF(400, 20), QPointF(420, 200));
        QImage image = render(tether, tether.rect());
        // Must be taken before the end moves, because drawnRegion() describes the tether as it is
        // now. Afterwards the area to be erased could no longer be asked for.
        const QRegion before = tether.drawnRegion();
        tether.setEnd(QPointF(150, 450));
        tether.setCaption(QStringLiteral("In 1h 3m"));
        // The old region is repainted to remove the previous line and label, the new one to draw
        // them in their new place. The image still holds the first picture, so paint() has to
        // replace pixels inside the region, not blend over them.
        image = render(tether, before | tether.drawnRegion(), image);
        const QImage full = render(tether, tether.rect());
        // Pieces cut on pixel edges round the antialiased edges a little
        // differently (a few levels of 255, invisible); anything stale or
        // missing would differ by far more.
        int worst = 0;
        // Keeps the largest difference found in any channel of any pixel, so a single stale pixel
        // is enough to fail.
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = full.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        QVERIFY2(worst <= 4, qPrintable(QString::number(worst)));
    }

    // Without a compositor the window is cut to shapeRegion(): it must hold
    // every visible pixel of the drawing, reach no more than a band's height
    // beyond it, and stay a short list of rectangles for the window system.
    void shapeHugsTheDrawing_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("straight down") << QPointF(600, 20) << QPointF(600, 560);
        QTest::newRow("diagonal to the left") << QPointF(700, 20) << QPointF(150, 570);
        // The line moves 760 across for 120 down, over 6 pixels sideways per row, so even a thin
        // band of rows needs a wide rectangle.
        QTest::newRow("shallow to the left") << QPointF(780, 20) << QPointF(20, 140);
        // Ends that lie between pixels test the rounding of the shape outwards to whole pixels.
        QTest::newRow("short, fractional") << QPointF(400.5, 20.25) << QPointF(390.75, 40.5);
        QTest::newRow("upward") << QPointF(400, 300) << QPointF(200, 30);
    }

    void shapeHugsTheDrawing()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        Tether tether;
        setUp(tether, start, end);
        const QImage image = render(tether, tether.rect());
        const QRegion shape = tether.shapeRegion();
        QVERIFY2(shape.rectCount() <= 300, qPrintable(QString::number(shape.rectCount())));
        // One pixel more than a band's height, measured as a square around each shape pixel.
        const int reach = Tether::shapeBandRows + 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The faintest antialiased fringe (under 4% cover) may fall outside.
                if (image.pixelColor(x, y).alpha() > 10)
                    QVERIFY2(shape.contains(QPoint(x, y)), qPrintable(QStringLiteral("drawn %1,%2 outside, alpha %3")
                                                                          .arg(x)
                                                                          .arg(y)
                                                                          .arg(image.pixelColor(x, y).alpha())));
            }
        }
        // The opposite check: each pixel of the shape must have something drawn within reach,
        // however faint. Without it a shape covering the whole window would pass.
        for (const QRect& r : shape) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    bool nearDrawing = false;
                    for (int dy = -reach; dy <= reach && !nearDrawing; ++dy) {
                        for (int dx = -reach; dx <= reach && !nearDrawing; ++dx) {
                            const QPoint q(x + dx, y + dy);
                            // Near the window's edges the search square extends past the image, so
                            // the bounds are checked before the pixel is read.
                            nearDrawing = image.rect().contains(q) && image.pixelColor(q).alpha() > 0;
                        }
                    }
                    QVERIFY2(nearDrawing, qPrintable(QStringLiteral("shape %1,%2 far from the drawing").arg(x).arg(y)));
                }
            }
        }
    }

    // A shape-masked tether paints its shape alone: the line and the label
    // look as they do translucent, and the margin the shape adds is the
    // shadow's ink, never black.
    void shapedPaintShowsTheTether()
    {
        Tether plain;
        setUp(plain, QPointF(700, 20), QPointF(150, 570));
        Tether shaped;
        setUp(shaped, QPointF(700, 20), QPointF(150, 570));
        shaped.setShapeMasked(true);
        const QImage translucent = render(plain, plain.rect());
        // This format has no alpha, and the black fill makes any shape pixel that paint() leaves
        // untouched stand out against the expected ink.
        QImage opaque(shaped.size(), QImage::Format_RGB32);
        opaque.fill(Qt::black);
        opaque = render(shaped, shaped.shapeRegion(), opaque);
        const QColor ink = Palette::ink();
        for (const QRect& r : shaped.shapeRegion()) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    // The translucent picture over ink is what the shaped one shows.
                    const QColor over = translucent.pixelColor(x, y);
                    const double a = over.alphaF();
                    // Ordinary source-over blending on an opaque ink background. Where the
                    // translucent picture is empty, a is 0 and the result is plain ink; where it
                    // is opaque, a is 1 and the ink disappears.
                    const QColor expected = QColor::fromRgbF(float(over.redF() * a + ink.redF() * (1 - a)),
                                                             float(over.greenF() * a + ink.greenF() * (1 - a)),
                                                             float(over.blueF() * a + ink.blueF() * (1 - a)));
                    QVERIFY2(near(opaque.pixelColor(x, y), expected, 4),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    void retraction()
    {
        ManualClock clock;
        auto overlay = std::make_unique<TetherOverlay>(nullptr, true);
        // Fetched now because the overlay is moved into the retraction below. The pointer stays
        // usable until the deferred deletion at the end.
        Tether* tether = overlay->tether();
        setUp(*tether, QPointF(400, 20), QPointF(400, 420));
        overlay->show();
        // A QPointer turns null when its object is destroyed, which lets the last check see that
        // the window is gone.
        QPointer<TetherOverlay> window(overlay.get());
        int completions = 0;
        auto* retraction = new TetherRetraction(std::move(overlay), clock, [&completions] { ++completions; });
        QPointer<TetherRetraction> alive(retraction);
        QVERIFY(tether->retracting());
        // The label goes as soon as the retraction is created, before any tick.
        QVERIFY(tether->labelRect().isEmpty());
        clock.advance(0.1);
        retraction->tick();
        // The start is at y = 20, so 100 points of line left put the end at 120.
        QCOMPARE(tether->end(), QPointF(400, 120)); // a quarter of the 400 points left
        QCOMPARE(completions, 0);
        QVERIFY(window->onScreen());
        clock.advance(0.1);
        retraction->tick();
        QCOMPARE(tether->end(), tether->start());
        QCOMPARE(tether->progress(), 0.0);
        QCOMPARE(completions, 1);
        QVERIFY(!window->onScreen());
        // A late tick after the finish must not report completion a second time.
        retraction->tick();
        QCOMPARE(completions, 1);
        // The test never returns to an event loop here, so pending deleteLater() calls have to be
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!alive && !window, "the retraction and its window are gone");
    }

    // One drag's tether from press to spring-back, on a desktop without a
    // compositor, where the window is cut to the tether's shape.
    void controllerFollowsOnePress()
    {
        TestSettings settings;
        ManualClock clock;
        FakeDesktopGeometry desktop;
        desktop.compositor = false;
        TetherController controller(*settings, clock, desktop);
        int done = 0;
        controller.retractTether([&done] { ++done; });
        QCOMPARE(done, 1); // nothing shown: at once

        // The press maps the window with nothing in it: a click shows nothing
        // and springs nothing back.
        controller.start(QGuiApplication::primaryScreen(), QPoint(400, 10));
        QVERIFY(visibleTethers().isEmpty());
        controller.retractTether([&done] { ++done; });
        QCOMPARE(done, 2);
        // The callback ran at once and no animation object was made for the click.
        QVERIFY(controller.findChildren<TetherRetraction*>().isEmpty());
        // Set back to 1 so the counts below read as 1 while the tether springs back and 2 once it
        // has finished.
        done = 1;

        controller.start(QGuiApplication::primaryScreen(), QPoint(400, 10));
        QVERIFY(visibleTethers().isEmpty());
        controller.updateTether(Qt::NoModifier, QPoint(400, 110));
        QCOMPARE(visibleTethers().size(), 1);
        TetherOverlay* overlay = visibleTethers().first();
        QVERIFY(overlay->tether()->shapeMasked());
        QCOMPARE(overlay->tether()->caption(), QStringLiteral("In 10m"));
        controller.hideTether();
        QVERIFY(visibleTethers().isEmpty());
        controller.updateTether(Qt::NoModifier, QPoint(400, 120));
        // The same pointer as before: hiding keeps the overlay, and the next move shows it again.
        QCOMPARE(visibleTethers(), QList<TetherOverlay*>{overlay});

        controller.retractTether([&done] { ++done; });
        // Unlike the two calls above, a visible tether defers the callback until its spring-back
        // ends.
        QCOMPARE(done, 1);
        QCOMPARE(visibleTethers().size(), 1); // springing back
        // Moving the clock by the whole duration lets a single tick finish the retraction.
        clock.advance(TetherRetraction::duration);
        for (TetherRetraction* r : controller.findChildren<TetherRetraction*>())
            r->tick();
        QCOMPARE(done, 2);
        QVERIFY(visibleTethers().isEmpty());
        // The press is over: nothing is drawn until the next one starts.
        controller.updateTether(Qt::NoModifier, QPoint(400, 200));
        QVERIFY(visibleTethers().isEmpty());
    }

    // With a compositor the press already makes the windows around its
    // point, unshown: a click shows nothing and springs nothing back.
    void composedPressPreparesButShowsNothing()
    {
        TestSettings settings;
        ManualClock clock;
        FakeDesktopGeometry desktop;
        TetherController controller(*settings, clock, desktop);
        // Counts visible top-level windows of every kind, since with a compositor one tether may
        // be spread over several. Only comparisons with the count taken beforehand matter, so
        // unrelated windows do no harm.
        const auto shownWindows = [] {
            int shown = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                shown += w->isVisible() ? 1 : 0;
            return shown;
        };
        const int before = shownWindows();
        controller.start(QGuiApplication::primaryScreen(), QPoint(400, 10));
        QCOMPARE(shownWindows(), before);
        int done = 0;
        controller.retractTether([&done] { ++done; });
        QCOMPARE(done, 1);
        QVERIFY(controller.findChildren<TetherRetraction*>().isEmpty());
        QCOMPARE(shownWindows(), before);

        // A drag shows the pieces it reaches; the spring-back hides them.
        controller.start(QGuiApplication::primaryScreen(), QPoint(400, 10));
        controller.updateTether(Qt::NoModifier, QPoint(400, 110));
        // Still one tether, however many windows show its pieces.
        QCOMPARE(visibleTethers().size(), 1);
        QVERIFY(shownWindows() > before);
        controller.retractTether([&done] { ++done; });
        clock.advance(TetherRetraction::duration);
        for (TetherRetraction* r : controller.findChildren<TetherRetraction*>())
            r->tick();
        // One call from the click and one from the drag.
        QCOMPARE(done, 2);
        QCOMPARE(shownWindows(), before);
    }
};

// The overlays are widgets and need the application object this macro's main() creates. The moc
// output is included afterwards because the Q_OBJECT class is declared in a source file, not a
// header.
QTEST_MAIN(TestTether)
#include "tst_tether.moc"
