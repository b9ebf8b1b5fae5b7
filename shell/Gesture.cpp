// SPDX-License-Identifier: GPL-3.0-or-later
// The press on the tray icon: released in place it is a click; dragged
// downward it chooses a timer's length from the distance.
#include "shell/Gesture.h"

#include "platform/PointerSource.h"
#include "platform/TrayItem.h"
#include "reminders/Clock.h"
#include "shell/DragCurve.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
bool belowThreshold(QPoint origin, QPoint p)
{
    return p.y() - origin.y() >= Gesture::dragThreshold;
}
} // namespace

Gesture::Gesture(Settings& settings, const Clock& clock, PointerSource& pointer, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_pointer(pointer)
{
}

Gesture::~Gesture()
{
    if (m_monitoring && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void Gesture::setStatusItem(TrayItem* item)
{
    if (m_status)
        disconnect(m_status, nullptr, this, nullptr);
    m_status = item;
    if (!item)
        return;
    connect(item, &TrayItem::pressed, this, [this](QPoint p) { statusPressed(StatusEvent::LeftMouseDown, p); });
    connect(item, &TrayItem::moved, this, [this](QPoint p) { statusPressed(StatusEvent::LeftMouseDragged, p); });
    // The XEmbed icon's release is a real mouse-up, like one our own windows get.
    connect(item, &TrayItem::released, this, [this](QPoint p) {
        if (m_origin)
            endPress(m_pointer.read().modifiers, p);
    });
    // Hosts activate on release, after the button is up: a click at that
    // point, never the start of a drag.
    connect(item, &TrayItem::activated, this, &Gesture::activated);
    connect(item, &TrayItem::openRequested, this, [this](QPoint p) { statusPressed(StatusEvent::Other, p); });
}

void Gesture::activated(QPoint p)
{
    if (m_origin)
        return;
    beginPress(false, p);
    if (m_origin)
        endPress(m_pointer.read().modifiers, p);
}

void Gesture::installLocalMonitor()
{
    if (m_monitoring || !QCoreApplication::instance())
        return;
    m_monitoring = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool Gesture::eventFilter(QObject* watched, QEvent* event)
{
    return handleLocalEvent(watched, event);
}

void Gesture::stopSampler()
{
    // The sampler may be stopped from inside its own timeout: never delete
    // the timer while it is emitting.
    if (!m_pointerTimer)
        return;
    m_pointerTimer->stop();
    m_pointerTimer->deleteLater();
    m_pointerTimer = nullptr;
}

void Gesture::statusPressed(StatusEvent event, QPoint pointer)
{
    switch (event) {
    case StatusEvent::LeftMouseDown:
        if (!m_origin)
            beginPress(false, pointer);
        return;
    case StatusEvent::LeftMouseDragged:
        if (m_origin)
            updateDrag(m_pointer.read().modifiers, pointer);
        return;
    case StatusEvent::Other:
        Q_EMIT panelRequested();
        return;
    }
}

bool Gesture::handleLocalEvent(QObject* receiver, QEvent* event)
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

void Gesture::samplePointer()
{
    if (!m_origin) {
        stopSampler();
        return;
    }
    const PointerSource::State state = m_pointer.read();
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

void Gesture::beginPress(bool fromHandle, QPoint p)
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
    Q_EMIT pressBegan(screen, p, fromHandle);
    m_pointerTimer = new QTimer(this);
    m_pointerTimer->setInterval(samplingIntervalMs);
    m_pointerTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pointerTimer, &QTimer::timeout, this, &Gesture::samplePointer);
    m_pointerTimer->start();
}

void Gesture::updateDrag(Qt::KeyboardModifiers flags, QPoint p)
{
    if (!m_origin || !m_display)
        return;
    if (!belowThreshold(*m_origin, p)) {
        if (m_dragged)
            Q_EMIT dragWithdrawn();
        return;
    }
    if (!m_dragged) {
        m_dragged = true;
        Q_EMIT dragStarted();
    }
    Q_EMIT dragMoved(flags, p);
}

void Gesture::endPress(Qt::KeyboardModifiers flags, QPoint p)
{
    if (!m_origin)
        return;
    const bool wasDragged = m_dragged;
    if (belowThreshold(*m_origin, p)) {
        updateDrag(flags, p);
        const double length = dragDuration(flags, p, *m_origin, m_settings);
        m_origin.reset();
        Q_EMIT dropped(length);
    } else if (!wasDragged) {
        Q_EMIT clicked();
    }
    stopSampler();
    m_origin.reset();
    m_dragged = false;
    Q_EMIT pressEnded();
}

void Gesture::resetGesture()
{
    stopSampler();
    const bool running = m_origin.has_value();
    m_origin.reset();
    m_dragged = false;
    if (running)
        Q_EMIT pressEnded();
}
