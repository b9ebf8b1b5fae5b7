#include "ShellHarness.h"
#include "reminders/Timers.h"
#include "shell/AnchoredPanel.h"
#include "shell/DragCurve.h"
#include "shell/PullTarget.h"
#include "shell/Tether.h"
#include "shell/TetherOverlay.h"
#include "shell/TetherRetraction.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QtTest>

Q_DECLARE_METATYPE(QList<QPoint>)

namespace {
QMouseEvent mouse(QEvent::Type type, QPoint global, Qt::MouseButtons buttons = Qt::NoButton)
{
    return QMouseEvent(type, QPointF(global), QPointF(global), QPointF(global), Qt::LeftButton, buttons,
                       Qt::NoModifier);
}
} // namespace

class TestGesture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
        quietRaise();
    }

    void clickWithinATenthOfASecond()
    {
        Harness h;
        h.press(bell);
        QVERIFY(h.delegate.origin());
        QVERIFY(h.delegate.sampling());
        h.clock.advance(0.05);
        auto up = mouse(QEvent::MouseButtonRelease, bell);
        QVERIFY(!h.delegate.handleLocalEvent(nullptr, &up));
        QVERIFY(!h.delegate.origin());
        QVERIFY(!h.delegate.sampling());
        QVERIFY(h.panelShown());
        QVERIFY(!h.delegate.lastActiveTitle());
        QCOMPARE(h.timers(), 0);
    }

    // A host that only says "activated" after the release: the sampler sees
    // the button up and ends the press, but not before 0.12 s.
    void activationEndsAtTheReleaseDelay()
    {
        Harness h;
        h.pointer->state.position = bell;
        Q_EMIT h.item->activated(bell);
        QVERIFY(h.delegate.origin());
        h.clock.advance(0.05);
        h.delegate.samplePointer();
        QVERIFY2(h.delegate.origin(), "a release seen before 0.12 s is not yet trusted");
        h.clock.advance(0.07);
        h.delegate.samplePointer();
        QVERIFY(!h.delegate.origin());
        QVERIFY(h.panelShown());
        QCOMPARE(h.delegate.anchor()->x(), 712);
        QCOMPARE(h.delegate.anchor()->y(), 24);
    }

    void release_data()
    {
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<double>("length"); // 0: no timer
        QTest::addColumn<bool>("panelOpens");
        QTest::newRow("4 points down is a click") << QList<QPoint>{{0, 4}} << QPoint(0, 4) << 0.0 << true;
        QTest::newRow("40 right and 6 down is a 180 s drag")
            << QList<QPoint>{{20, 3}, {40, 6}} << QPoint(40, 6) << 180.0 << false;
        QTest::newRow("72 straight down is 5 minutes")
            << QList<QPoint>{{0, 30}, {0, 72}} << QPoint(0, 72) << 300.0 << false;
        QTest::newRow("back above the threshold adds nothing")
            << QList<QPoint>{{0, 50}, {0, 2}} << QPoint(0, 2) << 0.0 << false;
        QTest::newRow("upward is no drag") << QList<QPoint>{{-30, -10}} << QPoint(-30, -10) << 0.0 << true;
    }
    void release()
    {
        QFETCH(QList<QPoint>, moves);
        QFETCH(QPoint, end);
        QFETCH(double, length);
        QFETCH(bool, panelOpens);
        Harness h;
        const QPoint origin(712, 40); // within the bar, below the icon's own rectangle
        h.press(origin);
        for (QPoint m : moves) {
            h.clock.advance(1.0 / 60);
            h.move(origin + m);
        }
        h.release(origin + end);
        QVERIFY(!h.delegate.origin());
        QVERIFY(!h.delegate.overlay());
        if (length > 0) {
            QCOMPARE(h.timers(), 1);
            const Entry entry = h.delegate.store().items().first();
            QCOMPARE(entry.duration, length);
            QCOMPARE(entry.duration, mapDragDistance(std::hypot(end.x(), end.y()), 1.0));
            QVERIFY(entry.title.isEmpty());
            QVERIFY2(!h.panelShown(), "the title prompt waits for the spring-back");
            h.finishRetractions();
            QVERIFY(h.panelShown());
            QVERIFY(h.delegate.lastActiveTitle());
        } else {
            QCOMPARE(h.timers(), 0);
            QCOMPARE(h.panelShown(), panelOpens);
        }
    }

    void tetherFollowsTheDrag()
    {
        Harness h;
        h.press(bell);
        h.move(bell + QPoint(0, 3));
        QVERIFY2(!h.delegate.overlay(), "no tether above the threshold");
        h.move(bell + QPoint(0, 100));
        QVERIFY(h.delegate.dragged());
        QVERIFY(h.delegate.overlay() && h.delegate.overlay()->isVisible());
        Tether* tether = h.delegate.tether();
        QCOMPARE(tether->start(), QPointF(bell));
        QCOMPARE(tether->end(), QPointF(bell + QPoint(0, 100)));
        QCOMPARE(tether->caption(), QStringLiteral("In 10m"));
        // The clock starts at 800000000 s after 2001 (06:13:20 UTC); 10 minutes on.
        QCOMPARE(tether->deadline(), QStringLiteral("At 6:23 AM"));
        // Alt halves the sensitivity at the next movement.
        h.pointer->state.modifiers = Qt::AltModifier;
        h.move(bell + QPoint(0, 100));
        QCOMPARE(tether->caption(), QStringLiteral("In 3m"));
        h.move(bell + QPoint(0, 2));
        QVERIFY2(h.delegate.overlay() && !h.delegate.overlay()->isVisible(), "hidden, kept for later");
        h.move(bell + QPoint(0, 100));
        QVERIFY(h.delegate.overlay()->isVisible());
        QCOMPARE(h.delegate.tether(), tether);
    }

    void samplerDrivesTheDrag()
    {
        Harness h;
        h.press(bell);
        h.pointer->state.position = bell + QPoint(0, 72);
        h.clock.advance(1.0 / 60);
        h.delegate.samplePointer();
        QVERIFY(h.delegate.dragged());
        h.pointer->state.leftDown = false;
        h.clock.advance(0.2);
        h.delegate.samplePointer();
        QVERIFY(!h.delegate.origin());
        QCOMPARE(h.timers(), 1);
        QCOMPARE(h.delegate.store().items().first().duration, 300.0);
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
        Harness h;
        h.press(bell);
        h.move(bell + QPoint(0, 80));
        QVERIFY(h.delegate.overlay());
        if (throughSampler) {
            h.pointer->state.escapeDown = true;
            h.delegate.samplePointer();
        } else {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QVERIFY2(h.delegate.handleLocalEvent(nullptr, &key), "the Escape is swallowed");
        }
        QVERIFY(!h.delegate.origin());
        QVERIFY(!h.delegate.overlay());
        QVERIFY(!h.delegate.sampling());
        h.release(bell + QPoint(0, 80));
        QCOMPARE(h.timers(), 0);
        QVERIFY(!h.panelShown());
        // Without a press Escape belongs to whoever has the focus.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!h.delegate.handleLocalEvent(nullptr, &key));
    }

    // The second press changes gestureNumber, so the first drag's spring-back
    // ends without opening its title prompt; the second one's opens.
    void twoDragsInQuickSuccession()
    {
        Harness h;
        h.press(bell);
        h.move(bell + QPoint(0, 72));
        h.release(bell + QPoint(0, 72));
        const int first = h.delegate.gestureNumber();
        h.clock.advance(0.05);
        h.press(bell);
        QCOMPARE(h.delegate.gestureNumber(), first + 1);
        h.move(bell + QPoint(0, 118));
        h.release(bell + QPoint(0, 118));
        QCOMPARE(h.delegate.findChildren<TetherRetraction*>().size(), 2);
        QCOMPARE(h.timers(), 2);
        const int before = h.delegate.contentGeneration();
        h.finishRetractions();
        QCOMPARE(h.delegate.contentGeneration() - before, 1);
        QVERIFY(h.panelShown());
        QVERIFY(h.delegate.lastActiveTitle());
    }

    void panelToggle_data()
    {
        QTest::addColumn<QString>("before"); // "closed", "main", "title"
        QTest::addColumn<bool>("fromHandle");
        QTest::addColumn<bool>("openAfter");
        QTest::newRow("bell, closed: opens") << "closed" << false << true;
        QTest::newRow("bell, main content: stays closed") << "main" << false << false;
        QTest::newRow("bell, title prompt: opens the main content") << "title" << false << true;
        QTest::newRow("pull card: stays open") << "main" << true << true;
    }
    void panelToggle()
    {
        QFETCH(QString, before);
        QFETCH(bool, fromHandle);
        QFETCH(bool, openAfter);
        Harness h;
        if (before == QLatin1String("main"))
            h.delegate.showPanel();
        if (before == QLatin1String("title"))
            h.delegate.showPanel(h.delegate.store().add(QString(), std::nullopt, 60));
        const QPoint p = fromHandle ? h.delegate.panel().geometry().center() : bell;
        if (fromHandle)
            h.delegate.beginPress(true, p);
        else
            h.press(p);
        QCOMPARE(h.panelShown(), fromHandle);
        h.clock.advance(0.05);
        h.release(p);
        auto up = mouse(QEvent::MouseButtonRelease, p);
        h.delegate.handleLocalEvent(nullptr, &up);
        QCOMPARE(h.panelShown(), openAfter);
        if (openAfter)
            QVERIFY(!h.delegate.lastActiveTitle());
    }

    void dragFromThePullCard()
    {
        Harness h;
        h.delegate.showPanel();
        const QPoint anchorBefore = *h.delegate.anchor();
        auto* target = h.delegate.panel().findChild<PullTarget*>();
        QVERIFY(target);
        QCOMPARE(target->cursor().shape(), Qt::OpenHandCursor);
        const QPoint card = target->mapToGlobal(target->rect().center());
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        QVERIFY(h.delegate.origin());
        QCOMPARE(*h.delegate.origin(), card);
        QVERIFY(h.delegate.fromHandle());
        QVERIFY(h.panelShown());
        h.pointer->state.leftDown = true;
        h.pointer->state.position = card + QPoint(0, 3);
        h.delegate.samplePointer();
        QVERIFY2(h.panelShown(), "still open above the threshold");
        h.pointer->state.position = card + QPoint(0, 36);
        h.delegate.samplePointer();
        QVERIFY2(!h.panelShown(), "hidden at the first movement past the threshold");
        auto up = mouse(QEvent::MouseButtonRelease, card + QPoint(0, 36));
        h.delegate.handleLocalEvent(nullptr, &up);
        QCOMPARE(h.timers(), 1);
        QCOMPARE(h.delegate.store().items().first().duration, 180.0);
        h.finishRetractions();
        QVERIFY(h.panelShown());
        QCOMPARE(*h.delegate.anchor(), anchorBefore);
    }

    void localMonitorBeginsAPressOnTheIcon()
    {
        Harness h;
        auto outside = mouse(QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton);
        h.delegate.handleLocalEvent(nullptr, &outside);
        QVERIFY(!h.delegate.origin());
        auto down = mouse(QEvent::MouseButtonPress, bell, Qt::LeftButton);
        QVERIFY(!h.delegate.handleLocalEvent(nullptr, &down));
        QVERIFY(h.delegate.origin());
        auto drag = mouse(QEvent::MouseMove, bell + QPoint(0, 72), Qt::LeftButton);
        h.delegate.handleLocalEvent(nullptr, &drag);
        QVERIFY(h.delegate.dragged());
    }

    void pressOutsideEveryScreenIsIgnored()
    {
        Harness h;
        const int n = h.delegate.gestureNumber();
        h.delegate.beginPress(false, QPoint(5000, 5000));
        QVERIFY(!h.delegate.origin());
        QVERIFY(!h.delegate.sampling());
        QCOMPARE(h.delegate.gestureNumber(), n + 1);
    }

    void titlePrompt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("title");
        QTest::newRow("Return with a word") << "Tea" << int(Qt::Key_Return) << true << "Tea";
        QTest::newRow("Return with nothing keeps it untitled") << "" << int(Qt::Key_Return) << true << "";
        QTest::newRow("Escape with nothing removes it") << "" << int(Qt::Key_Escape) << false << "";
        QTest::newRow("Escape with a padded word keeps the word") << "  Tea  " << int(Qt::Key_Escape) << true << "Tea";
    }
    void titlePrompt()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(bool, kept);
        QFETCH(QString, title);
        Harness h;
        h.press(bell);
        h.move(bell + QPoint(0, 72));
        h.release(bell + QPoint(0, 72));
        h.finishRetractions();
        const Instant due = h.delegate.store().items().first().due;
        auto* field = h.delegate.panel().findChild<QLineEdit*>();
        QVERIFY(field);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key(key));
        QVERIFY(!h.panelShown());
        QCOMPARE(h.timers(), kept ? 1 : 0);
        if (kept) {
            QCOMPARE(h.delegate.store().items().first().title, title);
            QCOMPARE(h.delegate.store().items().first().due, due);
        }
    }

    void outsideClicks()
    {
        Harness h;
        h.delegate.showPanel();
        QVERIFY(h.panelShown());
        h.delegate.outsidePress(h.delegate.panel().geometry().center());
        h.delegate.outsidePress(bell);
        QCoreApplication::processEvents();
        QVERIFY2(h.panelShown(), "presses on the panel and the icon are ours");
        h.delegate.outsidePress(QPoint(100, 400));
        QVERIFY2(h.panelShown(), "hidden after the current event, not during it");
        QCoreApplication::processEvents();
        QVERIFY(!h.panelShown());
    }
};

QTEST_MAIN(TestGesture)
#include "tst_gesture.moc"
