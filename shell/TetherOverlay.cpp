// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TetherOverlay.h"

#include "shell/Tether.h"
#include "shell/TetherTile.h"

#include <QScreen>
#include <QWindow>

TetherOverlay::TetherOverlay(QScreen* screen, bool translucent)
    : QWidget(nullptr, TetherTile::windowFlags())
    , m_tether(new Tether(this))
    , m_screen(screen)
    , m_tiled(translucent)
{
    TetherTile::prepareWindow(this, translucent);
    m_tether->setShapeMasked(!translucent);
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
        m_tether->setGeometry(0, 0, screen->geometry().width(), screen->geometry().height());
    }
    if (m_tiled) {
        // This widget's own window is never shown: it only holds the tether.
        m_tether->setPresenter([this](const QRegion& dirty, const QRegion& drawn) { present(dirty, drawn); });
    } else {
        winId();
        windowHandle()->setMask(QRegion(-1, -1, 1, 1));
    }
}

TetherOverlay::~TetherOverlay() = default;

void TetherOverlay::orderFrontRegardless()
{
    if (m_tiled || m_shown) {
        setVisible(true);
        return;
    }
    // Maps the window, unless the press did (prepare()).
    setVisible(true);
    // Without a window manager nothing else keeps it above the tray.
    raise();
}

bool TetherOverlay::onScreen() const
{
    return m_shown;
}

QList<TetherTile*> TetherOverlay::tiles() const
{
    QList<TetherTile*> tiles;
    for (const auto& [cell, tile] : m_tiles)
        tiles << tile.get();
    return tiles;
}

void TetherOverlay::setVisible(bool visible)
{
    if (!m_tiled) {
        QWidget::setVisible(visible);
        m_shown = visible;
        return;
    }
    if (visible && !m_shown)
        m_presentAll = true;
    m_shown = visible;
    if (!visible)
        for (const auto& [cell, tile] : m_tiles)
            tile->hide();
}

void TetherOverlay::present(const QRegion& changed, const QRegion& drawn)
{
    if (!m_shown)
        return;
    // Pieces that are hidden are transparent already: only those under
    // what is drawn now are shown.
    QRegion dirty = changed;
    if (m_presentAll)
        dirty += drawn;
    m_presentAll = false;
    dirty &= m_tether->rect();
    const QRect bounds = dirty.boundingRect();
    if (bounds.isEmpty())
        return;
    for (int row = bounds.top() / tileSize; row <= bounds.bottom() / tileSize; ++row) {
        for (int column = bounds.left() / tileSize; column <= bounds.right() / tileSize; ++column) {
            const QRect cell = cellAt(column, row);
            const QRegion part = dirty & cell;
            if (part.isEmpty())
                continue;
            const auto it = m_tiles.find({column, row});
            if (it != m_tiles.end() && it->second->isVisible()) {
                it->second->repaint(part.translated(-cell.topLeft()));
            } else if (drawn.intersects(cell)) {
                // Drawn whole when it first appears.
                TetherTile& tile = tileAt(column, row);
                tile.show();
                tile.raise();
            }
        }
    }
}

void TetherOverlay::prepare(const QRect& area)
{
    if (!m_tiled) {
        // The window over the whole screen is mapped now, its shape still
        // empty, and its backing store made by a paint of nothing: mapping
        // a window of the screen's size and allocating its image (and the
        // server's copy of it) cost the first frame of a drag more than its
        // budget. What is left for that frame is the shape and the paint.
        if (!isVisible()) {
            QWidget::setVisible(true);
            raise();
        }
        m_tether->repaint(QRect(0, 0, 1, 1));
        return;
    }
    const QRect bounds = area & m_tether->rect();
    if (bounds.isEmpty())
        return;
    for (int row = bounds.top() / tileSize; row <= bounds.bottom() / tileSize; ++row)
        for (int column = bounds.left() / tileSize; column <= bounds.right() / tileSize; ++column)
            tileAt(column, row).winId();
}

TetherTile& TetherOverlay::tileAt(int column, int row)
{
    std::unique_ptr<TetherTile>& tile = m_tiles[{column, row}];
    if (!tile)
        tile = std::make_unique<TetherTile>(this, *m_tether, cellAt(column, row), m_screen);
    return *tile;
}

QRect TetherOverlay::cellAt(int column, int row) const
{
    return QRect(column * tileSize, row * tileSize, tileSize, tileSize) & m_tether->rect();
}
