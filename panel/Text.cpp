// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/Text.h"

#include "panel/Appearance.h"

namespace Text {

QLabel* label(const QString& text, const QFont& font, Tone tone, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->setForegroundRole(tone == Tone::Secondary ? Appearance::secondaryRole : QPalette::WindowText);
    return l;
}

QLabel* note(const QString& text, const QFont& font, Tone tone, QWidget* parent)
{
    QLabel* l = label(text, font, tone, parent);
    // Word wrap also marks the size policy height-for-width, which is how the
    // layouts learn that a narrower label grows taller.
    l->setWordWrap(true);
    return l;
}

} // namespace Text
