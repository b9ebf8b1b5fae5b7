// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OutsideClickCatcher.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {
// One clear window of the catcher.
class CatcherSide : public QWidget {
public:
    explicit CatcherSide(OutsideClickCatcher* catcher)
        // Placed where it asks and never given the keyboard, like a tool tip.
        : QWidget(nullptr, Qt::ToolTip | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint)
        , m_catcher(catcher)
    {
        setObjectName(QStringLiteral("OutsideClickCatcher"));
        setWindowTitle(QStringLiteral("Tollvik Reminder click catcher"));
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_QuitOnClose, false);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->globalPosition().toPoint();
        // The windows go away before the signal is sent, so a listener that asks isVisible()
        // already gets false and may call hide() again without effect.
        m_catcher->hide();
        Q_EMIT m_catcher->pressed(at);
    }
    void paintEvent(QPaintEvent*) override
    {
        // Nothing to see: only clear pixels.
        QPainter p(this);
        // Source mode overwrites the pixels with clear ones; the default mode would blend a
        // transparent fill over what is there and change nothing.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect(), Qt::transparent);
    }

private:
    OutsideClickCatcher* m_catcher;
};
} // namespace

// Constructor and destructor are defined here because the header only declares QWidget, and the
// owning pointers need its full type to delete it.
OutsideClickCatcher::OutsideClickCatcher() = default;

OutsideClickCatcher::~OutsideClickCatcher() = default;

void OutsideClickCatcher::cover(const QRect& area, const QRect& hole)
{
    const QRect glass = hole.intersected(area);
    if (glass.isEmpty()) {
        // With no glass inside the area, one window covers it all and the three null rectangles
        // keep the others hidden.
        m_areas = {area, QRect(), QRect(), QRect()};
    } else {
        // Above and below the glass across the whole area; beside it, its height.
        m_areas = {QRect(QPoint(area.left(), area.top()), QPoint(area.right(), glass.top() - 1)),
                   QRect(QPoint(area.left(), glass.bottom() + 1), QPoint(area.right(), area.bottom())),
                   QRect(QPoint(area.left(), glass.top()), QPoint(glass.left() - 1, glass.bottom())),
                   QRect(QPoint(glass.right() + 1, glass.top()), QPoint(area.right(), glass.bottom()))};
    }
    place();
}

void OutsideClickCatcher::show()
{
    // Before the first cover() the rectangles are all null, so this shows no window although
    // isVisible() then answers true.
    m_visible = true;
    place();
}

void OutsideClickCatcher::hide()
{
    m_visible = false;
    place();
}

bool OutsideClickCatcher::owns(const QWidget* window) const
{
    return window && std::any_of(m_sides.begin(), m_sides.end(), [window](const auto& s) { return s.get() == window; });
}

void OutsideClickCatcher::place()
{
    for (size_t i = 0; i < m_sides.size(); ++i) {
        // A side where the glass touches the area's edge is not valid and gets no window. For an
        // area of 100 by 100 at (0, 0) and glass of 30 by 40 at (20, 0), the top side would end at
        // y = -1 and is skipped, while the left one spans x 0 to 19 and the right one 50 to 99.
        const bool wanted = m_visible && m_areas[i].isValid();
        if (!wanted) {
            if (m_sides[i])
                m_sides[i]->hide();
            continue;
        }
        // Made when first needed and kept while hidden, so a window is not deleted inside its own
        // press handler.
        if (!m_sides[i])
            m_sides[i] = std::make_unique<CatcherSide>(this);
        if (m_sides[i]->geometry() != m_areas[i])
            m_sides[i]->setGeometry(m_areas[i]);
        m_sides[i]->show();
    }
}
