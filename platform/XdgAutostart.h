// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LoginItem.h"

#include <QString>

// Opening at login through the XDG autostart folder: one desktop entry named
// after the application id. It counts as enabled while it exists and is
// neither hidden nor switched off with X-GNOME-Autostart-enabled=false.
class XdgAutostart final : public LoginItem {
public:
    XdgAutostart(QString entryPath, QString command);

    Status status() const override;
    QString setRegistered(bool registered) override;

    // $XDG_CONFIG_HOME/autostart/org.tollvik.Reminder.desktop
    static QString userEntryPath();
    // What starts this copy: the AppImage that runs, the installed command
    // when it is this binary, otherwise the binary's absolute path.
    static QString launchCommand();
    // The command as one Exec argument, quoted and escaped for a desktop entry.
    static QString execValue(const QString& command);

private:
    QString m_path;
    QString m_command;
};
