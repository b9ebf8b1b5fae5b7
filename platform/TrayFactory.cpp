// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayFactory.h"

#include "platform/StatusNotifierItem.h"
#include "platform/SwitchingTrayItem.h"
#include "platform/X11.h"
#include "platform/XEmbedTrayIcon.h"

// Chooses the backend once per call, ignoring case and outer spaces in TOLLVIK_TRAY. The check for
// X11 comes before a forced xembed, and an unknown value acts as if unset.
std::unique_ptr<TrayItem> createTrayItem()
{
    const QByteArray forced = qgetenv("TOLLVIK_TRAY").trimmed().toLower();
    if (forced == "sni" || !X11::available())
        return std::make_unique<StatusNotifierItem>();
    if (forced == "xembed")
        return std::make_unique<XEmbedTrayIcon>();
    return std::make_unique<SwitchingTrayItem>();
}
