// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/GlassCard.h"

#include "panel/GlassSurface.h"

#include <QPainter>

// Fills its whole rectangle with the shared card painting and looks up the colour scheme at each
// paint, so none is stored.
GlassCard::GlassCard(qreal radius, QWidget* parent)
    : QWidget(parent)
    , m_radius(radius)
{
}

void GlassCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintGlassCard(p, QRectF(rect()), m_radius, Appearance::schemeOf(this));
}
