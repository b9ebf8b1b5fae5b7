// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QtGui/qwindowdefs.h>

class QScreen;

// What the desktop tells about its layout: the bar that holds the tray, the
// part of a screen that windows may cover, and whether translucent windows
// are really translucent. The panel hangs from the bar; the drag's overlay
// picks how to draw from the compositor.
class DesktopGeometry {
public:
    virtual ~DesktopGeometry() = default;

    // The top-level window under a point of the screen (in Qt's logical
    // coordinates), or an empty rectangle. Under the tray icon it is the bar
    // that holds the tray, which tells where a panel may hang without
    // covering it.
    virtual QRect topLevelRectAt(QPoint globalPos) const = 0;
    // The bars on the desktop: mapped windows of the dock type (panels,
    // docks, trays), in Qt's logical coordinates. A host that tells only
    // where the pointer was can be found among them.
    virtual QList<QRect> bars() const = 0;
    // The screen without the bars and docks that reserve room on it.
    virtual QRect workArea(const QScreen& screen) const = 0;
    // A compositing manager runs: only then are translucent windows
    // translucent (without one their clear pixels turn black).
    virtual bool compositorActive() const = 0;
    // Keeps one of the program's shown windows at `frame` (its client area,
    // in Qt's logical coordinates) where the window manager would put it
    // elsewhere: sway centres every floating XWayland window. Elsewhere the
    // window is where it asked to be, and this does nothing.
    virtual void keepWindowAt(WId window, const QRect& frame) const
    {
        Q_UNUSED(window);
        Q_UNUSED(frame);
    }
};
