// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeAlertSound.h"
#include "FakeNotificationCenter.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "reminders/AlertRing.h"
#include "reminders/AlertRinger.h"
#include "reminders/MissedSummary.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/Timers.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A store with one entry due in ten minutes, its notifications planned on a
// recording centre, and the ringer sounding them; the clock moved by hand.
struct Fixture {
    Fixture()
    {
        store.setNotificationCenter(&center);
        entry = store.add(QStringLiteral("Tea"), std::nullopt, 600);
        ringer.start();
    }
    // The notification falls due: `advance` the one five minutes before.
    bool fallDue(bool advance = false)
    {
        const NotificationIdentifiers n(entry);
        return center.show(center.pending.value(advance ? n.advance : n.deadline));
    }
    QString id() const { return entry.idText(); }

    TestSettings settings;
    ManualClock clock;
    FakeNotificationCenter center;
    Timers store{*settings, clock};
    FakeAlertSound sound;
    AlertRinger ringer{store, *settings, clock, sound};
    Entry entry;
};

enum class Answer { snooze, click, dismiss, openPanel, deleteEntry, nobody };
} // namespace
Q_DECLARE_METATYPE(Answer)

// The program's own alert: when it sounds, how it grows, what ends it, and
// what do not disturb holds back; against a recording sound and centre.
class TestAlertRing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ringGrowsOverAMinuteAndGivesUpAfterTen_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("sounds");
        QTest::newRow("start") << 0.0 << -18.0 << true;
        QTest::newRow("half a minute") << 30.0 << -9.0 << true;
        QTest::newRow("a minute") << 60.0 << 0.0 << true;
        QTest::newRow("five minutes") << 300.0 << 0.0 << true;
        QTest::newRow("just before ten minutes") << 599.0 << 0.0 << true;
        QTest::newRow("ten minutes") << 600.0 << 0.0 << false;
        QTest::newRow("clock set back") << -5.0 << -18.0 << false;
    }
    void ringGrowsOverAMinuteAndGivesUpAfterTen()
    {
        QFETCH(double, elapsed);
        QFETCH(double, volume);
        QFETCH(bool, sounds);
        QCOMPARE(AlertRing::volumeAt(elapsed), volume);
        QCOMPARE(AlertRing::sounds(elapsed), sounds);
    }

    // At the deadline the alarm sounds, quietly, and again at every beat,
    // louder, until the person answers in any way, the entry goes, or ten
    // minutes have passed; then it stops and no timer is left running.
    void ringsUntilAnswered_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("snooze") << Answer::snooze;
        QTest::newRow("click on the notification") << Answer::click;
        QTest::newRow("notification closed") << Answer::dismiss;
        QTest::newRow("panel opened") << Answer::openPanel;
        QTest::newRow("entry deleted") << Answer::deleteEntry;
        QTest::newRow("nobody answers") << Answer::nobody;
    }
    void ringsUntilAnswered()
    {
        QFETCH(Answer, answer);
        Fixture f;
        f.clock.advance(600);
        QVERIFY(f.fallDue()); // the program sounds it: the server is asked for silence
        QCOMPARE(f.sound.played.size(), 1);
        QCOMPARE(f.sound.played[0].name, QStringLiteral("alarm-clock-elapsed"));
        QCOMPARE(f.sound.played[0].volume, AlertRing::quietest);
        QCOMPARE(f.ringer.ringing(), QStringList{f.id()});

        f.clock.advance(AlertRing::beat);
        f.ringer.beat();
        QCOMPARE(f.sound.played.size(), 2);
        QVERIFY(f.sound.played[1].volume > f.sound.played[0].volume);

        switch (answer) {
        case Answer::snooze:
            Q_EMIT f.center.responded(f.id(), QStringLiteral("five"));
            break;
        case Answer::click:
            Q_EMIT f.center.responded(f.id(), defaultNotificationAction);
            break;
        case Answer::dismiss:
            Q_EMIT f.center.dismissed(f.id());
            break;
        case Answer::openPanel:
            f.ringer.answeredAll();
            break;
        case Answer::deleteEntry:
            f.store.remove({f.entry.id});
            break;
        case Answer::nobody:
            for (double t = 2 * AlertRing::beat; t < AlertRing::giveUpAfter; t += AlertRing::beat) {
                f.clock.advance(AlertRing::beat);
                f.ringer.beat();
            }
            QCOMPARE(f.sound.played.last().volume, 0.0);
            f.clock.advance(AlertRing::beat);
            f.ringer.beat();
            break;
        }
        const qsizetype plays = f.sound.played.size();
        QVERIFY(f.ringer.ringing().isEmpty());
        QCOMPARE(f.sound.stops, 1);
        f.clock.advance(AlertRing::beat);
        f.ringer.beat();
        QCOMPARE(f.sound.played.size(), plays);
    }

    // Another entry's answer leaves the ring alone; "Ring until answered"
    // off plays the alarm once; the advance alert always sounds once.
    void whatRingsAndWhatSoundsOnce()
    {
        {
            Fixture f;
            Q_EMIT f.center.responded(QStringLiteral("11111111-2222-3333-4444-555555555555"), QStringLiteral("five"));
            f.clock.advance(600);
            f.fallDue();
            Q_EMIT f.center.dismissed(QStringLiteral("11111111-2222-3333-4444-555555555555"));
            QCOMPARE(f.ringer.ringing(), QStringList{f.id()});
            QCOMPARE(f.sound.stops, 0);
        }
        {
            Fixture f;
            f.settings->set(Keys::ringUntilAnswered, false);
            f.clock.advance(600);
            QVERIFY(f.fallDue());
            QCOMPARE(f.sound.played.size(), 1);
            QCOMPARE(f.sound.played[0].volume, 0.0);
            QVERIFY(f.ringer.ringing().isEmpty());
        }
        {
            // A notification about several entries rings as long, whatever
            // happens to the entries meanwhile.
            Fixture f;
            NotificationRequest summary;
            summary.identifier = QStringLiteral("tollvik-reminder.summary");
            summary.categoryIdentifier = QStringLiteral("missed");
            summary.sound = true;
            QVERIFY(f.center.show(summary));
            f.store.add(QStringLiteral("Coffee"), std::nullopt, 60);
            QCOMPARE(f.ringer.ringing(), QStringList{summary.identifier});
            Q_EMIT f.center.responded(summary.identifier, QStringLiteral("open"));
            QVERIFY(f.ringer.ringing().isEmpty());
        }
        {
            Fixture f;
            f.clock.advance(300);
            QVERIFY(f.fallDue(true));
            QCOMPARE(f.sound.played.size(), 1);
            QCOMPARE(f.sound.played[0].name, QStringLiteral("message"));
            QVERIFY(f.ringer.ringing().isEmpty());
        }
    }

    // With the desktop's event sounds off the program plays nothing and
    // leaves the sound to the notification server, as before.
    void eventSoundsOffLeaveTheSoundToTheServer()
    {
        Fixture f;
        f.sound.eventSounds = false;
        f.clock.advance(600);
        QVERIFY(!f.fallDue());
        QVERIFY(f.sound.played.isEmpty());
    }

    // While the server holds notifications back the sound waits, unless
    // the entry breaks through; when it ends the waiting entries sound,
    // ring, and are named for a summary. An entry answered meanwhile stays
    // silent.
    void doNotDisturb_data()
    {
        QTest::addColumn<bool>("inhibited");
        QTest::addColumn<bool>("breakThrough");
        QTest::addColumn<bool>("answeredMeanwhile");
        QTest::addColumn<bool>("soundsAtOnce");
        QTest::addColumn<bool>("soundsAfterwards");
        QTest::newRow("not inhibited") << false << false << false << true << false;
        QTest::newRow("inhibited") << true << false << false << false << true;
        QTest::newRow("inhibited, breaks through") << true << true << false << true << false;
        QTest::newRow("inhibited, answered meanwhile") << true << false << true << false << false;
    }
    void doNotDisturb()
    {
        QFETCH(bool, inhibited);
        QFETCH(bool, breakThrough);
        QFETCH(bool, answeredMeanwhile);
        QFETCH(bool, soundsAtOnce);
        QFETCH(bool, soundsAfterwards);
        Fixture f;
        QSignalSpy released(&f.ringer, &AlertRinger::heldBackReleased);
        f.store.setBreakThrough(f.entry.id, breakThrough);
        f.center.setInhibited(inhibited);
        f.clock.advance(600);
        QVERIFY(f.fallDue());
        QCOMPARE(f.sound.played.size(), soundsAtOnce ? 1 : 0);
        QCOMPARE(f.ringer.waiting().size(), soundsAtOnce ? 0 : 1);
        if (answeredMeanwhile)
            Q_EMIT f.center.dismissed(f.id());

        f.clock.advance(120);
        f.center.setInhibited(false);
        QCOMPARE(f.sound.played.size(), soundsAtOnce || soundsAfterwards ? 1 : 0);
        QCOMPARE(f.ringer.ringing().size(), soundsAtOnce || soundsAfterwards ? 1 : 0);
        QCOMPARE(released.size(), soundsAfterwards ? 1 : 0);
        if (soundsAfterwards) {
            // The ring starts quietly then, not where it would have been.
            QCOMPARE(f.sound.played[0].volume, AlertRing::quietest);
            QCOMPARE(released[0][0].toStringList(), QStringList{f.id()});
        }
        QVERIFY(f.ringer.waiting().isEmpty());
    }

    // Deadlines that come while the server holds notifications back come in
    // one summary when it stops; an entry marked to break through is shown
    // at once.
    void doNotDisturbIsSummarised()
    {
        Fixture f;
        const Entry bread = f.store.add(QStringLiteral("Bread"), std::nullopt, 600);
        const Entry train = f.store.add(QStringLiteral("Train"), std::nullopt, 600);
        f.store.setBreakThrough(train.id, true);
        MissedSummary missed(f.store, f.clock);
        missed.setInhibited(true);
        f.clock.advance(600);
        QList<NotificationRequest> due;
        for (const Entry& e : {f.entry, bread, train})
            due << f.center.pending.value(NotificationIdentifiers(e).deadline);
        const QList<NotificationRequest> shown = missed.admit(due);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].identifier, train.idText());

        f.center.clearRecords();
        missed.release(); // the clock's tick: still held back
        QVERIFY(f.center.added.isEmpty());
        missed.setInhibited(false);
        QCOMPARE(f.center.added.size(), 1);
        QCOMPARE(f.center.added[0].identifier, MissedSummary::identifier);
        QCOMPARE(missed.summarized(), QList<QUuid>({f.entry.id, bread.id}));
    }

    // A deadline in a locked session rings at once (the advance alert stays
    // silent), unless do not disturb holds it and it does not break
    // through; its notification waits for the unlock. There the summary of
    // several entries, or the entry's own notification, takes the ring
    // over, carrying on as loud as it was, and answering it stops the ring.
    void lockedSessionRingsAtTheDeadline_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("inhibited");
        QTest::addColumn<bool>("breakThrough");
        QTest::newRow("two entries") << 2 << false << false;
        QTest::newRow("one entry") << 1 << false << false;
        QTest::newRow("do not disturb") << 1 << true << false;
        QTest::newRow("do not disturb, breaks through") << 1 << true << true;
    }
    void lockedSessionRingsAtTheDeadline()
    {
        QFETCH(int, entries);
        QFETCH(bool, inhibited);
        QFETCH(bool, breakThrough);
        Fixture f;
        QList<Entry> due{f.entry};
        if (entries == 2)
            due << f.store.add(QStringLiteral("Bread"), std::nullopt, 600);
        f.store.setBreakThrough(f.entry.id, breakThrough);
        MissedSummary missed(f.store, f.clock);
        f.ringer.followSummary(missed);
        missed.release(); // the first tick: nothing was missed
        missed.setLocked(true);
        f.center.setInhibited(inhibited);
        missed.setInhibited(inhibited);
        const auto fallDue = [&](bool advance) {
            QList<NotificationRequest> requests;
            for (const Entry& e : std::as_const(due)) {
                const NotificationIdentifiers n(e);
                requests << f.center.pending.value(advance ? n.advance : n.deadline);
            }
            return missed.admit(requests);
        };

        f.clock.advance(300);
        QVERIFY(fallDue(true).isEmpty());
        QVERIFY(f.sound.played.isEmpty());
        f.clock.advance(300);
        QVERIFY(fallDue(false).isEmpty()); // the notifications wait
        if (inhibited && !breakThrough) {
            QVERIFY(f.sound.played.isEmpty());
            QVERIFY(f.ringer.ringing().isEmpty());
            QCOMPARE(f.ringer.waiting(), QStringList{f.id()});
            return;
        }
        if (inhibited) {
            // Do not disturb ends first: the unlock shows what was held.
            f.center.setInhibited(false);
            missed.setInhibited(false);
        }
        QStringList ids;
        for (const Entry& e : std::as_const(due))
            ids << e.idText();
        ids.sort();
        QCOMPARE(f.ringer.ringing(), ids);
        QCOMPARE(f.sound.played.last().name, AlertRinger::deadlineSound);
        for (int beats = 0; beats < 6; ++beats) {
            f.clock.advance(AlertRing::beat);
            f.ringer.beat();
        }
        const double loudness = f.sound.played.last().volume;
        QVERIFY(loudness > AlertRing::quietest);

        f.center.clearRecords();
        missed.setLocked(false);
        QCOMPARE(f.center.added.size(), 1);
        const NotificationRequest shown = f.center.added[0];
        QCOMPARE(shown.identifier,
                 entries == 2 ? MissedSummary::identifier : NotificationIdentifiers(f.entry).deadline);
        QVERIFY(f.center.show(shown));
        const QString answeredID = NotificationCenter::entryIDOf(shown);
        QCOMPARE(f.ringer.ringing(), QStringList{answeredID});
        f.clock.advance(AlertRing::beat);
        f.ringer.beat();
        QVERIFY(f.sound.played.last().volume >= loudness);

        Q_EMIT f.center.responded(answeredID, entries == 2 ? MissedSummary::snoozeAllAction : QStringLiteral("five"));
        QVERIFY(f.ringer.ringing().isEmpty());
        QCOMPARE(f.sound.stops, 1);
    }

    // The program's sound fails to start (no sound server, no such sound):
    // the notification it was to sound is shown again with the server's
    // sound, and the server sounds the next ones until a sound of the
    // program's plays again. Later failures of the same ring ask nothing more.
    void failedSoundIsLeftToTheServer()
    {
        Fixture f;
        const Entry bread = f.store.add(QStringLiteral("Bread"), std::nullopt, 610);
        const Entry cake = f.store.add(QStringLiteral("Cake"), std::nullopt, 620);
        const auto fallDue = [&](const Entry& e) {
            return f.center.show(f.center.pending.value(NotificationIdentifiers(e).deadline));
        };
        f.clock.advance(600);
        QVERIFY(fallDue(f.entry));
        QVERIFY(f.center.soundedByServer.isEmpty());
        f.sound.answerPlay(false);
        QCOMPARE(f.center.soundedByServer, QStringList{f.id()});
        f.clock.advance(AlertRing::beat);
        f.ringer.beat();
        f.sound.answerPlay(false);
        QCOMPARE(f.center.soundedByServer, QStringList{f.id()});

        f.clock.advance(10);
        QVERIFY(!fallDue(bread)); // the server sounds it
        const qsizetype plays = f.sound.played.size();
        QCOMPARE(plays, 3); // the program still tries
        f.sound.answerPlay(true);
        f.clock.advance(10);
        QVERIFY(fallDue(cake));
        f.sound.answerPlay(true);
        QCOMPARE(f.center.soundedByServer, QStringList{f.id()});
    }
};

QTEST_GUILESS_MAIN(TestAlertRing)
#include "tst_alertring.moc"
