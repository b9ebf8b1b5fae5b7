// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

// The press surface over the panel's pull card: the open-hand cursor, and a
// left press reports the pointer's global position (not the event's window
// position) to `pressed`, also when the panel is not the active window. The
// press is not passed on: the drag that follows belongs to the gesture.
class PullTarget : public QWidget {
    Q_OBJECT
public:
    using Pressed = std::function<void(QPoint globalPos)>;

    explicit PullTarget(Pressed pressed, QWidget* parent = nullptr);

    // Lays a PullTarget over `card`, covering it and following its size.
    static PullTarget* over(QWidget* card, Pressed pressed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Pressed m_pressed;
};
