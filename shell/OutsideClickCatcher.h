// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <array>
#include <memory>

class QWidget;

// Clear windows over the work area, around the open panel, that take the
// click meant for anything else there. Under XWayland no X client learns
// of a press on a Wayland surface (the desktop, a native window), and the
// window manager keeps the keyboard on the panel, so this is how a click
// beside the panel closes it. The bars are outside the work area, so a click
// on the tray icon still reaches the tray. Like a menu's, the click that
// closes the panel goes nowhere else.
//
// Up to four windows, one on each side of the glass, rather than one with a
// hole cut out of its input: KWin on Wayland gives an XWayland window every
// click on its area, whatever its input shape says, so a window over the
// glass would take the clicks meant for the panel.
class OutsideClickCatcher : public QObject {
    Q_OBJECT
public:
    OutsideClickCatcher();
    ~OutsideClickCatcher() override;

    // Covers `area` (the work area) but `hole` (the glass).
    void cover(const QRect& area, const QRect& hole);
    void show();
    void hide();
    bool isVisible() const { return m_visible; }
    // One of the catcher's windows.
    bool owns(const QWidget* window) const;

Q_SIGNALS:
    void pressed(QPoint globalPos);

private:
    void place();

    std::array<std::unique_ptr<QWidget>, 4> m_sides;
    std::array<QRect, 4> m_areas;
    bool m_visible = false;
};
