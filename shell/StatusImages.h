// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// The tray images, drawn with QPainter from one 18 x 18 bell geometry.
namespace StatusImages {
// The plain bell: a faint ring around a white bell.
QImage bellIcon(QSize size, qreal dpr);
// The outline bell drawn inside the countdown badge.
QImage badgeBell(QSize size, qreal dpr);

// The badge's text font: monospaced digits, 12.5 pt, semibold.
QFont badgeFont();
// The badge's natural width for a text: ceil(text width) + 30 + 10.
int badgeWidth(const QString& text);
// The countdown badge: a tan pill with the bell and the text, width x 22.
QImage countdownBadge(const QString& text, int width, qreal dpr);
// The badge for hosts that give the icon a square: the text fills the
// square, on two lines when it has two units, so it stays legible at 22 px.
QImage squareBadge(const QString& text, int side, qreal dpr);
// Whichever of the two fits a box of the given size.
QImage badgeForBox(const QString& text, QSize box, qreal dpr);

// The plain bell as a symbolic icon of the desktop's icon theme, named after
// the application id, for tray hosts that draw (and recolour) named icons.
inline const QString symbolicIconName = QStringLiteral("org.tollvik.Reminder-symbolic");
// A folder laid out as an icon theme search path that holds that icon: the
// installed one, or else a copy written into the user's cache folder. Empty
// if neither is possible.
QString symbolicIconThemePath();
} // namespace StatusImages
