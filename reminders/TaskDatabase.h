#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// A list of the desktop's task database.
struct TaskList {
    QString identifier;
    QString title;
    bool writable = true;
};

// What the program reads back of a task.
struct Task {
    QString identifier;
    QString title;                // "" when the task has none
    std::optional<QDateTime> due; // absent when missing or unreadable
    bool completed = false;
};

// The desktop's shared task database, in which entries are mirrored as
// tasks. Everything is called and answered on the main thread; writes are
// synchronous. Lookups answer from what the database last announced.
class TaskDatabase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Called later with whether the lists can be read and written, and on
    // refusal the database's own explanation or "".
    using AccessReply = std::function<void(bool granted, const QString& error)>;
    // A created task's identifier, or the reason it could not be created.
    struct Created {
        QString identifier;
        QString error;
    };

    // Connects to the database and asks for access to its lists.
    virtual void requestAccess(AccessReply reply) = 0;
    // Connects (when not yet connected) without asking anything: mirroring
    // was switched on in an earlier run.
    virtual void follow() = 0;
    // The lists are open and what they hold is known.
    virtual bool hasFullAccess() const = 0;
    virtual QList<TaskList> lists() const = 0;
    // The list the desktop uses for new tasks, or "" when there is none.
    virtual QString defaultListIdentifier() const = 0;
    virtual std::optional<Task> task(const QString& identifier) const = 0;
    // The due time is written as a wall-clock time without a time zone, to
    // the second. The returned texts are "" on success.
    virtual Created create(const QString& list, const QString& title, const QDateTime& due) = 0;
    virtual QString update(const QString& identifier, const QString& title, const QDateTime& due) = 0;
    virtual QString remove(const QString& identifier) = 0;

Q_SIGNALS:
    // Tasks were added, changed or removed, by the program or by others, or
    // the lists became readable.
    void changed();
    // The database stopped answering; `error` is for the user. Said once
    // for each loss; it reconnects by itself when the service returns.
    void lost(const QString& error);
};
