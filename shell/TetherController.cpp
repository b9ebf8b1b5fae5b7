// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TetherController.h"

#include "platform/DesktopGeometry.h"
#include "reminders/Clock.h"
#include "reminders/TimeText.h"
#include "shell/DragCurve.h"
#include "shell/Tether.h"
#include "shell/TetherOverlay.h"
#include "shell/TetherRetraction.h"

TetherController::TetherController(Settings& settings, const Clock& clock, const DesktopGeometry& desktop,
                                   QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_desktop(desktop)
{
}

TetherController::~TetherController() = default;

void TetherController::start(QScreen* display, QPoint origin)
{
    discardTether();
    m_display = display;
    m_origin = origin;
    // The windows are made now, unshown, so a drag's first frame only has to
    // show and draw them: with a compositor the pieces around the press
    // point, without one the window over the screen, mapped with an empty
    // shape. A click costs their creation and nothing on the screen.
    if (display) {
        makeOverlay(m_desktop.compositorActive());
        const QPoint start = origin - display->geometry().topLeft();
        m_overlay->prepare(QRect(start.x() - firstFrameReach.width(), start.y() - firstFrameReach.height() / 2,
                                 firstFrameReach.width() + 40, firstFrameReach.height()));
    }
}

void TetherController::makeOverlay(bool translucent)
{
    m_overlay = std::make_unique<TetherOverlay>(m_display, translucent);
    m_overlay->tether()->setStart(QPointF(*m_origin - m_display->geometry().topLeft()));
}

void TetherController::updateTether(Qt::KeyboardModifiers flags, QPoint p)
{
    if (!m_origin || !m_display)
        return;
    const QPoint screenOrigin = m_display->geometry().topLeft();
    // Created once per press; the compositor is asked then, so starting or
    // stopping one between drags is followed.
    if (!m_overlay)
        makeOverlay(m_desktop.compositorActive());
    Tether* tether = m_overlay->tether();
    const double length = dragDuration(flags, p, *m_origin, m_settings);
    tether->setEnd(QPointF(p - screenOrigin));
    tether->setCaption(relativePhrase(durationText(length)));
    tether->setDeadline(clockPhrase(m_clock.now() + length));
    m_overlay->orderFrontRegardless();
    tether->displayNow();
    m_drawn = true;
}

void TetherController::hideTether()
{
    if (m_overlay)
        m_overlay->hide();
}

void TetherController::discardTether()
{
    hideTether();
    m_overlay.reset();
    m_origin.reset();
    m_drawn = false;
}

void TetherController::retractTether(std::function<void()> completion)
{
    m_origin.reset();
    // Prepared at the press but never drawn: nothing to spring back.
    if (!m_drawn)
        m_overlay.reset();
    m_drawn = false;
    if (!m_overlay) {
        if (completion)
            completion();
        return;
    }
    // The retraction owns the window until it has sprung back, then deletes
    // itself and the window.
    new TetherRetraction(std::move(m_overlay), m_clock, std::move(completion), this);
}
