#pragma once

#include "reminders/TaskDatabase.h"

#include <QMap>

// A task database in memory. It keeps due times as the real one does, as a
// wall-clock time to the second, and announces every change, the program's
// own writes included. Methods named after the task app change tasks as a
// person would there.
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
    bool hasFullAccess() const override { return granted && reachable; }
    QList<TaskList> lists() const override { return taskLists; }
    QString defaultListIdentifier() const override { return defaultList; }
    std::optional<Task> task(const QString& identifier) const override
    {
        if (!tasks.contains(identifier))
            return std::nullopt;
        return tasks.value(identifier);
    }
    Created create(const QString& list, const QString& title, const QDateTime& due) override
    {
        if (!saveError.isEmpty())
            return {QString(), saveError};
        const QString identifier = QStringLiteral("task-%1").arg(++created);
        tasks.insert(identifier, Task{identifier, title, toSecond(due), false});
        listOf.insert(identifier, list);
        Q_EMIT changed();
        return {identifier, QString()};
    }
    QString update(const QString& identifier, const QString& title, const QDateTime& due) override
    {
        if (!saveError.isEmpty())
            return saveError;
        ++updates;
        tasks[identifier].title = title;
        tasks[identifier].due = toSecond(due);
        Q_EMIT changed();
        return QString();
    }
    QString remove(const QString& identifier) override
    {
        if (!removeError.isEmpty())
            return removeError;
        tasks.remove(identifier);
        Q_EMIT changed();
        return QString();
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

    static QDateTime toSecond(const QDateTime& t)
    {
        const QDateTime local = t.toLocalTime();
        return QDateTime(local.date(), QTime(local.time().hour(), local.time().minute(), local.time().second()));
    }

    QList<TaskList> taskLists;
    QString defaultList = QStringLiteral("personal");
    QMap<QString, Task> tasks;
    QMap<QString, QString> listOf;
    bool granted = true;
    bool reachable = true;
    QString refusal;
    QString saveError;
    QString removeError;
    int accessRequests = 0;
    int follows = 0;
    int updates = 0;
    int created = 0;
};
