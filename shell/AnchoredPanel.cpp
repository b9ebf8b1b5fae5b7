// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AnchoredPanel.h"

#include "panel/GlassSurface.h"
#include "panel/GlassWidget.h"
#include "platform/WindowHints.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int gap = 3;
constexpr int screenMargin = 4;
constexpr Qt::WindowFlags anchoredFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint;
// A title bar and the frame's lower edge, until the window manager tells.
constexpr int guessedFrame = 48;
} // namespace

AnchoredPanel::AnchoredPanel()
    : QWidget(nullptr, anchoredFlags)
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
    if (!m_ordinary)
        skipTaskbar(windowHandle());
}

void AnchoredPanel::setOrdinaryWindow(bool ordinary, bool translucent)
{
    if (m_ordinary == ordinary)
        return;
    m_ordinary = ordinary;
    hide();
    // A new native window: the old one's hints (no taskbar entry, above
    // the others) must not carry over.
    destroy();
    m_shadowExtents = {};
    setWindowFlags(ordinary ? Qt::WindowFlags(Qt::Window) : anchoredFlags);
    // Where the anchored panel hung is no place for a window the window
    // manager places.
    if (ordinary)
        setAttribute(Qt::WA_Moved, false);
    clearMask();
    configure(ordinary ? false : translucent);
    // The glass's rounded corners on the window's own colour, not on black.
    setAutoFillBackground(ordinary);
    if (auto* glass = qobject_cast<GlassWidget*>(m_content.data()))
        glass->setShadowMargins(m_translucent ? ReminderGlassSurface::shadowMargins() : QMargins());
    applyGlassHeightLimit();
}

int AnchoredPanel::frameAllowance() const
{
    const int frame = frameGeometry().height() - height();
    return isVisible() && frame > 0 ? frame : guessedFrame;
}

void AnchoredPanel::setContentSize(QSize size)
{
    if (this->size() != size)
        resize(size);
    if (m_content)
        m_content->setGeometry(0, 0, size.width(), size.height());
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
    // The shadow needs a translucent window to fall on the desktop.
    if (auto* glass = qobject_cast<GlassWidget*>(content)) {
        QMargins shadow = m_translucent ? ReminderGlassSurface::shadowMargins() : QMargins();
        if (!inputShapeHonoured()) {
            // No further than the gap towards the bar, or the shadow would cover the tray icon.
            if (m_standsOnBar)
                shadow.setBottom(std::min(shadow.bottom(), gap));
            else
                shadow.setTop(std::min(shadow.top(), gap));
        }
        glass->setShadowMargins(shadow);
    }
    applyGlassHeightLimit();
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

void AnchoredPanel::setGlassHeightLimit(int height)
{
    if (m_glassHeightLimit == height)
        return;
    m_glassHeightLimit = height;
    applyGlassHeightLimit();
}

void AnchoredPanel::applyGlassHeightLimit()
{
    if (!m_content)
        return;
    const QMargins m = glassMargins();
    m_content->setMaximumHeight(m_glassHeightLimit >= QWIDGETSIZE_MAX - m.top() - m.bottom()
                                    ? QWIDGETSIZE_MAX
                                    : m_glassHeightLimit + m.top() + m.bottom());
}

QMargins AnchoredPanel::glassMargins() const
{
    if (auto* glass = qobject_cast<GlassWidget*>(m_content.data()))
        return glass->shadowMargins();
    return {};
}

QRect AnchoredPanel::glassGeometry() const
{
    return geometry().marginsRemoved(glassMargins());
}

void AnchoredPanel::updateInputRegion()
{
    const QMargins m = glassMargins();
    if (!m.isNull())
        setInputRegion(this, QRegion(rect().marginsRemoved(m)));
    // Window managers that keep windows inside the work area (Mutter) would
    // otherwise count the shadow and push the glass away from the bar.
    if (m != m_shadowExtents) {
        m_shadowExtents = m;
        setShadowExtents(this, m);
    }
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
    if (event->type() == QEvent::WindowDeactivate)
        Q_EMIT deactivated();
    if (event->type() == QEvent::Hide)
        Q_EMIT hidden();
    return QWidget::event(event);
}

void AnchoredPanel::setFrame(const QRect& frame)
{
    if (geometry() != frame)
        setGeometry(frame);
    if (m_content)
        m_content->setGeometry(0, 0, frame.width(), frame.height());
    updateInputRegion();
}

void AnchoredPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_translucent && !m_ordinary) {
        // Without a compositor the corners would be black: cut them off.
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
}

void AnchoredPanel::keyPressEvent(QKeyEvent* event)
{
    // With no widget of the content focused (the panel took the keyboard
    // from the window manager, not by a click inside), keys come to the
    // window: the content answers them as if focused, and Escape closes the
    // panel when the content does not.
    if (m_content && !m_content->isAncestorOf(QApplication::focusWidget()) &&
        m_content != QApplication::focusWidget()) {
        event->ignore();
        QCoreApplication::sendEvent(m_content, event);
        if (event->isAccepted())
            return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !m_ordinary) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AnchoredPanel::makeKeyAndOrderFront()
{
    show();
    raise();
    activateWindow();
    // The panel must have the keyboard for Escape and for noticing that
    // people turned elsewhere, also when it opens at a click the desktop's
    // shell passed on (Qt's request would carry too old a time then).
    if (!m_ordinary)
        requestActivation(this);
}

QRect anchoredPanelFrame(QPoint anchor, const QRect& screen, QSize size, const QMargins& margins, const QRect& work)
{
    // Placed by its glass; the margins hang around it.
    const int w = size.width() - margins.left() - margins.right();
    const int h = size.height() - margins.top() - margins.bottom();
    const QRect area = work.isValid() ? work : screen;
    int x = anchor.x() - w / 2;
    x = std::min(x, area.x() + area.width() - w - screenMargin);
    x = std::max(x, area.x() + screenMargin);
    const bool above = anchor.y() > screen.y() + screen.height() / 2;
    int y = above ? anchor.y() - gap - h : anchor.y() + gap;
    if (above)
        y = std::min(std::max(y, area.y() + screenMargin), area.y() + area.height() - h);
    else
        y = std::max(std::min(y, area.y() + area.height() - screenMargin - h), area.y());
    return QRect(x - margins.left(), y - margins.top(), size.width(), size.height());
}

int glassHeightLimit(const QRect& work)
{
    return std::max(1, work.height() - gap - screenMargin);
}

int glassHeightLimit(const QRect& work, QPoint anchor, const QRect& screen)
{
    // The glass hangs between the bar and the work area's far edge: a
    // taller one would be pushed back over the bar and its icon where the
    // bar reserves no room of its own (a dock app). An anchor near the
    // middle of the screen (no bar known) has no bar to keep clear: the
    // whole panel shows there, moved up over its anchor, rather than a
    // sliver of it.
    const QRect area = work.isValid() ? work : screen;
    const bool above = anchor.y() > screen.y() + screen.height() / 2;
    const int room =
        above ? anchor.y() - gap - area.y() - screenMargin : area.y() + area.height() - screenMargin - anchor.y() - gap;
    const int whole = glassHeightLimit(area);
    return room >= area.height() / 2 ? std::min(room, whole) : whole;
}
