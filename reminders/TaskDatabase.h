// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Task.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// The desktop's shared task database, in which entries are mirrored as
// tasks. Everything is called and answered on the main thread. Lookups
// answer at once from what the database last announced; writes never wait
// for the database: they are answered later, through their reply, also
// when the service is slow or stopped, once it has done them.
class TaskDatabase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Called later with whether the lists can be read and written, and on
    // refusal the database's own explanation or "".
    using AccessReply = std::function<void(bool granted, const QString& error)>;
    // A created task's identifier, or the reason it could not be created
    // (`error` is "" on success).
    using CreateReply = std::function<void(const QString& identifier, const QString& error)>;
    // "" when the write was done, else why not.
    using WriteReply = std::function<void(const QString& error)>;

    // Connects to the database and asks for access to its lists.
    virtual void requestAccess(AccessReply reply) = 0;
    // Connects (when not yet connected) without asking anything: mirroring
    // was switched on in an earlier run.
    virtual void follow() = 0;
    // Why this desktop cannot mirror at all (no task service, or the
    // program's task module is missing), or "" when it can or that is not
    // known yet.
    virtual QString unavailableReason() const { return QString(); }
    // The lists are open and what they hold is known.
    virtual bool hasFullAccess() const = 0;
    virtual QList<TaskList> lists() const = 0;
    // The list the desktop uses for new tasks, or "" when there is none.
    virtual QString defaultListIdentifier() const = 0;
    // Includes what the program wrote and the service has not confirmed yet.
    virtual std::optional<Task> task(const QString& identifier) const = 0;
    // A task `task` does not find may only be away: its list is disabled in
    // the desktop's tasks app (itself or through its account) or could not
    // be opened, and may hold it. Such a task is neither read nor written
    // until its list is back; only a task that is not away counts as
    // deleted.
    virtual bool taskAway(const QString& identifier) const
    {
        Q_UNUSED(identifier);
        return false;
    }
    // The due time is written as a wall-clock time without a time zone, to
    // the second. Each reply comes later, never within the call. Writes the
    // service could not take (it stopped, or went away) are kept and sent
    // again when it answers; a reply may therefore come much later, or not
    // at all when the program ends first.
    // Returns the identifier the task will have, chosen before the service
    // is asked, or "" when none is known yet (the reply names it). A removal
    // of that identifier asked for before the reply is done after the
    // creation, whatever became of it: the task ends absent.
    virtual QString create(const QString& list, const QString& title, const QDateTime& due, CreateReply reply) = 0;
    // An update shows in `task` at once.
    virtual void update(const QString& identifier, const QString& title, const QDateTime& due, WriteReply reply) = 0;
    // A removed task is gone from `task` at once; one already gone counts as removed.
    virtual void remove(const QString& identifier, WriteReply reply) = 0;

Q_SIGNALS:
    // Tasks were added, changed or removed, by the program or by others, or
    // the lists became readable.
    void changed();
    // The lists were added, removed, enabled, disabled, renamed or changed
    // whether they can be written, or became readable.
    void listsChanged();
    // The database stopped answering; `error` is for the user. Said once
    // for each loss; it reconnects by itself when the service returns.
    void lost(const QString& error);
};
