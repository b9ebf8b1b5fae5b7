// SPDX-License-Identifier: GPL-3.0-or-later
// The gesture, the tether, the panel and the store together, started as the
// program starts them: what a press on the bell or the pull card leads to.
#include "FakeNotificationCenter.h"
#include "ShellHarness.h"
#include "panel/GlassSurface.h"
#include "panel/Panel.h"
#include "panel/QuickTitle.h"
#include "settings/Settings.h"
#include "shell/PullTarget.h"
#include "shell/SnoozeResponder.h"
#include "shell/Tether.h"
#include "shell/TetherController.h"
#include "shell/TrayPresence.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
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

    // The appearance menu lies outside the panel's glass. A press on it is
    // no click in another program: choosing "Dark" keeps the panel open. A
    // panel replaced while the menu is up takes the menu with it.
    void appearanceMenu_data()
    {
        QTest::addColumn<bool>("replaceMeanwhile");
        QTest::newRow("choosing Dark keeps the panel open") << false;
        QTest::newRow("panel replaced while the menu is up") << true;
    }
    void appearanceMenu()
    {
        QFETCH(bool, replaceMeanwhile);
        Harness h;
        h.presenter().showPanel();
        auto* button = h.panel().findChild<QAbstractButton*>(QStringLiteral("appearanceButton"));
        QVERIFY(button);
        QPointer<QMenu> menu;
        bool ran = false;
        bool stayedOpen = false;
        // Acts once the menu is up (inside the menu's own loop, if it has one).
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (ran || !menu)
                return;
            ran = true;
            poll.stop();
            if (replaceMeanwhile) {
                h.presenter().showPanel(h.delegate.store().add(QString(), std::nullopt, 60));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                if (menu)
                    menu->close();
                return;
            }
            QAction* dark = menu->actions().last();
            const QPoint onDark = menu->actionGeometry(dark).center();
            h.outside.press(menu->mapToGlobal(onDark));
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, onDark);
            QCoreApplication::processEvents();
            stayedOpen = h.panelShown();
        });
        poll.start();
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(ran);
        if (replaceMeanwhile) {
            QVERIFY2(!menu, "the menu went with the panel that opened it");
            QVERIFY(showsTitlePrompt(h));
            return;
        }
        QVERIFY2(stayedOpen, "the panel stays open while the menu's item is chosen");
        QCOMPARE(h.settings->value(Keys::appearance), QStringLiteral("dark"));
        QCoreApplication::processEvents();
        QVERIFY(h.panelShown());
    }

    // A StatusNotifierItem host reports a click once the button is up: it
    // opens or closes the panel, and a pointer that moves on right after it
    // drags nothing. A middle or right click opens the panel.
    void hostActivationIsAClick()
    {
        Harness h;
        h.item->geometry = QRect();
        h.pointer.state.position = bell;
        Q_EMIT h.item->activated(bell);
        QVERIFY2(h.panelShown(), "opened at once");
        // 12 points down within the release delay.
        h.pointer.state.position = bell + QPoint(0, 12);
        h.clock.advance(0.05);
        h.gesture().samplePointer();
        h.clock.advance(0.2);
        h.gesture().samplePointer();
        QCOMPARE(h.timers(), 0);
        QVERIFY(h.panelShown());
        QVERIFY(!h.gesture().origin());
        QVERIFY(!sampling(h.gesture()));
        Q_EMIT h.item->activated(bell);
        QVERIFY2(!h.panelShown(), "a second click closes it");

        Q_EMIT h.item->openRequested(bell);
        QVERIFY2(h.panelShown(), "a right click opens it");
        Q_EMIT h.item->openRequested(bell);
        QVERIFY2(h.panelShown(), "and leaves it open");
    }

    // A second start, a notification or a right click while the panel is
    // open only raise it: a burst of them builds the content once.
    void requestsWhileOpenOnlyRaise()
    {
        Harness h;
        h.presenter().requestPanel();
        const QPointer<QWidget> first = h.panel().content();
        QVERIFY(first);
        for (int i = 0; i < 1000; ++i)
            h.presenter().requestPanel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(h.panel().content(), first.data());
        QCOMPARE(h.panel().findChildren<Panel*>().size(), 1);
        QVERIFY(h.panelShown());
    }

    // Never past the work area, wherever the host says it was clicked; what
    // does not fit scrolls.
    void panelKeepsToTheWorkArea_data()
    {
        QTest::addColumn<QPoint>("activation");
        QTest::addColumn<QRect>("work");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("activated mid-screen") << QPoint(640, 400) << QRect(0, 0, 800, 800) << false;
        QTest::newRow("work area lower than the panel") << QPoint(712, 12) << QRect(0, 24, 800, 260) << true;
    }
    void panelKeepsToTheWorkArea()
    {
        QFETCH(QPoint, activation);
        QFETCH(QRect, work);
        QFETCH(bool, scrolls);
        Harness h;
        h.item->geometry = QRect();
        h.desktop.desktop.work = work;
        Q_EMIT h.item->activated(activation);
        QVERIFY(h.panelShown());
        QCoreApplication::processEvents();
        const QRect glass = h.panel().glassGeometry();
        QVERIFY2(work.contains(glass), qPrintable(QStringLiteral("glass at %1,%2 %3x%4")
                                                      .arg(glass.x())
                                                      .arg(glass.y())
                                                      .arg(glass.width())
                                                      .arg(glass.height())));
        auto* panel = qobject_cast<Panel*>(h.panel().content());
        QVERIFY(panel);
        auto* area = panel->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(area);
        QCOMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
        if (scrolls) {
            // The bottom bar is reached by scrolling.
            auto* quit = panel->findChild<QAbstractButton*>(QStringLiteral("quitButton"));
            area->ensureWidgetVisible(quit);
            QVERIFY(glass.contains(quit->mapToGlobal(quit->rect().center())));
        }
    }

    // With a compositor the glass casts its shadow into margins around it;
    // the gap under the bar and the screen margin count from the glass.
    void glassCastsItsShadow_data()
    {
        QTest::addColumn<bool>("compositor");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("main content") << true << false;
        QTest::newRow("title prompt") << true << true;
        QTest::newRow("no compositor: no shadow") << false << false;
    }
    void glassCastsItsShadow()
    {
        QFETCH(bool, compositor);
        QFETCH(bool, prompt);
        Harness h;
        h.desktop.desktop.compositor = compositor;
        h.presenter().configurePanel();
        if (prompt)
            h.presenter().showPanel(h.delegate.store().add(QString(), std::nullopt, 60));
        else
            h.presenter().showPanel();
        QCoreApplication::processEvents();
        auto* glass = qobject_cast<GlassWidget*>(h.panel().content());
        QVERIFY(glass);
        const QMargins margins = compositor ? ReminderGlassSurface::shadowMargins() : QMargins();
        QCOMPARE(glass->shadowMargins(), margins);
        const QRect visible = h.panel().glassGeometry();
        QCOMPARE(h.panel().geometry(), visible.marginsAdded(margins));
        QCOMPARE(visible.top(), iconRect.bottom() + 1 + 3);
        QCOMPARE(visible.right(), 800 - 4 - 1);
        if (!compositor)
            return;
        // Below the glass's middle, inside the margin, the shadow is drawn.
        const QImage shot = glass->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        const QPoint under(glass->width() / 2, int(glass->glassRect().bottom()) + 10);
        QVERIFY(shot.pixelColor((QPointF(under) * dpr).toPoint()).alpha() > 10);
    }

    // The panel closes when another window takes the activation, also where
    // presses in other programs are reported: under XWayland those miss
    // every press on a Wayland surface.
    void losingTheActivation_data()
    {
        QTest::addColumn<bool>("seesOutsidePresses");
        QTest::newRow("XInput 2.1") << true;
        QTest::newRow("no XInput 2.1") << false;
    }
    void losingTheActivation()
    {
        QFETCH(bool, seesOutsidePresses);
        Harness h(seesOutsidePresses);
        h.presenter().showPanel();
        QTRY_VERIFY(h.panel().isActiveWindow());
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!h.panel().isActiveWindow());
        QCoreApplication::processEvents();
        QVERIFY(!h.panelShown());
    }

    // Where presses elsewhere are not reported (XWayland), a clear window
    // over the work area around the glass takes them and closes the panel;
    // the next click on the bell opens it, and Escape closes it.
    void clickBesideThePanel()
    {
        Harness h(false);
        h.desktop.desktop.work = QRect(0, 24, 800, 776);
        h.presenter().showPanel();
        QCoreApplication::processEvents();
        // Its windows cover the work area but the glass, which they leave to
        // the panel even where the input shape is not honoured (KWin on Wayland).
        QRegion covered;
        QWidget* beside = nullptr;
        for (QWidget* side : catcherWindows()) {
            QVERIFY(!covered.intersects(side->geometry()));
            covered += side->geometry();
            if (side->geometry().contains(QPoint(100, 500)))
                beside = side;
        }
        QCOMPARE(covered, QRegion(QRect(0, 24, 800, 776)).subtracted(h.panel().glassGeometry()));
        QVERIFY(beside);
        QTest::mouseClick(beside, Qt::LeftButton, {}, beside->mapFromGlobal(QPoint(100, 500)));
        QCoreApplication::processEvents();
        QVERIFY(!h.panelShown());
        QVERIFY(catcherWindows().isEmpty());

        // A click on the bell after one beside the panel opens it again.
        h.press(bell);
        h.release(bell);
        QCoreApplication::processEvents();
        QVERIFY(h.panelShown());

        // Escape closes it too.
        QTest::keyClick(h.panel().content(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!h.panelShown());
    }

    // A host that passes the click to the bell on release, when the panel
    // lost the keyboard at the press there: that click closes it.
    void clickOnTheBellAfterTheKeyboardWentAway()
    {
        Harness h(false);
        h.presenter().showPanel();
        QTRY_VERIFY(h.panel().isActiveWindow());
        QCursor::setPos(bell);
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!h.panelShown());
        h.press(bell);
        h.release(bell);
        QCoreApplication::processEvents();
        QVERIFY2(!h.panelShown(), "the click that closed the panel does not reopen it");
        h.press(bell);
        h.release(bell);
        QCoreApplication::processEvents();
        QVERIFY(h.panelShown());
    }

    // The catcher's windows that are shown.
    static QList<QWidget*> catcherWindows()
    {
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("OutsideClickCatcher") && w->isVisible())
                shown << w;
        return shown;
    }

    // No tray shows the bell once the grace period is over: the panel is an
    // ordinary window, a notice says so once and opens it, its title carries
    // the countdown; a tray that turns up later takes the bell back.
    void withoutATray()
    {
        TestSettings settings;
        ManualClock clock;
        FakeShellServices desktop;
        FakeNotificationCenter center;
        Delegate delegate{*settings, clock, desktop.services()};
        delegate.setNotificationCenter(&center);
        auto* item = new FakeTrayItem;
        item->docked = false;
        delegate.applicationDidFinishLaunching(std::unique_ptr<TrayItem>(item));
        PanelPresenter& presenter = delegate.presenter();
        QVERIFY2(!presenter.standalone(), "not before the grace period is over");

        delegate.trayPresence().endGrace();
        QVERIFY(presenter.standalone());
        const auto notices = [&] {
            QList<NotificationRequest> found;
            for (const NotificationRequest& r : center.added)
                if (r.identifier.startsWith(SnoozeResponder::noticePrefix))
                    found << r;
            return found;
        };
        QCOMPARE(notices().size(), 1);
        QCOMPARE(notices().first().categoryIdentifier, SnoozeResponder::noticeCategory);
        QVERIFY(notices().first().body.contains(QLatin1String("AppIndicator")));
        QVERIFY(!presenter.panel().isVisible());

        // The notice's action opens the panel: an ordinary window.
        Q_EMIT center.responded(notices().first().identifier, SnoozeResponder::openPanelAction);
        QTRY_VERIFY(presenter.panel().isVisible());
        const Qt::WindowFlags flags = presenter.panel().windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(presenter.panel().windowTitle(), QStringLiteral("Tollvik Reminder"));
        // A second request only raises it; the window stays open when the
        // activation moves elsewhere.
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(presenter.panel().isVisible());

        delegate.store().add(QStringLiteral("Tea"), std::nullopt, 1500);
        delegate.refreshStatus();
        QCOMPARE(presenter.panel().windowTitle(), QStringLiteral("25m · Tollvik Reminder"));

        // A tray appears: the window goes, the panel hangs from the bell
        // again, the notice goes.
        item->setDocked(true);
        QVERIFY(!presenter.standalone());
        QVERIFY(!presenter.panel().isVisible());
        QVERIFY(presenter.panel().windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!center.removedDelivered.isEmpty());
        QCOMPARE(center.removedDelivered.last(), QStringList{notices().first().identifier});
        // Gone again: no second notice in this run.
        item->setDocked(false);
        QVERIFY(presenter.standalone());
        QCOMPARE(notices().size(), 1);
        presenter.panel().hide();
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
