// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <Qt>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class DesktopGeometry;
class Settings;
class TetherOverlay;

// The tether of the running drag: a line from the press point to the
// pointer, on a window over the whole screen of the press, labelled with the
// length the drag has chosen and the time the timer would ring. After a drop
// the line springs back to the press point, while a new press may already
// draw its own.
class TetherController : public QObject {
    Q_OBJECT
public:
    TetherController(Settings& settings, const Clock& clock, const DesktopGeometry& desktop, QObject* parent = nullptr);
    ~TetherController() override;

    // A press began: the tether will hang from `origin` on `display`.
    void start(QScreen* display, QPoint origin);
    // Shows the tether ending at `p`, with the length the drag chose there.
    void updateTether(Qt::KeyboardModifiers flags, QPoint p);
    // Hides the window and keeps it for the rest of the press.
    void hideTether();
    // The press is over: hides the window and forgets it.
    void discardTether();
    // Springs the tether back to its start; `completion` runs once it has
    // (at once when no tether is shown).
    void retractTether(std::function<void()> completion);

    // What a drag's first frame draws around the press point: the label
    // beside the pointer just below it, and the line's start.
    static constexpr QSize firstFrameReach{320, 200};

private:
    void makeOverlay(bool translucent);

    Settings& m_settings;
    const Clock& m_clock;
    const DesktopGeometry& m_desktop;
    QPointer<QScreen> m_display;
    std::optional<QPoint> m_origin;
    std::unique_ptr<TetherOverlay> m_overlay;
    // The overlay has drawn the tether during this press.
    bool m_drawn = false;
};
