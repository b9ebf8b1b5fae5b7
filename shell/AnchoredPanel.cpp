#include "shell/AnchoredPanel.h"

#include "platform/WindowHints.h"

#include <QEvent>
#include <QMetaMethod>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>

#include <algorithm>

AnchoredPanel::AnchoredPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(QStringLiteral("AnchoredPanel"));
    setWindowTitle(QStringLiteral("Tollvik Reminder panel"));
}

void AnchoredPanel::configure(bool translucent)
{
    m_translucent = translucent;
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    // Hiding only orders the window out; it lives as long as the program.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    winId();
    skipTaskbar(windowHandle());
}

void AnchoredPanel::present(QWidget* content, std::function<void(QSize)> sizeReport)
{
    if (m_content && m_content != content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    m_sizeReport = std::move(sizeReport);
    if (!content)
        return;
    content->setParent(this);
    content->move(0, 0);
    content->show();
    // Views that animate their height announce each step themselves.
    const int announce = content->metaObject()->indexOfSignal("contentSizeChanged(QSize)");
    if (announce >= 0)
        connect(content, content->metaObject()->method(announce), this,
                metaObject()->method(metaObject()->indexOfSlot("reportSize()")));
    reportSize();
}

void AnchoredPanel::reportSize()
{
    if (!m_content || !m_sizeReport)
        return;
    // Queued like the report of a layout pass: it runs after the current
    // event, and a report for an older content is told apart by its owner.
    QTimer::singleShot(0, this, [this, report = m_sizeReport, content = m_content] {
        if (content && content == m_content)
            report(content->sizeHint());
    });
}

bool AnchoredPanel::event(QEvent* event)
{
    // A child without a parent layout asks its parent for a layout pass when
    // its size hint changes: that is the content growing or shrinking.
    if (event->type() == QEvent::LayoutRequest)
        reportSize();
    return QWidget::event(event);
}

void AnchoredPanel::setFrame(const QRect& frame)
{
    if (geometry() != frame)
        setGeometry(frame);
    if (m_content)
        m_content->setGeometry(0, 0, frame.width(), frame.height());
}

void AnchoredPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_translucent) {
        // Without a compositor the corners would be black: cut them off.
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
}

void AnchoredPanel::makeKeyAndOrderFront()
{
    show();
    raise();
    activateWindow();
}

QRect anchoredPanelFrame(QPoint anchor, const QRect& screen, QSize size)
{
    const int w = size.width();
    const int h = size.height();
    int x = anchor.x() - w / 2;
    x = std::min(x, screen.x() + screen.width() - w - 4);
    x = std::max(x, screen.x() + 4);
    const bool above = anchor.y() > screen.y() + screen.height() / 2;
    const int y = above ? anchor.y() - 3 - h : anchor.y() + 3;
    return QRect(x, y, w, h);
}
