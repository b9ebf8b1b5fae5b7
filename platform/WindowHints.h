// SPDX-License-Identifier: GPL-3.0-or-later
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

// The display server lets a click on a window outside its input shape (see
// setInputRegion) through to what lies below. KWin on Wayland does not for
// XWayland windows: it gives every click on the window's area to it, so a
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

// Tells the window manager that `margins` around the window's edges are its
// shadow, not the window (_GTK_FRAME_EXTENTS): Mutter and KWin then keep the
// rest inside the work area and do not push the shadow into it.
void setShadowExtents(QWidget* window, const QMargins& margins);

// Asks the window manager to give the window the keyboard now, as a pager
// would on a person's behalf. The request carries no time stamp: the click
// that caused it went to the desktop's shell (GNOME's top bar), which Qt
// never saw, so a stamp of Qt's would be older than that click and Mutter
// would refuse it.
void requestActivation(QWidget* window);
