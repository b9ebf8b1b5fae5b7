// SPDX-License-Identifier: GPL-3.0-or-later
// Mirroring entries as tasks: the store's operations against a task
// database in memory and a clock moved by hand.
#include "FakeNotificationCenter.h"
#include "FakeTaskDatabase.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "reminders/EntryCodec.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/Timers.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Member order matters here: the store is built from the settings and the clock and is handed
// pointers to the center and the database, so it is declared last. That way it is constructed
// after them and destroyed before them.
struct Fixture {
    // Wires the store up with mirroring still off, so a test can add entries or change the fakes
    // before it calls switchOn().
    Fixture()
    {
        store.setNotificationCenter(&center);
        store.setTaskDatabase(&tasks);
    }
    // Mirroring switched on, with the database's answer taken.
    void switchOn()
    {
        store.setSyncEnabled(true);
        // A failing QVERIFY returns from this helper, not from the test that called it. The test
        // is marked as failed but runs on.
        QVERIFY(store.syncing());
    }
    // On, with Tea, Bread and Call mirrored.
    void mirrorThree()
    {
        // The order of the calls fixes the indices the tests use: 0 is Tea, 1 is Bread, 2 is Call.
        // The final settle() is what gives each entry its task identifier.
        switchOn();
        store.add(QStringLiteral("Tea"), std::nullopt, 3600);
        store.add(QStringLiteral("Bread"), std::nullopt, 600);
        store.add(QStringLiteral("Call"), std::nullopt, 900);
        settle();
    }
    Entry entry(qsizetype i) const { return store.items().at(i); }
    // Only for an entry that already has its identifier, so settle() must have run after the entry
    // was added. If the database no longer holds the task, this returns a default-constructed
    // Task.
    Task taskOf(qsizetype i) const { return tasks.tasks.value(*entry(i).reminderID); }
    // Lets the database's queued answers, and the store's answers to its
    // change signals, run.
    static void settle()
    {
        // One round may not be enough, since handling a queued answer can post further events.
        // processEvents() does not wait for new ones, so this costs no real time.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    TestSettings settings;
    // A fraction of a second, which a task's due time does not keep.
    ManualClock clock{Instant(800000000.25)};
    FakeNotificationCenter center;
    FakeTaskDatabase tasks;
    // Takes references to the two members above it and must stay below them.
    Timers store{*settings, clock};
};
} // namespace

// Each test builds its own settings, clock, database and store, so no test depends on what another
// left behind. The slots ending in _data supply the rows for the test of the same name.
class TestTaskMirror : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The entries exist before mirroring is switched on, so this covers the store catching up with
    // what it already holds, not the mirroring of newly added entries.
    void switchingOnMirrorsActiveEntries()
    {
        Fixture f;
        // The clock starts at 800000000.25, so Tea falls due at 800000300.25. Counted in seconds
        // from the start of 2001 in UTC, that is 06:18:20 on 9 May 2026 with the fraction dropped,
        // which the task's due time is compared with below. The comparison uses local time, so it
        // relies on a zone equal to UTC on that day.
        f.store.add(QStringLiteral("Tea"), std::nullopt, 300);
        f.store.add(QString(), std::nullopt, 600);
        f.store.add(QStringLiteral("Old"), f.clock.now() - 60, 60);
        f.store.add(QStringLiteral("Call"), f.clock.now() + 7200, 7200);
        // Ends Old before mirroring starts. Entry 2 must then have no identifier, while entries 0,
        // 1 and 3 get a task each.
        f.store.completeExpired();
        QVERIFY(f.tasks.tasks.isEmpty()); // off: nothing is written
        // Counts from just before the switch: one save for the setting and one for the entries.
        // Saving after each of the three identifiers would give four.
        QSignalSpy saves(f.settings.settings.get(), &Settings::changed);
        f.switchOn();
        QCOMPARE(f.settings->value(Keys::sync), true);
        Fixture::settle();
        // The three tasks' identifiers are recorded with one save.
        QCOMPARE(saves.size(), 2);
        QCOMPARE(f.tasks.tasks.size(), 3);
        QVERIFY(!f.entry(2).reminderID);
        QCOMPARE(f.taskOf(0).title, QStringLiteral("Tea"));
        // The entry without a title still gets a task with something to show.
        QCOMPARE(f.taskOf(1).title, QStringLiteral("Timer"));
        QCOMPARE(f.taskOf(3).title, QStringLiteral("Call"));
        // The wall-clock time to the second, in the desktop's time zone.
        QCOMPARE(*f.taskOf(0).due, QDateTime(QDate(2026, 5, 9), QTime(6, 18, 20)));
        QCOMPARE(f.tasks.listOf.value(*f.entry(0).reminderID), QStringLiteral("personal"));
        // The identifiers are saved with the entries.
        const auto saved = EntryCodec::decode(f.settings->value(Keys::entries).value());
        QCOMPARE(saved->at(3).reminderID, f.entry(3).reminderID);

        // Renaming updates the same task; the entry's own saves come back
        // as changes that change nothing.
        Fixture::settle();
        const QList<Entry> before = f.store.items();
        f.store.rename(f.entry(0).id, QStringLiteral("Green tea"));
        // Checked before settle(): the update has to reach the database within rename() itself.
        // Three tasks, not four, shows that it went to the task already linked.
        QCOMPARE(f.tasks.tasks.size(), 3);
        QCOMPARE(f.taskOf(0).title, QStringLiteral("Green tea"));
        Fixture::settle();
        QCOMPARE(f.entry(0).title, QStringLiteral("Green tea"));
        // The task holds only the whole second 800000300. Reading it back must not cut the quarter
        // second off the entry's own deadline.
        QCOMPARE(f.entry(0).due, before.at(0).due);
    }

    void accessRefused_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("message");
        // With an empty reason the store falls back to its own message, while a reason from the
        // database is shown word for word.
        QTest::newRow("without a reason") << ""
                                          << "The desktop's task service could not be reached.";
        QTest::newRow("with the database's reason") << "Permission denied"
                                                    << "Permission denied";
    }
    // Nothing is settled before the checks, so the refusal has to take effect within
    // setSyncEnabled(). The setting must return to false as well, because a store that finds it
    // true at its next start follows the tasks again.
    void accessRefused()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, message);
        Fixture f;
        f.tasks.granted = false;
        f.tasks.refusal = refusal;
        f.store.add(QStringLiteral("Tea"), std::nullopt, 300);
        f.store.setSyncEnabled(true);
        QVERIFY(!f.store.syncing());
        QCOMPARE(f.settings->value(Keys::sync), false);
        QCOMPARE(f.store.message(), message);
        QVERIFY(f.tasks.tasks.isEmpty());
    }

    void noDatabaseAtAll()
    {
        Fixture f;
        // Replaces the fixture's database with none. Switching on then ends in the same message as
        // a refusal without a reason.
        f.store.setTaskDatabase(nullptr);
        f.store.setSyncEnabled(true);
        QVERIFY(!f.store.syncing());
        QCOMPARE(f.store.message(), QStringLiteral("The desktop's task service could not be reached."));
    }

    // The chosen list is used only if it exists and can be written to; otherwise the default list
    // takes the new task. Without either, no task is made.
    void listForNewTasks_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("defaultList");
        QTest::addColumn<QString>("used"); // "": nothing written
        QTest::newRow("default list") << ""
                                      << "personal"
                                      << "personal";
        QTest::newRow("writable list chosen") << "work"
                                              << "personal"
                                              << "work";
        QTest::newRow("read-only list chosen") << "shared"
                                               << "personal"
                                               << "personal";
        QTest::newRow("list gone") << "deleted"
                                   << "personal"
                                   << "personal";
        QTest::newRow("no default list") << ""
                                         << ""
                                         << "";
    }
    void listForNewTasks()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, defaultList);
        QFETCH(QString, used);
        Fixture f;
        f.settings->set(Keys::reminderList, chosen);
        f.tasks.defaultList = defaultList;
        f.switchOn();
        const Entry e = f.store.add(QStringLiteral("Tea"), std::nullopt, 300);
        Fixture::settle();
        // With no list to write to, the entry stays in the store without an identifier, and the
        // message tells the user what to set up.
        if (used.isEmpty()) {
            QVERIFY(f.tasks.tasks.isEmpty());
            QVERIFY(!f.entry(0).reminderID);
            QCOMPARE(f.store.message(), QStringLiteral("Choose a default task list in your desktop's tasks app."));
            return;
        }
        QCOMPARE(f.tasks.listOf.value(*f.entry(0).reminderID), used);
        // An update leaves the task in its list.
        f.settings->set(Keys::reminderList, QStringLiteral("work"));
        f.store.rename(e.id, QStringLiteral("Tea!"));
        // The choice is now "work", yet the rename must neither move the task nor make a second
        // one there. In the row that chose "work" from the start the list is the same either way,
        // so the other rows are the ones that prove it.
        QCOMPARE(f.tasks.listOf.size(), 1);
        QCOMPARE(f.tasks.listOf.value(*f.entry(0).reminderID), used);
    }

    void saveFailures()
    {
        Fixture f;
        f.switchOn();
        f.tasks.saveError = QStringLiteral("Cannot write the list");
        f.store.add(QStringLiteral("Tea"), std::nullopt, 300);
        Fixture::settle();
        QCOMPARE(f.store.message(), QStringLiteral("Cannot write the list"));
        // The entry is kept after the failed creation, only without a link to a task.
        QVERIFY(!f.entry(0).reminderID);
        f.tasks.saveError.clear();
        // The title is the same as before; the point is that rename() writes the entry again. As
        // it has no identifier yet, this write creates the missing task.
        f.store.rename(f.entry(0).id, QStringLiteral("Tea"));
        Fixture::settle();
        QVERIFY(f.entry(0).reminderID);
        // A failed removal still deletes the entry here.
        f.tasks.removeError = QStringLiteral("Cannot remove");
        f.store.remove({f.entry(0).id});
        // Checked before settle(): the entry goes at once and does not wait for the database,
        // whose error arrives only afterwards.
        QVERIFY(f.store.items().isEmpty());
        Fixture::settle();
        QCOMPARE(f.store.message(), QStringLiteral("Cannot remove"));
    }

    void emptyTitleIsWrittenAsTimer()
    {
        Fixture f;
        f.switchOn();
        const Entry e = f.store.add(QStringLiteral("Tea"), std::nullopt, 300);
        Fixture::settle();
        // A title of blanks alone counts as empty.
        f.store.rename(e.id, QStringLiteral("   "));
        QCOMPARE(f.taskOf(0).title, QStringLiteral("Timer"));
        Fixture::settle();
        // Reads the task titled "Timer" back on purpose. The store must recognise its own
        // substitute for an empty title and not take it over as the entry's title.
        f.store.pullFromReminders();
        QCOMPARE(f.entry(0).title, QString());
    }

    // What a change in the task app does to the entry.
    void pullTakesOverChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("title");
        // Seconds; a change that is taken over keeps the task's whole second.
        QTest::addColumn<double>("dueMoved");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("notifications"); // "planned", "removed", "untouched"
        // Tea is due at 800003600.25 and its task at 800003600. Taking over a change also takes
        // the task's due time, so even a rename moves the deadline by -0.25.
        QTest::newRow("renamed") << "rename"
                                 << "Green tea" << -0.25 << false << true << "planned";
        QTest::newRow("renamed to nothing") << "rename empty"
                                            << "" << -0.25 << false << true << "planned";
        // The task moves to 800005400, which is 1799.75 seconds after the entry's 800003600.25.
        QTest::newRow("re-dated by 30 minutes") << "+1800"
                                                << "Tea" << 1799.75 << false << true << "planned";
        // The task's 800003600.5 is only a quarter second from the entry's deadline. A difference
        // this small is not a change, so nothing is saved and no notification is touched.
        QTest::newRow("re-dated by half a second") << "+0.5"
                                                   << "Tea" << 0.0 << false << false << "untouched";
        // The new due time, 799996400, lies 3600.25 seconds before the clock, so the entry is
        // completed although nobody ticked off the task.
        QTest::newRow("re-dated into the past") << "-7200"
                                                << "Tea" << -7200.25 << true << true << "removed";
        // A task without a due time gives the entry nothing to follow, so the entry keeps its own
        // deadline.
        QTest::newRow("due removed") << "no due"
                                     << "Tea" << 0.0 << false << false << "untouched";
        QTest::newRow("completed") << "complete"
                                   << "Tea" << -0.25 << true << true << "removed";
    }
    void pullTakesOverChanges()
    {
        QFETCH(QString, change);
        QFETCH(QString, title);
        QFETCH(double, dueMoved);
        QFETCH(bool, completed);
        QFETCH(bool, saved);
        QFETCH(QString, notifications);
        Fixture f;
        f.switchOn();
        const Entry e = f.store.add(QStringLiteral("Tea"), std::nullopt, 3600);
        Fixture::settle();
        const QString task = *f.entry(0).reminderID;
        const QDateTime due = *f.tasks.tasks.value(task).due;
        // Drops the records made when Tea was added, so that an empty log further down means the
        // change itself touched no notification.
        f.center.clearRecords();
        QSignalSpy saves(f.settings.settings.get(), &Settings::changed);
        // Four of the changes are named; whatever else a row holds is read as a number of seconds
        // to add to the task's due time, so "+0.5" becomes 500 milliseconds.
        if (change == QLatin1String("rename"))
            f.tasks.appRename(task, QStringLiteral("Green tea"));
        else if (change == QLatin1String("rename empty"))
            f.tasks.appRename(task, QString());
        else if (change == QLatin1String("no due"))
            f.tasks.appRedate(task, std::nullopt);
        else if (change == QLatin1String("complete"))
            f.tasks.appComplete(task, true);
        else
            f.tasks.appRedate(task, due.addMSecs(qint64(change.toDouble() * 1000)));
        Fixture::settle();
        QCOMPARE(f.entry(0).title, title);
        // The expected moves are multiples of a quarter, which a double holds exactly. The rows
        // expecting 0.0 depend on that, as a tiny remainder would not compare equal to zero.
        QCOMPARE(f.entry(0).due - e.due, dueMoved);
        QCOMPARE(f.entry(0).completed, completed);
        QCOMPARE(saves.size(), saved ? 1 : 0);
        const NotificationIdentifiers n(f.entry(0));
        if (notifications == QLatin1String("planned")) {
            QVERIFY(f.center.pending.contains(n.deadline));
            // The notification has to follow the new deadline. In the row that adds 1800 seconds
            // this is 800005400 - 800000000.25, or 5399.75 seconds from now.
            QCOMPARE(f.center.pending.value(n.deadline).interval, f.entry(0).due - f.clock.now());
        } else if (notifications == QLatin1String("removed")) {
            QVERIFY(!f.center.pending.contains(n.deadline));
            QVERIFY(f.center.removedDelivered.isEmpty()); // shown ones stay
        } else {
            QVERIFY(f.center.log.isEmpty());
        }
    }

    // The clock stands still throughout, so the deadline is still an hour ahead when the task is
    // reopened. The entry must become active again and have its notification planned once more.
    void uncompletingRevivesAnEntryStillAhead()
    {
        Fixture f;
        f.switchOn();
        f.store.add(QStringLiteral("Tea"), std::nullopt, 3600);
        Fixture::settle();
        const QString task = *f.entry(0).reminderID;
        f.tasks.appComplete(task, true);
        Fixture::settle();
        QVERIFY(f.entry(0).completed);
        f.tasks.appComplete(task, false);
        Fixture::settle();
        QVERIFY(!f.entry(0).completed);
        QVERIFY(f.center.pending.contains(NotificationIdentifiers(f.entry(0)).deadline));
    }

    void deletedTaskDeletesTheEntry()
    {
        Fixture f;
        f.mirrorThree();
        // A copy, because the notification identifiers are derived from the entry and it will be
        // gone from the store when they are checked.
        const Entry gone = f.entry(1);
        f.tasks.appDelete(*gone.reminderID);
        Fixture::settle();
        QCOMPARE(f.store.items().size(), 2);
        QCOMPARE(f.entry(0).title, QStringLiteral("Tea"));
        QCOMPARE(f.entry(1).title, QStringLiteral("Call"));
        const NotificationIdentifiers n(gone);
        QVERIFY(!f.center.pending.contains(n.deadline));
        // A notification already shown is withdrawn too, unlike for a task that is merely
        // completed.
        QVERIFY(f.center.removedDelivered.last().contains(n.deadline));
        QCOMPARE(EntryCodec::decode(f.settings->value(Keys::entries).value())->size(), 2);
    }

    // A list disabled in the desktop's tasks app (or its account switched
    // off) is away, not deleted: its entries are kept, what changes on
    // either side meanwhile waits, and each is done once it is back. Only a
    // deleted list takes its entries along.
    void disabledListKeepsItsEntries()
    {
        Fixture f;
        f.mirrorThree();
        const QList<Entry> before = f.store.items();
        const QString tea = *before[0].reminderID;
        const QString bread = *before[1].reminderID;
        const QString call = *before[2].reminderID;
        // Forgets the requests that made the three tasks, so that the list shows only what is
        // asked while the task list is away.
        f.tasks.asked.clear();

        f.tasks.appSetListAway(QStringLiteral("personal"), true);
        Fixture::settle();
        QCOMPARE(f.store.items(), before);
        // One change of each kind while the list is away: Tea is renamed in the task app, Bread is
        // renamed here, and Call is deleted here.
        f.tasks.appRename(tea, QStringLiteral("Green tea"));
        f.store.rename(before[1].id, QStringLiteral("Rye bread"));
        f.store.remove({before[2].id});
        Fixture::settle();
        // The rename made in the app is not read yet, so Tea still equals its earlier copy in
        // every compared field.
        QCOMPARE(f.entry(0), before[0]);
        QCOMPARE(f.entry(1).reminderID, bread);
        // Nothing at all may be asked of the database for a list that is away, and the user is
        // shown no error for it either.
        QCOMPARE(f.tasks.asked, QStringList());
        QCOMPARE(f.tasks.creates, 3);
        QCOMPARE(f.store.message(), QString());

        f.tasks.appSetListAway(QStringLiteral("personal"), false);
        Fixture::settle();
        // Tea takes the title from the app, Bread's new title is written to its task, and Call's
        // task is removed late. The count of creations stays at 3, so Bread kept its own task and
        // did not get a copy in another list.
        QCOMPARE(f.entry(0).title, QStringLiteral("Green tea"));
        QCOMPARE(f.tasks.tasks.value(bread).title, QStringLiteral("Rye bread"));
        QCOMPARE(f.entry(1).title, QStringLiteral("Rye bread"));
        QVERIFY(!f.tasks.tasks.contains(call));
        QCOMPARE(f.tasks.creates, 3);

        f.tasks.appSetListAway(QStringLiteral("personal"), true);
        Fixture::settle();
        QCOMPARE(f.store.items().size(), 2);
        // Deleted while it is still away. This must be told apart from the disabling just before,
        // after which both entries were still there.
        f.tasks.appDeleteList(QStringLiteral("personal"));
        Fixture::settle();
        QVERIFY(f.store.items().isEmpty());
        QCOMPARE(EntryCodec::decode(f.settings->value(Keys::entries).value())->size(), 0);
    }

    void deletingHereDeletesTheTaskOnlyWhileOn()
    {
        Fixture f;
        f.switchOn();
        f.store.add(QStringLiteral("Tea"), std::nullopt, 3600);
        f.store.add(QStringLiteral("Bread"), std::nullopt, 600);
        Fixture::settle();
        const QString kept = *f.entry(1).reminderID;
        f.store.remove({f.entry(0).id});
        // Not settled first: the removal reaches the database within remove(). Only Bread's task
        // is left.
        QCOMPARE(f.tasks.tasks.keys(), QStringList{kept});
        // Off: the task stays, and the entry keeps its link.
        f.store.setSyncEnabled(false);
        QCOMPARE(f.settings->value(Keys::sync), false);
        // Keeping the link lets the entry find its task again when mirroring is switched back on.
        QCOMPARE(f.entry(0).reminderID, kept);
        f.store.remove({f.entry(0).id});
        QCOMPARE(f.tasks.tasks.keys(), QStringList{kept});
    }

    void offMeansNothingIsReadBack()
    {
        Fixture f;
        f.switchOn();
        f.store.add(QStringLiteral("Tea"), std::nullopt, 3600);
        Fixture::settle();
        f.store.setSyncEnabled(false);
        // The same deletion with mirroring on would take the entry along. Here it goes unnoticed,
        // and switching on later treats the missing task as one to make anew, not as a reason to
        // delete the entry.
        f.tasks.appDelete(*f.entry(0).reminderID);
        Fixture::settle();
        QCOMPARE(f.store.items().size(), 1);
        // On again, the entry gets a new task.
        f.switchOn();
        Fixture::settle();
        QCOMPARE(f.tasks.tasks.size(), 1);
        QCOMPARE(f.entry(0).reminderID, f.tasks.tasks.firstKey());
    }

    void changesArrivingTogetherGetOnePull()
    {
        Fixture f;
        f.switchOn();
        f.store.add(QStringLiteral("Tea"), std::nullopt, 3600);
        Fixture::settle();
        // The store's own signal serves as the count of pulls, since a pull that changes entries
        // announces them.
        QSignalSpy pulls(&f.store, &Timers::itemsChanged);
        const QString task = *f.entry(0).reminderID;
        f.tasks.appRename(task, QStringLiteral("A"));
        f.tasks.appRename(task, QStringLiteral("B"));
        f.tasks.appComplete(task, true);
        // The changes only schedule a pull. If each were read at once, there would be three
        // signals by now.
        QCOMPARE(pulls.size(), 0);
        Fixture::settle();
        QCOMPARE(pulls.size(), 1);
        QCOMPARE(f.entry(0).title, QStringLiteral("B"));
        QVERIFY(f.entry(0).completed);
    }

    // While the service is away nothing is read back (its lists look empty)
    // and what changed here is written once it answers again.
    void serviceAwayLosesNothing()
    {
        Fixture f;
        f.switchOn();
        f.store.add(QStringLiteral("Tea"), std::nullopt, 3600);
        f.store.add(QStringLiteral("Bread"), std::nullopt, 600);
        Fixture::settle();
        const QString bread = *f.entry(1).reminderID;
        f.tasks.reachable = false;
        Q_EMIT f.tasks.lost(QStringLiteral("The desktop's task service stopped."));
        QCOMPARE(f.store.message(), QStringLiteral("The desktop's task service stopped."));
        // Asked for outright, the pull still must not run. Taking the unreachable database's lists
        // at face value would delete both entries.
        f.store.pullFromReminders();
        QCOMPARE(f.store.items().size(), 2);
        f.store.rename(f.entry(0).id, QStringLiteral("Green tea"));
        f.store.add(QStringLiteral("Call"), std::nullopt, 900);
        f.store.remove({f.entry(1).id});
        // Still the tasks of Tea and Bread: the rename, the new entry and the removal are all held
        // back.
        QCOMPARE(f.tasks.tasks.size(), 2);

        // Set before the signal is sent, because the signal is what makes the store turn to the
        // database again and write what has waited.
        f.tasks.reachable = true;
        Q_EMIT f.tasks.changed();
        Fixture::settle();
        QCOMPARE(f.store.items().size(), 2);
        QCOMPARE(f.taskOf(0).title, QStringLiteral("Green tea"));
        // Bread is gone from the store, so Call has moved up to index 1.
        QCOMPARE(f.taskOf(1).title, QStringLiteral("Call"));
        QVERIFY(!f.tasks.tasks.contains(bread));
        QCOMPARE(f.tasks.tasks.size(), 2);
    }

    // A service that takes its time (stopped, busy) holds nothing up: the
    // entries are there at once, each gets one task once the service
    // answers, and what changed meanwhile follows.
    void slowServiceNeitherWaitsNorDuplicates()
    {
        Fixture f;
        f.switchOn();
        f.store.add(QStringLiteral("Old"), std::nullopt, 3600);
        Fixture::settle();
        const QString oldTask = *f.entry(0).reminderID;
        const int asked = f.tasks.creates;
        // Its task deleted while mirroring was off: on again, it gets a new one.
        f.store.setSyncEnabled(false);
        f.tasks.tasks.remove(oldTask);
        // From here on creations are counted but stay unanswered until resume().
        f.tasks.stuck = true;
        f.switchOn();
        const Entry tea = f.store.add(QStringLiteral("Tea"), std::nullopt, 300);
        const Entry bread = f.store.add(QStringLiteral("Bread"), std::nullopt, 600);
        QCOMPARE(f.store.items().size(), 3);
        // Old was created once before, so the count goes from 1 to 4: Old again, Tea and Bread.
        // None of the calls waited for an answer.
        QCOMPARE(f.tasks.creates, asked + 3);
        f.store.rename(tea.id, QStringLiteral("Green tea"));
        f.store.remove({bread.id});
        // Announcements from the task app meanwhile find the entry whose new
        // task is on its way, and delete nothing.
        Q_EMIT f.tasks.changed();
        Fixture::settle();
        QCOMPARE(f.store.items().size(), 2);
        // Old keeps its former identifier until the answer brings the new one. That identifier
        // names no existing task, yet the entry must not be taken for deleted.
        QCOMPARE(f.entry(0).reminderID, oldTask);
        QVERIFY(!f.entry(1).reminderID);
        // Renaming Tea while its creation is under way must not ask for a second task. The new
        // title follows as an update once the first is answered.
        QCOMPARE(f.tasks.creates, asked + 3);

        f.tasks.resume();
        Fixture::settle();
        QCOMPARE(f.tasks.creates, asked + 3);
        QCOMPARE(f.tasks.tasks.size(), 2); // Bread's task went with its entry
        QCOMPARE(f.taskOf(0).title, QStringLiteral("Old"));
        QVERIFY(*f.entry(0).reminderID != oldTask);
        QCOMPARE(f.taskOf(1).title, QStringLiteral("Green tea"));
        QCOMPARE(f.entry(1).title, QStringLiteral("Green tea"));
        const auto saved = EntryCodec::decode(f.settings->value(Keys::entries).value());
        QCOMPARE(saved->size(), 2);
        QCOMPARE(saved->at(0).reminderID, f.entry(0).reminderID);
        QCOMPARE(saved->at(1).reminderID, f.entry(1).reminderID);
    }

    // An entry deleted while its task is being made never keeps a task,
    // whatever the service makes of the creation: done, refused, or done by
    // a service that went away before it could say so. The removal is asked
    // for at once, after the creation, so it also comes before what changed
    // in the other entries meanwhile.
    void deletedWhileItsTaskIsMadeLeavesNoTask_data()
    {
        // The two columns are independent: the error is what the store is told, and the flag says
        // whether the task was made all the same. The last row has both, so the store hears of a
        // failure while the task exists.
        QTest::addColumn<QString>("answerError");
        QTest::addColumn<bool>("tookIt");
        QTest::newRow("made") << QString() << false;
        QTest::newRow("refused") << QStringLiteral("The service stopped.") << false;
        QTest::newRow("made, then the service died") << QStringLiteral("The service stopped.") << true;
    }
    void deletedWhileItsTaskIsMadeLeavesNoTask()
    {
        QFETCH(QString, answerError);
        QFETCH(bool, tookIt);
        Fixture f;
        f.switchOn();
        f.tasks.stuck = true;
        const Entry first = f.store.add(QStringLiteral("First"), std::nullopt, 900);
        f.store.add(QStringLiteral("Second"), std::nullopt, 1200);
        const Entry gone = f.store.add(QStringLiteral("Gone"), std::nullopt, 1500);
        Fixture::settle();
        // All three creations are under way before anything is renamed or removed, which is the
        // situation under test.
        QCOMPARE(f.tasks.creates, 3);
        f.store.rename(first.id, QStringLiteral("Renamed"));
        f.store.remove({gone.id});
        Fixture::settle();

        // Both settings shape the answers that resume() gives, so they have to be in place before
        // it is called.
        f.tasks.answerError = answerError;
        f.tasks.tookItAnyway = tookIt;
        f.tasks.resume();
        Fixture::settle();
        QStringList titles;
        for (const Task& t : std::as_const(f.tasks.tasks))
            titles << t.title;
        QVERIFY2(!titles.contains(QStringLiteral("Gone")), qPrintable(titles.join(u',')));
        QCOMPARE(f.store.items().size(), 2);
        // Gone was the third entry added, so its task is task-3. The removal is expected in every
        // row, even after a refusal, because an error does not prove that no task was made.
        const qsizetype removal = f.tasks.asked.indexOf(QStringLiteral("remove task-3"));
        QVERIFY2(removal >= 0, qPrintable(f.tasks.asked.join(u',')));
        // After an error the other two entries may still be without a task, so their titles and
        // the order of requests are checked only when the creations succeeded.
        if (answerError.isEmpty()) {
            QCOMPARE(titles.count(QStringLiteral("Renamed")), 1);
            QCOMPARE(titles.count(QStringLiteral("Second")), 1);
            QCOMPARE(f.tasks.tasks.size(), 2);
            // The update for the renamed first entry comes directly after the removal. A missing
            // update would give -1, which cannot match, as the removal's index is already known
            // not to be negative.
            QCOMPARE(f.tasks.asked.indexOf(QStringLiteral("update ") + *f.entry(0).reminderID), removal + 1);
        }
    }

    void followsAtStartWhenOnBefore()
    {
        TestSettings settings;
        // Stands for a setting saved by an earlier run, so it must be there before the store is
        // created.
        settings->set(Keys::sync, true);
        ManualClock clock;
        FakeTaskDatabase tasks;
        Timers store(*settings, clock);
        store.setTaskDatabase(&tasks);
        QCOMPARE(tasks.follows, 1);
        // At start the store follows the tasks without asking for access again; asking belongs to
        // switching mirroring on.
        QCOMPARE(tasks.accessRequests, 0);
        settings->set(Keys::sync, false);
        Timers off(*settings, clock);
        off.setTaskDatabase(&tasks);
        // Both stores share this database, so the count still being 1 means that the second store,
        // with mirroring off, did not follow.
        QCOMPARE(tasks.follows, 1);
    }

    // Files from before ids were unique can name one task twice: the first
    // entry keeps it.
    void repeatedTaskIsKeptByTheFirstEntry()
    {
        TestSettings settings;
        ManualClock clock;
        QList<Entry> saved(3);
        for (qsizetype i = 0; i < saved.size(); ++i) {
            // The entries' own identifiers are all different, so the repeated task is the only
            // thing the store has to sort out.
            saved[i].id = QUuid::createUuid();
            saved[i].due = clock.now() + 60;
        }
        saved[0].reminderID = QStringLiteral("a");
        saved[1].reminderID = QStringLiteral("b");
        saved[2].reminderID = QStringLiteral("a");
        settings->set(Keys::entries, EntryCodec::encode(saved).value());
        Timers store(*settings, clock);
        QCOMPARE(store.items().at(0).reminderID, QStringLiteral("a"));
        QCOMPARE(store.items().at(1).reminderID, QStringLiteral("b"));
        // The third entry loses only its link and stays in the store. With two entries sharing a
        // task, each would be changed by what is meant for the other.
        QVERIFY(!store.items().at(2).reminderID);
    }

    // A paused timer whose old deadline passes is not ended by reading its
    // task back; completing the task still ends it.
    void pausedEntryOutlivesItsTasksDeadline()
    {
        Fixture f;
        f.switchOn();
        const Entry e = f.store.add(QStringLiteral("Tea"), std::nullopt, 300);
        Fixture::settle();
        QVERIFY(f.store.pause(e.id));
        Fixture::settle();
        // Goes well past the 300 seconds Tea was set for, so the old deadline is 55 minutes gone
        // when the task is read.
        f.clock.advance(3600);
        f.store.pullFromReminders();
        QVERIFY(f.entry(0).paused() && !f.entry(0).completed);
        // Changes the database's copy directly, which sends no signal, so the pull is called by
        // hand.
        f.tasks.tasks[*f.entry(0).reminderID].completed = true;
        f.store.pullFromReminders();
        QVERIFY(f.entry(0).completed);
    }
};

// Runs the tests with a QCoreApplication, which gives settle() its event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestTaskMirror)
#include "tst_taskmirror.moc"
