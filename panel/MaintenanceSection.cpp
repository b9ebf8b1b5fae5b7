// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/MaintenanceSection.h"
#include "panel/Layouts.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/Panel.h"
#include "panel/SectionHeader.h"
#include "panel/ShapeButton.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"
#include "reminders/Timers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Offers two deletions, of the expired reminders and of everything, and keeps each button enabled
// only while it has something to delete. One helper builds both buttons; the constructor wires
// them and calls refresh() once, and after that the store's itemsChanged signal does. Expired
// reminders are removed in the store directly, while "Delete all…" only asks the panel, which
// removes them after its confirmation.
ShapeButton* maintenanceButton(const QString& icon, const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new ShapeButton(parent);
    b->setObjectName(name);
    b->setCard(11);
    b->setMinimumHeight(44);
    auto* l = new QHBoxLayout;
    l->setContentsMargins(10, 6, 10, 6);
    l->setSpacing(7);
    l->addWidget(new SymbolView(icon, 13, SymbolView::Tint::Accent), 0, Qt::AlignVCenter);
    QLabel* label = Text::note(text, Appearance::font(11, QFont::Medium), Text::Tone::Primary);
    // At most two lines, as tall as the script's own lines are: a fallback
    // font (Urdu's Nastaliq) can be much taller than the panel's font.
    const QFontMetrics metrics(label->font());
    // With a line spacing of 16 and glyphs 20 high, the line counts as 20 and the label may grow
    // to 20 * 2 + 2 = 42.
    const int line = std::max(metrics.lineSpacing(), metrics.boundingRect(text).height());
    label->setMaximumHeight(line * 2 + 2);
    l->addWidget(label, 1, Qt::AlignVCenter);
    b->setContent(l);
    b->setText(text);
    b->setAccessibleName(text);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return b;
}
} // namespace

MaintenanceSection::MaintenanceSection(Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("maintenance"));
    auto* l = Layouts::column(9, this);
    l->addWidget(sectionHeader(QStringLiteral("wrench.adjustable"), L10n::text("MAINTENANCE"), this));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(9);
    m_deleteExpired = maintenanceButton(QStringLiteral("trash"), L10n::text("Delete expired reminders"),
                                        QStringLiteral("deleteExpired"), this);
    m_deleteAll =
        maintenanceButton(QStringLiteral("trash.slash"), L10n::text("Delete all…"), QStringLiteral("deleteAll"), this);
    buttons->addWidget(m_deleteExpired, 1);
    buttons->addWidget(m_deleteAll, 1);
    l->addLayout(buttons);

    Timers& store = m_panel.store();
    // The ids are gathered first and removed in one call, so the loop is done with items() before
    // the store changes.
    connect(m_deleteExpired, &QAbstractButton::clicked, &store, [&store] {
        QSet<QUuid> expired;
        for (const Entry& e : store.items())
            if (e.completed)
                expired.insert(e.id);
        store.remove(expired);
    });
    connect(m_deleteAll, &QAbstractButton::clicked, this, [this] { m_panel.askDeleteAll(); });
    connect(&store, &Timers::itemsChanged, this, &MaintenanceSection::refresh);
    refresh();
}

void MaintenanceSection::refresh()
{
    const QList<Entry>& items = m_panel.store().items();
    // Three entries with one completed enable both buttons, three pending ones only "Delete all…",
    // and an empty list neither, since any_of() over nothing is false.
    m_deleteExpired->setEnabled(std::any_of(items.begin(), items.end(), [](const Entry& e) { return e.completed; }));
    m_deleteAll->setEnabled(!items.isEmpty());
}
