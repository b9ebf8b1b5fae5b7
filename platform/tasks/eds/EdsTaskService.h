// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tasks/TaskService.h"
#include "platform/tasks/eds/EdsTaskList.h"
#include "platform/tasks/eds/EdsWriteQueue.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

// The task lists of Evolution Data Server: the desktop's shared task
// database, which GNOME's task apps show and which carries the tasks on to
// CalDAV, Nextcloud and Google accounts. A list is a task-list source of the
// registry.
//
// Connecting is asynchronous; once every list is open, a view on each keeps
// what it holds known here, so lookups cost no round trip. When the
// calendar factory or the registry goes away, the loss is announced once and
// the lists are opened again as soon as the services are back; the writes
// meanwhile wait in the queue.
class EdsTaskService final : public TaskService, private EdsTaskList::Owner, private EdsWriteQueue::Host {
public:
    explicit EdsTaskService(TaskService::Listener& listener);
    ~EdsTaskService() override;

    void requestAccess(AccessReply reply) override;
    void follow() override;
    bool hasFullAccess() const override;
    QList<TaskList> lists() const override;
    QString defaultListIdentifier() const override;
    std::optional<Task> task(const QString& identifier) const override;
    bool taskAway(const QString& identifier) const override;
    QString create(const QString& list, const QString& title, const QDateTime& due, WriteReply reply) override;
    void update(const QString& identifier, const QString& title, const QDateTime& due, WriteReply reply) override;
    void remove(const QString& identifier, WriteReply reply) override;

private:
    enum class State { idle, connecting, ready, lost };
    struct Call;

    // EdsTaskList::Owner
    void listChanged() override
    {
        m_writes.showPending();
        announce();
    }
    void listComplete() override { checkReady(); }
    void listFailed(EdsTaskList& list, const QString& error) override;
    void listDied() override { lose(); }
    void listRightsChanged() override { m_listener.taskListsChanged(); }
    // EdsWriteQueue::Host
    bool ready() const override { return hasFullAccess(); }
    EdsTaskList* listNamed(const QString& identifier) const override;
    EdsTaskList* holding(const QString& uid) const override;
    GCancellable* cancellable() const override { return m_cancellable; }
    void later(std::function<void()> answer) override;

    // The services' names on the session bus; asking for them starts them.
    void watch();
    void unwatch();
    static void nameAppeared(GDBusConnection*, const gchar* name, const gchar*, gpointer self);
    static void nameVanished(GDBusConnection*, const gchar* name, gpointer self);
    void servicesChanged(bool registry, bool up);
    // Starts connecting, or answers at once what is already known.
    void start();
    void connect();
    Call* call(EdsTaskList* list);
    // The service the call was made for, while it and the call's list last.
    static EdsTaskService* answered(gpointer data, GError*& error);
    static void registryReady(GObject*, GAsyncResult* result, gpointer data);
    static void clientReady(GObject*, GAsyncResult* result, gpointer data);
    static void viewReady(GObject* source, GAsyncResult* result, gpointer data);
    static void sourceAdded(ESourceRegistry*, ESource* source, gpointer self);
    static void sourceRemoved(ESourceRegistry*, ESource* source, gpointer self);
    static void sourceEnabledOrDisabled(ESourceRegistry*, ESource* source, gpointer self);
    static void sourceChanged(ESourceRegistry*, ESource* source, gpointer self);
    // Opens the enabled task lists not open yet and puts away those that are
    // no longer enabled (themselves, or the account above them).
    void followRegistry();
    void open(ESource* source);
    // The list is disabled or could not be opened: its tasks are away, not
    // gone, until it is open again.
    void putAway(EdsTaskList* list);
    // The list is deleted, or put away: its tasks are no longer found.
    void close(EdsTaskList* list);
    EdsTaskList* find(const EdsTaskList* list) const;
    void checkReady();
    void announce();
    void answer(bool granted, const QString& error);
    void refuse(const QString& error);
    // Opening failed while the services run: whoever asked hears why; the
    // next request tries again.
    void fail(const QString& error);
    // A service went away. Said once; the watch asks the bus to start the
    // services again and reconnects when both are back.
    void lose();
    void teardown();

    TaskService::Listener& m_listener;
    State m_state = State::idle;
    quint64 m_generation = 0;
    guint m_registryWatch = 0;
    guint m_factoryWatch = 0;
    bool m_registryUp = false;
    bool m_factoryUp = false;
    bool m_registryAnswered = false;
    bool m_factoryAnswered = false;
    GCancellable* m_cancellable = nullptr;
    ESourceRegistry* m_registry = nullptr;
    std::vector<std::unique_ptr<EdsTaskList>> m_lists;
    // The lists that exist but are not open (disabled, or not opened), by
    // identifier, with the tasks each held when it was last open; none
    // while that is not known (not open since the program started), when
    // any task not found may be one of them.
    QHash<QString, std::optional<QSet<QString>>> m_away;
    // Every task an open list has held since the program started.
    QSet<QString> m_seen;
    std::vector<AccessReply> m_waiting;
    EdsWriteQueue m_writes{*this};
    // Answers are posted to this object: gone with the service, they are dropped.
    QObject m_context;
    std::shared_ptr<EdsTaskService*> m_self;
    std::unique_ptr<QObject> m_pump; // GLib's context in a loop not built on it
};
