// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

// A clear window over the work area, around the open panel, that takes the
// click meant for anything else there. Under XWayland no X client learns
// of a press on a Wayland surface (the desktop, a native window), and the
// window manager keeps the keyboard on the panel, so this is how a click
// beside the panel closes it. The panel's glass is left out of the window's
// input, and the bars are outside the work area, so a click on the tray icon
// still reaches the tray. Like a menu's, the click that closes the panel
// goes nowhere else.
class OutsideClickCatcher : public QWidget {
    Q_OBJECT
public:
    OutsideClickCatcher();

    // Covers `area` (the work area), taking no clicks inside `hole` (the glass).
    void cover(const QRect& area, const QRect& hole);

Q_SIGNALS:
    void pressed(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
