// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/UsageGuide.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/GlassCard.h"
#include "panel/SectionHeader.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Builds a static help page: a header followed by one card per entry of a local table. guideRow()
// turns an entry into a card with a symbol on the left and a title above a wrapping explanation,
// and the constructor stacks the cards in table order.
QWidget* guideRow(const QString& icon, const QString& title, const QString& explanation, QWidget* parent)
{
    auto* card = new GlassCard(12, parent);
    card->setObjectName(QStringLiteral("guideRow"));
    auto* l = new QHBoxLayout(card);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(12);
    auto* symbol = new SymbolView(icon, 16, SymbolView::Tint::Accent);
    // Wider than the symbol, which is centred with 4 pixels on either side; the fixed width makes
    // the texts of all cards start in the same column.
    symbol->setFixedSize(24, 16);
    l->addWidget(symbol, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(5);
    texts->addWidget(Text::label(title, Appearance::font(12, QFont::DemiBold)));
    texts->addWidget(Text::note(explanation, Appearance::font(11)));
    // The labels were made without a parent; joining their layout to the card's makes the card
    // their parent and owner.
    l->addLayout(texts, 1);
    // Puts the whole row's text on the card itself for assistive tools.
    card->setAccessibleName(title);
    card->setAccessibleDescription(explanation);
    return card;
}
} // namespace

UsageGuide::UsageGuide(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("usageGuide"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(20, 14, 20, 24);
    l->setSpacing(15);
    l->addWidget(sectionHeader(QStringLiteral("keyboard"), L10n::text("Keyboard & gestures"), this));
    // QT_TRANSLATE_NOOP only marks these strings for extraction and leaves them as they are; the
    // loop below passes them through L10n::text().
    const struct {
        const char* icon;
        const char* title;
        const char* explanation;
    } rows[] = {
        {"hand.draw", QT_TRANSLATE_NOOP("L10n", "Drag to create"),
         QT_TRANSLATE_NOOP("L10n", "Drag the tray bell downward to choose a timer duration.")},
        // Alt is the fine-tuning modifier on Linux desktops.
        {"option", QT_TRANSLATE_NOOP("L10n", "Alt + drag"),
         QT_TRANSLATE_NOOP("L10n", "Hold Alt while dragging to fine-tune the duration.")},
        {"plus.circle", QT_TRANSLATE_NOOP("L10n", "New reminder"),
         QT_TRANSLATE_NOOP("L10n", "Choose a title, date and time from the main menu.")},
        {"clock", QT_TRANSLATE_NOOP("L10n", "Quick start"),
         QT_TRANSLATE_NOOP("L10n", "Start a timer in 5, 15 or 60 minutes with one click.")},
        {"return", QT_TRANSLATE_NOOP("L10n", "Return / Escape"),
         QT_TRANSLATE_NOOP("L10n", "Press Return to save a reminder title, or Escape to close the title prompt.")},
    };
    for (const auto& r : rows)
        l->addWidget(guideRow(QString::fromLatin1(r.icon), L10n::text(r.title), L10n::text(r.explanation), this));
}
