// The press on the tray icon: released in place it toggles the panel; dragged
// downward it sets a timer whose length follows the distance.
#include "app/Delegate.h"

#include "platform/TrayItem.h"
#include "platform/X11Desktop.h"
#include "reminders/Clock.h"
#include "reminders/Timers.h"
#include "shell/AnchoredPanel.h"
#include "shell/DragCurve.h"
#include "shell/PointerSource.h"
#include "shell/Tether.h"
#include "shell/TetherOverlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace {
// Screen coordinates grow downward on X11: "below the press point" is a
// larger y, and the drag threshold is measured that way.
constexpr int dragThreshold = 5;
constexpr int samplingIntervalMs = 1000 / 60;
// The sampler sees the button up right after a click that the host reported
// late; a release counts only this long after the press began.
constexpr double releaseDelay = 0.12;
constexpr int anchorSlop = 1;

// The sampler may be stopped from inside its own timeout: never delete the
// timer while it is emitting.
void dropTimer(std::unique_ptr<QTimer>& timer)
{
    if (!timer)
        return;
    timer->stop();
    timer.release()->deleteLater();
}

bool belowThreshold(QPoint origin, QPoint p)
{
    return p.y() - origin.y() >= dragThreshold;
}

// Forwards the application's events to the gesture before they are delivered.
class LocalEventMonitor : public QObject {
public:
    explicit LocalEventMonitor(Delegate& delegate)
        : m_delegate(delegate)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override { return m_delegate.handleLocalEvent(watched, event); }

private:
    Delegate& m_delegate;
};
} // namespace

void Delegate::stopSampler()
{
    dropTimer(m_pointerTimer);
}

void Delegate::setPointerSource(std::unique_ptr<PointerSource> source)
{
    m_pointer = std::move(source);
}

void Delegate::installLocalMonitor()
{
    if (m_monitor || !QCoreApplication::instance())
        return;
    m_monitor = std::make_unique<LocalEventMonitor>(*this);
    QCoreApplication::instance()->installEventFilter(m_monitor.get());
}

void Delegate::connectStatusItem()
{
    if (!m_status)
        return;
    TrayItem* item = m_status.get();
    connect(item, &TrayItem::pressed, this, [this](QPoint p) { statusPressed(StatusEvent::LeftMouseDown, p); });
    connect(item, &TrayItem::moved, this, [this](QPoint p) { statusPressed(StatusEvent::LeftMouseDragged, p); });
    // The XEmbed icon's release is a real mouse-up, like one our own windows get.
    connect(item, &TrayItem::released, this, [this](QPoint p) {
        if (m_origin)
            endPress(m_pointer->read().modifiers, p);
    });
    // Hosts activate on release: this begins a press that the sampler ends as
    // a click at its first tick past the release delay.
    connect(item, &TrayItem::activated, this, [this](QPoint p) {
        m_lastActivation = p;
        statusPressed(StatusEvent::LeftMouseDown, p);
    });
}

void Delegate::statusPressed(StatusEvent event, QPoint pointer)
{
    switch (event) {
    case StatusEvent::LeftMouseDown:
        if (!m_origin)
            beginPress(false, pointer);
        return;
    case StatusEvent::LeftMouseDragged:
        if (m_origin)
            updateDrag(m_pointer->read().modifiers, pointer);
        return;
    case StatusEvent::Other:
        showPanel();
        return;
    }
}

bool Delegate::handleLocalEvent(QObject* receiver, QEvent* event)
{
    // Qt hands one input event to the window and then to its widgets; the
    // window's copy is enough.
    if (receiver && !receiver->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (m_origin && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            resetGesture();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = mouse->globalPosition().toPoint();
        if (mouse->button() == Qt::LeftButton && !m_origin && m_status && m_status->iconGeometry().contains(p))
            beginPress(false, p);
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_origin && mouse->buttons().testFlag(Qt::LeftButton))
            updateDrag(mouse->modifiers(), mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_origin && mouse->button() == Qt::LeftButton)
            endPress(mouse->modifiers(), mouse->globalPosition().toPoint());
        return false;
    }
    default:
        return false;
    }
}

void Delegate::samplePointer()
{
    if (!m_origin) {
        stopSampler();
        return;
    }
    const PointerSource::State state = m_pointer->read();
    // Escape goes to the window with the keyboard focus, rarely ours during
    // a drag from the tray, so the sampler watches the key too.
    if (state.escapeDown) {
        resetGesture();
        return;
    }
    if (state.leftDown)
        updateDrag(state.modifiers, state.position);
    else if (m_clock.uptime() - m_pressStartedAt >= releaseDelay)
        endPress(state.modifiers, state.position);
}

void Delegate::beginPress(bool fromHandle, QPoint p)
{
    resetGesture();
    ++m_gestureNumber;
    QScreen* screen = nullptr;
    for (QScreen* candidate : QGuiApplication::screens()) {
        if (candidate->geometry().contains(p)) {
            screen = candidate;
            break;
        }
    }
    if (!screen)
        return;
    m_display = screen;
    m_origin = p;
    m_pressStartedAt = m_clock.uptime();
    m_fromHandle = fromHandle;
    if (!fromHandle)
        m_anchor = panelAnchorFor(screen, p);
    m_wasOpen = panel().isVisible() && !m_lastActiveTitle;
    if (!fromHandle)
        hidePanel();
    m_pointerTimer = std::make_unique<QTimer>();
    m_pointerTimer->setInterval(samplingIntervalMs);
    m_pointerTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pointerTimer.get(), &QTimer::timeout, this, &Delegate::samplePointer);
    m_pointerTimer->start();
}

bool Delegate::nearStatusItem(QPoint p, int slop) const
{
    if (m_status) {
        const QRect icon = m_status->iconGeometry();
        if (icon.isValid())
            return icon.adjusted(-slop, -slop, slop, slop).contains(p);
    }
    return false;
}

QPoint Delegate::panelAnchorFor(QScreen* screen, QPoint p) const
{
    const QRect icon = m_status ? m_status->iconGeometry() : QRect();
    const bool onIcon = icon.isValid() && icon.adjusted(-anchorSlop, -anchorSlop, anchorSlop, anchorSlop).contains(p);
    const int x = onIcon ? int(QRectF(icon).center().x()) : p.x();
    // The panel hangs from the lower edge of the bar that holds the tray, or
    // stands on its upper edge when the bar is at the bottom of the screen.
    // The bar is the top-level window under the press; failing that, the
    // edge of the work area the bar reserves, or the icon itself.
    const QRect full = screen->geometry();
    const QRect work = screen->availableGeometry();
    const bool bottomBar = p.y() > full.y() + full.height() / 2;
    QRect bar = X11Desktop::topLevelRectAt(p);
    if (!bar.contains(p) || bar.height() > full.height() / 4)
        bar = onIcon ? icon : QRect(p, QSize(1, 0));
    if (bottomBar)
        return QPoint(x, std::min(bar.top(), work.y() + work.height()));
    return QPoint(x, std::max(bar.y() + bar.height(), work.y()));
}

void Delegate::updateDrag(Qt::KeyboardModifiers flags, QPoint p)
{
    if (!m_origin || !m_display)
        return;
    if (!belowThreshold(*m_origin, p)) {
        if (m_overlay)
            m_overlay->hide();
        return;
    }
    if (!m_dragged && m_fromHandle)
        hidePanel();
    m_dragged = true;
    updateTether(flags, p);
}

void Delegate::endPress(Qt::KeyboardModifiers flags, QPoint p)
{
    if (!m_origin)
        return;
    if (belowThreshold(*m_origin, p)) {
        updateDrag(flags, p);
        const double length = dragDuration(flags, p, *m_origin, m_settings);
        m_origin.reset();
        const Entry entry = m_store->add(QString(), std::nullopt, length);
        refreshStatus();
        if (m_overlay && m_tether) {
            const int n = m_gestureNumber;
            QPointer<Delegate> self(this);
            retractTether(std::move(m_overlay), [self, n, entry] {
                if (self && self->m_gestureNumber == n)
                    self->showPanel(entry);
            });
        } else {
            showPanel(entry);
        }
    } else {
        if (m_overlay)
            m_overlay->hide();
        if (!m_dragged && !m_wasOpen)
            showPanel();
    }
    stopSampler();
    m_origin.reset();
    m_overlay.reset();
    m_tether = nullptr;
    m_dragged = false;
}

void Delegate::resetGesture()
{
    stopSampler();
    if (m_overlay)
        m_overlay->hide();
    m_overlay.reset();
    m_tether = nullptr;
    m_origin.reset();
    m_dragged = false;
}
