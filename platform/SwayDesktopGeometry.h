// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopGeometry.h"
#include "platform/SwayConnection.h"

// The desktop's layout under sway, where the program is an XWayland client:
// the X server knows the program's own windows but not sway's bars, so the
// work area and the bars come from sway (the room its bars reserve along an
// output's edges), and the rest from X11. sway centres the floating windows
// of XWayland clients wherever they ask to be: a window that must stay at a
// place is moved there through sway.
class SwayDesktopGeometry : public DesktopGeometry {
public:
    SwayDesktopGeometry(const DesktopGeometry& x11, const QString& socketPath);

    QRect topLevelRectAt(QPoint globalPos) const override;
    QList<QRect> bars() const override;
    QRect workArea(const QScreen& screen) const override;
    bool compositorActive() const override;
    void keepWindowAt(WId window, const QRect& frame) const override;

    // The strips along the top and bottom of `screen` that lie outside the
    // visible workspace on it: where sway's bars are.
    static QList<QRect> barsAround(const QRect& screen, const QRect& workspace);

private:
    QRect workspaceOn(const QRect& screen) const;

    const DesktopGeometry& m_x11;
    // Keeping a window somewhere changes nothing the geometry tells.
    mutable SwayConnection m_sway;
};
