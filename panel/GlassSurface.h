// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/Appearance.h"

#include <QMargins>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The warm glass behind the panel and the title prompt, and the smaller
// glass card of buttons, rows and forms, drawn with QPainter.
namespace ReminderGlassSurface {
inline constexpr qreal radius = 18.0;
// Room around the glass for its shadow (blur 24, 14 down). Only useful in a
// translucent window, that is with a compositor.
QMargins shadowMargins();
QPainterPath shape(const QRectF& glass);
// The shadow, the base and the five layers above it. `translucent`: the
// window shows what lies behind it (the window manager may blur it); without
// it the layers go on an opaque base.
void paintBackground(QPainter& painter, const QRectF& glass, ColorScheme scheme, bool translucent);
// The rim and the inner highlight, drawn over the content.
void paintRim(QPainter& painter, const QRectF& glass, ColorScheme scheme);
} // namespace ReminderGlassSurface

// A thin translucent fill in a rounded rectangle of radius r with a 1-point
// border in the primary colour at 8 %.
void paintGlassCard(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme);
