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
#include "settings/Settings.h"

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

// Changes a task or a list as a person would in the task app; what it
// printed, or nothing when it failed.
std::optional<QByteArray> askApp(const QStringList& arguments)
{
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(TASK_APP)} + arguments);
    if (!app.waitForFinished(30000) || app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
        return std::nullopt;
    return app.readAllStandardOutput();
}

bool inApp(const QStringList& arguments)
{
    return askApp(arguments).has_value();
}

// The titles of the tasks the task app shows in a list, by UID.
QHash<QString, QString> tasksInList(const QString& list)
{
    QHash<QString, QString> titles;
    const QByteArray out = askApp({QStringLiteral("--list"), list, QStringLiteral("list")}).value_or(QByteArray());
    for (const QJsonValue& v : QJsonDocument::fromJson(out).array())
        titles.insert(v[QLatin1String("uid")].toString(), v[QLatin1String("summary")].toString());
    return titles;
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

    // Lists added, renamed, disabled, enabled and deleted in the task app
    // while mirroring runs: the lists follow at once and each change is
    // said. The entries mirrored into a disabled list are kept as they were,
    // neither read nor written, and follow it again once it is enabled; new
    // tasks go to the default list meanwhile. Those of a deleted list go
    // with its tasks, as when their tasks are deleted there.
    void taskListsAreFollowed()
    {
        QTRY_VERIFY_WITH_TIMEOUT(tasks->hasFullAccess(), followDeadline);
        QSignalSpy listChanges(tasks.get(), &TaskDatabase::listsChanged);
        auto listTitled = [this](const QString& title) -> std::optional<TaskList> {
            for (const TaskList& l : tasks->lists())
                if (l.title == title)
                    return l;
            return std::nullopt;
        };
        // Each change is said (the registry tells a rename a little after
        // the list's new name shows).
        auto said = [&listChanges] {
            const bool any = QTest::qWaitFor([&] { return !listChanges.isEmpty(); }, followDeadline);
            listChanges.clear();
            return any;
        };
        const QString errands =
            QString::fromUtf8(askApp({QStringLiteral("add-list"), QStringLiteral("Errands")}).value_or(QByteArray()))
                .trimmed();
        QVERIFY(!errands.isEmpty());
        // Offered once its view has said what it holds.
        QTRY_VERIFY_WITH_TIMEOUT(listTitled(QStringLiteral("Errands")) && tasks->hasFullAccess(), followDeadline);
        QCOMPARE(listTitled(QStringLiteral("Errands"))->identifier, errands);
        QVERIFY(listTitled(QStringLiteral("Errands"))->writable);
        QVERIFY2(said(), "the new list");

        settings->set(Keys::reminderList, errands);
        store->add(QStringLiteral("Errand"), std::nullopt, 4000);
        store->add(QStringLiteral("Parcel"), std::nullopt, 4050);
        QTRY_VERIFY_WITH_TIMEOUT(
            entry(QStringLiteral("Errand")).reminderID && entry(QStringLiteral("Parcel")).reminderID, followDeadline);
        const QString errand = *entry(QStringLiteral("Errand")).reminderID;
        const QString parcel = *entry(QStringLiteral("Parcel")).reminderID;
        QCOMPARE(QSet<QString>(tasksInList(errands).keyBegin(), tasksInList(errands).keyEnd()),
                 QSet<QString>({errand, parcel}));

        QVERIFY(inApp({QStringLiteral("rename-list"), errands, QStringLiteral("Chores")}));
        QTRY_VERIFY_WITH_TIMEOUT(listTitled(QStringLiteral("Chores")), followDeadline);
        QVERIFY2(said(), "the rename");

        // Disabled, as when its account is switched off for a while.
        store->setMessage(QString());
        const Entry errandBefore = entry(QStringLiteral("Errand"));
        const Entry parcelBefore = entry(QStringLiteral("Parcel"));
        QVERIFY(inApp({QStringLiteral("disable"), errands}));
        QTRY_VERIFY_WITH_TIMEOUT(!listTitled(QStringLiteral("Chores")), followDeadline);
        QVERIFY2(said(), "the disabled list");
        // The choice is kept; a new entry goes to the default list meanwhile
        // (its task is made after the store has read the lists again).
        QCOMPARE(settings->value(Keys::reminderList), errands);
        store->add(QStringLiteral("Meanwhile"), std::nullopt, 4100);
        QTRY_VERIFY_WITH_TIMEOUT(entry(QStringLiteral("Meanwhile")).reminderID, followDeadline);
        QVERIFY(tasksInApp().contains(*entry(QStringLiteral("Meanwhile")).reminderID));
        QCOMPARE(entry(QStringLiteral("Errand")), errandBefore);
        QCOMPARE(entry(QStringLiteral("Parcel")), parcelBefore);
        // Changed while away on both sides: in the list (as another device
        // of the account would) and here, where it waits for the list.
        QVERIFY(inApp({QStringLiteral("--list"), errands, QStringLiteral("rename"), errand,
                       QStringLiteral("Errand, changed there")}));
        store->rename(parcelBefore.id, QStringLiteral("Parcel, renamed here"));
        QCOMPARE(entry(QStringLiteral("Parcel, renamed here")).reminderID, parcel);
        QVERIFY2(store->message().isEmpty(), qPrintable(store->message()));

        QVERIFY(inApp({QStringLiteral("enable"), errands}));
        QTRY_VERIFY_WITH_TIMEOUT(listTitled(QStringLiteral("Chores")) && tasks->hasFullAccess(), followDeadline);
        QVERIFY2(said(), "the enabled list");
        QTRY_COMPARE_WITH_TIMEOUT(entry(QStringLiteral("Errand, changed there")).reminderID, errand, followDeadline);
        QTRY_COMPARE_WITH_TIMEOUT(tasksInList(errands).value(parcel), QStringLiteral("Parcel, renamed here"),
                                  followDeadline);
        // Written to its own task: none was made for it elsewhere.
        QCOMPARE(entry(QStringLiteral("Parcel, renamed here")).reminderID, parcel);
        QCOMPARE(tasksInList(errands).size(), 2);
        for (const QJsonObject& task : tasksInApp())
            QVERIFY(!task[QLatin1String("summary")].toString().startsWith(QLatin1String("Parcel")));
        QVERIFY2(store->message().isEmpty(), qPrintable(store->message()));

        // A creation asked for just before its list is disabled ends in a
        // task, there or in the default list, never in an error or a loss.
        store->add(QStringLiteral("Raced"), std::nullopt, 4200);
        QVERIFY(inApp({QStringLiteral("disable"), errands}));
        QTRY_VERIFY_WITH_TIMEOUT(!listTitled(QStringLiteral("Chores")), followDeadline);
        QTRY_VERIFY_WITH_TIMEOUT(entry(QStringLiteral("Raced")).reminderID, followDeadline);
        const QString raced = *entry(QStringLiteral("Raced")).reminderID;
        QVERIFY(tasksInApp().contains(raced) || tasksInList(errands).contains(raced));
        QVERIFY2(store->message().isEmpty(), qPrintable(store->message()));

        // Deleted while disabled: its tasks are gone, and their entries go.
        const qsizetype before = store->items().size();
        const qsizetype inErrands = tasksInApp().contains(raced) ? 2 : 3;
        QVERIFY(inApp({QStringLiteral("remove-list"), errands}));
        QTRY_COMPARE_WITH_TIMEOUT(store->items().size(), before - inErrands, followDeadline);
        QVERIFY(entry(QStringLiteral("Errand, changed there")).id.isNull());
        QVERIFY(entry(QStringLiteral("Parcel, renamed here")).id.isNull());
        QVERIFY(!entry(QStringLiteral("Meanwhile")).id.isNull());
        QVERIFY2(store->message().isEmpty(), qPrintable(store->message()));
        settings->set(Keys::reminderList, QString());
        QVERIFY(tasks->hasFullAccess());
    }

    // The program starts while a list is disabled, so it cannot know what
    // the list holds: an entry whose task is in no list it can open is
    // kept, while one whose task it has seen and that is deleted goes. Once
    // the list is enabled the entry follows its task, and goes with the
    // deleted list.
    void listDisabledAtStartKeepsItsEntries()
    {
        QTRY_VERIFY_WITH_TIMEOUT(tasks->hasFullAccess(), followDeadline);
        const QString holiday =
            QString::fromUtf8(askApp({QStringLiteral("add-list"), QStringLiteral("Holiday")}).value_or(QByteArray()))
                .trimmed();
        QVERIFY(!holiday.isEmpty());
        auto listed = [this, &holiday] {
            const QList<TaskList> lists = tasks->lists();
            return std::any_of(lists.begin(), lists.end(), [&](const TaskList& l) { return l.identifier == holiday; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed() && tasks->hasFullAccess(), followDeadline);
        settings->set(Keys::reminderList, holiday);
        store->add(QStringLiteral("Trip"), std::nullopt, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(entry(QStringLiteral("Trip")).reminderID, followDeadline);
        settings->set(Keys::reminderList, QString());
        store->add(QStringLiteral("Souvenir"), std::nullopt, 5100);
        QTRY_VERIFY_WITH_TIMEOUT(entry(QStringLiteral("Souvenir")).reminderID, followDeadline);
        const QString trip = *entry(QStringLiteral("Trip")).reminderID;
        const QString souvenir = *entry(QStringLiteral("Souvenir")).reminderID;
        QVERIFY(inApp({QStringLiteral("disable"), holiday}));
        QTRY_VERIFY_WITH_TIMEOUT(!listed(), followDeadline);

        // The program started again, with what it saved.
        QTemporaryDir dir;
        Settings saved(dir.path() + QStringLiteral("/settings.json"));
        saved.set(Keys::sync, true);
        saved.set(Keys::entries, settings->value(Keys::entries).value_or(QByteArray()));
        FakeNotificationCenter laterCenter;
        DesktopTaskDatabase laterTasks;
        Timers later(saved, clock);
        later.setNotificationCenter(&laterCenter);
        later.setTaskDatabase(&laterTasks);
        auto titled = [&later](const QString& title) {
            for (const Entry& e : later.items())
                if (e.title == title)
                    return e;
            return Entry();
        };
        QTRY_VERIFY_WITH_TIMEOUT(laterTasks.hasFullAccess(), followDeadline);
        // Deleted in the task app: seen, then gone; the one in the disabled
        // list stays.
        QVERIFY(inApp({QStringLiteral("delete"), souvenir}));
        QTRY_VERIFY_WITH_TIMEOUT(titled(QStringLiteral("Souvenir")).id.isNull(), followDeadline);
        QCOMPARE(titled(QStringLiteral("Trip")).reminderID, trip);
        QCOMPARE(later.items().size(), store->items().size());

        QVERIFY(inApp({QStringLiteral("--list"), holiday, QStringLiteral("rename"), trip,
                       QStringLiteral("Trip, changed there")}));
        QVERIFY(inApp({QStringLiteral("enable"), holiday}));
        QTRY_COMPARE_WITH_TIMEOUT(titled(QStringLiteral("Trip, changed there")).reminderID, trip, followDeadline);
        QVERIFY(inApp({QStringLiteral("remove-list"), holiday}));
        QTRY_VERIFY_WITH_TIMEOUT(titled(QStringLiteral("Trip, changed there")).id.isNull(), followDeadline);
        QTRY_VERIFY_WITH_TIMEOUT(entry(QStringLiteral("Trip, changed there")).id.isNull(), followDeadline);
        QVERIFY2(later.message().isEmpty(), qPrintable(later.message()));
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
