#pragma once

#include <QMargins>
#include <QRegion>

class QWidget;
class QWindow;

// What our own windows ask of the window manager. Each does nothing off X11
// or before the window has a native handle.

// Keeps a window out of the taskbar and the pager (the panel belongs to the
// tray icon, it is not an application window).
void skipTaskbar(QWindow* window);

// Tells the window manager how much of a window's edge is only the shadow
// it draws around itself (_GTK_FRAME_EXTENTS: left, right, top, bottom, in
// the window's logical pixels; KWin and Mutter read it as the extent of a
// client-side frame). Window managers that keep windows inside the work area
// (KWin on Wayland moves XWayland windows so) then keep the visible part
// there, not the shadow. Empty margins withdraw the hint.
void setFrameExtents(QWidget* window, const QMargins& margins);

// The display server lets a click on a window outside its input shape (see
// setInputRegion) through to what lies below. XWayland does not: the
// Wayland compositor gives every click on the window's surface to it, so a
// see-through shadow over the bar would swallow clicks on the bar.
bool inputShapeHonoured();

// Asks the window manager to blur what lies behind a region of a window, in
// the window's logical coordinates (KWin's _KDE_NET_WM_BLUR_BEHIND_REGION;
// other window managers ignore the property).
void requestBlurBehind(QWidget* window, const QRegion& region);

// Lets the window take pointer input only inside a region, in its logical
// coordinates (the X shape extension's input shape); outside it, clicks go
// to whatever lies below. What is drawn is not cut.
void setInputRegion(QWidget* window, const QRegion& region);
