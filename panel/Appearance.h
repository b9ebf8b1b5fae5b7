// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

class QWidget;

enum class ColorScheme { Light, Dark };

// The panel's colour scheme and the colours and type shared by its views.
namespace Appearance {
// "light" and "dark" force a scheme; "automatic" and every other string
// (compared exactly, so "Dark" too) follow the desktop.
std::optional<ColorScheme> preferredScheme(const QString& stored);
// The desktop's scheme: its stated preference (the settings portal), else
// judged from the application palette's window colour (Qt 6.4 has no
// colour-scheme hint of its own).
ColorScheme systemScheme();
ColorScheme effectiveScheme(const QString& stored);

// sRGB (0.82, 0.74, 0.62): the warm glow, icons, main buttons.
QColor accent();
// sRGB (0.18, 0.18, 0.19): labels on accent-filled buttons.
QColor charcoal();

QColor primary(ColorScheme scheme);
QColor secondary(ColorScheme scheme);
QColor tertiary(ColorScheme scheme);

// The palette a scheme gives to the widgets inside the glass. Secondary text
// uses the PlaceholderText role (see secondaryRole).
QPalette palette(ColorScheme scheme, const QPalette& base);
inline constexpr QPalette::ColorRole secondaryRole = QPalette::PlaceholderText;
// The scheme a widget is drawn in, read back from the palette it inherited.
ColorScheme schemeOf(const QWidget* widget);
// The main action of a card or prompt: filled with accent, labelled in charcoal.
void makeProminent(QWidget* button);

// The system font at a size given in logical pixels, so that the panel's
// geometry matches its design at every DPI.
QFont font(qreal pixelSize, QFont::Weight weight = QFont::Normal, qreal tracking = 0.0);
// The rounded design of the big numbers and titles, when the desktop has one.
QFont roundedFont(qreal pixelSize, QFont::Weight weight, qreal tracking = 0.0);
} // namespace Appearance
