// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SwayDesktopGeometry.h"

#include <QGuiApplication>
#include <QScreen>

// Joins two sources into one desktop geometry: window lookup and compositor state go straight to
// the X11 geometry, while bars and work areas are worked out from sway's visible workspaces.
// workspaceOn() matches a workspace to a screen, and both bars() and workArea() build on its
// answer. The X11 geometry is held by reference, so it must outlive this object.
SwayDesktopGeometry::SwayDesktopGeometry(const DesktopGeometry& x11, const QString& socketPath)
    : m_x11(x11)
    , m_sway(socketPath)
{
}

QRect SwayDesktopGeometry::topLevelRectAt(QPoint globalPos) const
{
    return m_x11.topLevelRectAt(globalPos);
}

QRect SwayDesktopGeometry::workspaceOn(const QRect& screen) const
{
    QRect best;
    for (const QRect& rect : m_sway.visibleRects()) {
        // Only a rectangle wholly inside the screen counts, and the largest wins. With none, the
        // result stays a null QRect, which callers detect with isValid().
        if (screen.contains(rect) && rect.width() * rect.height() > best.width() * best.height())
            best = rect;
    }
    return best;
}

QList<QRect> SwayDesktopGeometry::barsAround(const QRect& screen, const QRect& workspace)
{
    QList<QRect> bars;
    if (!workspace.isValid())
        return bars;
    if (workspace.top() > screen.top())
        bars.append(QRect(screen.left(), screen.top(), screen.width(), workspace.top() - screen.top()));
    // QRect::bottom() is the last row inside, hence the + 1: on a screen 1080 high at y 0, a
    // workspace covering rows 0 to 1049 gives a strip from 1050 that is 1079 - 1049 = 30 high.
    if (workspace.bottom() < screen.bottom())
        bars.append(QRect(screen.left(), workspace.bottom() + 1, screen.width(), screen.bottom() - workspace.bottom()));
    return bars;
}

QList<QRect> SwayDesktopGeometry::bars() const
{
    QList<QRect> bars = m_x11.bars();
    for (const QScreen* screen : QGuiApplication::screens())
        bars += barsAround(screen->geometry(), workspaceOn(screen->geometry()));
    return bars;
}

QRect SwayDesktopGeometry::workArea(const QScreen& screen) const
{
    const QRect workspace = workspaceOn(screen.geometry());
    return workspace.isValid() ? workspace : m_x11.workArea(screen);
}

bool SwayDesktopGeometry::compositorActive() const
{
    return m_x11.compositorActive();
}

void SwayDesktopGeometry::keepWindowAt(WId window, const QRect& frame) const
{
    m_sway.keepWindowAt(quint32(window), frame);
}
