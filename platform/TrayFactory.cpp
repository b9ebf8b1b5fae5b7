#include "platform/TrayFactory.h"

#include "platform/StatusNotifierItem.h"
#include "platform/WaitingTrayItem.h"
#include "platform/X11.h"
#include "platform/XEmbedTrayIcon.h"

std::unique_ptr<TrayItem> createTrayItem()
{
    const QByteArray forced = qgetenv("TOLLVIK_TRAY").trimmed().toLower();
    const bool x11 = X11::available();
    if (forced == "sni" || !x11)
        return std::make_unique<StatusNotifierItem>();
    if (forced == "xembed" || XEmbedTrayIcon::managerPresent())
        return std::make_unique<XEmbedTrayIcon>();
    if (StatusNotifierItem::watcherPresent())
        return std::make_unique<StatusNotifierItem>();
    return std::make_unique<WaitingTrayItem>();
}
