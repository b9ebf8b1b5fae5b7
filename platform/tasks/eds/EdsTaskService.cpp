// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tasks/eds/EdsTaskService.h"

#include "platform/tasks/eds/GLibContextPump.h"
#include "platform/tasks/eds/ICalTask.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QSet>
#include <algorithm>

#include <libedataserver/libedataserver.h>

using ICalTask::takeError;
using ICalTask::text;

namespace {

const char* const registryName = "org.gnome.evolution.dataserver.Sources5";
const char* const factoryName = "org.gnome.evolution.dataserver.Calendar8";

bool cancelled(const GError* error)
{
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

} // namespace

// What an asynchronous call needs when it returns: the answer may come
// after the service, the connection or the list it was for is gone.
struct EdsTaskService::Call {
    std::weak_ptr<EdsTaskService*> service;
    quint64 generation;
    EdsTaskList* list;
};

EdsTaskService::EdsTaskService(TaskService::Listener& listener)
    : m_listener(listener)
    , m_self(std::make_shared<EdsTaskService*>(this))
{
    // The service answers through GLib's main context, which Qt's event loop
    // runs when it is built on GLib (Debian's is, unless QT_NO_GLIB is set).
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher && !dispatcher->inherits("QEventDispatcherGlib"))
        m_pump = std::make_unique<GLibContextPump>();
}

EdsTaskService::~EdsTaskService()
{
    teardown();
    unwatch();
}

void EdsTaskService::requestAccess(AccessReply reply)
{
    m_waiting.push_back(std::move(reply));
    start();
}

void EdsTaskService::follow()
{
    start();
}

bool EdsTaskService::hasFullAccess() const
{
    // A list added meanwhile counts once its view has said what it holds.
    return m_state == State::ready &&
           std::all_of(m_lists.begin(), m_lists.end(), [](const auto& l) { return l->complete(); });
}

QList<TaskList> EdsTaskService::lists() const
{
    QList<TaskList> lists;
    for (const auto& l : m_lists)
        lists.append({l->identifier(), l->title(), l->writable()});
    return lists;
}

QString EdsTaskService::defaultListIdentifier() const
{
    if (!m_registry)
        return QString();
    ESource* source = e_source_registry_ref_default_task_list(m_registry);
    if (!source)
        return QString();
    const QString uid = text(e_source_get_uid(source));
    g_object_unref(source);
    const EdsTaskList* list = listNamed(uid);
    return list && list->client() ? uid : QString();
}

std::optional<Task> EdsTaskService::task(const QString& identifier) const
{
    const EdsTaskList* list = holding(identifier);
    if (!list || m_writes.removing(identifier))
        return std::nullopt;
    return ICalTask::taskOf(identifier, list->task(identifier));
}

QString EdsTaskService::create(const QString& list, const QString& title, const QDateTime& due, WriteReply reply)
{
    return m_writes.create(list, title, due, std::move(reply));
}

void EdsTaskService::update(const QString& identifier, const QString& title, const QDateTime& due, WriteReply reply)
{
    m_writes.update(identifier, title, due, std::move(reply));
}

void EdsTaskService::remove(const QString& identifier, WriteReply reply)
{
    m_writes.remove(identifier, std::move(reply));
}

bool EdsTaskService::taskAway(const QString& identifier) const
{
    if (holding(identifier))
        return false;
    bool unknown = false;
    for (const std::optional<QSet<QString>>& tasks : m_away) {
        if (tasks && tasks->contains(identifier))
            return true;
        unknown = unknown || !tasks;
    }
    // A list disabled before it was ever open here may hold it, unless it
    // was seen in another list, which it has left since.
    return unknown && !m_seen.contains(identifier) &&
           std::none_of(m_lists.begin(), m_lists.end(), [&](const auto& l) { return l->seen().contains(identifier); });
}

EdsTaskList* EdsTaskService::listNamed(const QString& identifier) const
{
    for (const auto& l : m_lists)
        if (l->identifier() == identifier)
            return l.get();
    return nullptr;
}

EdsTaskList* EdsTaskService::holding(const QString& uid) const
{
    for (const auto& l : m_lists)
        if (l->holds(uid))
            return l.get();
    return nullptr;
}

void EdsTaskService::later(std::function<void()> answer)
{
    QMetaObject::invokeMethod(&m_context, std::move(answer), Qt::QueuedConnection);
}

void EdsTaskService::watch()
{
    unwatch();
    m_registryAnswered = m_factoryAnswered = false;
    const auto flags = G_BUS_NAME_WATCHER_FLAGS_AUTO_START;
    m_registryWatch = g_bus_watch_name(G_BUS_TYPE_SESSION, registryName, flags, &EdsTaskService::nameAppeared,
                                       &EdsTaskService::nameVanished, this, nullptr);
    m_factoryWatch = g_bus_watch_name(G_BUS_TYPE_SESSION, factoryName, flags, &EdsTaskService::nameAppeared,
                                      &EdsTaskService::nameVanished, this, nullptr);
}

void EdsTaskService::unwatch()
{
    if (m_registryWatch)
        g_bus_unwatch_name(m_registryWatch);
    if (m_factoryWatch)
        g_bus_unwatch_name(m_factoryWatch);
    m_registryWatch = m_factoryWatch = 0;
}

void EdsTaskService::nameAppeared(GDBusConnection*, const gchar* name, const gchar*, gpointer self)
{
    static_cast<EdsTaskService*>(self)->servicesChanged(g_strcmp0(name, registryName) == 0, true);
}

void EdsTaskService::nameVanished(GDBusConnection*, const gchar* name, gpointer self)
{
    static_cast<EdsTaskService*>(self)->servicesChanged(g_strcmp0(name, registryName) == 0, false);
}

void EdsTaskService::servicesChanged(bool registry, bool up)
{
    (registry ? m_registryUp : m_factoryUp) = up;
    (registry ? m_registryAnswered : m_factoryAnswered) = true;
    if (!up && (m_state == State::connecting || m_state == State::ready)) {
        lose();
        return;
    }
    if (m_registryUp && m_factoryUp && (m_state == State::idle || m_state == State::lost)) {
        connect();
        return;
    }
    // Neither running nor startable: nothing to wait for.
    if (m_registryAnswered && m_factoryAnswered && !(m_registryUp && m_factoryUp) && m_state == State::idle)
        refuse(QString());
}

void EdsTaskService::start()
{
    if (!m_registryWatch)
        watch();
    else if (m_state == State::idle && m_registryUp && m_factoryUp)
        connect();
    else if (m_state == State::idle && m_registryAnswered && m_factoryAnswered)
        refuse(QString());
    else if (m_state == State::ready)
        answer(true, QString());
}

void EdsTaskService::connect()
{
    teardown();
    m_state = State::connecting;
    m_cancellable = g_cancellable_new();
    e_source_registry_new(m_cancellable, &EdsTaskService::registryReady, call(nullptr));
}

EdsTaskService::Call* EdsTaskService::call(EdsTaskList* list)
{
    return new Call{m_self, m_generation, list};
}

EdsTaskService* EdsTaskService::answered(gpointer data, GError*& error)
{
    std::unique_ptr<Call> call(static_cast<Call*>(data));
    const auto self = call->service.lock();
    EdsTaskService* service = self ? *self : nullptr;
    if (!service || service->m_generation != call->generation || (call->list && !service->find(call->list)) ||
        cancelled(error)) {
        g_clear_error(&error);
        return nullptr;
    }
    return service;
}

void EdsTaskService::registryReady(GObject*, GAsyncResult* result, gpointer data)
{
    GError* error = nullptr;
    ESourceRegistry* registry = e_source_registry_new_finish(result, &error);
    EdsTaskService* d = answered(data, error);
    if (!d) {
        g_clear_object(&registry);
        return;
    }
    if (!registry) {
        d->fail(takeError(error));
        return;
    }
    d->m_registry = registry;
    // What the desktop's tasks app does to its lists while the program runs.
    g_signal_connect(registry, "source-added", G_CALLBACK(&EdsTaskService::sourceAdded), d);
    g_signal_connect(registry, "source-removed", G_CALLBACK(&EdsTaskService::sourceRemoved), d);
    g_signal_connect(registry, "source-enabled", G_CALLBACK(&EdsTaskService::sourceEnabledOrDisabled), d);
    g_signal_connect(registry, "source-disabled", G_CALLBACK(&EdsTaskService::sourceEnabledOrDisabled), d);
    g_signal_connect(registry, "source-changed", G_CALLBACK(&EdsTaskService::sourceChanged), d);
    d->followRegistry();
    d->checkReady();
}

void EdsTaskService::open(ESource* source)
{
    EdsTaskList::Owner& owner = *this;
    auto list = std::make_unique<EdsTaskList>(owner, source);
    // The value -1 does not wait for remote lists to come online: what they
    // keep locally is enough to read and write.
    e_cal_client_connect(source, E_CAL_CLIENT_SOURCE_TYPE_TASKS, guint32(-1), m_cancellable,
                         &EdsTaskService::clientReady, call(list.get()));
    m_lists.push_back(std::move(list));
}

EdsTaskList* EdsTaskService::find(const EdsTaskList* list) const
{
    for (const auto& l : m_lists)
        if (l.get() == list)
            return l.get();
    return nullptr;
}

void EdsTaskService::clientReady(GObject*, GAsyncResult* result, gpointer data)
{
    GError* error = nullptr;
    EClient* client = e_cal_client_connect_finish(result, &error);
    EdsTaskList* list = static_cast<Call*>(data)->list;
    EdsTaskService* d = answered(data, error);
    if (!d) {
        g_clear_object(&client);
        return;
    }
    if (!client) {
        d->listFailed(*list, takeError(error));
        return;
    }
    list->setClient(E_CAL_CLIENT(client));
    e_cal_client_get_view(list->client(), "#t", d->m_cancellable, &EdsTaskService::viewReady, d->call(list));
}

void EdsTaskService::viewReady(GObject* source, GAsyncResult* result, gpointer data)
{
    GError* error = nullptr;
    ECalClientView* view = nullptr;
    const bool made = e_cal_client_get_view_finish(E_CAL_CLIENT(source), result, &view, &error);
    EdsTaskList* list = static_cast<Call*>(data)->list;
    EdsTaskService* d = answered(data, error);
    if (!d) {
        g_clear_object(&view);
        return;
    }
    if (!made) {
        d->listFailed(*list, takeError(error));
        return;
    }
    QString failure;
    if (!list->startView(view, failure))
        d->listFailed(*list, failure);
}

void EdsTaskService::listFailed(EdsTaskList& list, const QString& error)
{
    // A list enabled or added while the others are in use and that does
    // not open (its account's server refuses it) is left out; they go on,
    // and its tasks count as away.
    if (m_state == State::ready) {
        putAway(&list);
        return;
    }
    fail(error);
}

void EdsTaskService::sourceAdded(ESourceRegistry*, ESource* source, gpointer self)
{
    if (e_source_has_extension(source, E_SOURCE_EXTENSION_TASK_LIST))
        static_cast<EdsTaskService*>(self)->followRegistry();
}

// A deleted list takes its tasks along, also one that was disabled.
void EdsTaskService::sourceRemoved(ESourceRegistry*, ESource* source, gpointer self)
{
    auto* d = static_cast<EdsTaskService*>(self);
    const QString uid = text(e_source_get_uid(source));
    const bool wasAway = d->m_away.remove(uid);
    if (EdsTaskList* gone = d->listNamed(uid))
        d->close(gone);
    else if (wasAway)
        d->announce();
}

// Said of any source: an account disabled or enabled takes its task lists
// along, whose own flag stays as it was.
void EdsTaskService::sourceEnabledOrDisabled(ESourceRegistry*, ESource*, gpointer self)
{
    static_cast<EdsTaskService*>(self)->followRegistry();
}

// A rename, mostly; the registry says nothing finer.
void EdsTaskService::sourceChanged(ESourceRegistry*, ESource* source, gpointer self)
{
    auto* d = static_cast<EdsTaskService*>(self);
    if (d->listNamed(text(e_source_get_uid(source))))
        d->m_listener.taskListsChanged();
}

void EdsTaskService::followRegistry()
{
    if (!m_registry)
        return;
    QSet<QString> enabled;
    GList* sources = e_source_registry_list_enabled(m_registry, E_SOURCE_EXTENSION_TASK_LIST);
    for (GList* s = sources; s; s = s->next) {
        ESource* source = E_SOURCE(s->data);
        const QString uid = text(e_source_get_uid(source));
        enabled.insert(uid);
        if (!listNamed(uid))
            open(source);
    }
    g_list_free_full(sources, g_object_unref);
    // The others are disabled, themselves or through their account: what
    // they hold is away, not deleted.
    QSet<QString> existing;
    sources = e_source_registry_list_sources(m_registry, E_SOURCE_EXTENSION_TASK_LIST);
    for (GList* s = sources; s; s = s->next) {
        const QString uid = text(e_source_get_uid(E_SOURCE(s->data)));
        existing.insert(uid);
        if (enabled.contains(uid))
            continue;
        if (EdsTaskList* list = listNamed(uid))
            putAway(list);
        else if (!m_away.contains(uid))
            m_away.insert(uid, std::nullopt);
    }
    g_list_free_full(sources, g_object_unref);
    // Deleted while the program was not connected.
    m_away.removeIf([&](const auto& away) { return !existing.contains(away.key()); });
}

void EdsTaskService::putAway(EdsTaskList* list)
{
    const QString uid = list->identifier();
    if (list->complete()) {
        const QList<QString> uids = list->uids();
        m_away.insert(uid, QSet<QString>(uids.begin(), uids.end()));
    } else if (!m_away.contains(uid)) {
        // Not open long enough to say: what it held before stays away.
        m_away.insert(uid, std::nullopt);
    }
    close(list);
}

void EdsTaskService::close(EdsTaskList* list)
{
    m_seen.unite(list->seen());
    // A batch under way to it is answered by the service or given up; the
    // queue no longer points at the list either way.
    m_writes.suspend();
    std::erase_if(m_lists, [&](const auto& l) { return l.get() == list; });
    checkReady();
    m_listener.taskListsChanged();
}

void EdsTaskService::checkReady()
{
    if (m_state != State::connecting && m_state != State::ready)
        return;
    for (const auto& l : m_lists)
        if (!l->complete())
            return;
    const bool first = m_state == State::connecting;
    m_state = State::ready;
    // Open again, with what they hold known: their tasks are found or gone.
    for (const auto& l : m_lists)
        m_away.remove(l->identifier());
    if (first)
        answer(true, QString());
    m_writes.resume();
    announce();
    // Every list is open and says whether it may be written.
    m_listener.taskListsChanged();
}

void EdsTaskService::announce()
{
    if (m_state == State::ready)
        m_listener.tasksChanged();
}

void EdsTaskService::answer(bool granted, const QString& error)
{
    // Answered later, as the caller may not expect its reply within the call.
    for (AccessReply& reply : std::exchange(m_waiting, {}))
        later([reply = std::move(reply), granted, error] { reply(granted, error); });
}

void EdsTaskService::refuse(const QString& error)
{
    if (m_waiting.empty()) {
        if (!error.isEmpty())
            m_listener.serviceLost(error);
        return;
    }
    answer(false, error);
}

void EdsTaskService::fail(const QString& error)
{
    teardown();
    m_state = State::idle;
    refuse(error);
}

void EdsTaskService::lose()
{
    teardown();
    if (m_state == State::lost)
        return;
    m_state = State::lost;
    m_listener.serviceLost(QString());
    m_registryUp = m_factoryUp = false;
    watch();
}

void EdsTaskService::teardown()
{
    ++m_generation;
    m_writes.suspend();
    for (const auto& l : m_lists)
        m_seen.unite(l->seen());
    if (m_cancellable) {
        g_cancellable_cancel(m_cancellable);
        g_clear_object(&m_cancellable);
    }
    m_lists.clear();
    if (m_registry) {
        g_signal_handlers_disconnect_matched(m_registry, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
        g_clear_object(&m_registry);
    }
}
