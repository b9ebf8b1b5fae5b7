// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayIconWindow.h"

#include "platform/TemplateInk.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TrayIconWindow::TrayIconWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    // The host sizes the icon after it swallowed it; until then the usual tray size.
    resize(22, 22);
}

void TrayIconWindow::setContent(const TrayContent& content)
{
    m_content = content;
    // XEmbed has no tool-tip protocol: the window shows its own on hover.
    setToolTip(content.toolTip);
    setAccessibleName(content.accessibleName);
    update();
}

void TrayIconWindow::setBackdrop(const QColor& color)
{
    if (color == m_backdrop)
        return;
    m_backdrop = color;
    update();
}

void TrayIconWindow::setTrayForeground(const QColor& color)
{
    if (color == m_trayForeground)
        return;
    m_trayForeground = color;
    update();
}

QColor TrayIconWindow::ink() const
{
    // An opaque window paints its own backdrop, so that one is always known.
    const bool seeThrough = testAttribute(Qt::WA_TranslucentBackground);
    const QColor backdrop = m_backdrop.isValid() || seeThrough ? m_backdrop : palette().window().color();
    return TemplateInk::choose(backdrop, m_trayForeground);
}

bool TrayIconWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // Qt would make its tool tip a transient of this window, which is not
        // a top-level one (it sits in the tray's window) and warns so: the
        // tip stands alone instead.
        const auto* help = static_cast<QHelpEvent*>(event);
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTip());
        return true;
    }
    return QWidget::event(event);
}

void TrayIconWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        p.fillRect(rect(), m_backdrop.isValid() ? m_backdrop : palette().window().color());
    }
    if (!m_content.paint || width() <= 0 || height() <= 0)
        return;
    QImage image = m_content.paint(size(), devicePixelRatioF());
    // A white bell vanishes on a light tray: it takes the tray's colours where
    // they are known and a halo where they are not.
    if (m_content.isTemplate)
        image = TemplateInk::shown(image, ink());
    const QSizeF drawn = image.deviceIndependentSize();
    // The picture may be narrower than the box (the bell stays square): centre it.
    p.drawImage(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), image);
}

void TrayIconWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed(event->globalPosition().toPoint());
    else if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)
        Q_EMIT openRequested(event->globalPosition().toPoint());
}

void TrayIconWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        Q_EMIT moved(event->globalPosition().toPoint());
}

void TrayIconWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT released(event->globalPosition().toPoint());
}
