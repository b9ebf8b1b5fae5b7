// The gesture, the tether, the panel and the store together, started as the
// program starts them: what a press on the bell or the pull card leads to.
#include "ShellHarness.h"
#include "panel/QuickTitle.h"
#include "shell/PullTarget.h"
#include "shell/Tether.h"
#include "shell/TetherController.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

namespace {
QMouseEvent mouse(QEvent::Type type, QPoint global, Qt::MouseButtons buttons = Qt::NoButton)
{
    return QMouseEvent(type, QPointF(global), QPointF(global), QPointF(global), Qt::LeftButton, buttons,
                       Qt::NoModifier);
}

bool showsTitlePrompt(Harness& h)
{
    return h.panelShown() && qobject_cast<QuickTitle*>(h.panel().content());
}
} // namespace

class TestShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietRaise(); }

    void clickOpensTheMainContent()
    {
        Harness h;
        h.press(bell);
        h.clock.advance(0.05);
        h.release(bell);
        QVERIFY(h.panelShown());
        QVERIFY(!showsTitlePrompt(h));
        QCOMPARE(h.timers(), 0);
    }

    void oneClockTickDrivesTrayAndOpenPanel()
    {
        Harness h;
        h.delegate.store().add(QStringLiteral("Tea"), std::nullopt, 125);
        h.delegate.refreshStatus();
        h.press(bell);
        h.release(bell);
        QVERIFY(h.panelShown());
        auto* status = h.panel().findChild<QLabel*>(QStringLiteral("statusLine"));
        QVERIFY(status);
        QCOMPARE(status->text(), QStringLiteral("In 3m"));
        // No timer but the program's clock runs while the panel is open.
        for (QTimer* timer : h.panel().findChildren<QTimer*>())
            QVERIFY2(!timer->isActive() || timer->interval() < 1000, qPrintable(timer->objectName()));
        h.clock.advance(100);
        h.delegate.tick();
        QCOMPARE(status->text(), QStringLiteral("In 25s"));
        QCOMPARE(h.item->contents.last().label, QStringLiteral("25s"));
    }

    void dropAddsATimerAndAsksForItsTitle()
    {
        Harness h;
        h.press(bell);
        h.move(bell + QPoint(0, 72));
        h.release(bell + QPoint(0, 72));
        QCOMPARE(h.timers(), 1);
        const Entry entry = h.delegate.store().items().first();
        QCOMPARE(entry.duration, 300.0);
        QVERIFY(entry.title.isEmpty());
        QVERIFY2(h.item->contents.last().label == QStringLiteral("5m"), "the tray counts down at once");
        QVERIFY2(!h.panelShown(), "the title prompt waits for the spring-back");
        h.finishRetractions();
        QVERIFY(showsTitlePrompt(h));
        QVERIFY(visibleTethers().isEmpty());
    }

    void tetherFollowsTheDrag()
    {
        Harness h;
        h.press(bell);
        h.move(bell + QPoint(0, 3));
        QVERIFY2(visibleTethers().isEmpty(), "no tether above the threshold");
        h.move(bell + QPoint(0, 100));
        QCOMPARE(visibleTethers().size(), 1);
        TetherOverlay* overlay = visibleTethers().first();
        Tether* tether = overlay->tether();
        QCOMPARE(tether->start(), QPointF(bell));
        QCOMPARE(tether->end(), QPointF(bell + QPoint(0, 100)));
        QCOMPARE(tether->caption(), QStringLiteral("In 10m"));
        // The clock starts at 800000000 s after 2001 (06:13:20 UTC); 10 minutes on.
        QCOMPARE(tether->deadline(), QStringLiteral("At 6:23 AM"));
        // Alt halves the sensitivity at the next movement.
        h.pointer.state.modifiers = Qt::AltModifier;
        h.move(bell + QPoint(0, 100));
        QCOMPARE(tether->caption(), QStringLiteral("In 3m"));
        h.move(bell + QPoint(0, 2));
        QVERIFY2(visibleTethers().isEmpty(), "hidden above the threshold");
        h.move(bell + QPoint(0, 100));
        QCOMPARE(visibleTethers(), QList<TetherOverlay*>{overlay});
        // Escape takes it away at once, without springing back.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        h.gesture().handleLocalEvent(nullptr, &escape);
        QVERIFY(visibleTethers().isEmpty());
        QVERIFY(h.delegate.tether().findChildren<TetherRetraction*>().isEmpty());
        QCOMPARE(h.timers(), 0);
        QVERIFY(!h.panelShown());
    }

    // The second press changes the gesture's number, so the first drag's
    // spring-back ends without opening its title prompt; the second one's opens.
    void twoDragsInQuickSuccession()
    {
        Harness h;
        int prompts = 0;
        h.presenter().setTitlePromptFactory([&](const Entry& entry) -> QWidget* {
            ++prompts;
            return new QuickTitle(
                entry, [](std::optional<QString>) {}, *h.settings);
        });
        h.press(bell);
        h.move(bell + QPoint(0, 72));
        h.release(bell + QPoint(0, 72));
        h.clock.advance(0.05);
        h.press(bell);
        h.move(bell + QPoint(0, 118));
        h.release(bell + QPoint(0, 118));
        QCOMPARE(h.delegate.tether().findChildren<TetherRetraction*>().size(), 2);
        QCOMPARE(h.timers(), 2);
        h.finishRetractions();
        QCOMPARE(prompts, 1);
        QVERIFY(showsTitlePrompt(h));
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
            h.presenter().showPanel();
        if (before == QLatin1String("title"))
            h.presenter().showPanel(h.delegate.store().add(QString(), std::nullopt, 60));
        const QPoint p = fromHandle ? h.panel().geometry().center() : bell;
        if (fromHandle)
            h.gesture().beginPress(true, p);
        else
            h.press(p);
        QCOMPARE(h.panelShown(), fromHandle);
        h.clock.advance(0.05);
        h.release(p);
        auto up = mouse(QEvent::MouseButtonRelease, p);
        h.gesture().handleLocalEvent(nullptr, &up);
        QCOMPARE(h.panelShown(), openAfter);
        if (openAfter)
            QVERIFY(!showsTitlePrompt(h));
    }

    void dragFromThePullCard()
    {
        Harness h;
        h.presenter().showPanel();
        const QRect frameBefore = h.panel().geometry();
        auto* target = h.panel().findChild<PullTarget*>();
        QVERIFY(target);
        QCOMPARE(target->cursor().shape(), Qt::OpenHandCursor);
        const QPoint card = target->mapToGlobal(target->rect().center());
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        QCOMPARE(h.gesture().origin(), std::optional<QPoint>(card));
        QVERIFY(h.panelShown());
        h.pointer.state.leftDown = true;
        h.pointer.state.position = card + QPoint(0, 3);
        h.gesture().samplePointer();
        QVERIFY2(h.panelShown(), "still open above the threshold");
        h.pointer.state.position = card + QPoint(0, 36);
        h.gesture().samplePointer();
        QVERIFY2(!h.panelShown(), "hidden at the first movement past the threshold");
        auto up = mouse(QEvent::MouseButtonRelease, card + QPoint(0, 36));
        h.gesture().handleLocalEvent(nullptr, &up);
        QCOMPARE(h.timers(), 1);
        QCOMPARE(h.delegate.store().items().first().duration, 180.0);
        h.finishRetractions();
        QVERIFY(showsTitlePrompt(h));
        // Still hanging from the same place under the bell.
        QCOMPARE(h.panel().geometry().top(), frameBefore.top());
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
        auto* field = h.panel().findChild<QLineEdit*>();
        QVERIFY(field);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key(key));
        QVERIFY(!h.panelShown());
        QCOMPARE(h.timers(), kept ? 1 : 0);
        if (kept) {
            QCOMPARE(h.delegate.store().items().first().title, title);
            QCOMPARE(h.delegate.store().items().first().due, due);
        } else {
            QVERIFY2(!h.item->contents.last().label.size(), "the tray shows the bell again");
        }
    }

    void outsideClicks()
    {
        Harness h;
        h.presenter().showPanel();
        QVERIFY(h.panelShown());
        h.outside.press(h.panel().geometry().center());
        h.outside.press(bell);
        QCoreApplication::processEvents();
        QVERIFY2(h.panelShown(), "presses on the panel and the icon are ours");
        // During a drag from the pull card, the pointer is the gesture's.
        h.gesture().beginPress(true, h.panel().geometry().center());
        h.outside.press(QPoint(100, 400));
        QCoreApplication::processEvents();
        QVERIFY(h.panelShown());
        h.gesture().resetGesture();
        h.outside.press(QPoint(100, 400));
        QVERIFY2(h.panelShown(), "hidden after the current event, not during it");
        QCoreApplication::processEvents();
        QVERIFY(!h.panelShown());
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
