// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tasks/TaskService.h"

#include <QSet>
#include <QTimer>
#include <deque>
#include <memory>
#include <vector>

#include <libecal/libecal.h>

class EdsTaskList;

// The program's writes to the task lists, in the order they were asked for.
// Nothing waits for the service: a write is queued and answered once the
// service has done it. Runs of creations (or updates, or removals) in one
// list go in one call, so a thousand new tasks cost a few round trips.
// Writes the service did not take (it stopped, or did not answer in time)
// are sent again once it answers; a task's UID is chosen here, so a creation
// sent twice still makes one task.
class EdsWriteQueue {
public:
    // What the queue needs of the service.
    class Host {
    public:
        // Connected, and every list's content known.
        virtual bool ready() const = 0;
        virtual EdsTaskList* listNamed(const QString& identifier) const = 0;
        // The list the desktop uses for new tasks, or "".
        virtual QString defaultListIdentifier() const = 0;
        virtual EdsTaskList* holding(const QString& uid) const = 0;
        virtual GCancellable* cancellable() const = 0;
        // Runs `answer` on the main thread after the current call.
        virtual void later(std::function<void()> answer) = 0;

    protected:
        ~Host() = default;
    };

    explicit EdsWriteQueue(Host& host);
    ~EdsWriteQueue();

    // Returns the UID the task gets.
    QString create(const QString& list, const QString& title, const QDateTime& due, TaskService::WriteReply reply);
    // Shows in the list's copy of the task at once.
    void update(const QString& uid, const QString& title, const QDateTime& due, TaskService::WriteReply reply);
    // Gone from the lookups at once. Done after the task's creation when
    // that is under way, or was sent and may have been done by a service
    // that went away; a creation not sent yet is withdrawn instead.
    void remove(const QString& uid, TaskService::WriteReply reply);
    // A removal of the task waits to be done.
    bool removing(const QString& uid) const { return m_removing.contains(uid); }

    // The lists' copies were replaced by what the service announced, which
    // may be older than the changes not yet done: these show again.
    void showPending();
    // The connection is gone: what was sent and not answered waits again.
    void suspend();
    // Connected again with every list's content known: what the service did
    // before it went away is answered, what is left shows in the lists'
    // copies again and is sent.
    void resume();
    // Sends the next batch when nothing else is under way.
    void flush();

    // At most this many writes go in one call.
    static constexpr std::size_t batchLimit = 250;

private:
    struct Write {
        enum class Kind { create, modify, remove } kind;
        QString list; // a creation's
        QString uid;
        QString title;
        QDateTime due;
        std::vector<TaskService::WriteReply> replies;
        bool alone = false; // sent in a call of its own after its batch failed
        // Sent at least once: the service may have done it even when its
        // answer was lost.
        bool sent = false;
    };
    struct Call;

    void flushSoon();
    void send(EdsTaskList* list);
    void answer(Write& write, const TaskService::Written& result);
    void showLocally(const Write& write);
    // Drops the queued creation of `uid`, and what follows it for the task,
    // when it was never sent; whether it did.
    bool withdraw(const QString& uid);
    static void created(GObject* client, GAsyncResult* result, gpointer data);
    static void modified(GObject* client, GAsyncResult* result, gpointer data);
    static void removed(GObject* client, GAsyncResult* result, gpointer data);
    static void finish(gpointer data, GError* error);
    void finishBatch(GSList* sent, GError* error);

    Host& m_host;
    std::deque<Write> m_queue;
    std::vector<Write> m_sending; // the batch under way
    EdsTaskList* m_sendingTo = nullptr;
    quint64 m_batch = 0;
    QSet<QString> m_removing;
    bool m_flushQueued = false;
    QTimer m_retry;
    std::shared_ptr<EdsWriteQueue*> m_self;
};
