// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePointer.h"
#include "FakeTrayItem.h"
#include "ManualClock.h"
#include "ShellHarness.h"
#include "TestSettings.h"
#include "shell/DragCurve.h"
#include "shell/Gesture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// Drives Gesture through the ways a press can reach it: signals of the tray icon, events handed to
// handleLocalEvent, and samplePointer reading the pointer's state. A press sets an origin and
// starts the sampling; moves may turn it into a drag; its end clears the origin and yields a
// click, a drop or, after Escape or a withdrawn drag, neither. Press holds the fakes and one spy
// per signal, so the tests check both the state left behind and how often each signal came. Time
// passes only when a test advances the clock.
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {
// Local, scene and global position are all the same point, so a test can think in screen
// coordinates only. The button is the left one even for moves; buttons is what is held during the
// event, which after a release is nothing.
QMouseEvent mouse(QEvent::Type type, QPoint global, Qt::MouseButtons buttons = Qt::NoButton)
{
    return QMouseEvent(type, QPointF(global), QPointF(global), QPointF(global), Qt::LeftButton, buttons,
                       Qt::NoModifier);
}

// The gesture alone on a fake tray icon, pointer and clock, with a record
// of what it reported.
struct Press {
    TestSettings settings;
    ManualClock clock;
    FakePointer pointer;
    FakeTrayItem item;
    // Members are built in the order they are declared: the gesture takes the settings, clock and
    // pointer above it, and the spies below need the finished gesture. Keep that order when adding
    // one.
    Gesture gesture{*settings, clock, pointer};
    QSignalSpy began{&gesture, &Gesture::pressBegan};
    QSignalSpy started{&gesture, &Gesture::dragStarted};
    QSignalSpy moved{&gesture, &Gesture::dragMoved};
    QSignalSpy withdrawn{&gesture, &Gesture::dragWithdrawn};
    QSignalSpy clicks{&gesture, &Gesture::clicked};
    QSignalSpy drops{&gesture, &Gesture::dropped};
    QSignalSpy ended{&gesture, &Gesture::pressEnded};

    Press()
    {
        item.geometry = iconRect;
        gesture.setStatusItem(&item);
    }
    // The pointer's state changes before the signal goes out, here and in move and release, so
    // that a handler which looks at the pointer sees the same moment as the signal describes.
    void press(QPoint p)
    {
        pointer.state.position = p;
        pointer.state.leftDown = true;
        Q_EMIT item.pressed(p);
    }
    void move(QPoint p)
    {
        pointer.state.position = p;
        Q_EMIT item.moved(p);
    }
    void release(QPoint p)
    {
        pointer.state.position = p;
        pointer.state.leftDown = false;
        Q_EMIT item.released(p);
    }
};
} // namespace

class TestGesture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tests' points assume this screen: 5000, 5000 has to lie outside it. If the size differs,
    // Qt Test runs none of the test functions, instead of letting them fail in confusing ways.
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800)); }

    void clickWithinATenthOfASecond()
    {
        Press g;
        g.press(bell);
        QVERIFY(g.gesture.origin());
        QCOMPARE(g.began.count(), 1);
        QCOMPARE(g.began.at(0).at(1).toPoint(), bell);
        QCOMPARE(g.began.at(0).at(2).toBool(), false);
        QVERIFY(sampling(g.gesture));
        g.clock.advance(0.05);
        auto up = mouse(QEvent::MouseButtonRelease, bell);
        // A release that arrives as an event ends the press at once, even at 0.05 s; the 0.12 s
        // wait applies to the sampler. False lets the event travel on to its receiver.
        QVERIFY(!g.gesture.handleLocalEvent(nullptr, &up));
        QVERIFY(!g.gesture.origin());
        QVERIFY2(!sampling(g.gesture), "nothing ticks between presses");
        QCOMPARE(g.clicks.count(), 1);
        QCOMPARE(g.drops.count(), 0);
        QCOMPARE(g.ended.count(), 1);
    }

    // A press whose release reaches only the sampler: it sees the button up
    // and ends the press, but not before 0.12 s.
    void samplerEndsAtTheReleaseDelay()
    {
        Press g;
        g.press(bell);
        g.pointer.state.leftDown = false;
        g.clock.advance(0.05);
        g.gesture.samplePointer();
        QVERIFY2(g.gesture.origin(), "a release seen before 0.12 s is not yet trusted");
        // 0.05 + 0.07 makes 0.12 s since the press, so reaching the limit is already enough.
        g.clock.advance(0.07);
        g.gesture.samplePointer();
        QVERIFY(!g.gesture.origin());
        QCOMPARE(g.clicks.count(), 1);
    }

    // A host that only says "activated" after the release: a click at its
    // point, over at once, so a pointer moving on afterwards drags nothing.
    void activationIsAClick()
    {
        Press g;
        g.pointer.state.position = bell + QPoint(0, 12);
        Q_EMIT g.item.activated(bell);
        QVERIFY(!g.gesture.origin());
        QVERIFY(!sampling(g.gesture));
        QCOMPARE(g.began.count(), 1);
        QCOMPARE(g.clicks.count(), 1);
        QCOMPARE(g.drops.count(), 0);
        QCOMPARE(g.ended.count(), 1);
    }

    void release_data()
    {
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<double>("length"); // 0: nothing dropped
        QTest::addColumn<bool>("click");
        QTest::newRow("4 points down is a click") << QList<QPoint>{{0, 4}} << QPoint(0, 4) << 0.0 << true;
        // Going down decides whether it is a drag, but the whole distance sets the length:
        // hypot(40, 6) is 40.4 points, 168.5 s, which rounds to 3 minutes.
        QTest::newRow("40 right and 6 down is a 180 s drag")
            << QList<QPoint>{{20, 3}, {40, 6}} << QPoint(40, 6) << 180.0 << false;
        QTest::newRow("72 straight down is 5 minutes")
            << QList<QPoint>{{0, 30}, {0, 72}} << QPoint(0, 72) << 300.0 << false;
        // The drag had begun at 50 points, so coming back to 2 cancels the drop without turning
        // the press into a click.
        QTest::newRow("back above the threshold drops nothing")
            << QList<QPoint>{{0, 50}, {0, 2}} << QPoint(0, 2) << 0.0 << false;
        // Nearly 32 points away, yet never below the origin: no drag begins, and the release still
        // counts as a click.
        QTest::newRow("upward is no drag") << QList<QPoint>{{-30, -10}} << QPoint(-30, -10) << 0.0 << true;
    }
    void release()
    {
        QFETCH(QList<QPoint>, moves);
        QFETCH(QPoint, end);
        QFETCH(double, length);
        QFETCH(bool, click);
        Press g;
        const QPoint origin(712, 40); // within the bar, below the icon's own rectangle
        g.press(origin);
        for (QPoint m : moves) {
            g.clock.advance(1.0 / 60);
            g.move(origin + m);
        }
        g.release(origin + end);
        QVERIFY(!g.gesture.origin());
        QCOMPARE(g.ended.count(), 1);
        QCOMPARE(g.clicks.count(), click ? 1 : 0);
        if (length > 0) {
            QCOMPARE(g.drops.count(), 1);
            QCOMPARE(g.drops.at(0).at(0).toDouble(), length);
            // Ties the table to the curve: a changed curve fails here even where the drop and the
            // table still agree.
            QCOMPARE(length, mapDragDistance(std::hypot(end.x(), end.y()), 1.0));
            // The tether is shown at the final point before the drop.
            QCOMPARE(g.moved.last().at(1).toPoint(), origin + end);
        } else {
            QCOMPARE(g.drops.count(), 0);
        }
    }

    void dragReportsEachMoveAndItsReturn()
    {
        Press g;
        g.press(bell);
        g.move(bell + QPoint(0, 3));
        QCOMPARE(g.started.count(), 0);
        QCOMPARE(g.moved.count(), 0);
        g.move(bell + QPoint(0, 100));
        // The move carries no modifiers of its own; the gesture takes them from the pointer, at
        // each move anew.
        g.pointer.state.modifiers = Qt::AltModifier;
        g.move(bell + QPoint(0, 110));
        QCOMPARE(g.started.count(), 1);
        QCOMPARE(g.moved.count(), 2);
        QCOMPARE(g.moved.at(1).at(0).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::AltModifier));
        g.move(bell + QPoint(0, 2));
        QCOMPARE(g.withdrawn.count(), 1);
        g.move(bell + QPoint(0, 100));
        // Coming down again after a withdrawal continues the same drag: another move is reported,
        // but dragStarted stays at one per press.
        QCOMPARE(g.started.count(), 1);
        QCOMPARE(g.moved.count(), 3);
    }

    void samplerDrivesTheDrag()
    {
        Press g;
        g.press(bell);
        // Only the pointer's state changes from here on, with no signal from the icon, so the
        // start, the release and the drop are all found by sampling.
        g.pointer.state.position = bell + QPoint(0, 72);
        g.clock.advance(1.0 / 60);
        g.gesture.samplePointer();
        QCOMPARE(g.started.count(), 1);
        g.pointer.state.leftDown = false;
        g.clock.advance(0.2);
        g.gesture.samplePointer();
        QVERIFY(!g.gesture.origin());
        QCOMPARE(g.drops.count(), 1);
        QCOMPARE(g.drops.at(0).at(0).toDouble(), 300.0);
    }

    void escape_data()
    {
        QTest::addColumn<bool>("throughSampler");
        QTest::newRow("key event to our window") << false;
        QTest::newRow("key held, seen by the sampler") << true;
    }
    void escape()
    {
        QFETCH(bool, throughSampler);
        Press g;
        g.press(bell);
        g.move(bell + QPoint(0, 80));
        if (throughSampler) {
            g.pointer.state.escapeDown = true;
            g.gesture.samplePointer();
        } else {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QVERIFY2(g.gesture.handleLocalEvent(nullptr, &key), "the Escape is swallowed");
        }
        QVERIFY(!g.gesture.origin());
        QVERIFY(!sampling(g.gesture));
        QCOMPARE(g.ended.count(), 1);
        // The button is still down when Escape ends the press. Its later release must find no
        // press to finish, or the cancelled drag would drop after all.
        g.release(bell + QPoint(0, 80));
        QCOMPARE(g.drops.count(), 0);
        QCOMPARE(g.clicks.count(), 0);
        // Without a press Escape belongs to whoever has the focus.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!g.gesture.handleLocalEvent(nullptr, &key));
    }

    void eachPressGetsANumber()
    {
        Press g;
        g.press(bell);
        g.move(bell + QPoint(0, 72));
        g.release(bell + QPoint(0, 72));
        // The number outlives the release, so it can still be read once the press is over.
        const int first = g.gesture.gestureNumber();
        g.press(bell);
        QCOMPARE(g.gesture.gestureNumber(), first + 1);
        // A press on no screen is ignored, but still counted.
        g.gesture.beginPress(false, QPoint(5000, 5000));
        QVERIFY(!g.gesture.origin());
        QVERIFY(!sampling(g.gesture));
        QCOMPARE(g.gesture.gestureNumber(), first + 2);
        QCOMPARE(g.began.count(), 2);
    }

    // The fake pointer stays untouched, so the positions come with the events. Only a press on the
    // icon begins anything, and it is not swallowed.
    void localMonitorBeginsAPressOnTheIcon()
    {
        Press g;
        auto outside = mouse(QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton);
        g.gesture.handleLocalEvent(nullptr, &outside);
        QVERIFY(!g.gesture.origin());
        auto down = mouse(QEvent::MouseButtonPress, bell, Qt::LeftButton);
        QVERIFY(!g.gesture.handleLocalEvent(nullptr, &down));
        QVERIFY(g.gesture.origin());
        auto drag = mouse(QEvent::MouseMove, bell + QPoint(0, 72), Qt::LeftButton);
        g.gesture.handleLocalEvent(nullptr, &drag);
        QCOMPARE(g.started.count(), 1);
    }

    void otherActivationAsksForThePanel()
    {
        Press g;
        QSignalSpy requested(&g.gesture, &Gesture::panelRequested);
        // This kind of activation has no press to follow: it asks for the panel and leaves the
        // origin unset.
        g.gesture.statusPressed(Gesture::StatusEvent::Other, bell);
        QCOMPARE(requested.count(), 1);
        QVERIFY(!g.gesture.origin());
    }
};

QTEST_MAIN(TestGesture)
#include "tst_gesture.moc"
