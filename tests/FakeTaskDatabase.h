// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/TaskDatabase.h"

#include <QMap>
#include <QMetaObject>
#include <QSet>
#include <QStringList>
#include <utility>

// A task database in memory. It keeps due times as the real one does, as a
// wall-clock time to the second, and announces every change, the program's
// own writes included. Like the real one, it answers writes later, never
// within the call: an update or a removal shows at once, a created task once
// the database answers. While `stuck` (a service that stopped answering) it
// answers nothing until `resume`. Methods named after the task app change
// tasks as a person would there.
class FakeTaskDatabase : public TaskDatabase {
    Q_OBJECT
public:
    FakeTaskDatabase()
    {
        taskLists = {{QStringLiteral("personal"), QStringLiteral("Personal"), true},
                     {QStringLiteral("shared"), QStringLiteral("Shared"), false},
                     {QStringLiteral("work"), QStringLiteral("Work"), true}};
    }

    void requestAccess(AccessReply reply) override
    {
        ++accessRequests;
        reply(granted, refusal);
    }
    void follow() override { ++follows; }
    QString unavailableReason() const override { return unavailable; }
    bool hasFullAccess() const override { return granted && reachable; }
    QList<TaskList> lists() const override { return taskLists; }
    QString defaultListIdentifier() const override { return defaultList; }
    std::optional<Task> task(const QString& identifier) const override
    {
        if (!tasks.contains(identifier) || taskAway(identifier))
            return std::nullopt;
        return tasks.value(identifier);
    }
    bool taskAway(const QString& identifier) const override
    {
        return tasks.contains(identifier) && awayLists.contains(listOf.value(identifier));
    }
    QString create(const QString& list, const QString& title, const QDateTime& due, CreateReply reply) override
    {
        ++creates;
        const QString error = saveError;
        // Chosen here, as the real one does, so that it can be removed
        // before the answer.
        const QString identifier = QStringLiteral("task-%1").arg(creates);
        later([this, identifier, list, title, due, error, reply = std::move(reply)] {
            const QString failure = error.isEmpty() ? answerError : error;
            if (error.isEmpty() && (failure.isEmpty() || tookItAnyway)) {
                ++created;
                tasks.insert(identifier, Task{identifier, title, toSecond(due), false});
                listOf.insert(identifier, list);
                Q_EMIT changed();
            }
            reply(failure.isEmpty() ? identifier : QString(), failure);
        });
        return identifier;
    }
    void update(const QString& identifier, const QString& title, const QDateTime& due, WriteReply reply) override
    {
        const QString error = saveError;
        if (error.isEmpty()) {
            ++updates;
            asked << QStringLiteral("update ") + identifier;
            tasks[identifier].title = title;
            tasks[identifier].due = toSecond(due);
            Q_EMIT changed();
        }
        later([error, reply = std::move(reply)] { reply(error); });
    }
    void remove(const QString& identifier, WriteReply reply) override
    {
        const QString error = removeError;
        if (error.isEmpty()) {
            asked << QStringLiteral("remove ") + identifier;
            if (tasks.remove(identifier))
                Q_EMIT changed();
        }
        // Done in order: after a creation of the same task asked before.
        later([this, identifier, error, reply = std::move(reply)] {
            if (error.isEmpty() && tasks.remove(identifier))
                Q_EMIT changed();
            reply(error);
        });
    }

    // The service answers again: what it was asked meanwhile is done, in order.
    void resume()
    {
        stuck = false;
        for (const std::function<void()>& answer : std::exchange(held, {}))
            answer();
    }

    // The task app.
    void appRename(const QString& identifier, const QString& title)
    {
        tasks[identifier].title = title;
        Q_EMIT changed();
    }
    void appRedate(const QString& identifier, std::optional<QDateTime> due)
    {
        tasks[identifier].due = due;
        Q_EMIT changed();
    }
    void appComplete(const QString& identifier, bool completed)
    {
        tasks[identifier].completed = completed;
        Q_EMIT changed();
    }
    void appDelete(const QString& identifier)
    {
        tasks.remove(identifier);
        Q_EMIT changed();
    }
    // A list disabled (itself or through its account) or enabled again.
    void appSetListAway(const QString& list, bool away)
    {
        if (away)
            awayLists.insert(list);
        else
            awayLists.remove(list);
        Q_EMIT changed();
    }
    void appDeleteList(const QString& list)
    {
        awayLists.remove(list);
        tasks.removeIf([&](const auto& task) { return listOf.value(task.key()) == list; });
        Q_EMIT changed();
    }

    static QDateTime toSecond(const QDateTime& t)
    {
        const QDateTime local = t.toLocalTime();
        return QDateTime(local.date(), QTime(local.time().hour(), local.time().minute(), local.time().second()));
    }

    QList<TaskList> taskLists;
    QString defaultList = QStringLiteral("personal");
    QMap<QString, Task> tasks;
    QMap<QString, QString> listOf;
    QSet<QString> awayLists;
    bool granted = true;
    bool reachable = true;
    bool stuck = false;
    QString unavailable;
    QString refusal;
    QString saveError;
    QString removeError;
    // Creations answered with this error (the service went away before it
    // said it had done them), having been done with `tookItAnyway`.
    QString answerError;
    bool tookItAnyway = false;
    QStringList asked; // updates and removals, in the order asked for
    int accessRequests = 0;
    int follows = 0;
    int updates = 0;
    int creates = 0; // asked for
    int created = 0; // done

private:
    void later(std::function<void()> answer)
    {
        if (stuck)
            held.push_back(std::move(answer));
        else
            QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
    }
    QList<std::function<void()>> held;
};
