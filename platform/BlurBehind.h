#pragma once

#include <QRegion>

class QWidget;

// Asks the window manager to blur what lies behind a region of a window, in
// the window's logical coordinates (KWin's _KDE_NET_WM_BLUR_BEHIND_REGION;
// other window managers ignore the property). Does nothing off X11 or before
// the window has a native handle.
void requestBlurBehind(QWidget* window, const QRegion& region);
