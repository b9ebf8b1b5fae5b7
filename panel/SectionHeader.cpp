// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/SectionHeader.h"
#include "panel/Layouts.h"

#include "panel/Appearance.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"

#include <QHBoxLayout>
#include <QLabel>

// Builds one section's heading row and returns it for the caller to place; the title serves both
// as the visible caption and as the row's accessible name.
QWidget* sectionHeader(const QString& icon, const QString& title, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* l = Layouts::row(8, header);
    l->addWidget(new SymbolView(icon, 12, SymbolView::Tint::Accent), 0, Qt::AlignVCenter);
    QLabel* caption = Text::label(title, Appearance::font(10, QFont::DemiBold, 1.1), Text::Tone::Secondary);
    l->addWidget(caption, 0, Qt::AlignVCenter);
    // Takes the spare width, so icon and caption stay together at the leading edge.
    l->addStretch(1);
    header->setAccessibleName(title);
    return header;
}
