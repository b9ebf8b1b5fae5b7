// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TetherTile.h"

#include "shell/Tether.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

// Shows one cell of a tether that belongs to the overlay. The tile keeps only a reference, so the
// tether must outlive it, and it converts between three coordinate systems: its own, the tether's
// and the desktop's.
TetherTile::TetherTile(TetherOverlay* overlay, const Tether& tether, QRect cell, QScreen* screen)
    : QWidget(nullptr, windowFlags())
    , m_overlay(overlay)
    , m_tether(tether)
    , m_cell(cell)
{
    prepareWindow(this, true);
    if (screen) {
        setScreen(screen);
        // On a screen whose corner is at (1920, 0), the cell at (256, 512) goes to (2176, 512).
        setGeometry(cell.translated(screen->geometry().topLeft()));
    } else {
        setGeometry(cell);
    }
}

Qt::WindowFlags TetherTile::windowFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint;
}

void TetherTile::prepareWindow(QWidget* window, bool translucent)
{
    window->setWindowTitle(QStringLiteral("Tollvik Reminder tether"));
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Must be set before the native window exists, which is created with or without an alpha
    // channel.
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    window->setAttribute(Qt::WA_NoSystemBackground);
}

void TetherTile::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // For the cell at (256, 512), the tether's point (300, 520) lands on (44, 8) here.
    painter.translate(-m_cell.topLeft());
    // The exposed region is in the tile's coordinates, so it moves the opposite way.
    m_tether.paint(painter, event->region().translated(m_cell.topLeft()));
}
