#pragma once

#include <QPoint>
#include <QRect>

class QWindow;

// Facts about the X11 desktop that the drag's overlay and the panel need.
// Both answer sensibly when Qt does not run on xcb.
namespace X11Desktop {
// A compositing manager owns _NET_WM_CM_S<n>: only then are translucent
// windows translucent (without one their clear pixels turn black).
bool compositorActive();
// Keeps a window of ours out of the taskbar and the pager (the panel belongs
// to the tray icon, it is not an application window).
void skipTaskbar(QWindow* window);
// The top-level window under a point of the screen (in Qt's logical
// coordinates), or an empty rectangle. Under the tray icon it is the bar that
// holds the tray, which tells where a panel may hang without covering it.
QRect topLevelRectAt(QPoint globalPos);
} // namespace X11Desktop
