// SPDX-License-Identifier: GPL-3.0-or-later
// The store's half of mirroring entries as tasks of the desktop's task
// database: writing titles and deadlines, reading back what others changed.
#include "l10n/L10n.h"
#include "reminders/Clock.h"
#include "reminders/TaskDatabase.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QMetaObject>
#include <cmath>

namespace {
// The deadline as the desktop shows it: a wall-clock time, to the second.
QDateTime wallClockTime(Instant due)
{
    return due.toDateTime().toLocalTime();
}
} // namespace

void Timers::setTaskDatabase(TaskDatabase* tasks)
{
    if (m_tasks)
        disconnect(m_tasks, nullptr, this, nullptr);
    m_tasks = tasks;
    if (!m_tasks)
        return;
    connect(m_tasks, &TaskDatabase::changed, this, &Timers::tasksChanged);
    connect(m_tasks, &TaskDatabase::lost, this, &Timers::setMessage);
    if (m_syncing)
        m_tasks->follow();
}

void Timers::setSyncEnabled(bool on)
{
    if (!on) {
        // The tasks stay, and so does every entry's link to its task:
        // switching on again updates the same tasks.
        setSyncing(false);
        m_settings.set(Keys::sync, false);
        return;
    }
    if (!m_tasks) {
        setMessage(L10n::text("The desktop's task service could not be reached."));
        return;
    }
    m_tasks->requestAccess([self = QPointer<Timers>(this)](bool granted, const QString& error) {
        if (!self)
            return;
        self->setSyncing(granted);
        self->m_settings.set(Keys::sync, granted);
        if (!granted) {
            self->setMessage(error.isEmpty() ? L10n::text("The desktop's task service could not be reached.") : error);
            return;
        }
        // Expired entries are not mirrored now; a copy, as syncing saves.
        const QList<Entry> entries = self->m_items;
        for (const Entry& e : entries)
            if (!e.completed)
                self->syncEntry(e.id);
    });
}

void Timers::syncEntry(const QUuid& id)
{
    if (!m_syncing || !m_tasks)
        return;
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    if (const auto creating = m_creating.find(id); creating != m_creating.end()) {
        // One task per entry: what changed meanwhile is written once the
        // task being created exists.
        creating->writeAgain = true;
        return;
    }
    if (!m_tasks->hasFullAccess()) {
        // Written once the database answers again.
        m_unsynced.insert(id);
        return;
    }
    const Entry entry = m_items[i];
    if (entry.reminderID && m_tasks->taskAway(*entry.reminderID)) {
        // Its list is disabled for now: written once it is back, to the
        // same task.
        m_unsynced.insert(id);
        return;
    }
    m_unsynced.remove(id);
    const QString title = displayTitle(entry);
    const QDateTime due = wallClockTime(entry.due);
    const QPointer<Timers> self(this);
    if (entry.reminderID && m_tasks->task(*entry.reminderID)) {
        m_tasks->update(*entry.reminderID, title, due, [self](const QString& error) {
            if (self && !error.isEmpty())
                self->setMessage(error);
        });
        return;
    }
    QString list = m_settings.value(Keys::reminderList);
    bool chosenWritable = false;
    if (!list.isEmpty())
        for (const TaskList& l : m_tasks->lists())
            if (l.identifier == list && l.writable)
                chosenWritable = true;
    if (!chosenWritable)
        list = m_tasks->defaultListIdentifier();
    if (list.isEmpty()) {
        setMessage(L10n::text("Choose a default task list in your desktop's tasks app."));
        return;
    }
    Creation& creation = m_creating[id];
    creation.task = m_tasks->create(list, title, due, [self, id](const QString& task, const QString& error) {
        if (self)
            self->taskCreated(id, task, error);
    });
}

void Timers::taskCreated(const QUuid& id, const QString& task, const QString& error)
{
    const Creation creation = m_creating.take(id);
    if (!error.isEmpty()) {
        setMessage(error);
        // Changed meanwhile: that change asks for its task once more.
        if (creation.writeAgain)
            syncEntry(id);
        return;
    }
    const qsizetype i = indexOf(id);
    if (i < 0) {
        // Deleted while its task was being made: the task goes too, as it
        // would have had it existed, unless mirroring was off by then. Its
        // removal was asked for already when the identifier was known.
        if (creation.removeTask && creation.task.isEmpty())
            removeTask(task);
        return;
    }
    m_items[i].reminderID = task;
    // Many tasks made at once (mirroring switched on, a burst of timers)
    // are recorded with one save.
    if (!m_createdSaveQueued) {
        m_createdSaveQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_createdSaveQueued = false;
                Q_EMIT itemsChanged();
                save();
            },
            Qt::QueuedConnection);
    }
    if (creation.writeAgain)
        syncEntry(id);
}

void Timers::tasksChanged()
{
    if (m_pullQueued)
        return;
    m_pullQueued = true;
    QMetaObject::invokeMethod(this, &Timers::answerTasksChanged, Qt::QueuedConnection);
}

void Timers::answerTasksChanged()
{
    m_pullQueued = false;
    if (m_syncing && m_tasks && m_tasks->hasFullAccess()) {
        for (const QString& task : std::exchange(m_unremoved, {}))
            removeTask(task);
        const QSet<QUuid> waiting = std::exchange(m_unsynced, {});
        for (const Entry& e : QList<Entry>(m_items))
            if (waiting.contains(e.id))
                syncEntry(e.id);
    }
    pullFromReminders();
}

void Timers::pullFromReminders()
{
    if (!m_syncing || !m_tasks || !m_tasks->hasFullAccess())
        return;
    const Instant now = m_clock.now();
    QList<Entry> missing;
    QList<Entry> rescheduled;
    QList<Entry> finished;
    bool changed = false;
    for (Entry& e : m_items) {
        // A task being made for the entry replaces the one it names.
        if (!e.reminderID || m_creating.contains(e.id))
            continue;
        const std::optional<Task> task = m_tasks->task(*e.reminderID);
        if (!task) {
            // A task whose list is only disabled is kept as it was.
            if (!m_tasks->taskAway(*e.reminderID))
                missing << e;
            continue;
        }
        Instant newDue = e.due;
        if (task->due && task->due->isValid())
            newDue = Instant::fromDateTime(*task->due);
        // A paused entry's deadline is on hold: only completing its task ends it.
        const bool done = task->completed || (newDue <= now && !e.paused());
        // The second's fraction the task does not keep is no change: the
        // program's own writes come back this way.
        if (std::abs(e.due - newDue) < 1.0 && task->title == displayTitle(e) && done == e.completed)
            continue;
        if (task->title != displayTitle(e))
            e.title = task->title;
        e.due = newDue;
        e.completed = done;
        (done ? finished : rescheduled) << e;
        changed = true;
    }
    if (changed)
        Q_EMIT itemsChanged();
    for (const Entry& e : std::as_const(rescheduled))
        scheduleNotifications(e);
    removeNotifications(finished, false);
    if (missing.isEmpty()) {
        if (changed)
            save();
        return;
    }
    removeNotifications(missing, true);
    QSet<QUuid> gone;
    for (const Entry& e : std::as_const(missing))
        gone.insert(e.id);
    m_items.removeIf([&](const Entry& e) { return gone.contains(e.id); });
    Q_EMIT itemsChanged();
    save();
}

void Timers::removeMirrors(const QList<Entry>& entries)
{
    for (const Entry& e : entries) {
        if (!m_syncing || !m_tasks)
            continue;
        if (const auto creating = m_creating.find(e.id); creating != m_creating.end()) {
            creating->removeTask = true;
            // Removed right away, after its creation: the task ends absent
            // whether the service made it, failed, or made it and did not
            // say so before it went away, and before what else changed.
            if (!creating->task.isEmpty())
                removeTask(creating->task, true);
            continue;
        }
        if (!e.reminderID)
            continue;
        if (!m_tasks->hasFullAccess()) {
            // Removed once the database answers again, so no task is left
            // behind without its entry.
            m_unremoved.insert(*e.reminderID);
            continue;
        }
        removeTask(*e.reminderID);
    }
}

void Timers::removeTask(const QString& task, bool beingCreated)
{
    if (!m_tasks)
        return;
    if (!beingCreated && m_tasks->taskAway(task)) {
        // Removed once its list is back.
        m_unremoved.insert(task);
        return;
    }
    if (!beingCreated && !m_tasks->task(task))
        return;
    m_tasks->remove(task, [self = QPointer<Timers>(this)](const QString& error) {
        if (self && !error.isEmpty())
            self->setMessage(error);
    });
}
