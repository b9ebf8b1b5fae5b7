// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/Delegate.h"
#include "platform/ApplicationId.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/QtPointerSource.h"
#include "platform/SessionLock.h"
#include "platform/SingleInstance.h"
#include "platform/SwayDesktopGeometry.h"
#include "platform/TrayFactory.h"
#include "platform/X11.h"
#include "platform/X11DesktopGeometry.h"
#include "platform/X11PointerSource.h"
#include "platform/XInputPressMonitor.h"
#include "platform/shortcuts/DesktopShortcuts.h"
#include "platform/tasks/DesktopTaskDatabase.h"
#include "reminders/Clock.h"
#include "settings/Settings.h"
#include "settings/SettingsLock.h"
#include "shell/PanelPresenter.h"

#include <QApplication>
#include <QDBusConnection>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // With arguments the process only hands a command to the running program.
    if (CommandLine::wanted(argc)) {
        QCoreApplication client(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tollvik-reminder"));
        return CommandLine::run(QCoreApplication::arguments());
    }

    // Placing the panel under the icon, the full-screen tether and reading the
    // pointer during a drag need X11 semantics (XWayland on Wayland desktops).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tollvik-reminder"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tollvik Reminder"));
    QApplication::setDesktopFileName(QString::fromLatin1(applicationId));
    // The program lives in the tray: closing its panel must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Before the settings are opened: a second process must not touch them.
    SingleInstance instance(QDBusConnection::sessionBus());
    if (instance.claim() == SingleInstance::Role::Second) {
        if (instance.problem().isEmpty())
            return 0;
        std::fprintf(stderr, "tollvik-reminder: already running, but it did not answer: %s\n",
                     qPrintable(instance.problem()));
        return 1;
    }
    // Also without a session bus, only one process writes the settings.
    SettingsLock settingsLock(Settings::defaultFilePath());
    if (!settingsLock.acquire()) {
        std::fprintf(stderr, "tollvik-reminder: %s\n", qPrintable(settingsLock.problem()));
        return 1;
    }

    DesktopNotificationCenter notifications(SystemClock::instance());
    // The X11 pointer reader also sees the button and Escape while the tray
    // host holds the pointer; Qt's own state is the fallback off X11.
    std::unique_ptr<PointerSource> pointer;
    if (X11::available())
        pointer = std::make_unique<X11PointerSource>();
    else
        pointer = std::make_unique<QtPointerSource>();
    X11DesktopGeometry x11Desktop;
    // Under sway the X server knows nothing of the bars: sway says where they are.
    std::unique_ptr<SwayDesktopGeometry> swayDesktop;
    if (const QString sway = SwayConnection::socketFromEnvironment(); !sway.isEmpty())
        swayDesktop = std::make_unique<SwayDesktopGeometry>(x11Desktop, sway);
    const DesktopGeometry& desktop = swayDesktop ? static_cast<const DesktopGeometry&>(*swayDesktop) : x11Desktop;
    XInputPressMonitor outsidePresses;
    Delegate delegate(Settings::standard(), SystemClock::instance(), {*pointer, desktop, outsidePresses});
    delegate.setNotificationCenter(&notifications);
    // Asks the bus whether the desktop has the task service; the module
    // and its libraries are loaded only once mirroring needs them.
    DesktopTaskDatabase tasks;
    delegate.setTaskDatabase(&tasks);
    SessionLock sessionLock;
    delegate.setSessionLock(&sessionLock);
    // The desktop's shortcut portal where it has one, else a key grab on X11.
    DesktopShortcuts shortcuts;
    delegate.setGlobalShortcuts(&shortcuts);
    QObject::connect(&instance, &SingleInstance::showPanelRequested, &delegate.presenter(),
                     &PanelPresenter::requestPanel);
    QObject::connect(&instance, &SingleInstance::timerAdded, &delegate, &Delegate::refreshStatus);
    QObject::connect(&instance, &SingleInstance::entryChanged, &delegate, &Delegate::refreshStatus);
    instance.serve(&delegate.store());
    delegate.applicationDidFinishLaunching(createTrayItem());
    return app.exec();
}
