// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

// "Or pull down to create": a card over which lies the press surface of the
// drag gesture, so pressing there and dragging down sets a timer as on the
// tray bell. The surface comes from the shell; without one the card is only
// a hint. Where the desktop's tray passes no drag to the bell, the card says
// how to set a timer instead of pointing at the bell.
class PullCard : public QWidget {
    Q_OBJECT
public:
    PullCard(const std::function<QWidget*(QWidget*)>& surfaceFactory, bool bellTakesDrag = true,
             QWidget* parent = nullptr);
    QWidget* surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_surface;
};
