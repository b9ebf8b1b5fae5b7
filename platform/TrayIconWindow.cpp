#include "platform/TrayIconWindow.h"

#include <QMouseEvent>
#include <QPainter>

TrayIconWindow::TrayIconWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    // Hosts size the icon after they swallow it; start at the usual tray size.
    // GTK's socket (trayer) takes the width from the minimum size hint, else 1 px.
    resize(22, 22);
    setMinimumSize(22, 22);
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
    m_backdrop = color;
    update();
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
    if (m_content.isTemplate && m_backdrop.isValid() && m_backdrop.lightnessF() > 0.6) {
        // A white bell vanishes on a light tray: draw it in dark ink there.
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), QColor(34, 30, 28));
    }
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
