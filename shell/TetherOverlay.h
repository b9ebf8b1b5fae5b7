// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <map>
#include <memory>
#include <utility>

class QScreen;
class Tether;
class TetherTile;

// The windows of one drag's tether over the screen of the press: above
// everything, letting every click through to what lies below. Without a
// compositor it is one window over the whole screen, cut to the tether's
// shape. With one, the tether is drawn on square pieces of the screen
// (TetherTile), each shown only once the tether reaches it, so no frame, the
// first included, pays for more of the screen than the tether crosses.
class TetherOverlay : public QWidget {
    Q_OBJECT
public:
    // `translucent` is false when no compositor runs.
    TetherOverlay(QScreen* screen, bool translucent);
    ~TetherOverlay() override;

    Tether* tether() const { return m_tether; }
    // Shows the tether if it is hidden and puts it on top.
    void orderFrontRegardless();
    // True while the tether is on the screen.
    bool onScreen() const;
    // Makes the pieces over `area` ahead of time, their windows created but
    // not shown, so the first frame that reaches them only shows them.
    // Without a compositor: maps the window with nothing in its shape, so
    // the first frame only cuts the shape and paints.
    void prepare(const QRect& area);
    // The pieces made so far, shown or not (none without a compositor).
    QList<TetherTile*> tiles() const;
    static constexpr int tileSize = 256;

    void setVisible(bool visible) override;

private:
    void present(const QRegion& changed, const QRegion& drawn);
    TetherTile& tileAt(int column, int row);
    // The part of the screen a piece covers, in the tether's coordinates.
    QRect cellAt(int column, int row) const;

    Tether* m_tether;
    QScreen* m_screen;
    bool m_tiled;
    // Shown by orderFrontRegardless(): a window mapped by prepare() shows nothing yet.
    bool m_shown = false;
    // After a hide the next frame draws all of the tether again.
    bool m_presentAll = false;
    std::map<std::pair<int, int>, std::unique_ptr<TetherTile>> m_tiles;
};
