// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OutsideClickCatcher.h"

#include "platform/WindowHints.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

OutsideClickCatcher::OutsideClickCatcher()
    // Placed where it asks and never given the keyboard, like a tool tip.
    : QWidget(nullptr, Qt::ToolTip | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint)
{
    setObjectName(QStringLiteral("OutsideClickCatcher"));
    setWindowTitle(QStringLiteral("Tollvik Reminder click catcher"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void OutsideClickCatcher::cover(const QRect& area, const QRect& hole)
{
    if (geometry() != area)
        setGeometry(area);
    winId();
    setInputRegion(this, QRegion(rect()).subtracted(QRegion(hole.translated(-area.topLeft()))));
}

void OutsideClickCatcher::mousePressEvent(QMouseEvent* event)
{
    hide();
    Q_EMIT pressed(event->globalPosition().toPoint());
}

void OutsideClickCatcher::paintEvent(QPaintEvent*)
{
    // Nothing to see: only clear pixels.
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
}
