#include "shell/Tether.h"

#include "app/Palette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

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

Tether::Tether(QWidget* parent) : QWidget(parent)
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
    if (m_shapeMasked && window())
        window()->setMask(shapeRegion());
    if (m_changed)
        m_pending += drawnRegion();
    m_changed = false;
    const QRegion dirty = m_pending & rect();
    m_pending = QRegion();
    if (!dirty.isEmpty() && isVisible())
        repaint(dirty);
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
    const QColor stops[3] = {Palette::cream(), Palette::sand(), Palette::umber()};
    const double x = std::clamp(location, 0.0, 1.0) * 2.0;
    const int i = std::min(int(x), 1);
    const double t = x - i;
    const QColor& a = stops[i];
    const QColor& b = stops[i + 1];
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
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
    const QPointF d = m_end - m_start;
    const double length = std::max(std::hypot(d.x(), d.y()), 1.0);
    const QPointF n(-3.5 * d.y() / length, 3.5 * d.x() / length);
    QRegion region(QPolygonF({m_start + n, m_end + n, m_end - n, m_start - n}).toPolygon());
    region += QRegion(dotRect(m_start, 8), QRegion::Ellipse);
    region += QRegion(dotRect(m_end, 9.5), QRegion::Ellipse);
    const QRectF label = labelRect();
    if (!label.isEmpty())
        region += label.adjusted(-1, -1, 1, 1).toAlignedRect();
    return region;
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
    const auto atX = [](QPointF a, QPointF b, double x) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    const auto atY = [](QPointF a, QPointF b, double y) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    clipEdge([&](QPointF p) { return p.x() >= box.left(); }, [&](QPointF a, QPointF b) { return atX(a, b, box.left()); });
    clipEdge([&](QPointF p) { return p.x() <= box.right(); }, [&](QPointF a, QPointF b) { return atX(a, b, box.right()); });
    clipEdge([&](QPointF p) { return p.y() >= box.top(); }, [&](QPointF a, QPointF b) { return atY(a, b, box.top()); });
    clipEdge([&](QPointF p) { return p.y() <= box.bottom(); }, [&](QPointF a, QPointF b) { return atY(a, b, box.bottom()); });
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

// A band of half-width `half` around the segment from a to b, with flat ends.
QPolygonF band(QPointF a, QPointF b, double half)
{
    const QPointF d = b - a;
    const double length = std::max(std::hypot(d.x(), d.y()), 1.0);
    const QPointF n(-half * d.y() / length, half * d.x() / length);
    return QPolygonF({a + n, b + n, b - n, a - n});
}
} // namespace

void Tether::paint(QPainter& painter, const QRegion& dirty) const
{
    painter.save();
    painter.setClipRegion(dirty);
    const QList<QRect> pieces = bands(dirty, 32);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : pieces)
        painter.fillRect(r, Qt::transparent);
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
    gradient.setColorAt(0.5, Palette::sand());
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
    paint(painter, event->region());
}
