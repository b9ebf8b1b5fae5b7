// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tasks/TaskModule.h"

#include "platform/tasks/TaskService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace TaskModule {

QString find()
{
    const QDir program(QCoreApplication::applicationDirPath());
    // The installed layout is tried first: a program in /usr/bin looks for
    // /usr/bin/../lib/tollvik-reminder/eds-tasks.so, and the canonical path drops the "..".
    for (const char* folder : {"../lib/tollvik-reminder", "lib/tollvik-reminder"}) {
        const QFileInfo module(program.filePath(QLatin1String(folder) + QLatin1String("/eds-tasks.so")));
        if (module.isFile())
            return module.canonicalFilePath();
    }
    return QString();
}

Loaded load(const QString& path)
{
    // Destroying the loader does not unload the library, so the factory returned below stays valid
    // after this function ends.
    QPluginLoader loader(path);
    QObject* root = loader.instance();
    if (!root)
        return {nullptr, loader.errorString()};
    // The cast compares interface identifiers, so a module built with another
    // TaskServiceFactory_iid gives null here.
    auto* factory = qobject_cast<TaskServiceFactory*>(root);
    if (!factory)
        return {nullptr, QStringLiteral("%1 is not a task module").arg(path)};
    return {factory, QString()};
}

} // namespace TaskModule
