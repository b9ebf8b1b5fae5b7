// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>

// Labels of the panel: a font and a tone that follows the colour scheme.
namespace Text {
enum class Tone { Primary, Secondary };
QLabel* label(const QString& text, const QFont& font, Tone tone = Tone::Primary, QWidget* parent = nullptr);
// A label that wraps onto as many lines as it needs.
QLabel* note(const QString& text, const QFont& font, Tone tone = Tone::Secondary, QWidget* parent = nullptr);
} // namespace Text
