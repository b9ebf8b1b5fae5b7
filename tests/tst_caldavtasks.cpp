// SPDX-License-Identifier: GPL-3.0-or-later
// Entries that follow a person to a phone: the desktop's task service
// (Evolution Data Server on a private session bus) holds a task list of a
// CalDAV account (a private Radicale server), and a second, independent
// CalDAV client (caldav-client.py, which talks to the server alone) plays
// the phone. It sees each entry with its due time, its rule and its alarm,
// and what it changes comes back.
#include "ManualClock.h"
#include "TestSettings.h"
#include "platform/tasks/DesktopTaskDatabase.h"
#include "reminders/EntryCodec.h"
#include "reminders/Timers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {
// How long a change may take from one side to the other.
constexpr int followDeadline = 10000;

bool run(const char* script, const QStringList& arguments, QByteArray* out = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QLatin1String(script)} + arguments);
    const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = p.readAllStandardOutput();
    return ok;
}

// The phone: the server's tasks, by summary.
QHash<QString, QJsonObject> onThePhone()
{
    QByteArray out;
    run(CALDAV_CLIENT, {QStringLiteral("list")}, &out);
    QHash<QString, QJsonObject> tasks;
    for (const QJsonValue& v : QJsonDocument::fromJson(out).array())
        tasks.insert(v[QLatin1String("summary")].toString(), v.toObject());
    return tasks;
}

bool onPhone(const QStringList& arguments)
{
    return run(CALDAV_CLIENT, arguments);
}

// What the desktop's task service does now and then for a list of an
// online account (and a person with the refresh button): fetch what
// changed on the server.
bool refreshDesktop()
{
    return run(TASK_APP, {QStringLiteral("refresh")});
}

QString wallClock(Instant t)
{
    return t.toDateTime().toLocalTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

Entry made(const QString& title, Instant due)
{
    Entry e;
    e.id = QUuid::createUuid();
    e.title = title;
    e.due = due;
    e.duration = 600;
    return e;
}
} // namespace

class TestCalDavTasks : public QObject {
    Q_OBJECT
private:
    TestSettings settings;
    ManualClock clock{Instant::fromDateTime(QDateTime::currentDateTime())};
    std::unique_ptr<DesktopTaskDatabase> tasks;
    std::unique_ptr<Timers> store;
    Entry stretch;
    Entry tea;
    Entry pasta;

    Entry entry(const QUuid& id) const
    {
        for (const Entry& e : store->items())
            if (e.id == id)
                return e;
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (TaskModule::find().isEmpty())
            QSKIP("built without the task module");
        qputenv("TASK_APP_LIST", qgetenv("TOLLVIK_CALDAV_LIST"));
        stretch = made(QStringLiteral("Stretch"), {});
        stretch.recurrence = Recurrence::weekdays(7 * 60 + 45);
        stretch.due = *stretch.recurrence->nextOccurrence(clock.now(), clock.now());
        tea = made(QStringLiteral("Tea"), clock.now() + 1800);
        pasta = made(QStringLiteral("Pasta"), clock.now() + 300);
        pasta.pausedRemaining = 750;
        settings->set(Keys::entries, *EntryCodec::encode({stretch, tea, pasta}));
        // New tasks go to the account's list.
        settings->set(Keys::reminderList, QString::fromUtf8(qgetenv("TOLLVIK_CALDAV_LIST")));
        tasks = std::make_unique<DesktopTaskDatabase>();
        store = std::make_unique<Timers>(*settings, clock);
        store->setTaskDatabase(tasks.get());
    }

    void phoneSeesTheEntries()
    {
        store->setSyncEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(store->syncing(), followDeadline);
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(store->items().begin(), store->items().end(),
                                             [](const Entry& e) { return bool(e.reminderID); }),
                                 followDeadline);
        QVERIFY2(store->message().isEmpty(), qPrintable(store->message()));
        const QHash<QString, QJsonObject> phone = onThePhone();
        QCOMPARE(phone.size(), 3);
        const QJsonObject ringsThen{{QStringLiteral("action"), QStringLiteral("DISPLAY")},
                                    {QStringLiteral("trigger"), QStringLiteral("TRIGGER;RELATED=END:PT0S")}};

        const QJsonObject s = phone.value(QStringLiteral("Stretch"));
        QCOMPARE(s[QLatin1String("uid")].toString(), *entry(stretch.id).reminderID);
        QCOMPARE(s[QLatin1String("due")].toString(), wallClock(stretch.due));
        QCOMPARE(s[QLatin1String("start")].toString(), wallClock(stretch.due));
        QCOMPARE(s[QLatin1String("rule")].toString(), QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"));
        QCOMPARE(s[QLatin1String("alarms")].toArray(), QJsonArray{ringsThen});

        const QJsonObject t = phone.value(QStringLiteral("Tea"));
        QCOMPARE(t[QLatin1String("due")].toString(), wallClock(tea.due));
        QVERIFY(t[QLatin1String("rule")].isNull());
        QVERIFY(t[QLatin1String("start")].isNull());
        QCOMPARE(t[QLatin1String("alarms")].toArray(), QJsonArray{ringsThen});

        // Paused: nothing to ring at or to show overdue on the phone.
        const QJsonObject p = phone.value(QStringLiteral("Pasta"));
        QVERIFY(p[QLatin1String("due")].isNull());
        QCOMPARE(p[QLatin1String("alarms")].toArray(), QJsonArray());
        QCOMPARE(p[QLatin1String("paused")].toString().toDouble(), 750.0);
    }

    // Paused, resumed and given more time here: the phone sees each.
    void programsChangesReachThePhone()
    {
        const auto teaOnPhone = [] { return onThePhone().value(QStringLiteral("Tea")); };
        clock.advance(60);
        QVERIFY(store->pause(tea.id));
        QTRY_VERIFY_WITH_TIMEOUT(teaOnPhone()[QLatin1String("due")].isNull(), followDeadline);
        QCOMPARE(teaOnPhone()[QLatin1String("paused")].toString().toDouble(), 1740.0);
        QCOMPARE(teaOnPhone()[QLatin1String("alarms")].toArray().size(), 0);
        clock.advance(600);
        QVERIFY(store->resume(tea.id));
        QCOMPARE(entry(tea.id).due, clock.now() + 1740);
        QVERIFY(store->extend(tea.id, 300));
        QTRY_COMPARE_WITH_TIMEOUT(teaOnPhone()[QLatin1String("due")].toString(), wallClock(clock.now() + 2040),
                                  followDeadline);
        QVERIFY(teaOnPhone()[QLatin1String("paused")].isNull());
        QCOMPARE(teaOnPhone()[QLatin1String("alarms")].toArray().size(), 1);
        tea = entry(tea.id);
    }

    void phonesChangesComeBack()
    {
        const QString stretchTask = *entry(stretch.id).reminderID;
        const QString teaTask = *entry(tea.id).reminderID;
        const QString pastaTask = *entry(pasta.id).reminderID;
        // At weekends instead, an hour later.
        const Instant weekend = *Recurrence::weekly(6, 8 * 60 + 45).nextOccurrence(clock.now(), clock.now());
        QVERIFY(onPhone({QStringLiteral("rule"), stretchTask, QStringLiteral("FREQ=WEEKLY;BYDAY=SA,SU")}));
        QVERIFY(onPhone({QStringLiteral("redate"), stretchTask, wallClock(weekend)}));
        QVERIFY(onPhone({QStringLiteral("rename"), teaTask, QStringLiteral("Green tea")}));
        QVERIFY(onPhone({QStringLiteral("redate"), teaTask, wallClock(tea.due + 1800)}));
        // A due time set on the phone resumes the paused timer.
        QVERIFY(onPhone({QStringLiteral("redate"), pastaTask, wallClock(clock.now() + 3600)}));
        // As when the panel opens.
        store->fetchRemoteChanges();

        Recurrence weekends = Recurrence::weekly(6, 8 * 60 + 45);
        weekends.days |= Recurrence::dayBit(7);
        QTRY_COMPARE_WITH_TIMEOUT(entry(stretch.id).recurrence, std::optional(weekends), followDeadline);
        QCOMPARE(wallClock(entry(stretch.id).due), wallClock(weekend));
        QTRY_COMPARE_WITH_TIMEOUT(entry(tea.id).title, QStringLiteral("Green tea"), followDeadline);
        QCOMPARE(wallClock(entry(tea.id).due), wallClock(tea.due + 1800));
        QTRY_VERIFY_WITH_TIMEOUT(!entry(pasta.id).paused(), followDeadline);
        QCOMPARE(wallClock(entry(pasta.id).due), wallClock(clock.now() + 3600));
        QVERIFY(!entry(pasta.id).completed);

        // And the program's next write keeps what the phone set.
        store->rename(stretch.id, QStringLiteral("Stretch at weekends"));
        QTRY_VERIFY_WITH_TIMEOUT(onThePhone().contains(QStringLiteral("Stretch at weekends")), followDeadline);
        const QJsonObject s = onThePhone().value(QStringLiteral("Stretch at weekends"));
        QCOMPARE(s[QLatin1String("rule")].toString(), QStringLiteral("FREQ=WEEKLY;BYDAY=SA,SU"));
        QCOMPARE(s[QLatin1String("due")].toString(), wallClock(weekend));
        QCOMPARE(s[QLatin1String("alarms")].toArray().size(), 1);
    }

    void deletedOnThePhone()
    {
        QVERIFY(onPhone({QStringLiteral("delete"), *entry(tea.id).reminderID}));
        QVERIFY(refreshDesktop());
        QTRY_VERIFY_WITH_TIMEOUT(entry(tea.id).id.isNull(), followDeadline);
        QCOMPARE(store->items().size(), 2);
    }

    // A repeating entry whose time has come moves on to its next occurrence,
    // and so does its task on the phone, with the same rule.
    void nextOccurrenceReachesThePhone()
    {
        const Entry before = entry(stretch.id);
        clock.set(before.due + 1);
        store->completeExpired();
        const Instant next = entry(stretch.id).due;
        QVERIFY(next > before.due);
        QTRY_COMPARE_WITH_TIMEOUT(
            onThePhone().value(QStringLiteral("Stretch at weekends"))[QLatin1String("due")].toString(), wallClock(next),
            followDeadline);
        const QJsonObject s = onThePhone().value(QStringLiteral("Stretch at weekends"));
        QCOMPARE(s[QLatin1String("start")].toString(), wallClock(next));
        QCOMPARE(s[QLatin1String("rule")].toString(), QStringLiteral("FREQ=WEEKLY;BYDAY=SA,SU"));
        QVERIFY(!entry(stretch.id).completed);
    }

    void cleanupTestCase()
    {
        store.reset();
        tasks.reset();
    }
};

QTEST_GUILESS_MAIN(TestCalDavTasks)
#include "tst_caldavtasks.moc"
