// SPDX-License-Identifier: GPL-3.0-or-later
// Mirroring against the real desktop task service (Evolution Data Server on
// a private session bus), with a second, independent client of it playing
// the task app (task-app.py).
#include "FakeNotificationCenter.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "platform/tasks/DesktopTaskDatabase.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/Timers.h"

#include <QAbstractEventDispatcher>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {
// How long the store may take to follow a change made in the task app.
constexpr int followDeadline = 5000;

// The task app's view of the default list, by UID.
QHash<QString, QJsonObject> tasksInApp()
{
    QProcess app;
    app.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TASK_APP), QStringLiteral("list")});
    app.waitForFinished(30000);
    QHash<QString, QJsonObject> tasks;
    for (const QJsonValue& v : QJsonDocument::fromJson(app.readAllStandardOutput()).array())
        tasks.insert(v[QLatin1String("uid")].toString(), v.toObject());
    return tasks;
}

// Changes a task as a person would in the task app.
bool inApp(const QStringList& arguments)
{
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(TASK_APP)} + arguments);
    return app.waitForFinished(30000) && app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0;
}

// The wall-clock time as the task app writes and reads it.
QString wallClock(Instant t)
{
    return t.toDateTime().toLocalTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

// Whether a library whose file name starts with `name` is in this process.
bool mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains(QByteArray("/") + name))
            return true;
    return false;
}

qint64 serviceProcess(const char* name)
{
    return QDBusConnection::sessionBus()
        .interface()
        ->servicePid(QStringLiteral("org.gnome.evolution.dataserver.") + QLatin1String(name))
        .value();
}
} // namespace

class TestTaskDesktop : public QObject {
    Q_OBJECT
private:
    TestSettings settings;
    // Deadlines a second and a quarter into a second, which the task keeps
    // only to the second.
    ManualClock clock{Instant::fromDateTime(QDateTime::currentDateTime()) + 0.25};
    FakeNotificationCenter center;
    std::unique_ptr<DesktopTaskDatabase> tasks;
    std::unique_ptr<Timers> store;

    Entry entry(const QString& title) const
    {
        for (const Entry& e : store->items())
            if (e.title == title)
                return e;
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // GLib's main context, where the service answers, runs in Qt's loop,
        // which is GLib's own unless Qt is told not to use it.
        QCOMPARE(QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"),
                 !qEnvironmentVariableIsSet("QT_NO_GLIB"));
        tasks = std::make_unique<DesktopTaskDatabase>();
        store = std::make_unique<Timers>(*settings, clock);
        store->setNotificationCenter(&center);
        store->setTaskDatabase(tasks.get());
        if (TaskModule::find().isEmpty())
            return;
        QTRY_VERIFY(tasks->serviceKnown());
        QVERIFY2(tasks->unavailableReason().isEmpty(), qPrintable(tasks->unavailableReason()));
        // Known from the bus alone: the task service's libraries wait until
        // mirroring is switched on.
        QVERIFY(!tasks->loaded());
        for (const char* library : {"libecal", "libedataserver", "libcamel"})
            QVERIFY2(!mapped(library), library);
    }

    // A build without the task module tests only the program without it.
    void init()
    {
        if (TaskModule::find().isEmpty() && qstrcmp(QTest::currentTestFunction(), "withoutTheModule") != 0)
            QSKIP("built without the task module");
    }

    void switchingOnWritesEveryActiveEntry()
    {
        store->add(QStringLiteral("Tea"), std::nullopt, 3600);
        store->add(QString(), std::nullopt, 7200);
        store->add(QStringLiteral("Call"), std::nullopt, 10800);
        store->add(QStringLiteral("Bread"), std::nullopt, 900);
        store->add(QStringLiteral("Odd"), std::nullopt, 1800);
        store->setSyncEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(store->syncing(), followDeadline);
        QVERIFY(tasks->loaded());
        QVERIFY(mapped("libecal"));
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(store->items().begin(), store->items().end(),
                                             [](const Entry& e) { return bool(e.reminderID); }),
                                 followDeadline);
        QVERIFY2(store->message().isEmpty(), qPrintable(store->message()));
        const QHash<QString, QJsonObject> app = tasksInApp();
        QCOMPARE(app.size(), 5);
        for (const Entry& e : store->items()) {
            QVERIFY(e.reminderID);
            const QJsonObject task = app.value(*e.reminderID);
            QCOMPARE(task[QLatin1String("summary")].toString(), displayTitle(e));
            // A wall-clock time without a zone, to the second.
            QCOMPARE(task[QLatin1String("due")].toString(), wallClock(e.due));
            QCOMPARE(task[QLatin1String("completed")].toBool(), false);
        }
        // The program's own writes come back as changes that change nothing.
        const QList<Entry> before = store->items();
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(store->items(), before);
    }

    void storeFollowsTheTaskApp()
    {
        const Entry tea = entry(QStringLiteral("Tea"));
        QVERIFY(inApp({QStringLiteral("rename"), *tea.reminderID, QStringLiteral("Green tea")}));
        QTRY_COMPARE_WITH_TIMEOUT(store->items().at(0).title, QStringLiteral("Green tea"), followDeadline);

        const Entry call = entry(QStringLiteral("Call"));
        const Instant later = call.due + 1800;
        center.clearRecords();
        QVERIFY(inApp({QStringLiteral("redate"), *call.reminderID, wallClock(later)}));
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(entry(QStringLiteral("Call")).due - later) < 1, followDeadline);
        QVERIFY(center.pending.contains(NotificationIdentifiers(call).deadline));

        const Entry bread = entry(QStringLiteral("Bread"));
        QVERIFY(inApp({QStringLiteral("complete"), *bread.reminderID}));
        QTRY_VERIFY_WITH_TIMEOUT(entry(QStringLiteral("Bread")).completed, followDeadline);
        QVERIFY(!center.pending.contains(NotificationIdentifiers(bread).deadline));
        QVERIFY(inApp({QStringLiteral("uncomplete"), *bread.reminderID}));
        QTRY_VERIFY_WITH_TIMEOUT(!entry(QStringLiteral("Bread")).completed, followDeadline);

        const qsizetype count = store->items().size();
        QVERIFY(inApp({QStringLiteral("delete"), *bread.reminderID}));
        QTRY_COMPARE_WITH_TIMEOUT(store->items().size(), count - 1, followDeadline);
        QVERIFY(entry(QStringLiteral("Bread")).id.isNull());
    }

    // A rule set in the task app comes back, and the program writes it on
    // with a start at the due time and its alarm, which the task app sees;
    // a timer paused on another machine is paused here and written without
    // a due time or the program's alarm, and a due time resumes it.
    void recurrenceAndPauseTravelBothWays()
    {
        const Entry walk = store->add(QStringLiteral("Walk"), std::nullopt, 5400);
        const Entry pasta = store->add(QStringLiteral("Pasta"), std::nullopt, 600);
        QTRY_VERIFY_WITH_TIMEOUT(entry(QStringLiteral("Walk")).reminderID && entry(QStringLiteral("Pasta")).reminderID,
                                 followDeadline);
        const QString walkTask = *entry(QStringLiteral("Walk")).reminderID;
        const QString pastaTask = *entry(QStringLiteral("Pasta")).reminderID;
        QJsonObject task = tasksInApp().value(walkTask);
        const QJsonArray alarms = task[QLatin1String("alarms")].toArray();
        QCOMPARE(alarms.size(), 1);
        QCOMPARE(alarms.at(0)[QLatin1String("action")].toString(), QStringLiteral("DISPLAY"));
        QCOMPARE(alarms.at(0)[QLatin1String("trigger")].toString(), QStringLiteral("TRIGGER;RELATED=END:PT0S"));

        QVERIFY(inApp({QStringLiteral("rule"), walkTask, QStringLiteral("FREQ=WEEKLY;BYDAY=MO,WE,FR")}));
        const QTime at = walk.due.toDateTime().toLocalTime().time();
        Recurrence expected = Recurrence::daily(at.hour() * 60 + at.minute());
        expected.days = Recurrence::dayBit(1) | Recurrence::dayBit(3) | Recurrence::dayBit(5);
        QTRY_COMPARE_WITH_TIMEOUT(entry(QStringLiteral("Walk")).recurrence, std::optional(expected), followDeadline);
        store->rename(walk.id, QStringLiteral("Evening walk"));
        QTRY_COMPARE_WITH_TIMEOUT(tasksInApp().value(walkTask)[QLatin1String("summary")].toString(),
                                  QStringLiteral("Evening walk"), followDeadline);
        task = tasksInApp().value(walkTask);
        QCOMPARE(task[QLatin1String("rule")].toString(), QStringLiteral("FREQ=WEEKLY;BYDAY=MO,WE,FR"));
        QCOMPARE(task[QLatin1String("start")].toString(), wallClock(walk.due));
        QCOMPARE(task[QLatin1String("due")].toString(), wallClock(walk.due));
        QCOMPARE(task[QLatin1String("alarms")].toArray().size(), 1);
        // A client that drops the program's mark from the alarm: the
        // program's next write still leaves one alarm at the due time.
        QVERIFY(inApp({QStringLiteral("unmark"), walkTask, QStringLiteral("Walk, unmarked")}));
        QTRY_COMPARE_WITH_TIMEOUT(entry(QStringLiteral("Walk, unmarked")).id, walk.id, followDeadline);
        store->rename(walk.id, QStringLiteral("Long walk"));
        QTRY_COMPARE_WITH_TIMEOUT(tasksInApp().value(walkTask)[QLatin1String("summary")].toString(),
                                  QStringLiteral("Long walk"), followDeadline);
        QCOMPARE(tasksInApp().value(walkTask)[QLatin1String("alarms")].toArray().size(), 1);

        QVERIFY(inApp({QStringLiteral("pause"), pastaTask, QStringLiteral("450")}));
        QTRY_COMPARE_WITH_TIMEOUT(entry(QStringLiteral("Pasta")).pausedRemaining, std::optional(450.0), followDeadline);
        QVERIFY(!center.pending.contains(NotificationIdentifiers(pasta).deadline));
        store->rename(pasta.id, QStringLiteral("Pasta, paused"));
        QTRY_COMPARE_WITH_TIMEOUT(tasksInApp().value(pastaTask)[QLatin1String("summary")].toString(),
                                  QStringLiteral("Pasta, paused"), followDeadline);
        task = tasksInApp().value(pastaTask);
        QVERIFY(task[QLatin1String("due")].isNull());
        QCOMPARE(task[QLatin1String("paused")].toString().toDouble(), 450.0);
        QCOMPARE(task[QLatin1String("alarms")].toArray().size(), 0);
        const Instant resumeAt = clock.now() + 900;
        QVERIFY(inApp({QStringLiteral("redate"), pastaTask, wallClock(resumeAt)}));
        QTRY_VERIFY_WITH_TIMEOUT(!entry(QStringLiteral("Pasta, paused")).paused(), followDeadline);
        QVERIFY(std::abs(entry(QStringLiteral("Pasta, paused")).due - resumeAt) < 1);
        QVERIFY(center.pending.contains(NotificationIdentifiers(pasta).deadline));
        store->remove({walk.id, pasta.id});
    }

    void malformedTasksAreRead()
    {
        const Entry odd = entry(QStringLiteral("Odd"));
        // No SUMMARY and a DUE that is no time: the title empties, the deadline stays.
        QVERIFY(inApp({QStringLiteral("replace"), *odd.reminderID, QStringLiteral("DUE:20261399T996199")}));
        QTRY_VERIFY_WITH_TIMEOUT(entry(QStringLiteral("Odd")).id.isNull(), followDeadline);
        const auto it =
            std::find_if(store->items().begin(), store->items().end(), [&](const Entry& e) { return e.id == odd.id; });
        QVERIFY(it != store->items().end());
        QCOMPARE(it->title, QString());
        QCOMPARE(it->due, odd.due);
        // A date without a time is that day's midnight.
        QVERIFY(inApp({QStringLiteral("replace"), *odd.reminderID, QStringLiteral("DUE;VALUE=DATE:20300102")}));
        const Instant midnight = Instant::fromDateTime(QDateTime(QDate(2030, 1, 2), QTime(0, 0)));
        QTRY_COMPARE_WITH_TIMEOUT(store->items().at(it - store->items().begin()).due, midnight, followDeadline);
    }

    void deletingHereDeletesTheTask()
    {
        const Entry call = entry(QStringLiteral("Call"));
        store->remove({call.id});
        QTRY_VERIFY_WITH_TIMEOUT(!tasksInApp().contains(*call.reminderID), followDeadline);
    }

    // A service is killed: the loss is said once, nothing is lost, and the
    // store follows the task app again once the bus has started it anew.
    void serviceRestartLosesNothing_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("title");
        QTest::newRow("calendar factory") << "Calendar8"
                                          << "Tea again";
        QTest::newRow("source registry") << "Sources5"
                                         << "Tea once more";
    }
    void serviceRestartLosesNothing()
    {
        QFETCH(QString, service);
        QFETCH(QString, title);
        const QList<Entry> before = store->items();
        QSignalSpy losses(tasks.get(), &TaskDatabase::lost);
        store->setMessage(QString());
        const qint64 process = serviceProcess(qPrintable(service));
        QVERIFY(process > 0);
        QCOMPARE(::kill(pid_t(process), SIGKILL), 0);
        QTRY_COMPARE_WITH_TIMEOUT(losses.size(), 1, followDeadline);
        QCOMPARE(store->message(), losses.at(0).at(0).toString());
        QTRY_VERIFY_WITH_TIMEOUT(tasks->hasFullAccess(), 20000);
        QCOMPARE(losses.size(), 1);
        QCOMPARE(store->items(), before);

        const QString tea = store->items().at(0).reminderID.value_or(QString());
        QVERIFY(inApp({QStringLiteral("rename"), tea, title}));
        QTRY_COMPARE_WITH_TIMEOUT(store->items().at(0).title, title, followDeadline);
        QCOMPARE(store->items().size(), before.size());
        // And writes reach the restarted service.
        store->add(service, std::nullopt, 600);
        QTRY_VERIFY_WITH_TIMEOUT(entry(service).reminderID, followDeadline);
        QCOMPARE(tasksInApp().value(*entry(service).reminderID)[QLatin1String("summary")].toString(), service);
    }

    // A calendar factory that stops answering (stopped, or killed while
    // stopped) holds nothing up: the store answers at once, and once the
    // factory runs again (or the bus has started a new one) every entry has
    // exactly one task, with what changed meanwhile.
    void stoppedFactoryHoldsNothingUp_data()
    {
        QTest::addColumn<int>("then");
        QTest::newRow("resumed") << int(SIGCONT);
        QTest::newRow("killed and started again") << int(SIGKILL);
    }
    void stoppedFactoryHoldsNothingUp()
    {
        QFETCH(int, then);
        QTRY_VERIFY_WITH_TIMEOUT(tasks->hasFullAccess(), 20000);
        const qint64 factory = serviceProcess("Calendar8");
        QVERIFY(factory > 0);
        QCOMPARE(::kill(pid_t(factory), SIGSTOP), 0);
        const QString tag = QString::number(then);
        const qsizetype before = store->items().size();
        const Entry first = store->add(QStringLiteral("First ") + tag, std::nullopt, 900);
        store->add(QStringLiteral("Second ") + tag, std::nullopt, 1200);
        const Entry gone = store->add(QStringLiteral("Gone ") + tag, std::nullopt, 1500);
        // Sent to the stopped factory, then changed before it answered.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        store->rename(first.id, QStringLiteral("Renamed ") + tag);
        store->remove({gone.id});
        QCOMPARE(store->items().size(), before + 2);
        QCOMPARE(::kill(pid_t(factory), then), 0);
        if (then == SIGKILL)
            QTRY_VERIFY_WITH_TIMEOUT(serviceProcess("Calendar8") > 0 && serviceProcess("Calendar8") != factory, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(store->items().begin(), store->items().end(),
                                             [](const Entry& e) { return e.completed || bool(e.reminderID); }),
                                 30000);
        // The task app sees each entry's task once, and nothing of the one deleted.
        QHash<QString, QJsonObject> app;
        QTRY_VERIFY_WITH_TIMEOUT(
            (app = tasksInApp())
                    .value(*entry(QStringLiteral("Renamed ") + tag).reminderID)[QLatin1String("summary")]
                    .toString() == QStringLiteral("Renamed ") + tag,
            followDeadline);
        QStringList titles;
        for (const QJsonObject& task : std::as_const(app))
            titles << task[QLatin1String("summary")].toString();
        for (const QString& title : {QStringLiteral("Renamed "), QStringLiteral("Second ")})
            QCOMPARE(titles.count(title + tag), 1);
        QVERIFY(!titles.contains(QStringLiteral("First ") + tag));
        QVERIFY2(!titles.contains(QStringLiteral("Gone ") + tag), qPrintable(titles.join(u',')));
        QCOMPARE(store->items().size(), before + 2);
    }

    // A program without its task module, or with one that cannot be loaded
    // (its libraries missing): switching on says why, and nothing is mirrored.
    void withoutTheModule_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no module") << false << "Desktop tasks need this program's task module, which is not installed.";
        QTest::newRow("module that does not load") << true << "This program's task module could not be loaded: ";
    }
    void withoutTheModule()
    {
        QFETCH(bool, present);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString module;
        if (present) {
            module = dir.filePath(QStringLiteral("eds-tasks.so"));
            QFile broken(module);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not a library");
        }
        TestSettings otherSettings;
        DesktopTaskDatabase absent(module);
        Timers other(*otherSettings, clock);
        other.setTaskDatabase(&absent);
        other.add(QStringLiteral("Tea"), std::nullopt, 600);
        other.setSyncEnabled(true);
        QTRY_VERIFY(!other.message().isEmpty());
        QVERIFY2(other.message().startsWith(reason), qPrintable(other.message()));
        QVERIFY(!other.syncing());
        QVERIFY(other.message().startsWith(absent.unavailableReason()));
        QVERIFY(!other.items().at(0).reminderID);
    }

    void cleanupTestCase()
    {
        store.reset();
        tasks.reset();
    }
};

QTEST_GUILESS_MAIN(TestTaskDesktop)
#include "tst_taskdesktop.moc"
