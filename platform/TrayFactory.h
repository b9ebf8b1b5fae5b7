// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayItem.h"

#include <memory>

// Picks the tray backend for this desktop. On X11 the item follows the
// trays: an XEmbed tray manager, whenever one runs, docks the icon (it gives
// the full press-and-drag); otherwise it is offered to a StatusNotifierWatcher
// on the session bus. Without X11 (a Wayland-only session) only
// StatusNotifierItem is possible. TOLLVIK_TRAY=xembed|sni forces one (for
// tests and odd desktops).
std::unique_ptr<TrayItem> createTrayItem();
