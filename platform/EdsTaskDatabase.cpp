/*
 * Mirrors the task lists of Evolution Data Server in memory and writes changes through to the
 * service. A request starts a watch on two bus names; once both are up, the source registry is
 * loaded, then a client and a view are opened for each enabled task list. The view's signals fill
 * the list's task table, and when the tables are complete the waiting replies are answered and
 * changed() goes out. Reads use what is held here, while create, update and remove block on the
 * service first and then amend the table. The asynchronous answers arrive through GLib's main
 * context, so that has to run.
 */
#include "platform/EdsTaskDatabase.h"

#include "l10n/L10n.h"

#include <QAbstractEventDispatcher>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#include <vector>

#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

namespace {

const char* const registryName = "org.gnome.evolution.dataserver.Sources5";
const char* const factoryName = "org.gnome.evolution.dataserver.Calendar8";
// Evolution writes its own builtin time zones with this prefix.
const QString zonePrefix = QStringLiteral("/freeassociation.sourceforge.net/");

QString text(const gchar* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// Frees the error and says what it was, in the service's words.
QString takeError(GError* error)
{
    // Copied before the error is freed. g_clear_error() resets only this parameter, so the
    // caller's own pointer dangles afterwards and must not be read or freed again.
    const QString message = error ? text(error->message) : QString();
    g_clear_error(&error);
    return message;
}

bool cancelled(const GError* error)
{
    // A null error matches nothing, so a call that succeeded counts as not cancelled.
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

// A master task: detached instances of a recurring task carry the same UID.
bool isMaster(ICalComponent* comp)
{
    if (i_cal_component_isa(comp) != I_CAL_VTODO_COMPONENT)
        return false;
    // A task without RECURRENCE-ID yields a null time here, so a null pointer and a null time both
    // mean the master.
    ICalTime* rid = i_cal_component_get_recurrenceid(comp);
    const bool master = !rid || i_cal_time_is_null_time(rid);
    g_clear_object(&rid);
    return master;
}

// DUE as an instant: without a time zone it is the wall clock's time, a date
// alone is its midnight. Whatever is missing or malformed gives none.
std::optional<QDateTime> dueOf(ICalComponent* comp)
{
    ICalProperty* prop = i_cal_component_get_first_property(comp, I_CAL_DUE_PROPERTY);
    if (!prop)
        return std::nullopt;
    ICalTime* t = i_cal_property_get_due(prop);
    QString zone;
    if (ICalParameter* tzid = i_cal_property_get_first_parameter(prop, I_CAL_TZID_PARAMETER)) {
        zone = text(i_cal_parameter_get_tzid(tzid));
        g_object_unref(tzid);
    }
    g_object_unref(prop);
    std::optional<QDateTime> due;
    if (t && !i_cal_time_is_null_time(t) && i_cal_time_is_valid_time(t)) {
        // Months count from 1 in libical as in QDate, so the numbers pass over unchanged.
        const QDate date(i_cal_time_get_year(t), i_cal_time_get_month(t), i_cal_time_get_day(t));
        const QTime time = i_cal_time_is_date(t)
                               ? QTime(0, 0)
                               : QTime(i_cal_time_get_hour(t), i_cal_time_get_minute(t), i_cal_time_get_second(t));
        if (date.isValid() && time.isValid()) {
            // What is left after the prefix, such as Europe/Oslo, is a name QTimeZone can look up.
            // With the prefix still on, the lookup would fail and the time would be taken as
            // local.
            if (zone.startsWith(zonePrefix))
                zone = zone.mid(zonePrefix.size());
            const QTimeZone tz(zone.toUtf8());
            // The order matters: 09:00 marked UTC is 09:00 UTC whatever the zone says; 09:00 with
            // Europe/Oslo is 07:00 UTC in summer; 09:00 with no zone, or with one Qt does not
            // know, is nine o'clock on this machine's clock.
            if (i_cal_time_is_utc(t))
                due = QDateTime(date, time, Qt::UTC);
            else if (!zone.isEmpty() && tz.isValid())
                due = QDateTime(date, time, tz);
            else
                due = QDateTime(date, time, Qt::LocalTime);
        }
    }
    g_clear_object(&t);
    return due;
}

Task taskOf(const QString& identifier, ICalComponent* comp)
{
    Task task;
    task.identifier = identifier;
    task.title = text(i_cal_component_get_summary(comp));
    task.due = dueOf(comp);
    // STATUS alone decides; a COMPLETED date without it leaves the task open.
    task.completed = i_cal_component_get_status(comp) == I_CAL_STATUS_COMPLETED;
    return task;
}

// Sets SUMMARY and DUE, the due time as the wall clock shows it, without a
// time zone, to the second. Other properties the task app set stay.
void write(ICalComponent* comp, const QString& title, const QDateTime& due)
{
    i_cal_component_set_summary(comp, title.toUtf8().constData());
    // Each pass removes the first DUE left, so a duplicate cannot survive beside the new one. The
    // TZID parameter goes with its property.
    while (ICalProperty* old = i_cal_component_get_first_property(comp, I_CAL_DUE_PROPERTY)) {
        i_cal_component_remove_property(comp, old);
        g_object_unref(old);
    }
    // On a machine at UTC+2, 07:30:45.500 UTC is written as 09:30:45. dueOf() reads that as local
    // time, so the same instant comes back without its milliseconds as long as the machine's zone
    // stays the same.
    const QDateTime local = due.toLocalTime();
    ICalTime* t = i_cal_time_new_null_time();
    i_cal_time_set_date(t, local.date().year(), local.date().month(), local.date().day());
    i_cal_time_set_time(t, local.time().hour(), local.time().minute(), local.time().second());
    i_cal_time_set_is_date(t, FALSE);
    i_cal_time_set_timezone(t, nullptr);
    // The component takes over the new property; the ICalTime is only read and still has to be
    // released here.
    i_cal_component_take_property(comp, i_cal_property_new_due(t));
    g_object_unref(t);
}

// Runs GLib's default main context from Qt's event loop when that loop is
// not GLib's own (Qt built without GLib, or QT_NO_GLIB set): the context's
// file descriptors are watched by socket notifiers and its next timeout by a
// single-shot timer, so nothing wakes while the service is silent.
class GLibContextPump : public QObject {
public:
    GLibContextPump()
        : m_context(g_main_context_default())
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, &GLibContextPump::run);
        arm();
    }
    ~GLibContextPump() override { disarm(); }

private:
    // First half of a GLib iteration: acquire, prepare, query. The context stays acquired until
    // disarm(), because run() must check and dispatch as the same owner, with the priority and
    // descriptors found here.
    void arm()
    {
        if (!g_main_context_acquire(m_context))
            return; // another thread runs it
        m_acquired = true;
        const bool ready = g_main_context_prepare(m_context, &m_priority);
        gint timeout = -1;
        // The query returns how many descriptors there are even if the array is too short. With 11
        // of them, the 8 slots grow to 11 and the query is repeated; with 3, the array shrinks to
        // 3 and the loop ends.
        m_fds.resize(8);
        for (;;) {
            const gint n = g_main_context_query(m_context, m_priority, &timeout, m_fds.data(), gint(m_fds.size()));
            const bool fits = std::size_t(n) <= m_fds.size();
            m_fds.resize(std::size_t(n));
            if (fits)
                break;
        }
        for (const GPollFD& fd : m_fds) {
            if (fd.events & (G_IO_IN | G_IO_HUP | G_IO_ERR))
                watch(fd.fd, QSocketNotifier::Read);
            if (fd.events & G_IO_OUT)
                watch(fd.fd, QSocketNotifier::Write);
        }
        // A source that is ready already may have no descriptor to signal it, so the timer must
        // fire at once. A timeout of -1 means that no source waits for a time, and the timer stays
        // off.
        if (ready)
            timeout = 0;
        if (timeout >= 0)
            m_timer.start(timeout);
    }
    void watch(int fd, QSocketNotifier::Type type)
    {
        auto* n = new QSocketNotifier(fd, type, this);
        QObject::connect(n, &QSocketNotifier::activated, this, &GLibContextPump::run);
        m_notifiers.push_back(n);
    }
    void disarm()
    {
        m_timer.stop();
        for (QSocketNotifier* n : m_notifiers) {
            // Disabled now but deleted later, since run() may have been called from this very
            // notifier's signal.
            n->setEnabled(false);
            n->deleteLater();
        }
        m_notifiers.clear();
        if (m_acquired)
            g_main_context_release(m_context);
        m_acquired = false;
    }
    // One iteration of the context: what is ready now is dispatched.
    void run()
    {
        if (!m_acquired) {
            arm();
            return;
        }
        // Keeps a descriptor that is still readable from calling run() again if a dispatched
        // callback runs a nested event loop.
        for (QSocketNotifier* n : m_notifiers)
            n->setEnabled(false);
        // A notifier tells only of its own descriptor. Polling with a timeout of 0 fills in
        // revents for the whole set, which g_main_context_check() reads, and does not block.
        g_poll(m_fds.data(), guint(m_fds.size()), 0);
        if (g_main_context_check(m_context, m_priority, m_fds.data(), gint(m_fds.size())))
            g_main_context_dispatch(m_context);
        // The callbacks may have added or removed sources, so descriptors and timeout are asked
        // for afresh.
        disarm();
        arm();
    }

    GMainContext* m_context;
    bool m_acquired = false;
    gint m_priority = 0;
    std::vector<GPollFD> m_fds;
    std::vector<QSocketNotifier*> m_notifiers;
    QTimer m_timer;
};

} // namespace

// One open task list: its client, its view and the master tasks it holds.
struct OpenList {
    EdsTaskDatabase::Private* owner = nullptr;
    // A reference held from open() on. The client and the view stay null until clientReady() and
    // viewReady() fill them in.
    ESource* source = nullptr;
    ECalClient* client = nullptr;
    ECalClientView* view = nullptr;
    // Set by viewComplete(); until then the table may hold only part of the list.
    bool complete = false;
    // Master tasks by UID; each value owns one reference.
    QHash<QString, ICalComponent*> tasks;

    ~OpenList()
    {
        if (view) {
            // Others may still hold references to the view or the client, so the handlers carrying
            // `this` are cut before ours is dropped. Otherwise a later signal would reach a
            // deleted list.
            g_signal_handlers_disconnect_matched(view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
            e_cal_client_view_stop(view, nullptr);
            g_object_unref(view);
        }
        if (client) {
            g_signal_handlers_disconnect_matched(client, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
            g_object_unref(client);
        }
        for (ICalComponent* comp : std::as_const(tasks))
            g_object_unref(comp);
        g_object_unref(source);
    }
    QString identifier() const { return text(e_source_get_uid(source)); }
    void keep(const QString& uid, ICalComponent* comp)
    {
        // Takes over the caller's reference to comp. The task stored so far is released first, so
        // comp must be a separate object, as the clones and new components passed here are.
        if (ICalComponent* old = tasks.value(uid))
            g_object_unref(old);
        tasks.insert(uid, comp);
    }
};

// The connection and the requests waiting for it. Signal handlers carry a raw pointer to this
// object or to an OpenList and are disconnected before that target goes. Asynchronous calls cannot
// be withdrawn in that way, so they carry a Call.
struct EdsTaskDatabase::Private {
    // connect() leads to connecting, and checkReady() to ready once the lists are complete. fail()
    // falls back to idle, where the next start() may try again; lose() leads to lost, which ends
    // when both services are reported up.
    enum class State { idle, connecting, ready, lost };

    // What an asynchronous call needs when it returns: the answer may come
    // after the database, the connection or the list it was for is gone.
    struct Call {
        QPointer<EdsTaskDatabase> db;
        quint64 generation;
        // Null for the registry's call. It may point to a deleted list, so it is used only after
        // answered() has found it among the open ones.
        OpenList* list;
    };

    EdsTaskDatabase* q;
    State state = State::idle;
    // Raised by each teardown(). The first connect() makes it 1 and its calls carry 1; if one list
    // then fails, it becomes 2, and answers still on their way with 1 are dropped.
    quint64 generation = 0;
    guint registryWatch = 0;
    guint factoryWatch = 0;
    bool registryUp = false;
    bool factoryUp = false;
    // Index 0 is the registry, 1 the calendar factory. Tells a service that is not running from
    // one not yet heard of, which registryUp and factoryUp alone cannot.
    bool watchAnswered[2] = {false, false};
    GCancellable* cancellable = nullptr;
    ESourceRegistry* registry = nullptr;
    // Held by pointer so that a list keeps its address when the vector grows: handlers and Calls
    // refer to it.
    std::vector<std::unique_ptr<OpenList>> lists;
    // Replies owed to callers of requestAccess(). teardown() leaves them alone, so they outlast a
    // lost connection and are answered after the next one.
    std::vector<AccessReply> waiting;
    std::unique_ptr<QObject> pump; // GLib's context in a loop not built on it

    explicit Private(EdsTaskDatabase* owner)
        : q(owner)
    {
    }
    ~Private()
    {
        teardown();
        unwatch();
    }

    // The services' names on the session bus; asking for them starts them.
    void watch()
    {
        unwatch();
        watchAnswered[0] = watchAnswered[1] = false;
        const auto flags = G_BUS_NAME_WATCHER_FLAGS_AUTO_START;
        registryWatch = g_bus_watch_name(G_BUS_TYPE_SESSION, registryName, flags, &Private::registryAppeared,
                                         &Private::registryVanished, this, nullptr);
        factoryWatch = g_bus_watch_name(G_BUS_TYPE_SESSION, factoryName, flags, &Private::factoryAppeared,
                                        &Private::factoryVanished, this, nullptr);
    }
    void unwatch()
    {
        if (registryWatch)
            g_bus_unwatch_name(registryWatch);
        if (factoryWatch)
            g_bus_unwatch_name(factoryWatch);
        registryWatch = factoryWatch = 0;
    }
    static void registryAppeared(GDBusConnection*, const gchar*, const gchar*, gpointer self)
    {
        static_cast<Private*>(self)->servicesChanged(0, true);
    }
    static void registryVanished(GDBusConnection*, const gchar*, gpointer self)
    {
        static_cast<Private*>(self)->servicesChanged(0, false);
    }
    static void factoryAppeared(GDBusConnection*, const gchar*, const gchar*, gpointer self)
    {
        static_cast<Private*>(self)->servicesChanged(1, true);
    }
    static void factoryVanished(GDBusConnection*, const gchar*, gpointer self)
    {
        static_cast<Private*>(self)->servicesChanged(1, false);
    }

    // Called for each answer of the watch, `which` being the index into watchAnswered. If the
    // registry appears while idle, (0, true) alone does nothing yet; a following (1, true)
    // connects, while (1, false) refuses the waiting requests, as both names have answered and one
    // is down.
    void servicesChanged(int which, bool up)
    {
        (which == 0 ? registryUp : factoryUp) = up;
        watchAnswered[which] = true;
        if (!up && (state == State::connecting || state == State::ready)) {
            lose();
            return;
        }
        if (registryUp && factoryUp && (state == State::idle || state == State::lost)) {
            connect();
            return;
        }
        // Neither running nor startable: nothing to wait for.
        if (watchAnswered[0] && watchAnswered[1] && !(registryUp && factoryUp) && state == State::idle)
            refuse(QString());
    }

    // Starts connecting, or answers at once what is already known.
    void start()
    {
        // The first call only sets up the watch; servicesChanged() goes on from there. While
        // connecting or lost no branch applies, and the reply stays queued until checkReady() or
        // fail() empties the queue.
        if (!registryWatch)
            watch();
        else if (state == State::idle && registryUp && factoryUp)
            connect();
        else if (state == State::idle && watchAnswered[0] && watchAnswered[1])
            refuse(QString());
        else if (state == State::ready)
            answer(true, QString());
    }

    void connect()
    {
        // Comes first because it raises the generation: the calls made below must carry the new
        // number.
        teardown();
        state = State::connecting;
        cancellable = g_cancellable_new();
        e_source_registry_new(cancellable, &Private::registryReady, call(nullptr));
    }

    // Owned by the callback it is handed to, which must pass it to answered() exactly once to free
    // it.
    Call* call(OpenList* list) { return new Call{q, generation, list}; }
    // The database the call was made for, while it and the call's list last.
    static Private* answered(gpointer data, GError*& error)
    {
        // Freed on return, so a callback that needs the list copies the pointer before calling
        // answered(). On a null result the error has been cleared; otherwise it is still the
        // callback's to handle.
        std::unique_ptr<Call> call(static_cast<Call*>(data));
        Private* d = call->db ? call->db->d.get() : nullptr;
        if (!d || d->generation != call->generation || (call->list && !d->find(call->list)) || cancelled(error)) {
            g_clear_error(&error);
            return nullptr;
        }
        return d;
    }

    static void registryReady(GObject*, GAsyncResult* result, gpointer data)
    {
        GError* error = nullptr;
        ESourceRegistry* registry = e_source_registry_new_finish(result, &error);
        Private* d = answered(data, error);
        if (!d) {
            g_clear_object(&registry);
            return;
        }
        if (!registry) {
            d->fail(takeError(error));
            return;
        }
        d->registry = registry;
        g_signal_connect(registry, "source-added", G_CALLBACK(&Private::sourceAdded), d);
        g_signal_connect(registry, "source-removed", G_CALLBACK(&Private::sourceRemoved), d);
        GList* sources = e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_TASK_LIST);
        for (GList* s = sources; s; s = s->next)
            d->open(E_SOURCE(s->data));
        g_list_free_full(sources, g_object_unref);
        // With no task list enabled there is no view to wait for, and this call alone makes the
        // database ready.
        d->checkReady();
    }

    void open(ESource* source)
    {
        auto list = std::make_unique<OpenList>();
        list->owner = this;
        list->source = E_SOURCE(g_object_ref(source));
        // The value -1 does not wait for remote lists to come online: what
        // they keep locally is enough to read and write.
        e_cal_client_connect(source, E_CAL_CLIENT_SOURCE_TYPE_TASKS, guint32(-1), cancellable, &Private::clientReady,
                             call(list.get()));
        // Still in time: the answer comes through the main context after this function has
        // returned, and answered() then finds the list here.
        lists.push_back(std::move(list));
    }

    // Compares addresses without reading through `list`, so a pointer to a deleted list may be
    // passed.
    OpenList* find(const void* list) const
    {
        for (const auto& l : lists)
            if (l.get() == list)
                return l.get();
        return nullptr;
    }
    OpenList* listNamed(const QString& identifier) const
    {
        for (const auto& l : lists)
            if (l->identifier() == identifier)
                return l.get();
        return nullptr;
    }
    OpenList* holding(const QString& uid) const
    {
        for (const auto& l : lists)
            if (l->tasks.contains(uid))
                return l.get();
        return nullptr;
    }

    static void clientReady(GObject*, GAsyncResult* result, gpointer data)
    {
        GError* error = nullptr;
        EClient* client = e_cal_client_connect_finish(result, &error);
        OpenList* list = static_cast<Call*>(data)->list;
        Private* d = answered(data, error);
        if (!d) {
            g_clear_object(&client);
            return;
        }
        // One list that cannot be opened ends the whole connection, even if it was added while the
        // others were ready.
        if (!client) {
            d->fail(takeError(error));
            return;
        }
        list->client = E_CAL_CLIENT(client);
        g_signal_connect(client, "backend-died", G_CALLBACK(&Private::backendDied), list);
        // The query "#t" matches every object in the list.
        e_cal_client_get_view(list->client, "#t", d->cancellable, &Private::viewReady, d->call(list));
    }

    static void viewReady(GObject* source, GAsyncResult* result, gpointer data)
    {
        GError* error = nullptr;
        ECalClientView* view = nullptr;
        const bool made = e_cal_client_get_view_finish(E_CAL_CLIENT(source), result, &view, &error);
        OpenList* list = static_cast<Call*>(data)->list;
        Private* d = answered(data, error);
        if (!d) {
            g_clear_object(&view);
            return;
        }
        if (!made) {
            d->fail(takeError(error));
            return;
        }
        list->view = view;
        // Connected before the view starts, or the first batch of tasks could be missed. Added and
        // modified share a handler because keep() replaces what is stored under the same UID.
        g_signal_connect(view, "objects-added", G_CALLBACK(&Private::objectsAdded), list);
        g_signal_connect(view, "objects-modified", G_CALLBACK(&Private::objectsAdded), list);
        g_signal_connect(view, "objects-removed", G_CALLBACK(&Private::objectsRemoved), list);
        g_signal_connect(view, "complete", G_CALLBACK(&Private::viewComplete), list);
        e_cal_client_view_start(view, &error);
        if (error)
            d->fail(takeError(error));
    }

    static void objectsAdded(ECalClientView*, GSList* objects, gpointer data)
    {
        auto* list = static_cast<OpenList*>(data);
        for (GSList* o = objects; o; o = o->next) {
            auto* comp = static_cast<ICalComponent*>(o->data);
            const QString uid = text(i_cal_component_get_uid(comp));
            // A detached instance would overwrite its master in the table, as both have the same
            // UID. The objects belong to the signal's sender, hence the clone.
            if (!uid.isEmpty() && isMaster(comp))
                list->keep(uid, i_cal_component_clone(comp));
        }
        // The first batches stay silent; checkReady() announces them together once the view is
        // complete.
        if (list->complete)
            list->owner->announce();
    }

    static void objectsRemoved(ECalClientView*, GSList* ids, gpointer data)
    {
        auto* list = static_cast<OpenList*>(data);
        for (GSList* i = ids; i; i = i->next) {
            auto* id = static_cast<ECalComponentId*>(i->data);
            const gchar* rid = e_cal_component_id_get_rid(id);
            // Only one occurrence of a recurring task was removed; its master stays.
            if (rid && *rid)
                continue;
            if (ICalComponent* comp = list->tasks.take(text(e_cal_component_id_get_uid(id))))
                g_object_unref(comp);
        }
        if (list->complete)
            list->owner->announce();
    }

    static void viewComplete(ECalClientView*, const GError* error, gpointer data)
    {
        auto* list = static_cast<OpenList*>(data);
        if (error) {
            // The error belongs to the signal, so its text is copied and takeError(), which would
            // free it, is not used.
            list->owner->fail(text(error->message));
            return;
        }
        list->complete = true;
        list->owner->checkReady();
    }

    static void backendDied(EClient*, gpointer data) { static_cast<OpenList*>(data)->owner->lose(); }

    static void sourceAdded(ESourceRegistry*, ESource* source, gpointer self)
    {
        auto* d = static_cast<Private*>(self);
        // A source whose list is open already is skipped, or its tasks would be held twice.
        if (e_source_has_extension(source, E_SOURCE_EXTENSION_TASK_LIST) && e_source_get_enabled(source) &&
            !d->listNamed(text(e_source_get_uid(source))))
            d->open(source);
    }

    // A deleted list takes its tasks along.
    static void sourceRemoved(ESourceRegistry*, ESource* source, gpointer self)
    {
        auto* d = static_cast<Private*>(self);
        const QString uid = text(e_source_get_uid(source));
        // Erasing destroys the OpenList and disconnects its handlers. A call still under way for
        // it is dropped later, when answered() no longer finds the list.
        std::erase_if(d->lists, [&](const auto& l) { return l->identifier() == uid; });
        // The removed list may have been the last incomplete one. If others are still loading,
        // this returns early, and announce() below reports the vanished tasks.
        d->checkReady();
        d->announce();
    }

    // Also runs when a list added later is complete. `first` keeps the replies to the change from
    // connecting to ready; changed() is emitted each time.
    void checkReady()
    {
        if (state != State::connecting && state != State::ready)
            return;
        for (const auto& l : lists)
            if (!l->complete)
                return;
        const bool first = state == State::connecting;
        state = State::ready;
        if (first)
            answer(true, QString());
        announce();
    }

    void announce()
    {
        if (state == State::ready)
            Q_EMIT q->changed();
    }

    // The queue is emptied before the replies run, so a request made from within one starts a new
    // queue. Replies are posted to q and are dropped if it is destroyed first.
    void answer(bool granted, const QString& error)
    {
        // Answered later, as the caller may not expect its reply within the call.
        for (AccessReply& reply : std::exchange(waiting, {}))
            QMetaObject::invokeMethod(
                q, [reply = std::move(reply), granted, error] { reply(granted, error); }, Qt::QueuedConnection);
    }

    void refuse(const QString& error)
    {
        // Nobody is waiting when follow() started the connection. A failure with a text is then
        // reported through lost(); an empty text, meaning the services are not there, passes in
        // silence.
        if (waiting.empty()) {
            if (!error.isEmpty())
                Q_EMIT q->lost(error);
            return;
        }
        answer(false, error);
    }

    // Opening failed while the services run: whoever asked hears why; the
    // next request tries again.
    void fail(const QString& error)
    {
        teardown();
        state = State::idle;
        refuse(error);
    }

    // A service went away. Said once; the watch asks the bus to start the
    // services again and reconnects when both are back.
    void lose()
    {
        teardown();
        if (state == State::lost)
            return;
        state = State::lost;
        Q_EMIT q->lost(L10n::text("The desktop's task service stopped. Your reminders are kept and mirrored again "
                                  "once it is back."));
        // Cleared because only one service may have gone: a flag left true would let the other's
        // return alone start connecting. The new watch reports both names again, even one that
        // never left the bus.
        registryUp = factoryUp = false;
        watch();
    }

    void teardown()
    {
        // Drops the connection but leaves `state` to the caller. Raised before the cancelling, so
        // that whatever the cancelled calls still deliver counts as outdated.
        ++generation;
        if (cancellable) {
            g_cancellable_cancel(cancellable);
            g_clear_object(&cancellable);
        }
        lists.clear();
        if (registry) {
            g_signal_handlers_disconnect_matched(registry, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
            g_clear_object(&registry);
        }
    }
};

EdsTaskDatabase::EdsTaskDatabase(QObject* parent)
    : TaskDatabase(parent)
    , d(std::make_unique<Private>(this))
{
    // The service answers through GLib's main context, which Qt's event loop
    // runs when it is built on GLib (Debian's is, unless QT_NO_GLIB is set).
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // inherits() accepts derived dispatchers too. Without an application object there is no
    // dispatcher, and no pump is made.
    if (dispatcher && !dispatcher->inherits("QEventDispatcherGlib"))
        d->pump = std::make_unique<GLibContextPump>();
}

// Defined here because Private is a complete type only in this file, and unique_ptr needs that to
// delete it.
EdsTaskDatabase::~EdsTaskDatabase() = default;

bool EdsTaskDatabase::installed()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    const QString registry = QString::fromLatin1(registryName);
    // Running or startable by the bus is enough. A failed bus call yields false or an empty list,
    // so it counts as not installed.
    return bus->isServiceRegistered(registry).value() || bus->activatableServiceNames().value().contains(registry);
}

void EdsTaskDatabase::requestAccess(AccessReply reply)
{
    // Queued before start(), which may answer the queue at once when the state is already known.
    d->waiting.push_back(std::move(reply));
    d->start();
}

void EdsTaskDatabase::follow()
{
    // Connects without a reply in the queue, so the outcome shows only in the signals changed()
    // and lost().
    d->start();
}

// True with no open list at all, since all_of() holds for an empty range. While a list added later
// is loading, this is false although the state stays ready.
bool EdsTaskDatabase::hasFullAccess() const
{
    // A list added meanwhile counts once its view has said what it holds.
    return d->state == Private::State::ready &&
           std::all_of(d->lists.begin(), d->lists.end(), [](const auto& l) { return l->complete; });
}

QList<TaskList> EdsTaskDatabase::lists() const
{
    QList<TaskList> lists;
    // The last value says whether the list can be written to; it is false until the client is
    // connected.
    for (const auto& l : d->lists)
        lists.append({l->identifier(), text(e_source_get_display_name(l->source)),
                      l->client && !e_client_is_readonly(E_CLIENT(l->client))});
    return lists;
}

QString EdsTaskDatabase::defaultListIdentifier() const
{
    if (!d->registry)
        return QString();
    ESource* source = e_source_registry_ref_default_task_list(d->registry);
    if (!source)
        return QString();
    const QString uid = text(e_source_get_uid(source));
    g_object_unref(source);
    const OpenList* list = d->listNamed(uid);
    // The default may be a list that is not open here, for instance a disabled one. That gives an
    // empty string, so a caller never gets a list create() cannot find.
    return list && list->client ? uid : QString();
}

std::optional<Task> EdsTaskDatabase::task(const QString& identifier) const
{
    // Lists are searched in the order they were opened, so if two held the same UID the earlier
    // one would answer.
    const OpenList* list = d->holding(identifier);
    if (!list)
        return std::nullopt;
    return taskOf(identifier, list->tasks.value(identifier));
}

TaskDatabase::Created EdsTaskDatabase::create(const QString& list, const QString& title, const QDateTime& due)
{
    OpenList* l = d->listNamed(list);
    if (!l || !l->client || d->state != Private::State::ready)
        return {QString(), L10n::text("The desktop's task service could not be reached.")};
    ICalComponent* comp = i_cal_component_new_vtodo();
    write(comp, title, due);
    gchar* uid = nullptr;
    GError* error = nullptr;
    if (!e_cal_client_create_object_sync(l->client, comp, E_CAL_OPERATION_FLAG_NONE, &uid, nullptr, &error)) {
        g_object_unref(comp);
        return {QString(), takeError(error)};
    }
    const QString identifier = text(uid);
    g_free(uid);
    // Known at once: the view announces the new task only later.
    i_cal_component_set_uid(comp, identifier.toUtf8().constData());
    // The new component had no UID of its own; with the service's one set, update() can later
    // clone it and name the right task. keep() takes over the reference, so only the failure path
    // above releases it.
    l->keep(identifier, comp);
    return {identifier, QString()};
}

QString EdsTaskDatabase::update(const QString& identifier, const QString& title, const QDateTime& due)
{
    OpenList* l = d->holding(identifier);
    if (!l || !l->client)
        return L10n::text("The desktop's task service could not be reached.");
    // Changed on a copy, so the table still shows the old task if the service refuses. Cloning
    // also carries along the properties write() does not touch.
    ICalComponent* comp = i_cal_component_clone(l->tasks.value(identifier));
    write(comp, title, due);
    GError* error = nullptr;
    if (!e_cal_client_modify_object_sync(l->client, comp, E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE, nullptr,
                                         &error)) {
        g_object_unref(comp);
        return takeError(error);
    }
    l->keep(identifier, comp);
    return QString();
}

QString EdsTaskDatabase::remove(const QString& identifier)
{
    OpenList* l = d->holding(identifier);
    // A task in none of the open lists gives an empty string, the same answer as a removal that
    // worked.
    if (!l || !l->client)
        return QString();
    GError* error = nullptr;
    const bool removed = e_cal_client_remove_object_sync(l->client, identifier.toUtf8().constData(), nullptr,
                                                         E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE, nullptr, &error);
    // Someone else removed it first: it is gone either way.
    if (!removed && !g_error_matches(error, E_CAL_CLIENT_ERROR, E_CAL_CLIENT_ERROR_OBJECT_NOT_FOUND))
        return takeError(error);
    // Still set when the service did not find the task.
    g_clear_error(&error);
    // Taken out at once; when the view reports the removal later, objectsRemoved() finds nothing
    // under the UID and releases nothing twice.
    if (ICalComponent* comp = l->tasks.take(identifier))
        g_object_unref(comp);
    return QString();
}

#include "moc_EdsTaskDatabase.cpp"
