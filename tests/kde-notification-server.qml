// SPDX-License-Identifier: GPL-3.0-or-later
// KDE Plasma's own notification server (libnotificationmanager, as
// plasmashell's notification applet runs it), without the rest of Plasma:
// a notification model makes it take org.freedesktop.Notifications.
import QtQuick 2.15
import QtQml 2.15
import org.kde.notificationmanager 1.0 as NotificationManager

Item {
    NotificationManager.Settings {
        id: settings
    }
    NotificationManager.Notifications {
        showNotifications: true
    }
    // The applet's rule for the server's Inhibited property: do not disturb
    // until a time, or an application asked for it (Inhibit).
    Binding {
        target: NotificationManager.Server
        property: "inhibited"
        value: NotificationManager.Server.valid && (settings.notificationsInhibitedByApplication
               || Date.now() < settings.notificationsInhibitedUntil.getTime())
        restoreMode: Binding.RestoreBinding
    }
}
