// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TetherRetraction.h"

#include "reminders/Clock.h"
#include "shell/Tether.h"
#include "shell/TetherOverlay.h"

#include <algorithm>

// Springs the tether's end back to its start. The constructor records the end and the uptime once,
// and every tick works out the position from those two, not from the frame before, so a late tick
// costs smoothness, not time.
TetherRetraction::TetherRetraction(std::unique_ptr<TetherOverlay> overlay, const Clock& clock,
                                   std::function<void()> completion, QObject* parent)
    : QObject(parent)
    , m_overlay(std::move(overlay))
    , m_tether(m_overlay->tether())
    , m_clock(clock)
    , m_completion(std::move(completion))
    , m_end0(m_tether->end())
    , m_t0(clock.uptime())
{
    m_tether->setRetracting(true);
    m_timer.setInterval(1000 / 60);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TetherRetraction::tick);
    m_timer.start();
}

TetherRetraction::~TetherRetraction() = default;

void TetherRetraction::tick()
{
    if (m_finished)
        return;
    // Capped at 1: beyond it the square below would grow again and push the end back out.
    const double t = std::min((m_clock.uptime() - m_t0) / duration, 1.0);
    const double remaining = (1 - t) * (1 - t);
    // At t = 0.5, 0.25 of the way remains: an end released 80 pixels out is drawn at 20.
    m_tether->setEnd(m_tether->start() + (m_end0 - m_tether->start()) * remaining);
    m_tether->displayNow();
    if (t >= 1) {
        // Set before the completion runs, so a further tick before the deferred deletion cannot
        // run it twice.
        m_finished = true;
        m_timer.stop();
        m_overlay->hide();
        if (m_completion)
            m_completion();
        // Deferred, because this call may come from the object's own timer.
        deleteLater();
    }
}
