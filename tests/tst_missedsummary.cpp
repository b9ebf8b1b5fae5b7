// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualClock.h"
#include "TestSettings.h"
#include "platform/PendingNotifications.h"
#include "reminders/MissedSummary.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/Timers.h"

#include <QtTest>

namespace {
// A centre that keeps its requests by wall-clock instant, as the desktop's
// does, and shows what falls due through the gate when told to look.
class ClockedCenter final : public NotificationCenter {
public:
    explicit ClockedCenter(const Clock& clock)
        : m_clock(clock)
    {
    }
    void add(const NotificationRequest& request, AddCompletion completion) override
    {
        pending.add(request, m_clock.now() + request.interval);
        if (completion)
            completion(QString());
    }
    void removePending(const QStringList& identifiers) override { pending.remove(identifiers); }
    void removeDelivered(const QStringList&) override {}
    void setCategories(const QList<NotificationCategory>&) override {}
    void requestAuthorization(std::function<void(bool)> reply) override { reply(true); }
    void recheckDue() override { shown << passDueGate(pending.takeDue(m_clock.now())); }

    QStringList titles() const
    {
        QStringList t;
        for (const NotificationRequest& r : shown)
            t << r.title + QLatin1Char(':') + r.body;
        return t;
    }

    PendingNotifications pending;
    QList<NotificationRequest> shown;

private:
    const Clock& m_clock;
};

// One run of the program: its clock, centre, store and summary, on the
// settings file it shares with other runs.
struct Fixture {
    explicit Fixture(Settings& settings, bool startedNow = true, Instant start = Instant(800000000.0))
        : clock(start)
        , store(settings, clock)
    {
        store.setNotificationCenter(&center);
        center.setDueGate([this](const QList<NotificationRequest>& due) { return summary.admit(due); });
        if (startedNow)
            startUp();
    }
    // The program's start-up: plan, announce what was missed, first tick.
    void startUp()
    {
        store.rescheduleAfterAuth();
        store.notifyMissedDeadlines();
        tick();
    }
    // What the program's one-second clock does.
    void tick()
    {
        store.planAhead();
        center.recheckDue();
        summary.release();
        center.recheckDue(); // the centre's own timer, a moment later
        store.completeExpired();
    }
    // Seconds of the machine awake, ticking every second.
    void awake(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            tick();
        }
    }
    Entry add(const QString& title, double inSeconds) { return store.add(title, std::nullopt, inSeconds); }
    ManualClock clock;
    ClockedCenter center{clock};
    Timers store;
    MissedSummary summary{store, clock};
};
} // namespace

// Deadlines that fall due while nobody is there: across a sleep (the wall
// clock jumps, the monotonic clock does not), a locked session, and a
// program that was not running, with a clock moved by hand.
class TestMissedSummary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Three deadlines pass during an hour of sleep: one summary, earliest
    // first, with how long ago; the deadline after waking is shown on its own.
    void sleepBringsOneSummary()
    {
        TestSettings settings;
        Fixture f(*settings);
        const Entry tea = f.add(QStringLiteral("Tea"), 600);
        const Entry call = f.add(QStringLiteral("Call"), 1200);
        const Entry walk = f.add(QStringLiteral("Walk"), 3000);
        const Entry later = f.add(QStringLiteral("Later"), 3900);
        f.awake(5);
        QVERIFY(f.center.shown.isEmpty());

        f.clock.set(f.clock.now() + 3600); // asleep: only the wall clock moves
        // logind's wake-up signal makes the centre look before the tick
        // does: the missed deadlines wait for it, the warning of the one
        // still ahead is shown.
        f.center.recheckDue();
        QCOMPARE(f.center.titles(), QStringList({QStringLiteral("Reminder in 5 minutes:Later")}));
        f.center.shown.clear();
        f.tick();
        QCOMPARE(f.center.titles(), QStringList({QStringLiteral("3 reminders were due while you were away:"
                                                                "Tea · 50m ago\nCall · 40m ago\nWalk · 10m ago")}));
        const NotificationRequest summary = f.center.shown.constFirst();
        QCOMPARE(summary.identifier, MissedSummary::identifier);
        QCOMPARE(summary.categoryIdentifier, MissedSummary::category);
        QCOMPARE(f.summary.summarized(), QList<QUuid>({tea.id, call.id, walk.id}));
        for (const Entry& e : {tea, call, walk})
            QVERIFY(f.summary.isUnseen(e.id));
        QVERIFY(!f.summary.isUnseen(later.id));

        // Awake again: the next deadline comes on time, on its own.
        f.center.shown.clear();
        f.awake(300);
        QCOMPARE(f.center.titles(), QStringList({QStringLiteral("Reminder:Later")}));

        f.summary.markSeen();
        QVERIFY(!f.summary.hasUnseen());
    }

    // One deadline missed keeps its own notification; two due at the same
    // moment while awake are not "missed" either.
    void singleMissedAndAwakeDeadlinesKeepTheirForm()
    {
        TestSettings settings;
        Fixture f(*settings);
        f.add(QStringLiteral("Tea"), 600);
        f.add(QStringLiteral("Soup"), 7200);
        f.add(QStringLiteral("Bread"), 7200);
        f.awake(1);
        f.clock.set(f.clock.now() + 1800);
        f.tick();
        QCOMPARE(f.center.titles(), QStringList({QStringLiteral("Reminder:Tea")}));
        f.center.shown.clear();
        f.awake(5400);
        QCOMPARE(f.center.titles(), QStringList({QStringLiteral("Reminder in 5 minutes:Soup"),
                                                 QStringLiteral("Reminder in 5 minutes:Bread"),
                                                 QStringLiteral("Reminder:Soup"), QStringLiteral("Reminder:Bread")}));
    }

    // Started with deadlines that passed while it was off: one summary.
    void programOffBringsOneSummary()
    {
        TestSettings settings;
        Instant closedAt;
        {
            Fixture f(*settings);
            f.add(QStringLiteral("Tea"), 600);
            f.add(QStringLiteral("Call"), 900);
            f.add(QStringLiteral("Ahead"), 9000);
            closedAt = f.clock.now();
        }
        // Started again an hour later, with the entries the first run saved.
        Fixture restarted(*settings, true, closedAt + 3600);
        QCOMPARE(
            restarted.center.titles(),
            QStringList({QStringLiteral("2 reminders were due while you were away:Tea · 50m ago\nCall · 45m ago")}));
    }

    // While the session is locked every deadline waits; the unlock brings
    // them in one summary, and "Snooze all" adds a 5-minute timer for each.
    void lockedSessionThenSnoozeAll()
    {
        TestSettings settings;
        Fixture f(*settings);
        f.add(QStringLiteral("Tea"), 60);
        f.add(QStringLiteral("Call"), 600);
        f.summary.setLocked(true);
        f.awake(700);
        QVERIFY(f.center.shown.isEmpty()); // also no five-minute warning
        f.summary.setLocked(false);
        f.center.recheckDue();
        QCOMPARE(
            f.center.titles(),
            QStringList({QStringLiteral("2 reminders were due while you were away:Tea · 10m ago\nCall · 1m ago")}));

        QSignalSpy snoozed(&f.summary, &MissedSummary::snoozed);
        f.summary.handleResponse(MissedSummary::identifier, MissedSummary::snoozeAllAction);
        QCOMPARE(snoozed.size(), 1);
        QCOMPARE(f.store.items().size(), 4);
        for (const Entry& e : f.store.items().mid(2))
            QCOMPARE(e.due, f.clock.now() + 300);
        QVERIFY(!f.summary.hasUnseen());

        QSignalSpy panel(&f.summary, &MissedSummary::panelRequested);
        f.summary.handleResponse(MissedSummary::identifier, MissedSummary::openAction);
        f.summary.handleResponse(QStringLiteral("some entry"), MissedSummary::openAction); // not ours
        QCOMPARE(panel.size(), 1);
    }

    // Many missed entries: the first few are named, the rest counted.
    void longListsAreCut()
    {
        QList<Entry> entries;
        for (int i = 0; i < MissedSummary::namedAtMost + 3; ++i) {
            Entry e;
            e.title = QStringLiteral("E%1").arg(i);
            e.due = Instant(1000.0 + i);
            entries << e;
        }
        const QStringList lines = MissedSummary::summaryBody(entries, Instant(2000.0)).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), MissedSummary::namedAtMost + 1);
        QCOMPARE(lines.first(), QStringLiteral("E0 · 16m ago"));
        QCOMPARE(lines.last(), QStringLiteral("and 3 more"));
    }
};

QTEST_GUILESS_MAIN(TestMissedSummary)
#include "tst_missedsummary.moc"
