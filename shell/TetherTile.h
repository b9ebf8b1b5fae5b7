// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

class QScreen;
class Tether;
class TetherOverlay;

// One square piece of the tether's overlay on a composited desktop: a small
// translucent window that draws the part of the tether inside it. A window
// over the whole screen would cost its full size in memory, drawing and
// compositing when it first appears; a piece costs only its own.
class TetherTile : public QWidget {
    Q_OBJECT
public:
    // `cell` is in the tether's coordinates; `screen` places it.
    TetherTile(TetherOverlay* overlay, const Tether& tether, QRect cell, QScreen* screen);

    TetherOverlay* overlay() const { return m_overlay; }
    QRect cell() const { return m_cell; }

    // What the overlay and its pieces share: above everything, never focused,
    // and every click going through to what lies below.
    static Qt::WindowFlags windowFlags();
    static void prepareWindow(QWidget* window, bool translucent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TetherOverlay* m_overlay;
    const Tether& m_tether;
    QRect m_cell;
};
