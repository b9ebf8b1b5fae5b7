// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TaskServiceFactory;

// The task module: a shared library installed beside the program that holds
// the code for the desktop's task service and links that service's
// libraries, so that a program that never mirrors never loads them.
namespace TaskModule {

// The module beside this program: in lib/tollvik-reminder/ of the folder
// above the program's (bin/../lib/tollvik-reminder as installed; the tests
// and benchmarks of a build tree sit one folder down from it), or in the
// program's own folder's lib/tollvik-reminder/ (the program in a build
// tree). "" when there is none.
QString find();

struct Loaded {
    TaskServiceFactory* factory = nullptr;
    QString error; // why it could not be loaded
};
// Loads the module (its libraries with it); it stays for the process's life.
Loaded load(const QString& path);

} // namespace TaskModule
