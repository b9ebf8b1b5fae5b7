// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Task.h"

#include <QList>
#include <QtPlugin>
#include <functional>
#include <memory>

// The desktop's task service as the task module offers it. The program
// knows only this header: the module, and with it the task service's
// libraries, is loaded the first time mirroring needs it (TaskModule).
// Everything is called and answered on the main thread, and no reply comes
// within the call that asked.
class TaskService {
public:
    // How a write ended.
    struct Written {
        QString identifier;       // a created task's
        QString error;            // the service's words, "" when done
        bool unreachable = false; // the list or task it was for is not open
        bool done() const { return error.isEmpty() && !unreachable; }
    };
    using WriteReply = std::function<void(const Written&)>;
    // Whether the lists can be read and written; on refusal the service's
    // explanation, or "" when it is neither running nor startable.
    using AccessReply = std::function<void(bool granted, const QString& error)>;

    // What the service tells by itself.
    class Listener {
    public:
        // Tasks were added, changed or removed, or the lists became readable.
        virtual void tasksChanged() = 0;
        // A list was added, removed, enabled, disabled, renamed or became
        // writable or read-only in the desktop's tasks app, or the lists
        // became readable: `lists` tells what there is now.
        virtual void taskListsChanged() = 0;
        // The service stopped (`error` ""), or could not be opened (its
        // words). Said once; it is opened again once it is back.
        virtual void serviceLost(const QString& error) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~TaskService() = default;
    virtual void requestAccess(AccessReply reply) = 0;
    virtual void follow() = 0;
    virtual bool hasFullAccess() const = 0;
    virtual QList<TaskList> lists() const = 0;
    virtual QString defaultListIdentifier() const = 0;
    virtual std::optional<Task> task(const QString& identifier) const = 0;
    // The task is not found because its list is away (disabled, itself or
    // through its account, or not opened), not because it was deleted.
    virtual bool taskAway(const QString& identifier) const = 0;
    // Writes are queued and sent in batches; those the service did not take
    // (it stopped, or timed out) are sent again once it answers. A creation
    // returns the identifier the task gets; removing it before the reply
    // undoes the creation, whether or not the service took it.
    virtual QString create(const QString& list, const QString& title, const QDateTime& due, WriteReply reply) = 0;
    virtual void update(const QString& identifier, const QString& title, const QDateTime& due, WriteReply reply) = 0;
    virtual void remove(const QString& identifier, WriteReply reply) = 0;
};

// The task module's one entry point.
class TaskServiceFactory {
public:
    virtual ~TaskServiceFactory() = default;
    virtual std::unique_ptr<TaskService> create(TaskService::Listener& listener) = 0;
};

#define TaskServiceFactory_iid "org.tollvik.Reminder.TaskServiceFactory/3"
Q_DECLARE_INTERFACE(TaskServiceFactory, TaskServiceFactory_iid)
