// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Entry.h"
#include "reminders/NotificationCenter.h"
#include "reminders/TaskDatabase.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <optional>

class Clock;
class Settings;

// The single store of all entries. It owns the list, writes it to the
// settings after every change and announces every change of its three
// observable fields through signals; views decide how to show them.
class Timers : public QObject {
    Q_OBJECT
public:
    // Loads the saved entries. Schedules nothing and mirrors nothing.
    Timers(Settings& settings, const Clock& clock, QObject* parent = nullptr);

    const QList<Entry>& items() const { return m_items; }
    QString message() const { return m_message; }
    bool syncing() const { return m_syncing; }
    void setMessage(const QString& message);
    void setSyncing(bool syncing);

    // Creates, stores and returns a new entry. Without a deadline it is due
    // `duration` seconds from now. A time that is not finite is refused with
    // a message: nothing is added and the returned entry has a null id.
    Entry add(const QString& title, std::optional<Instant> due, double duration);
    void rename(const QUuid& id, const QString& title);
    void remove(const QSet<QUuid>& ids);
    // Marks every active entry whose deadline has come as completed.
    void completeExpired();
    // The earliest deadline among active entries.
    std::optional<Instant> nextDeadline() const;
    void save();

    // The centre that shows the entries' notifications. Without one (tests
    // of the list alone) nothing is scheduled.
    void setNotificationCenter(NotificationCenter* center);
    NotificationCenter* center() const { return m_center; }

    // Brings the pending notifications of the entry in line with its deadline.
    void scheduleNotifications(const Entry& entry);
    // Adds one request: the deadline notification, or with `advance` the one
    // five minutes before, shown `interval` seconds from now.
    void postRequest(const Entry& entry, const QString& identifier, bool advance, double interval);
    // Removes all pending advance notifications and schedules every active
    // entry due within the planning window again (the advance alert was
    // switched on or off).
    void rescheduleAll();
    // Plans the active entries due within the planning window at start-up
    // (clearing the legacy requests).
    void rescheduleAfterAuth();
    // Plans the entries the clock is coming near: called at every clock
    // tick, before the centre shows what is due. Only the entries due within
    // the next planningWindow seconds are planned in bulk, so thousands of
    // far ones cost nothing at start-up; one whose deadline passed while it
    // was still unplanned (the machine slept) is shown at once.
    void planAhead();
    // How far ahead the bulk planning reaches, and how near the clock may
    // come to its end before it reaches further: well beyond the advance
    // notification's five minutes and the one-second tick.
    static constexpr double planningWindow = 3600;
    static constexpr double planningMargin = 900;
    // Shows at once the deadline notification of every active entry whose
    // deadline passed while the program was not running. Called at start-up
    // before the first completeExpired.
    void notifyMissedDeadlines();
    // The desktop's task database the entries are mirrored into. Without
    // one (a desktop without it, tests of the list alone) nothing is mirrored.
    void setTaskDatabase(TaskDatabase* tasks);
    TaskDatabase* taskDatabase() const { return m_tasks; }
    // Switches mirroring off at once, or on once the database grants access;
    // switching on mirrors every active entry.
    void setSyncEnabled(bool on);
    // Creates or updates the entry's task when mirroring is on.
    void syncEntry(const QUuid& id);
    // Takes over what changed in the mirrored tasks: titles, deadlines,
    // completion, and deletion, which deletes the entry.
    void pullFromReminders();

    // Steering an entry while it runs. Each returns false, changing nothing,
    // when the entry is unknown or the change does not apply to it (see
    // TimerControl); otherwise it saves, plans the notifications anew and
    // updates the mirror.
    // A paused timer keeps its remaining time, shows no notification and
    // counts for no deadline until it is resumed.
    bool pause(const QUuid& id);
    bool resume(const QUuid& id);
    // More time for a running or paused entry.
    bool extend(const QUuid& id, double seconds);
    // Makes a dated entry come again, or (without a rule) not any more. An
    // expired entry set to come again runs towards its next occurrence.
    bool setRecurrence(const QUuid& id, const std::optional<Recurrence>& rule);
    // Skips the coming occurrence of a recurring entry: it runs towards the
    // one after. Deleting "this one" of a recurring entry does this.
    bool skipOccurrence(const QUuid& id);

    const Clock& clock() const { return m_clock; }
    Settings& settings() const { return m_settings; }
    // Where the unreadable saved entries were kept at start-up, or "".
    QString unreadableEntriesBackup() const { return m_backupPath; }
    // True while unreadable saved entries could not be kept aside: saves wait.
    bool unreadableEntriesUnkept() const { return m_unreadable.has_value(); }

Q_SIGNALS:
    void itemsChanged();
    void messageChanged();
    void syncingChanged();

private:
    void load();
    // Writes the unreadable saved entries to a file of their own; false when
    // that failed and they are still only in memory.
    bool keepUnreadableAside();
    qsizetype indexOf(const QUuid& id) const;
    // Puts a changed entry in its place: saves, plans and mirrors it.
    bool replace(const QUuid& id, const std::optional<Entry>& changed);
    void addRequest(const NotificationRequest& request);
    // Removes the pending notifications of every entry (the legacy ones, and
    // with `advance` the advance ones too), then schedules every entry that
    // is neither completed nor past and is due within the planning window.
    void replanActive(bool advance);
    // Answers the database's change signals; several that arrive together
    // get one pull.
    void tasksChanged();
    void answerTasksChanged();
    // Removes the pending notifications of the entries (with `delivered`, the
    // shown ones too).
    void removeNotifications(const QList<Entry>& entries, bool delivered);
    void removeMirrors(const QList<Entry>& entries);
    // `beingCreated`: its creation is under way, so it is removed even
    // though the database does not show it yet.
    void removeTask(const QString& task, bool beingCreated = false);
    // The database's answer to the creation of an entry's task.
    void taskCreated(const QUuid& id, const QString& task, const QString& error);
    // Plans the active entries due after `from` and at or before `until`.
    void planBetween(Instant from, Instant until);

    Settings& m_settings;
    const Clock& m_clock;
    QList<Entry> m_items;
    QString m_message;
    bool m_syncing = false;
    QString m_backupPath;
    std::optional<QByteArray> m_unreadable;
    QPointer<NotificationCenter> m_center;
    QPointer<TaskDatabase> m_tasks;
    bool m_pullQueued = false;
    // Entries changed while the database could not be reached; they are
    // written once it can be, before anything is read back.
    QSet<QUuid> m_unsynced;
    QSet<QString> m_unremoved; // tasks of entries deleted meanwhile
    // Entries whose task is being created: until the database answers, no
    // second task is asked for. What changed meanwhile is written after.
    struct Creation {
        QString task;            // the identifier the database chose, or ""
        bool writeAgain = false; // changed while the task was being made
        bool removeTask = false; // deleted meanwhile, with mirroring on
    };
    QHash<QUuid, Creation> m_creating;
    bool m_createdSaveQueued = false;
    // Every active entry due at or before this instant is planned; later ones
    // are planned as the clock comes near. Unset until the first bulk planning.
    std::optional<Instant> m_plannedUntil;
};
