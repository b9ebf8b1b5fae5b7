// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopGeometry.h"

// The desktop as the X server and the window manager describe it. Answers
// sensibly when Qt does not run on xcb: no bar, the screen's available area,
// and a compositor (Wayland composites, offscreen draws into memory).
class X11DesktopGeometry final : public DesktopGeometry {
public:
    QRect topLevelRectAt(QPoint globalPos) const override;
    QList<QRect> bars() const override;
    QRect workArea(const QScreen& screen) const override;
    // A compositing manager owns _NET_WM_CM_S<screen>.
    bool compositorActive() const override;
};
