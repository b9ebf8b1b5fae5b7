// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tasks/eds/EdsTaskPlugin.h"

#include "platform/tasks/eds/EdsTaskService.h"

// The service keeps a reference to the listener, which must therefore outlive it.
std::unique_ptr<TaskService> EdsTaskPlugin::create(TaskService::Listener& listener)
{
    return std::make_unique<EdsTaskService>(listener);
}
