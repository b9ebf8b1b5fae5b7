// The tether overlay of a running drag and its spring-back after release.
#include "app/Delegate.h"

#include "l10n/L10n.h"
#include "platform/X11Desktop.h"
#include "reminders/Clock.h"
#include "reminders/TimeText.h"
#include "shell/DragCurve.h"
#include "shell/Tether.h"
#include "shell/TetherOverlay.h"
#include "shell/TetherRetraction.h"

#include <QScreen>

void Delegate::updateTether(Qt::KeyboardModifiers flags, QPoint p)
{
    if (!m_origin || !m_display)
        return;
    const QPoint screenOrigin = m_display->geometry().topLeft();
    if (!m_overlay) {
        // Created once per drag; the compositor is asked then, so starting
        // or stopping one between drags is followed.
        m_overlay = std::make_unique<TetherOverlay>(m_display, X11Desktop::compositorActive());
        m_tether = m_overlay->tether();
        m_tether->setStart(QPointF(*m_origin - screenOrigin));
    }
    if (!m_overlay || !m_tether)
        return;
    const double length = dragDuration(flags, p, *m_origin, m_settings);
    m_tether->setEnd(QPointF(p - screenOrigin));
    m_tether->setCaption(relativePhrase(durationText(length)));
    m_tether->setDeadline(clockPhrase(m_clock.now() + length));
    m_overlay->orderFrontRegardless();
    m_tether->displayNow();
}

void Delegate::retractTether(std::unique_ptr<TetherOverlay> overlay, std::function<void()> completion)
{
    if (!overlay)
        return;
    // The retraction owns the window until it has sprung back, then deletes
    // itself and the window.
    new TetherRetraction(std::move(overlay), m_clock, std::move(completion), this);
}
