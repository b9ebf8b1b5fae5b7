// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The command line. Without arguments the program starts in the tray; with
// any, it is a client of the running program: it reads the command, checks
// it, hands it over on the session bus (starting the program first when none
// runs) and exits.
//   0  done
//   1  the running program could not be reached or started
//   2  a bad command or argument; nothing was changed
namespace CommandLine {

bool wanted(int argc);
// Runs the command in `arguments` (as QCoreApplication::arguments()); needs
// a QCoreApplication.
int run(const QStringList& arguments);

} // namespace CommandLine
