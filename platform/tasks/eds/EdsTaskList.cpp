// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tasks/eds/EdsTaskList.h"

#include "platform/tasks/eds/ICalTask.h"

using ICalTask::text;

// Takes its own reference to the source, so the caller may release its one after the call.
EdsTaskList::EdsTaskList(Owner& owner, ESource* source)
    : m_owner(owner)
    , m_source(E_SOURCE(g_object_ref(source)))
{
}

EdsTaskList::~EdsTaskList()
{
    // Handlers are disconnected before the reference is dropped, because the object may live on
    // elsewhere and would then signal a deleted list.
    if (m_view) {
        g_signal_handlers_disconnect_matched(m_view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
        e_cal_client_view_stop(m_view, nullptr);
        g_object_unref(m_view);
    }
    if (m_client) {
        g_signal_handlers_disconnect_matched(m_client, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
        g_object_unref(m_client);
    }
    for (ICalComponent* comp : std::as_const(m_tasks))
        g_object_unref(comp);
    g_object_unref(m_source);
}

QString EdsTaskList::identifier() const
{
    return text(e_source_get_uid(m_source));
}

QString EdsTaskList::title() const
{
    return text(e_source_get_display_name(m_source));
}

bool EdsTaskList::writable() const
{
    return m_client && !e_client_is_readonly(E_CLIENT(m_client));
}

// Takes over the caller's reference without adding one; the destructor releases it. To be called
// once per list, as an earlier client would not be released.
void EdsTaskList::setClient(ECalClient* client)
{
    m_client = client;
    g_signal_connect(client, "backend-died", G_CALLBACK(&EdsTaskList::backendDied), this);
    g_signal_connect(client, "notify::readonly", G_CALLBACK(&EdsTaskList::readOnlyChanged), this);
}

bool EdsTaskList::startView(ECalClientView* view, QString& error)
{
    // Stored before the start, so the destructor also cleans up a view that failed to run. The
    // handlers are connected before the start too, so that no early report is missed.
    m_view = view;
    g_signal_connect(view, "objects-added", G_CALLBACK(&EdsTaskList::objectsAdded), this);
    g_signal_connect(view, "objects-modified", G_CALLBACK(&EdsTaskList::objectsAdded), this);
    g_signal_connect(view, "objects-removed", G_CALLBACK(&EdsTaskList::objectsRemoved), this);
    g_signal_connect(view, "complete", G_CALLBACK(&EdsTaskList::viewComplete), this);
    GError* failure = nullptr;
    e_cal_client_view_start(view, &failure);
    if (!failure)
        return true;
    error = ICalTask::takeError(failure);
    return false;
}

// Takes over the caller's reference to `comp`, so it must not be the very object already kept.
// m_seen only grows: forget() leaves the UID there, which lets EdsTaskService::taskAway() tell a
// deleted task from one it never saw.
void EdsTaskList::keep(const QString& uid, ICalComponent* comp)
{
    if (ICalComponent* old = m_tasks.value(uid))
        g_object_unref(old);
    m_tasks.insert(uid, comp);
    m_seen.insert(uid);
}

void EdsTaskList::forget(const QString& uid)
{
    if (ICalComponent* comp = m_tasks.take(uid))
        g_object_unref(comp);
}

// Serves both added and modified tasks, as keep() replaces an earlier copy.
void EdsTaskList::objectsAdded(ECalClientView*, GSList* objects, gpointer self)
{
    auto* list = static_cast<EdsTaskList*>(self);
    for (GSList* o = objects; o; o = o->next) {
        auto* comp = static_cast<ICalComponent*>(o->data);
        const QString uid = text(i_cal_component_get_uid(comp));
        // The signal's objects are only lent for the call, hence the clone.
        if (!uid.isEmpty() && ICalTask::isMaster(comp))
            list->keep(uid, i_cal_component_clone(comp));
    }
    // The view's first reports are not announced one by one; viewComplete() tells the owner once
    // they are all in.
    if (list->m_complete)
        list->m_owner.listChanged();
}

void EdsTaskList::objectsRemoved(ECalClientView*, GSList* ids, gpointer self)
{
    auto* list = static_cast<EdsTaskList*>(self);
    for (GSList* i = ids; i; i = i->next) {
        auto* id = static_cast<ECalComponentId*>(i->data);
        const gchar* rid = e_cal_component_id_get_rid(id);
        // An id with a recurrence part names a single occurrence, so the master task stays.
        if (rid && *rid)
            continue;
        list->forget(text(e_cal_component_id_get_uid(id)));
    }
    if (list->m_complete)
        list->m_owner.listChanged();
}

void EdsTaskList::viewComplete(ECalClientView*, const GError* error, gpointer self)
{
    auto* list = static_cast<EdsTaskList*>(self);
    if (error) {
        // The owner may delete this list in response, so `list` must not be touched afterwards.
        list->m_owner.listFailed(*list, text(error->message));
        return;
    }
    // Set before the owner is told, because its check for readiness reads complete().
    list->m_complete = true;
    list->m_owner.listComplete();
}

void EdsTaskList::backendDied(EClient*, gpointer self)
{
    static_cast<EdsTaskList*>(self)->m_owner.listDied();
}

void EdsTaskList::readOnlyChanged(GObject*, GParamSpec*, gpointer self)
{
    static_cast<EdsTaskList*>(self)->m_owner.listRightsChanged();
}
