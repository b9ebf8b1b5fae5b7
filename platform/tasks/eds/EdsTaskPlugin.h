// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tasks/TaskService.h"

#include <QObject>

// The task module's entry point: the program finds it with QPluginLoader
// and asks it for the service of Evolution Data Server.
class EdsTaskPlugin final : public QObject, public TaskServiceFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TaskServiceFactory_iid)
    Q_INTERFACES(TaskServiceFactory)
public:
    std::unique_ptr<TaskService> create(TaskService::Listener& listener) override;
};
