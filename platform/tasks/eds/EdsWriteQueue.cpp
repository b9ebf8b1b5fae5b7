// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tasks/eds/EdsWriteQueue.h"

#include "platform/tasks/eds/EdsTaskList.h"
#include "platform/tasks/eds/ICalTask.h"

#include <QUuid>
#include <algorithm>

namespace {

// The service stopped, timed out or was busy: the same write may well
// succeed later. Anything else is the service's answer to the write itself.
bool worthRetrying(const GError* error)
{
    if (error->domain == G_DBUS_ERROR)
        return true;
    if (error->domain == G_IO_ERROR)
        return error->code == G_IO_ERROR_TIMED_OUT || error->code == G_IO_ERROR_CLOSED ||
               error->code == G_IO_ERROR_BROKEN_PIPE || error->code == G_IO_ERROR_CONNECTION_CLOSED ||
               error->code == G_IO_ERROR_NOT_CONNECTED || error->code == G_IO_ERROR_DBUS_ERROR;
    if (error->domain == E_CLIENT_ERROR)
        return error->code == E_CLIENT_ERROR_BUSY || error->code == E_CLIENT_ERROR_REPOSITORY_OFFLINE ||
               error->code == E_CLIENT_ERROR_DBUS_ERROR || error->code == E_CLIENT_ERROR_NOT_OPENED ||
               error->code == E_CLIENT_ERROR_OUT_OF_SYNC || error->code == E_CLIENT_ERROR_SOURCE_NOT_LOADED;
    return false;
}

// How long a write the service did not take waits before it is sent again.
constexpr int retryInterval = 5000;

} // namespace

// What an asynchronous call needs when it returns: the answer may come after
// the queue is gone, or after the batch was given up (the service stopped).
struct EdsWriteQueue::Call {
    std::weak_ptr<EdsWriteQueue*> queue;
    quint64 batch;
    // What was sent, kept until the answer: components or component ids.
    GSList* sent;
    bool ids;

    ~Call()
    {
        if (ids)
            g_slist_free_full(sent, reinterpret_cast<GDestroyNotify>(e_cal_component_id_free));
        else
            g_slist_free_full(sent, g_object_unref);
    }
};

EdsWriteQueue::EdsWriteQueue(Host& host)
    : m_host(host)
    , m_self(std::make_shared<EdsWriteQueue*>(this))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryInterval);
    QObject::connect(&m_retry, &QTimer::timeout, [this] { flush(); });
}

EdsWriteQueue::~EdsWriteQueue() = default;

QString EdsWriteQueue::create(const QString& list, const QString& title, const QDateTime& due,
                              TaskService::WriteReply reply)
{
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Write write{Write::Kind::create, list, uid, title, due, {}};
    write.replies.push_back(std::move(reply));
    m_queue.push_back(std::move(write));
    flushSoon();
    return uid;
}

void EdsWriteQueue::update(const QString& uid, const QString& title, const QDateTime& due,
                           TaskService::WriteReply reply)
{
    // A change not sent yet takes this one along.
    for (auto it = m_queue.rbegin(); it != m_queue.rend(); ++it) {
        if (it->uid != uid)
            continue;
        if (it->kind == Write::Kind::modify) {
            it->title = title;
            it->due = due;
            it->replies.push_back(std::move(reply));
            showLocally(*it);
            return;
        }
        break;
    }
    Write write{Write::Kind::modify, QString(), uid, title, due, {}};
    write.replies.push_back(std::move(reply));
    showLocally(write);
    m_queue.push_back(std::move(write));
    flushSoon();
}

void EdsWriteQueue::remove(const QString& uid, TaskService::WriteReply reply)
{
    if (withdraw(uid)) {
        m_host.later([reply = std::move(reply)] { reply({}); });
        return;
    }
    // After its creation, when that is under way or may have been done by a
    // service that went away: whatever the service did, the task ends gone.
    Write write{Write::Kind::remove, QString(), uid, QString(), QDateTime(), {}};
    write.replies.push_back(std::move(reply));
    m_removing.insert(uid);
    m_queue.push_back(std::move(write));
    flushSoon();
}

bool EdsWriteQueue::withdraw(const QString& uid)
{
    const auto creation = std::find_if(m_queue.begin(), m_queue.end(),
                                       [&](const Write& w) { return w.kind == Write::Kind::create && w.uid == uid; });
    if (creation == m_queue.end() || creation->sent)
        return false;
    // Made and removed at once, as far as those who asked can tell.
    for (auto it = creation; it != m_queue.end();) {
        if (it->uid != uid) {
            ++it;
            continue;
        }
        if (it->kind == Write::Kind::remove)
            m_removing.remove(uid);
        answer(*it, {it->kind == Write::Kind::create ? uid : QString(), QString(), false});
        it = m_queue.erase(it);
    }
    return true;
}

void EdsWriteQueue::showLocally(const Write& write)
{
    if (write.kind != Write::Kind::modify)
        return;
    if (EdsTaskList* list = m_host.holding(write.uid))
        ICalTask::write(list->task(write.uid), write.title, write.due);
}

void EdsWriteQueue::showPending()
{
    for (const Write& write : m_sending)
        showLocally(write);
    for (const Write& write : m_queue)
        showLocally(write);
}

void EdsWriteQueue::suspend()
{
    ++m_batch;
    for (auto it = m_sending.rbegin(); it != m_sending.rend(); ++it)
        m_queue.push_front(std::move(*it));
    m_sending.clear();
    m_sendingTo = nullptr;
    m_retry.stop();
}

void EdsWriteQueue::resume()
{
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        // Made before the service went away, its answer lost on the way.
        if (it->kind == Write::Kind::create && m_host.holding(it->uid)) {
            Write write = std::move(*it);
            it = m_queue.erase(it);
            answer(write, {write.uid, QString(), false});
            continue;
        }
        showLocally(*it);
        ++it;
    }
    flush();
}

void EdsWriteQueue::flushSoon()
{
    // The writes asked for in the same turn of the event loop go together.
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    std::weak_ptr<EdsWriteQueue*> queue = m_self;
    m_host.later([queue] {
        if (const auto self = queue.lock()) {
            (*self)->m_flushQueued = false;
            (*self)->flush();
        }
    });
}

void EdsWriteQueue::flush()
{
    if (!m_sending.empty() || m_retry.isActive() || !m_host.ready())
        return;
    while (!m_queue.empty()) {
        const Write::Kind kind = m_queue.front().kind;
        const bool alone = m_queue.front().alone;
        auto target = [&](const Write& w) {
            if (w.kind != Write::Kind::create)
                return m_host.holding(w.uid);
            // Its list was removed or disabled since: the task goes where
            // new tasks go now.
            EdsTaskList* list = m_host.listNamed(w.list);
            return list ? list : m_host.listNamed(m_host.defaultListIdentifier());
        };
        EdsTaskList* list = target(m_queue.front());
        if (!list || !list->client()) {
            Write write = std::move(m_queue.front());
            m_queue.pop_front();
            if (kind == Write::Kind::remove) {
                // Someone else removed it first: it is gone either way.
                m_removing.remove(write.uid);
                answer(write, {});
            } else {
                answer(write, {QString(), QString(), true});
            }
            continue;
        }
        QSet<QString> uids;
        while (!m_queue.empty() && m_sending.size() < batchLimit) {
            const Write& next = m_queue.front();
            if (!m_sending.empty() &&
                (alone || next.alone || next.kind != kind || uids.contains(next.uid) || target(next) != list))
                break;
            uids.insert(next.uid);
            m_sending.push_back(std::move(m_queue.front()));
            m_queue.pop_front();
        }
        send(list);
        return;
    }
}

void EdsWriteQueue::send(EdsTaskList* list)
{
    m_sendingTo = list;
    auto* call = new Call{m_self, ++m_batch, nullptr, false};
    const Write::Kind kind = m_sending.front().kind;
    for (auto it = m_sending.rbegin(); it != m_sending.rend(); ++it) {
        it->sent = true;
        if (kind == Write::Kind::create) {
            ICalComponent* comp = i_cal_component_new_vtodo();
            i_cal_component_set_uid(comp, it->uid.toUtf8().constData());
            ICalTask::write(comp, it->title, it->due);
            call->sent = g_slist_prepend(call->sent, comp);
        } else if (kind == Write::Kind::modify) {
            // The task as the list last knew it (other properties the task
            // app set stay), with this change.
            ICalComponent* comp = i_cal_component_clone(list->task(it->uid));
            ICalTask::write(comp, it->title, it->due);
            call->sent = g_slist_prepend(call->sent, comp);
        } else {
            call->ids = true;
            call->sent = g_slist_prepend(call->sent, e_cal_component_id_new(it->uid.toUtf8().constData(), nullptr));
        }
    }
    const auto none = E_CAL_OPERATION_FLAG_NONE;
    if (kind == Write::Kind::create)
        e_cal_client_create_objects(list->client(), call->sent, none, m_host.cancellable(), &EdsWriteQueue::created,
                                    call);
    else if (kind == Write::Kind::modify)
        e_cal_client_modify_objects(list->client(), call->sent, E_CAL_OBJ_MOD_ALL, none, m_host.cancellable(),
                                    &EdsWriteQueue::modified, call);
    else
        e_cal_client_remove_objects(list->client(), call->sent, E_CAL_OBJ_MOD_ALL, none, m_host.cancellable(),
                                    &EdsWriteQueue::removed, call);
}

void EdsWriteQueue::created(GObject* client, GAsyncResult* result, gpointer data)
{
    GError* error = nullptr;
    GSList* uids = nullptr;
    e_cal_client_create_objects_finish(E_CAL_CLIENT(client), result, &uids, &error);
    g_slist_free_full(uids, g_free);
    finish(data, error);
}

void EdsWriteQueue::modified(GObject* client, GAsyncResult* result, gpointer data)
{
    GError* error = nullptr;
    e_cal_client_modify_objects_finish(E_CAL_CLIENT(client), result, &error);
    finish(data, error);
}

void EdsWriteQueue::removed(GObject* client, GAsyncResult* result, gpointer data)
{
    GError* error = nullptr;
    e_cal_client_remove_objects_finish(E_CAL_CLIENT(client), result, &error);
    finish(data, error);
}

void EdsWriteQueue::finish(gpointer data, GError* error)
{
    std::unique_ptr<Call> call(static_cast<Call*>(data));
    const auto self = call->queue.lock();
    // A batch given up when the service went away waits in the queue again.
    if (!self || (*self)->m_batch != call->batch) {
        g_clear_error(&error);
        return;
    }
    (*self)->finishBatch(call->sent, error);
}

void EdsWriteQueue::finishBatch(GSList* sent, GError* error)
{
    std::vector<Write> batch = std::exchange(m_sending, {});
    EdsTaskList* list = std::exchange(m_sendingTo, nullptr);
    const Write::Kind kind = batch.front().kind;
    const bool single = batch.size() == 1;
    // What a single write's error means for it: done after all, or failed.
    const bool existed = single && kind == Write::Kind::create &&
                         g_error_matches(error, E_CAL_CLIENT_ERROR, E_CAL_CLIENT_ERROR_OBJECT_ID_ALREADY_EXISTS);
    const bool gone = single && kind == Write::Kind::remove &&
                      g_error_matches(error, E_CAL_CLIENT_ERROR, E_CAL_CLIENT_ERROR_OBJECT_NOT_FOUND);
    if (error && !existed && !gone) {
        if (worthRetrying(error) || !single) {
            // A batch fails as a whole: its writes are tried one by one, so
            // one the service refuses does not take the others along.
            for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
                it->alone = it->alone || !single;
                m_queue.push_front(std::move(*it));
            }
            if (worthRetrying(error))
                m_retry.start();
            g_clear_error(&error);
            flush();
            return;
        }
        const QString message = ICalTask::takeError(error);
        Write& write = batch.front();
        if (kind == Write::Kind::remove)
            m_removing.remove(write.uid);
        answer(write, {QString(), message, false});
        flush();
        return;
    }
    g_clear_error(&error);
    GSList* s = sent;
    for (Write& write : batch) {
        if (kind == Write::Kind::create) {
            // Known at once: the view announces the new task only later.
            list->keep(write.uid, i_cal_component_clone(static_cast<ICalComponent*>(s->data)));
            answer(write, {write.uid, QString(), false});
        } else {
            if (kind == Write::Kind::remove) {
                list->forget(write.uid);
                m_removing.remove(write.uid);
            }
            answer(write, {});
        }
        s = s->next;
    }
    flush();
}

void EdsWriteQueue::answer(Write& write, const TaskService::Written& result)
{
    for (TaskService::WriteReply& reply : write.replies)
        m_host.later([reply = std::move(reply), result] { reply(result); });
}
