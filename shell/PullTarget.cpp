// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PullTarget.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>

// Covers a card with a child widget that tracks the card's size through an event filter and hands
// left presses to a callback in global coordinates.
PullTarget::PullTarget(Pressed pressed, QWidget* parent)
    : QWidget(parent)
    , m_pressed(std::move(pressed))
{
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

PullTarget* PullTarget::over(QWidget* card, Pressed pressed)
{
    // The card is the parent, so it deletes the target along with itself.
    auto* target = new PullTarget(std::move(pressed), card);
    target->setGeometry(card->rect());
    target->raise();
    card->installEventFilter(target);
    return target;
}

bool PullTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    // The base returns false, so the card still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void PullTarget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // The base ignores the press, which lets it travel on to the card.
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (m_pressed)
        m_pressed(event->globalPosition().toPoint());
}
