// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <Qt>
#include <optional>

class Clock;
class PointerSource;
class Settings;
class TrayItem;

// One press on the bell, or on the panel's pull card. Released in place it
// is a click; dragged downward past the threshold it chooses a length that
// grows with the distance, and released there it drops that length. Escape
// cancels it. The gesture only tells what happened; the tether, the panel and
// the store follow its signals.
//
// A press is running exactly while origin() is present. While it runs, a
// 60 Hz sampler reads the pointer and the keyboard from the desktop, since
// the tray host, not this program, usually holds the pointer; nothing is
// sampled between presses.
class Gesture : public QObject {
    Q_OBJECT
public:
    // Screen coordinates grow downward on X11: "below the press point" is a
    // larger y, and the drag threshold is measured that way.
    static constexpr int dragThreshold = 5;
    static constexpr int samplingIntervalMs = 1000 / 60;
    // The sampler sees the button up right after a click that the host
    // reported late; a release counts only this long after the press began.
    static constexpr double releaseDelay = 0.12;

    Gesture(Settings& settings, const Clock& clock, PointerSource& pointer, QObject* parent = nullptr);
    ~Gesture() override;

    // Follows the tray item's press, motion, release and activation.
    void setStatusItem(TrayItem* item);
    // Sees the program's own mouse and key events before they are delivered.
    void installLocalMonitor();

    // What reached the tray item: a press, a movement with the button held,
    // or anything else (which asks for the panel).
    enum class StatusEvent { LeftMouseDown, LeftMouseDragged, Other };
    void statusPressed(StatusEvent event, QPoint pointer);
    // The host reported a click on the item (a StatusNotifierItem's Activate).
    void activated(QPoint p);
    // One tick of the sampler.
    void samplePointer();
    void beginPress(bool fromHandle, QPoint p);
    void updateDrag(Qt::KeyboardModifiers flags, QPoint p);
    void endPress(Qt::KeyboardModifiers flags, QPoint p);
    void resetGesture();
    // The local event monitor: returns true when the event is swallowed.
    bool handleLocalEvent(QObject* receiver, QEvent* event);

    const std::optional<QPoint>& origin() const { return m_origin; }
    // Counts presses, so that what an older press started can tell it is stale.
    int gestureNumber() const { return m_gestureNumber; }

Q_SIGNALS:
    // A press began on a screen, on the bell or on the pull card.
    void pressBegan(QScreen* display, QPoint origin, bool fromHandle);
    // The pointer went past the threshold for the first time in this press.
    void dragStarted();
    // The pointer is past the threshold at `p`: the length shown follows it.
    void dragMoved(Qt::KeyboardModifiers flags, QPoint p);
    // The pointer came back above the threshold during a drag.
    void dragWithdrawn();
    // Released above the threshold without ever having dragged.
    void clicked();
    // Released past the threshold: a timer of `length` seconds is wanted.
    void dropped(double length);
    // The press is over, by release or cancel.
    void pressEnded();
    // The tray item was activated some other way than a press.
    void panelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopSampler();

    Settings& m_settings;
    const Clock& m_clock;
    PointerSource& m_pointer;
    QPointer<TrayItem> m_status;
    std::optional<QPoint> m_origin;
    QPointer<QScreen> m_display;
    bool m_dragged = false;
    bool m_monitoring = false;
    // A child of the gesture while a press runs, so nothing ticks between presses.
    QPointer<QTimer> m_pointerTimer;
    double m_pressStartedAt = 0.0;
    int m_gestureNumber = 0;
};
