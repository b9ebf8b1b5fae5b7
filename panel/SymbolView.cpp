// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/SymbolView.h"

#include "panel/Appearance.h"
#include "panel/Icons.h"

#include <QPainter>
#include <cmath>

// Paints one named icon centred in a fixed-size widget that lets mouse events through. The colour
// is worked out again in each paintEvent from the tint and the current scheme, so the setters only
// store a value and ask for a repaint.
SymbolView::SymbolView(const QString& name, qreal pointSize, Tint tint, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
    , m_size(pointSize)
    , m_tint(tint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolView::setName(const QString& name)
{
    m_name = name;
    update();
}

void SymbolView::setTint(Tint tint)
{
    m_tint = tint;
    update();
}

QSize SymbolView::sizeHint() const
{
    // Rounded up so that a fractional size is not cut: 16.5 gives 17 by 17.
    const int side = int(std::ceil(m_size));
    return QSize(side, side);
}

void SymbolView::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::schemeOf(this);
    QColor color;
    switch (m_tint) {
    case Tint::Primary:
        color = Appearance::primary(scheme);
        break;
    case Tint::Secondary:
        color = Appearance::secondary(scheme);
        break;
    case Tint::Tertiary:
        color = Appearance::tertiary(scheme);
        break;
    case Tint::Accent:
        color = Appearance::accent();
        break;
    case Tint::Charcoal:
        color = Appearance::charcoal();
        break;
    case Tint::Gray:
        color = QColor(142, 142, 147);
        break;
    }
    // Fades whatever alpha the tint already has: 0.5 becomes 0.2.
    if (!isEnabled())
        color.setAlphaF(color.alphaF() * 0.4f);
    QPainter p(this);
    // Mirrors icons that point sideways in right-to-left layouts: x becomes width - x, so in a
    // width of 24 the point 4 lands on 20.
    if (layoutDirection() == Qt::RightToLeft && Icons::pointsAcross(m_name)) {
        p.translate(width(), 0);
        p.scale(-1, 1);
    }
    const qreal side = std::min<qreal>(m_size, std::min(width(), height()));
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    Icons::paint(p, box, m_name, color);
}
