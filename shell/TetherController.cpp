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
}

void TetherController::updateTether(Qt::KeyboardModifiers flags, QPoint p)
{
    if (!m_origin || !m_display)
        return;
    const QPoint screenOrigin = m_display->geometry().topLeft();
    if (!m_overlay) {
        // Created once per drag; the compositor is asked then, so starting
        // or stopping one between drags is followed.
        m_overlay = std::make_unique<TetherOverlay>(m_display, m_desktop.compositorActive());
        m_overlay->tether()->setStart(QPointF(*m_origin - screenOrigin));
    }
    Tether* tether = m_overlay->tether();
    const double length = dragDuration(flags, p, *m_origin, m_settings);
    tether->setEnd(QPointF(p - screenOrigin));
    tether->setCaption(relativePhrase(durationText(length)));
    tether->setDeadline(clockPhrase(m_clock.now() + length));
    m_overlay->orderFrontRegardless();
    tether->displayNow();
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
}

void TetherController::retractTether(std::function<void()> completion)
{
    m_origin.reset();
    if (!m_overlay) {
        if (completion)
            completion();
        return;
    }
    // The retraction owns the window until it has sprung back, then deletes
    // itself and the window.
    new TetherRetraction(std::move(m_overlay), m_clock, std::move(completion), this);
}
