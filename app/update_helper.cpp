// SPDX-License-Identifier: GPL-3.0-or-later
// The update helper: started by the program for one update transfer, it
// answers on its standard output and ends (see UpdateHelperProtocol).
#include "platform/UpdateHelperService.h"

#include <QCoreApplication>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    // Ends with the program that started it, also if that one is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tollvik-reminder"));
    UpdateHelperService service(STDIN_FILENO, STDOUT_FILENO);
    if (!service.start())
        return 0;
    return QCoreApplication::exec();
}
