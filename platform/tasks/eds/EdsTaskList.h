// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <libecal/libecal.h>

// One open task list: its client, its view and the master tasks the view
// has reported, kept here so that lookups cost no round trip.
class EdsTaskList {
public:
    // What the list tells the service it belongs to.
    class Owner {
    public:
        // The view reported changes; `list` has said what it holds before.
        virtual void listChanged() = 0;
        // The view has reported everything the list holds.
        virtual void listComplete() = 0;
        virtual void listFailed(EdsTaskList& list, const QString& error) = 0;
        // The list became writable or read-only.
        virtual void listRightsChanged() = 0;
        // The calendar factory serving the list went away.
        virtual void listDied() = 0;

    protected:
        ~Owner() = default;
    };

    EdsTaskList(Owner& owner, ESource* source);
    ~EdsTaskList();
    EdsTaskList(const EdsTaskList&) = delete;
    EdsTaskList& operator=(const EdsTaskList&) = delete;

    ESource* source() const { return m_source; }
    QString identifier() const;
    QString title() const;
    ECalClient* client() const { return m_client; }
    bool writable() const;
    // The view has reported what the list holds.
    bool complete() const { return m_complete; }

    // Takes the client, then the view, once the service gave them.
    void setClient(ECalClient* client);
    // Starts the view; false (with the error) when it cannot run.
    bool startView(ECalClientView* view, QString& error);

    ICalComponent* task(const QString& uid) const { return m_tasks.value(uid); }
    bool holds(const QString& uid) const { return m_tasks.contains(uid); }
    // The UIDs of every task the list holds.
    QList<QString> uids() const { return m_tasks.keys(); }
    // Every task the list has held since it was opened, deleted ones too.
    const QSet<QString>& seen() const { return m_seen; }
    // Takes `comp` in place of what the list kept for the task.
    void keep(const QString& uid, ICalComponent* comp);
    void forget(const QString& uid);

private:
    static void objectsAdded(ECalClientView*, GSList* objects, gpointer self);
    static void objectsRemoved(ECalClientView*, GSList* ids, gpointer self);
    static void viewComplete(ECalClientView*, const GError* error, gpointer self);
    static void backendDied(EClient*, gpointer self);
    static void readOnlyChanged(GObject*, GParamSpec*, gpointer self);

    Owner& m_owner;
    ESource* m_source;
    ECalClient* m_client = nullptr;
    ECalClientView* m_view = nullptr;
    bool m_complete = false;
    QHash<QString, ICalComponent*> m_tasks;
    QSet<QString> m_seen;
};
