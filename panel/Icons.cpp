// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/Icons.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Turns SVG resources into icons of a single colour: render() rasterises the shape and keeps only
// its alpha. icon() wraps this in a TintedEngine, which renders whenever QIcon asks for a size and
// mode, while pixmap() and paint() call render() directly. Since render() counts in device pixels,
// its callers apply the pixel ratio first. Nothing is cached here, so each call loads the SVG
// again.
QString pathOf(const QString& name)
{
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QImage render(const QString& name, const QColor& color, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(pathOf(name));
    // A missing or broken file yields a clear image of the requested size, so callers can draw the
    // result unchecked.
    if (!svg.isValid())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    // SourceIn puts the colour wherever the drawing has alpha, in proportion to it: the SVG's own
    // colours vanish, smooth edges and holes stay.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

class TintedEngine final : public QIconEngine {
public:
    TintedEngine(QString name, QColor color)
        : m_name(std::move(name))
        , m_color(color)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // A 20 by 20 rectangle at ratio 1.5 is rendered as 30 by 30 pixels and drawn back into the
        // 20.
        const QImage image = render(m_name, colorFor(mode), (QSizeF(rect.size()) * dpr).toSize());
        painter->drawImage(QRectF(rect), image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return QPixmap::fromImage(render(m_name, colorFor(mode), size));
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        QPixmap pm = QPixmap::fromImage(render(m_name, colorFor(mode), (QSizeF(size) * scale).toSize()));
        // With the ratio set, 40 pixels at scale 2 count as 20 again.
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    // QIcon asks for a clone when it must detach from a shared copy; name and colour are all the
    // state there is.
    QIconEngine* clone() const override { return new TintedEngine(m_name, m_color); }
    QString key() const override { return QStringLiteral("TintedEngine"); }
    QString iconName() override { return m_name; }

private:
    QColor colorFor(QIcon::Mode mode) const
    {
        // Active and selected icons look like normal ones. Disabled scales the colour's own alpha,
        // so 0.8 becomes 0.28.
        if (mode != QIcon::Disabled)
            return m_color;
        QColor c = m_color;
        c.setAlphaF(c.alphaF() * 0.35f);
        return c;
    }

    QString m_name;
    QColor m_color;
};

} // namespace

namespace Icons {

bool exists(const QString& name)
{
    return QFile::exists(pathOf(name));
}

bool pointsAcross(const QString& name)
{
    return name == QLatin1String("arrow.left") || name == QLatin1String("chevron.right");
}

QIcon icon(const QString& name, const QColor& color)
{
    // A null icon lets the caller notice an unknown name, where an engine would just paint
    // nothing.
    if (!exists(name))
        return QIcon();
    // The QIcon takes ownership of the engine.
    return QIcon(new TintedEngine(name, color));
}

QPixmap pixmap(const QString& name, const QColor& color, int logicalSize, qreal dpr)
{
    QPixmap pm = QPixmap::fromImage(render(name, color, QSize(logicalSize, logicalSize) * dpr));
    pm.setDevicePixelRatio(dpr);
    return pm;
}

void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage image = render(name, color, (rect.size() * dpr).toSize());
    painter.drawImage(rect, image);
}

} // namespace Icons
