#pragma once

#include "reminders/TaskDatabase.h"

#include <memory>

// The task lists of Evolution Data Server: the desktop's shared task
// database, which GNOME's task apps show and which carries the tasks on to
// CalDAV, Nextcloud and Google accounts. A list is a task-list source of the
// registry, a task's identifier is its UID, its title the SUMMARY, its due
// time the DUE and its completion STATUS:COMPLETED.
//
// Connecting is asynchronous; once every list is open, a view on each keeps
// what it holds known here, so lookups cost no round trip. When the
// calendar factory or the registry goes away, the loss is announced once and
// the lists are opened again as soon as the services are back.
class EdsTaskDatabase final : public TaskDatabase {
    Q_OBJECT
public:
    explicit EdsTaskDatabase(QObject* parent = nullptr);
    ~EdsTaskDatabase() override;

    // Whether this session has the service at all (running, or startable by
    // the session bus). A desktop without it gets no mirroring.
    static bool installed();

    void requestAccess(AccessReply reply) override;
    void follow() override;
    bool hasFullAccess() const override;
    QList<TaskList> lists() const override;
    QString defaultListIdentifier() const override;
    std::optional<Task> task(const QString& identifier) const override;
    Created create(const QString& list, const QString& title, const QDateTime& due) override;
    QString update(const QString& identifier, const QString& title, const QDateTime& due) override;
    QString remove(const QString& identifier) override;

    struct Private;

private:
    std::unique_ptr<Private> d;
};
