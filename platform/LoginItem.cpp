// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LoginItem.h"

#include "platform/BackgroundPortal.h"
#include "platform/XdgAutostart.h"
#include "reminders/Timers.h"

#include <QDBusConnection>
#include <QFile>

std::unique_ptr<LoginItem> LoginItem::forThisSession()
{
    // Flatpak puts this file at the root of every sandbox.
    if (QFile::exists(QStringLiteral("/.flatpak-info")))
        return std::make_unique<BackgroundPortal>(QDBusConnection::sessionBus());
    return std::make_unique<XdgAutostart>(XdgAutostart::userEntryPath(), XdgAutostart::launchCommand());
}

bool setOpenAtLogin(LoginItem& item, Timers& store, bool enabled)
{
    // A pending approval needs nothing more from us: the portal asks the user itself.
    if (const QString problem = item.setRegistered(enabled); !problem.isEmpty())
        store.setMessage(problem);
    return item.status() == LoginItem::Status::Enabled;
}
