// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/ShortcutsSection.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/Layouts.h"
#include "panel/Panel.h"
#include "panel/SectionHeader.h"
#include "panel/Text.h"
#include "platform/shortcuts/GlobalShortcuts.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A shortcut is one key with its modifiers: the editor records up to four.
QString firstKeyOf(const QKeySequence& sequence)
{
    // An empty sequence has no first key to read.
    if (sequence.isEmpty())
        return QString();
    // A recording of Ctrl+K, Ctrl+C gives "Ctrl+K". The portable form does not depend on the
    // interface language, and refresh() parses the same form.
    return QKeySequence(sequence[0]).toString(QKeySequence::PortableText);
}
} // namespace

ShortcutsSection::ShortcutsSection(Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("shortcutsSection"));
    auto* l = Layouts::column(10, this);
    l->addWidget(sectionHeader(QStringLiteral("keyboard"), L10n::text("KEYBOARD"), this));
    addRow(Keys::panelShortcut, GlobalShortcuts::panelShortcut, L10n::text("Open or close the panel"));
    addRow(Keys::repeatShortcut, GlobalShortcuts::repeatShortcut, L10n::text("Start the last timer again"));
    // Must exist before the first refresh(), which ends by writing into it.
    m_problem = Text::note(QString(), Appearance::font(11), Text::Tone::Primary, this);
    m_problem->setObjectName(QStringLiteral("shortcutProblem"));
    l->addWidget(m_problem);
    l->addWidget(Text::note(L10n::text("Click a shortcut and press the new keys. The shortcuts work in every program."),
                            Appearance::font(11), Text::Tone::Secondary, this));
    connect(&m_panel.settings(), &Settings::changed, this, &ShortcutsSection::refresh);
    // The desktop answers a new shortcut later; the clock's tick shows it.
    connect(&m_panel, &Panel::ticked, this, &ShortcutsSection::refreshProblem);
    refresh();
}

// The key is kept by address in the row and by reference in both connections, so it must outlive
// the section; a temporary must not be passed.
void ShortcutsSection::addRow(const StringKey& key, const QString& id, const QString& title)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(Layouts::styleSpacing);
    QLabel* label = Text::label(title, Appearance::font(12), Text::Tone::Primary, this);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    auto* edit = new QKeySequenceEdit(this);
    edit->setObjectName(QStringLiteral("shortcut-") + id);
    edit->setAccessibleName(title);
    // The field inside is what takes the keys and what a screen reader meets.
    if (auto* field = edit->findChild<QLineEdit*>())
        field->setAccessibleName(title);
    edit->setFont(Appearance::font(12));
    edit->setFixedWidth(128);
    label->setBuddy(edit);
    connect(edit, &QKeySequenceEdit::editingFinished, this, [this, edit, &key] {
        const QString keys = firstKeyOf(edit->keySequence());
        // An empty recording (focus left without a key) keeps the shortcut.
        if (!keys.isEmpty())
            m_panel.settings().set(key, keys);
        // Needed even when nothing was stored: it puts the saved shortcut back after an empty
        // recording, and cuts a longer one down to the key that was kept.
        refresh();
    });
    row->addWidget(edit);
    auto* off = new QPushButton(L10n::text("Turn off"), this);
    off->setObjectName(QStringLiteral("shortcutOff-") + id);
    off->setAccessibleName(L10n::format("Turn off: %@", {title}));
    off->setFont(Appearance::font(11));
    off->setAutoDefault(false);
    // Off is stored as an empty string, which refresh() reads as an empty sequence.
    connect(off, &QPushButton::clicked, this, [this, &key] { m_panel.settings().set(key, QString()); });
    row->addWidget(off);
    // Relies on the constructor having installed the column layout already. Rows are appended, so
    // the order of the addRow() calls is the order on the page.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    m_rows << Row{&key, id, edit, off};
}

void ShortcutsSection::refresh()
{
    for (const Row& row : std::as_const(m_rows)) {
        const QKeySequence stored(m_panel.settings().value(*row.key), QKeySequence::PortableText);
        // A field that already holds the stored shortcut is left alone, so a change to some other
        // setting does not disturb it.
        if (row.edit->keySequence() != stored) {
            // Keeps this write from being announced as a change made in the editor.
            const QSignalBlocker block(row.edit);
            row.edit->setKeySequence(stored);
            // Qt names the logo key Meta; Linux desktops call it Super.
            if (auto* field = row.edit->findChild<QLineEdit*>())
                field->setText(GlobalShortcuts::readable(stored.toString(QKeySequence::PortableText)));
        }
        // With no shortcut stored there is nothing to turn off.
        row.off->setEnabled(!stored.isEmpty());
    }
    refreshProblem();
}

void ShortcutsSection::refreshProblem()
{
    QStringList problems;
    // The function is optional; without it the list stays empty and the note is hidden. Otherwise
    // it is asked once per row, and an empty answer means there is nothing to report.
    if (const auto& problemOf = m_panel.services().shortcutProblem)
        for (const Row& row : std::as_const(m_rows))
            if (const QString p = problemOf(row.id); !p.isEmpty())
                problems << p;
    // Two problems appear as two lines of one note.
    const QString text = problems.join(QLatin1Char('\n'));
    // This runs at every tick, so the label is written only when the text differs.
    if (m_problem->text() != text)
        m_problem->setText(text);
    // Hiding the empty note also frees its place in the column.
    m_problem->setVisible(!text.isEmpty());
}
