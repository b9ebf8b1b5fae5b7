// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Tether.h"

#include "shell/Palette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
QFont labelFont()
{
    QFont font;
    font.setPixelSize(15);
    return font;
}

// The segment from a to b as a chain of small boxes: a long diagonal line
// then dirties a narrow band instead of its whole bounding rectangle.
QRegion segmentRegion(QPointF a, QPointF b, double pad, double piece)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    const int pieces = std::max(1, int(std::ceil(length / piece)));
    QRegion region;
    for (int i = 0; i < pieces; ++i) {
        const QPointF p = a + d * (double(i) / pieces);
        const QPointF q = a + d * (double(i + 1) / pieces);
        region += QRectF(p, q).normalized().adjusted(-pad, -pad, pad, pad).toAlignedRect();
    }
    return region;
}

QRect dotRect(QPointF centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius).toAlignedRect();
}
} // namespace

Tether::Tether(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view paints every pixel of its dirty region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Tether::invalidate()
{
    // What was drawn before the first change since the last paint; what will
    // be drawn is added when the paint happens.
    if (!m_changed) {
        m_pending += drawnRegion();
        m_changed = true;
    }
}

void Tether::setStart(QPointF start)
{
    invalidate();
    m_start = start;
}

void Tether::setEnd(QPointF end)
{
    invalidate();
    m_end = end;
}

void Tether::setCaption(const QString& caption)
{
    invalidate();
    m_caption = caption;
}

void Tether::setDeadline(const QString& deadline)
{
    invalidate();
    m_deadline = deadline;
}

void Tether::setRetracting(bool retracting)
{
    invalidate();
    m_retracting = retracting;
}

void Tether::setShapeMasked(bool masked)
{
    invalidate();
    m_shapeMasked = masked;
}

void Tether::displayNow()
{
    if (m_shapeMasked) {
        displayShaped();
        return;
    }
    // Nothing is pending unless something changed since the last frame.
    if (!m_changed)
        return;
    const QRegion drawn = drawnRegion();
    m_pending += drawn;
    m_changed = false;
    const QRegion dirty = m_pending & rect();
    m_pending = QRegion();
    if (dirty.isEmpty())
        return;
    if (m_presenter)
        m_presenter(dirty, drawn);
    else if (isVisible())
        repaint(dirty);
}

void Tether::displayShaped()
{
    if (!m_changed && m_pending.isEmpty())
        return;
    m_changed = false;
    m_pending = QRegion();
    // Only the pixels inside the window's shape are ever seen, so the shape
    // is all that needs painting: what lies outside it may stay stale, since
    // whatever becomes visible later is painted when the shape grows over it.
    const QRegion shape = shapeRegion() & rect();
    QWindow* handle = window() ? window()->windowHandle() : nullptr;
    // The shape goes to the window system directly, not through
    // QWidget::setMask: a widget mask makes every later repaint and flush go
    // through a region of one rectangle per scan line. It is set before the
    // paint, so the parts it uncovers receive this frame and not a stale one.
    if (handle && shape != m_shape) {
        m_shape = shape;
        // An empty region would remove the shape and show the whole screen
        // black; a pixel off the window hides it all instead.
        handle->setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
    }
    if (!shape.isEmpty() && isVisible())
        repaint(shape);
}

double Tether::progress() const
{
    double f = m_end.y() - m_start.y();
    const double room = height() - m_start.y();
    if (room >= 1)
        f /= room;
    if (std::isnan(f))
        return 0;
    return std::clamp(f, 0.0, 1.0);
}

QColor Tether::gradientColourAt(double location)
{
    const QColor stops[3] = {Palette::cream(), Palette::tan(), Palette::umber()};
    const double x = std::clamp(location, 0.0, 1.0) * 2.0;
    const int i = std::min(int(x), 1);
    const double t = x - i;
    const QColor& a = stops[i];
    const QColor& b = stops[i + 1];
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor Tether::endColour() const
{
    return gradientColourAt(progress());
}

QRectF Tether::labelRect() const
{
    if (m_retracting)
        return {};
    const QFontMetricsF metrics(labelFont());
    const double w = std::max(metrics.horizontalAdvance(m_caption), metrics.horizontalAdvance(m_deadline)) + 30;
    const double x = m_end.x() >= w + 15 ? m_end.x() - w - 12 : std::min(m_end.x() + 12, width() - w - 4);
    // Centred on the pointer, but never closer than 2 points to the top of the
    // view or 4 to its bottom.
    const double y = std::min(std::max(m_end.y() - 37, 2.0), height() - 78.0);
    return QRectF(x, y, w, 74);
}

namespace {
// The part of a convex polygon inside a rectangle (Sutherland-Hodgman).
QPolygonF clipped(const QPolygonF& polygon, const QRectF& box)
{
    QPolygonF out = polygon;
    const auto clipEdge = [&out](auto inside, auto cross) {
        const QPolygonF in = out;
        out.clear();
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF a = in[i];
            const QPointF b = in[(i + 1) % in.size()];
            if (inside(a))
                out << a;
            if (inside(a) != inside(b))
                out << cross(a, b);
        }
    };
    const auto atX = [](QPointF a, QPointF b, double x) {
        return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    };
    const auto atY = [](QPointF a, QPointF b, double y) {
        return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
    };
    clipEdge([&](QPointF p) { return p.x() >= box.left(); },
             [&](QPointF a, QPointF b) { return atX(a, b, box.left()); });
    clipEdge([&](QPointF p) { return p.x() <= box.right(); },
             [&](QPointF a, QPointF b) { return atX(a, b, box.right()); });
    clipEdge([&](QPointF p) { return p.y() >= box.top(); }, [&](QPointF a, QPointF b) { return atY(a, b, box.top()); });
    clipEdge([&](QPointF p) { return p.y() <= box.bottom(); },
             [&](QPointF a, QPointF b) { return atY(a, b, box.bottom()); });
    return out;
}

// The region cut into disjoint horizontal bands of at most `rows` pixels, each
// the bounding box of the region's part in it. A shape-masked window is
// repainted through a region of one rectangle per scan line; drawing once per
// band instead keeps the number of fills small.
QList<QRect> bands(const QRegion& region, int rows)
{
    QList<QRect> out;
    if (region.rectCount() <= 64) {
        for (const QRect& r : region)
            out << r;
        return out;
    }
    const QRect bounds = region.boundingRect();
    for (int y = bounds.top(); y <= bounds.bottom(); y += rows) {
        const QRect part = (region & QRect(bounds.left(), y, bounds.width(), rows)).boundingRect();
        if (!part.isEmpty())
            out << part;
    }
    return out;
}

// The rectangles cut into pieces of at most `rows` rows. Qt's raster engine
// hands a fill of more than about a hundred spans to its thread pool and
// waits for it; for a piece of a thin line that hand-over costs many times
// the fill itself, so each polygon is filled in pieces that stay below it.
QList<QRect> strips(const QList<QRect>& rects, int rows)
{
    QList<QRect> out;
    for (const QRect& r : rects) {
        for (int y = r.top(); y <= r.bottom(); y += rows)
            out << QRect(r.left(), y, r.width(), std::min(rows, r.bottom() + 1 - y));
    }
    return out;
}

// A band of half-width `half` around the segment from a to b, with flat ends.
QPolygonF band(QPointF a, QPointF b, double half)
{
    const QPointF d = b - a;
    const double length = std::max(std::hypot(d.x(), d.y()), 1.0);
    const QPointF n(-half * d.y() / length, half * d.x() / length);
    return QPolygonF({a + n, b + n, b - n, a - n});
}
} // namespace

QRegion Tether::drawnRegion() const
{
    QRegion region = segmentRegion(m_start, m_end, 5, 64);
    region += dotRect(m_start, 9);
    region += dotRect(m_end, 10);
    const QRectF label = labelRect();
    if (!label.isEmpty())
        region += label.adjusted(-2, -2, 2, 2).toAlignedRect();
    return region;
}

QRegion Tether::shapeRegion() const
{
    // The line's shadow with its antialiased edge is 3.5 points either side
    // of the line. Per-pixel precision would take one rectangle per scan
    // line, a thousand on a tall screen, and the window system then spends
    // longer on the shape than the drawing takes; bands of a few rows keep the
    // rectangle count to a few hundred at most, and the excess beside the
    // line is at most one band's height.
    const QPolygonF thick = band(m_start, m_end, 3.5);
    const QRectF bounds = thick.boundingRect();
    QList<QRect> rects;
    for (double y = std::floor(bounds.top()); y < bounds.bottom(); y += shapeBandRows) {
        const QPolygonF part = clipped(thick, QRectF(bounds.left(), y, bounds.width(), shapeBandRows));
        if (part.size() >= 3)
            rects << (part.boundingRect() & QRectF(bounds.left(), y, bounds.width(), shapeBandRows)).toAlignedRect();
    }
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    region += QRegion(dotRect(m_start, 8.5), QRegion::Ellipse);
    region += QRegion(dotRect(m_end, 11), QRegion::Ellipse);
    const QRectF label = labelRect();
    if (!label.isEmpty())
        region += label.adjusted(-1, -1, 1, 1).toAlignedRect();
    return region;
}

void Tether::paint(QPainter& painter, const QRegion& dirty) const
{
    painter.save();
    painter.setClipRegion(dirty);
    const QList<QRect> pieces = strips(bands(dirty, 32), 8);
    // A shape-masked window has no translucency: the few pixels its shape
    // holds beyond the drawing show this colour, the shadow's own ink, so they
    // read as a slightly wider shadow rather than as a black fringe.
    const QColor background = m_shapeMasked ? Palette::ink() : QColor(Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : pieces)
        painter.fillRect(r, background);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);

    // The line and the ribbon are long thin shapes: rasterising them whole
    // costs milliseconds at 4K, so each dirty rectangle gets only its own
    // piece of them, cut on pixel edges so the pieces join without seams.
    QColor shadow = Palette::ink();
    shadow.setAlphaF(0.45f);
    const double f = progress();
    QLinearGradient gradient(m_start, QPointF(m_start.x(), height()));
    gradient.setColorAt(0, Palette::cream());
    gradient.setColorAt(0.5, Palette::tan());
    gradient.setColorAt(1, Palette::umber());
    gradient.setSpread(QGradient::PadSpread);
    const QPolygonF shadowBand = band(m_start, m_end, 5.5 / 2);
    const QPolygonF ribbon = band(m_start, m_end, 2);
    painter.setPen(Qt::NoPen);
    for (const QRect& r : pieces) {
        const QRectF box(r);
        const QPolygonF shadowPiece = clipped(shadowBand, box);
        if (shadowPiece.size() >= 3) {
            painter.setBrush(shadow);
            painter.drawPolygon(shadowPiece);
        }
        // Coloured by height alone: cream at the press point, umber at the
        // bottom of the screen, whatever the direction of the line.
        const QPolygonF ribbonPiece = clipped(ribbon, box);
        if (f > 0 && ribbonPiece.size() >= 3) {
            painter.setBrush(gradient);
            painter.drawPolygon(ribbonPiece);
        }
    }

    painter.setBrush(Palette::cream());
    painter.drawEllipse(QRectF(m_start.x() - 7, m_start.y() - 7, 14, 14));
    painter.setBrush(endColour());
    painter.drawEllipse(QRectF(m_end.x() - 7, m_end.y() - 7, 14, 14));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::ivory(), 2));
    painter.drawEllipse(QRectF(m_end.x() - 8, m_end.y() - 8, 16, 16));

    if (!m_retracting) {
        const QRectF box = labelRect();
        QColor fill = Palette::ink();
        fill.setAlphaF(0.94f);
        QColor border = Palette::tan();
        border.setAlphaF(0.45f);
        painter.setPen(QPen(border, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(box, 13, 13);

        const QFont font = labelFont();
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.setPen(Palette::ivory());
        // Each line sits on a line box whose bottom is given: the caption's
        // 34 points below the box's top, the deadline's 59.
        const double descent = metrics.descent();
        painter.drawText(QPointF(box.x() + 15, box.y() + 34 - descent), m_caption);
        painter.drawText(QPointF(box.x() + 15, box.y() + 59 - descent), m_deadline);
    }
    painter.restore();
}

void Tether::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Outside the shape nothing is seen: the first paint of a full-screen
    // window then costs no more than any other frame.
    paint(painter, m_shapeMasked ? event->region() & m_shape : event->region());
}
