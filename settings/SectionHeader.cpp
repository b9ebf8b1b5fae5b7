/*
 * Builds a heading row, icon then caption, as one widget owned by `parent`.
 */
#include "settings/SectionHeader.h"

#include "panel/Appearance.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"

#include <QHBoxLayout>
#include <QLabel>

QWidget* sectionHeader(const QString& icon, const QString& title, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* l = new QHBoxLayout(header);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    l->addWidget(new SymbolView(icon, 12, SymbolView::Tint::Accent), 0, Qt::AlignVCenter);
    QLabel* caption = Text::label(title, Appearance::font(10, QFont::DemiBold, 1.1), Text::Tone::Secondary);
    l->addWidget(caption, 0, Qt::AlignVCenter);
    // Takes the spare width, keeping icon and caption together.
    l->addStretch(1);
    // The container has no text of its own for screen readers.
    header->setAccessibleName(title);
    return header;
}
