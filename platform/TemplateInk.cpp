// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TemplateInk.h"

#include <QPainter>
#include <cmath>

namespace {
// The dark ink of light trays, and of the halo.
const QColor darkInk(34, 30, 28);
// A picture reads when its strokes stand out at least this much.
constexpr double legible = 4.5;

// Undoes the sRGB transfer curve for one component from 0 to 1, since luminance must be summed
// from linear light; the darkest values lie on the curve's straight part.
double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}
} // namespace

namespace TemplateInk {

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. The 0.05 keeps
    // the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor choose(const QColor& backdrop, const QColor& trayForeground)
{
    // Without a backdrop there is nothing to measure against, so the foreground is passed on even
    // when it is invalid, which leads shown() to the halo.
    if (!backdrop.isValid())
        return trayForeground;
    if (trayForeground.isValid() && contrast(trayForeground, backdrop) >= legible)
        return trayForeground;
    const QColor white(Qt::white);
    return contrast(white, backdrop) >= contrast(darkInk, backdrop) ? white : darkInk;
}

QImage tinted(QImage white, const QColor& ink)
{
    QPainter p(&white);
    // SourceIn keeps the picture's own alpha and replaces only its colour, so soft edges survive.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter works in logical units: an image 44 pixels wide at ratio 2 is filled over a
    // width of 22.
    p.fillRect(QRectF(QPointF(0, 0), white.deviceIndependentSize()), ink);
    return white;
}

QImage haloed(QImage white)
{
    // Drawn pixel for pixel: the rim is one device pixel wide.
    const qreal dpr = white.devicePixelRatio();
    white.setDevicePixelRatio(1.0);
    QImage rim(white.size(), QImage::Format_ARGB32_Premultiplied);
    rim.fill(Qt::transparent);
    {
        QPainter p(&rim);
        // Nine copies, each shifted by at most one pixel, spread the shape by a pixel on every
        // side. The union is then recoloured dark and the white original laid on top. The image
        // does not grow, so a rim beyond its edge is cut off.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                p.drawImage(QPoint(dx, dy), white);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor rimColor = darkInk;
        rimColor.setAlpha(220);
        p.fillRect(rim.rect(), rimColor);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(QPoint(0, 0), white);
    }
    rim.setDevicePixelRatio(dpr);
    return rim;
}

QImage shown(const QImage& white, const QColor& ink)
{
    return ink.isValid() ? tinted(white, ink) : haloed(white);
}

} // namespace TemplateInk
