#pragma once

#include <cstdint>

struct xcb_connection_t;

// Small facts about the X11 desktop, read on Qt's own connection. Every
// function answers sensibly (null, false) when Qt does not run on xcb.
namespace X11Desktop {
xcb_connection_t* connection();
// The root window of the default screen, or 0.
std::uint32_t rootWindow();
// A compositing manager owns _NET_WM_CM_S<n>: only then are translucent
// windows translucent (without one their clear pixels turn black).
bool compositorActive();
} // namespace X11Desktop

class QWindow;
namespace X11Desktop {
// Keeps a window of ours out of the taskbar and the pager (the panel is part
// of the tray icon, not an application window).
void skipTaskbar(QWindow* window);
} // namespace X11Desktop
