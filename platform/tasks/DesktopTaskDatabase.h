// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tasks/TaskModule.h"
#include "platform/tasks/TaskService.h"
#include "reminders/TaskDatabase.h"

#include <QStringList>
#include <memory>
#include <vector>

// The desktop's task lists (Evolution Data Server) as the store sees them.
// This side stays small: whether the desktop has the task service is asked
// of the session bus (names owned or startable), and the task module, with
// the service's libraries, is loaded only the first time mirroring is
// switched on or followed. Until then, and on a desktop without the service
// or a program without its module, nothing of it is in the process.
class DesktopTaskDatabase final : public TaskDatabase, private TaskService::Listener {
    Q_OBJECT
public:
    // `module`: the task module's file ("" when there is none).
    explicit DesktopTaskDatabase(const QString& module = TaskModule::find(), QObject* parent = nullptr);
    ~DesktopTaskDatabase() override;

    void requestAccess(AccessReply reply) override;
    void follow() override;
    QString unavailableReason() const override;
    bool hasFullAccess() const override;
    QList<TaskList> lists() const override;
    QString defaultListIdentifier() const override;
    std::optional<Task> task(const QString& identifier) const override;
    bool taskAway(const QString& identifier) const override;
    QString create(const QString& list, const QString& title, const QDateTime& due, CreateReply reply) override;
    void update(const QString& identifier, const QString& title, const QDateTime& due, WriteReply reply) override;
    void remove(const QString& identifier, WriteReply reply) override;

    // The session bus has answered whether the service is there.
    bool serviceKnown() const { return m_presence != Presence::unknown; }
    // The module, and with it the service's libraries, is loaded.
    bool loaded() const { return bool(m_service); }

private:
    enum class Presence { unknown, present, absent };

    void tasksChanged() override;
    void taskListsChanged() override { Q_EMIT listsChanged(); }
    void serviceLost(const QString& error) override;
    void askBus();
    void busAnswered(const QStringList& names);
    // The module's service, loaded on first use; null when it cannot be.
    TaskService* service();
    // Runs `answer` after the current call.
    void later(std::function<void()> answer);

    QString m_module;
    Presence m_presence = Presence::unknown;
    int m_busAnswers = 0;
    QStringList m_names;
    QString m_loadError;
    bool m_followWanted = false;
    std::vector<AccessReply> m_waiting; // asked before the bus answered
    std::unique_ptr<TaskService> m_service;
};
