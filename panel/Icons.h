// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

// The program's symbols: black SVGs in the resources (":/icons/<name>.svg"),
// drawn in one colour at whatever size and pixel density they are shown.
namespace Icons {
// An icon that renders the symbol freshly for each size, so it stays sharp on
// HiDPI screens. A name without a file yields an empty icon.
QIcon icon(const QString& name, const QColor& color);
QPixmap pixmap(const QString& name, const QColor& color, int logicalSize, qreal dpr);
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
bool exists(const QString& name);
// Symbols that point along the reading direction ("arrow.left" for back,
// "chevron.right" for more): drawn mirrored in a right-to-left language.
bool pointsAcross(const QString& name);
} // namespace Icons
