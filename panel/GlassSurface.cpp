// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/GlassSurface.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {

// Paints the glass in two stages: paintBackground() lays shadow, base and light layers beneath the
// content, and paintRim() later strokes the edge above it. The shadow is the costly part, so
// shadowImage() rasterises it in device pixels, blurs and fades it, and keeps it in a static cache
// shared by all callers. paintGlassCard() is separate: it has no shadow and takes its radius from
// the caller. All three painting functions save and restore the painter, so the caller's pen,
// brush and clip survive.
QColor white(qreal alpha)
{
    return QColor::fromRgbF(1, 1, 1, float(alpha));
}

QColor black(qreal alpha)
{
    return QColor::fromRgbF(0, 0, 0, float(alpha));
}

// Replaces the alpha of the colour rather than scaling it.
QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

// Turned into a box radius as 24 * dpr / 2 * 0.8: 9.6 rounds to 10 at ratio 1, 19.2 to 19 at ratio
// 2.
constexpr qreal shadowBlur = 24.0;
constexpr qreal shadowOffset = 14.0;

// Three box blurs of the alpha channel approximate a Gaussian.
void blurAlpha(QImage& image, int radius)
{
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line(std::size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            // Gives pixel i of the current line, along row o or down column o, so one loop serves
            // both directions.
            auto px = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(o))[i]
                                  : reinterpret_cast<QRgb*>(image.scanLine(i))[o];
            };
            // The line is copied first because the loop below overwrites pixels whose old values
            // it still has to subtract.
            for (int i = 0; i < inner; ++i)
                line[std::size_t(i)] = qAlpha(px(i));
            int sum = 0;
            const int span = 2 * radius + 1;
            // A running sum makes the cost independent of the radius. With radius 2 (span 5) and a
            // line of 100s, steps -2, -1 and 0 add three values, so pixel 0 gets 300 / 5 = 60,
            // pixel 1 gets 80 and pixel 2 gets 100. Whatever lies beyond the ends counts as zero.
            for (int i = -radius - 1; i < inner; ++i) {
                const int add = i + radius;
                const int sub = i - radius - 1;
                // The window starts before the line: its first step adds nothing.
                if (add >= 0 && add < inner)
                    sum += line[std::size_t(add)];
                if (sub >= 0)
                    sum -= line[std::size_t(sub)];
                if (i >= 0) {
                    const int a = sum / span;
                    // Black is valid premultiplied data at any alpha, but any other colour in the
                    // image is lost.
                    px(i) = qRgba(0, 0, 0, a);
                }
            }
        }
    };
    for (int n = 0; n < 3; ++n) {
        pass(true);
        pass(false);
    }
}

// The shadow of a glass of the given size, as an image covering the glass
// plus the shadow margins. Cached: it only changes with the size.
QImage shadowImage(QSizeF glass, qreal dpr, ColorScheme scheme)
{
    static QHash<QString, QImage> cache;
    // Pixel ratio and scheme belong in the key too: the first sets the number of pixels, the
    // second the strength.
    const QString key = QStringLiteral("%1x%2@%3/%4").arg(glass.width()).arg(glass.height()).arg(dpr).arg(int(scheme));
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    const QMargins m = ReminderGlassSurface::shadowMargins();
    const QSizeF full(glass.width() + m.left() + m.right(), glass.height() + m.top() + m.bottom());
    // A glass of 360 by 480 becomes 416 by 540 with its margins, so 832 by 1080 pixels at ratio 2.
    QImage image((full * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends this painter before blurAlpha() writes to the pixels directly.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(QPointF(m.left(), m.top() + shadowOffset), glass), ReminderGlassSurface::radius,
                          ReminderGlassSurface::radius);
    }
    // The blur radius is about two standard deviations of the Gaussian.
    blurAlpha(image, std::max(1, int(std::lround(shadowBlur * dpr / 2.0 * 0.8))));
    const qreal strength = scheme == ColorScheme::Dark ? 0.24 : 0.14;
    {
        QPainter p(&image);
        // Multiplies the alpha already there by the strength: 255 becomes about 61 in the dark
        // scheme and 36 in the light one. Fading after the blur lets its integer averages use the
        // full range.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(image.rect(), black(strength));
    }
    // Set last, since a painter on an image with a ratio scales by itself and p.scale() above
    // would then count twice.
    image.setDevicePixelRatio(dpr);
    // Each new size during a resize adds an image. Emptying the cache beyond 16 keeps it to 17 at
    // most.
    if (cache.size() > 16)
        cache.clear();
    cache.insert(key, image);
    return image;
}

} // namespace

namespace ReminderGlassSurface {

QMargins shadowMargins()
{
    // Top and bottom are 30 less and 30 plus the shadow offset of 14, so the lowered shadow has 30
    // to fade out at either end.
    return QMargins(28, 16, 28, 44);
}

QPainterPath shape(const QRectF& glass)
{
    QPainterPath path;
    path.addRoundedRect(glass, radius, radius);
    return path;
}

void paintBackground(QPainter& p, const QRectF& glass, ColorScheme scheme, bool translucent)
{
    const bool dark = scheme == ColorScheme::Dark;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    if (translucent) {
        const QMargins m = shadowMargins();
        const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const QImage shadow = shadowImage(glass.size(), dpr, scheme);
        // The shadow must not darken the glass itself, which is translucent.
        p.save();
        QPainterPath outside;
        outside.addRect(glass.adjusted(-m.left(), -m.top(), m.right(), m.bottom()));
        p.setClipPath(outside.subtracted(shape(glass)));
        p.drawImage(glass.topLeft() - QPointF(m.left(), m.top()), shadow);
        p.restore();
    }

    const QPainterPath path = shape(glass);
    // This clip holds for all the layers below, until the last restore().
    p.setClipPath(path);
    p.setPen(Qt::NoPen);

    // 1. The material the window manager blurs behind us, or an opaque base.
    QColor base = dark ? QColor(38, 36, 35) : QColor(232, 229, 224);
    // Otherwise the base keeps full alpha and hides what lies beneath.
    if (translucent)
        base.setAlphaF(dark ? 0.80f : 0.74f);
    p.fillPath(path, base);

    // 2. Tint.
    p.fillPath(path, white(dark ? 0.045 : 0.36));

    // 3. Diagonal sheen in screen blend mode.
    {
        QLinearGradient g(glass.topLeft(), glass.bottomRight());
        g.setColorAt(0, white(dark ? 0.16 : 0.55));
        g.setColorAt(0.5, white(dark ? 0.045 : 0.18));
        g.setColorAt(1, white(0));
        p.save();
        // Screen can only lighten. The save and restore around it return the later layers to
        // normal blending.
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.fillPath(path, g);
        p.restore();
    }

    // 4. Warm glow from the top-leading corner, 8 to 320 points.
    {
        QRadialGradient g(glass.topLeft(), 320.0);
        const QColor warm = Appearance::accent();
        g.setColorAt(0, withAlpha(warm, dark ? 0.16 : 0.12));
        // The glow is even up to 8 / 320 = 0.025 of the radius, then fades to nothing; past 320
        // the last, clear stop goes on.
        g.setColorAt(8.0 / 320.0, withAlpha(warm, dark ? 0.16 : 0.12));
        g.setColorAt(1, withAlpha(warm, 0));
        p.fillPath(path, g);
    }

    // 5. Top highlight: a full-height gradient of which only the top 72 points show.
    {
        QLinearGradient g(glass.topLeft(), glass.bottomLeft());
        g.setColorAt(0, white(dark ? 0.20 : 0.68));
        g.setColorAt(0.5, white(dark ? 0.03 : 0.11));
        g.setColorAt(1, white(0));
        p.save();
        // The gradient still spans the full height: on a glass 480 high, the strip shows its first
        // 15 %. Intersecting keeps the rounded clip set above.
        p.setClipRect(QRectF(glass.left(), glass.top(), glass.width(), std::min(72.0, glass.height())),
                      Qt::IntersectClip);
        p.fillPath(path, g);
        p.restore();
    }

    // 6. Bottom shade.
    {
        QLinearGradient g(glass.topLeft(), glass.bottomLeft());
        g.setColorAt(0, black(0));
        g.setColorAt(1, black(dark ? 0.14 : 0.06));
        p.fillPath(path, g);
    }
    p.restore();
}

void paintRim(QPainter& p, const QRectF& glass, ColorScheme scheme)
{
    const bool dark = scheme == ColorScheme::Dark;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);

    // The rim, 0.9 wide inside the edge.
    {
        QLinearGradient g(glass.topLeft(), glass.bottomRight());
        g.setColorAt(0, dark ? white(0.34) : white(0.95));
        // On light glass the far corner turns to faint black, as white would hardly show there.
        g.setColorAt(1, dark ? white(0.10) : black(0.10));
        const qreal w = 0.9;
        p.setPen(QPen(QBrush(g), w));
        // A stroke straddles its path, so moving in by half its width (0.45) puts its outer side
        // on the glass edge. The radius shrinks equally, to 17.55, to keep the corners concentric.
        const QRectF r = glass.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        p.drawRoundedRect(r, radius - w / 2, radius - w / 2);
    }
    // The inner highlight, 1.2 in, 0.6 wide, softened.
    {
        const qreal w = 0.6;
        const QRectF r = glass.adjusted(1.2 + w / 2, 1.2 + w / 2, -1.2 - w / 2, -1.2 - w / 2);
        // 18 - 1.2 - 0.3 = 16.5, matching the inset of 1.5 above.
        const qreal rr = radius - 1.2 - w / 2;
        // The softening is a fainter stroke 1.4 wide beneath the 0.6 one, at half its alpha.
        p.setPen(QPen(white(dark ? 0.035 : 0.24), w + 0.8));
        p.drawRoundedRect(r, rr, rr);
        p.setPen(QPen(white(dark ? 0.07 : 0.48), w));
        p.drawRoundedRect(r, rr, rr);
    }
    p.restore();
}

} // namespace ReminderGlassSurface

void paintGlassCard(QPainter& p, const QRectF& rect, qreal radius, ColorScheme scheme)
{
    const bool dark = scheme == ColorScheme::Dark;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(dark ? white(0.07) : white(0.42));
    p.drawRoundedRect(rect, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Appearance::primary(scheme), 0.08), 1.0));
    // Half a point in, the border lies wholly within the rectangle and is not cut at the widget's
    // edge.
    p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    p.restore();
}
