// Mirroring against the real desktop task service (Evolution Data Server on
// a private session bus), with a second, independent client of it playing
// the task app (task-app.py).
#include "FakeNotificationCenter.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "platform/EdsTaskDatabase.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/Timers.h"

#include <QAbstractEventDispatcher>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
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
    std::unique_ptr<EdsTaskDatabase> tasks;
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
        QVERIFY(EdsTaskDatabase::installed());
        tasks = std::make_unique<EdsTaskDatabase>();
        store = std::make_unique<Timers>(*settings, clock);
        store->setNotificationCenter(&center);
        store->setTaskDatabase(tasks.get());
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
        QVERIFY(!tasksInApp().contains(*call.reminderID));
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
        QVERIFY(entry(service).reminderID);
        QCOMPARE(tasksInApp().value(*entry(service).reminderID)[QLatin1String("summary")].toString(), service);
    }

    void cleanupTestCase()
    {
        store.reset();
        tasks.reset();
    }
};

QTEST_GUILESS_MAIN(TestTaskDesktop)
#include "tst_taskdesktop.moc"
