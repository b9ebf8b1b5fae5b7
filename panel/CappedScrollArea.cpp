// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/CappedScrollArea.h"

#include <QEvent>
#include <QScrollBar>

CappedScrollArea::CappedScrollArea(int maxHeight, QWidget* parent)
    : QScrollArea(parent)
    , m_cap(maxHeight)
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls inside, never to the area itself: a stop
    // without a name that screen readers can only call "scroll pane".
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // A slim bar that sits on the glass; the style sheet is set on the bar
    // alone, since one on the area would cut the palette off from its content.
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 7px; background: transparent; margin: 2px 0 2px 0; }"
        "QScrollBar::handle:vertical { background: rgba(128, 128, 128, 110); border-radius: 3px; min-height: 28px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
}

void CappedScrollArea::setContent(QWidget* content)
{
    content->installEventFilter(this);
    setWidget(content);
    // setWidget() turns the background on; the glass must show through.
    content->setAutoFillBackground(false);
    updateGeometry();
}

QSize CappedScrollArea::sizeHint() const
{
    if (!widget())
        return QSize(0, 0);
    const QSize inner = widget()->sizeHint();
    const int h = hasHeightForWidth() && width() > 0 ? heightForWidth(width()) : inner.height();
    return QSize(inner.width(), std::min(h, m_cap));
}

QSize CappedScrollArea::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

bool CappedScrollArea::hasHeightForWidth() const
{
    return widget() && widget()->hasHeightForWidth();
}

int CappedScrollArea::heightForWidth(int width) const
{
    // Wrapping texts inside grow taller as the area gets narrower.
    if (!widget())
        return 0;
    const int inner = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : widget()->sizeHint().height();
    return std::min(inner, m_cap);
}

bool CappedScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
