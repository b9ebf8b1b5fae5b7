// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <memory>

class Clock;
class Tether;
class TetherOverlay;

// The spring-back of a released tether: the end moves back to the start over
// 0.2 s, fastest at first ((1 - t)^2), then the window hides and the
// completion runs once. It owns the overlay until then, so a new press can
// start its own tether while this one finishes.
class TetherRetraction : public QObject {
    Q_OBJECT
public:
    static constexpr double duration = 0.2;

    TetherRetraction(std::unique_ptr<TetherOverlay> overlay, const Clock& clock, std::function<void()> completion,
                     QObject* parent = nullptr);
    ~TetherRetraction() override;

    // One frame; the timer calls it at 60 Hz.
    void tick();
    bool finished() const { return m_finished; }
    TetherOverlay* overlay() const { return m_overlay.get(); }

private:
    std::unique_ptr<TetherOverlay> m_overlay;
    Tether* m_tether;
    const Clock& m_clock;
    std::function<void()> m_completion;
    QPointF m_end0;
    double m_t0;
    QTimer m_timer;
    bool m_finished = false;
};
