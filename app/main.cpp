#include "app/Delegate.h"
#include "reminders/Clock.h"
#include "platform/TrayFactory.h"
#include "settings/Settings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Placing the panel under the icon, the full-screen tether and reading the
    // pointer during a drag need X11 semantics (XWayland on Wayland desktops).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tollvik-reminder"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tollvik Reminder"));
    QApplication::setDesktopFileName(QStringLiteral("tollvik-reminder"));
    // The program lives in the tray: closing its panel must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    Delegate delegate(Settings::standard(), SystemClock::instance());
    delegate.applicationDidFinishLaunching(createTrayItem());
    return app.exec();
}
