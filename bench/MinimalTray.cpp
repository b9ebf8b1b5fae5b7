// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: the smallest Qt 6 program with a tray icon (QSystemTrayIcon).
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkCyan);
    QSystemTrayIcon icon{QIcon(pixmap)};
    icon.setToolTip(QStringLiteral("minimal"));
    icon.show();
    return app.exec();
}
