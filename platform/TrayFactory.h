#pragma once

#include "platform/TrayItem.h"

#include <memory>

// Picks the tray backend for this desktop. An XEmbed tray manager on the
// screen wins (it gives the full press-and-drag); else a StatusNotifierWatcher
// on the session bus; with neither, the item waits for whichever comes first.
// Without X11 (a Wayland-only session) only StatusNotifierItem is possible.
// TOLLVIK_TRAY=xembed|sni forces one (for tests and odd desktops).
std::unique_ptr<TrayItem> createTrayItem();
