// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/RemindersPage.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/CappedScrollArea.h"
#include "panel/DisplayOrder.h"
#include "panel/GlassCard.h"
#include "panel/Layouts.h"
#include "panel/MaintenanceSection.h"
#include "panel/NewReminderForm.h"
#include "panel/Panel.h"
#include "panel/PullCard.h"
#include "panel/QuickEntry.h"
#include "panel/ReminderRow.h"
#include "panel/ShapeButton.h"
#include "panel/SymbolView.h"
#include "panel/TabChain.h"
#include "panel/Text.h"
#include "reminders/QuickStart.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

namespace {

// The platform's "%lld": a whole number in the interface language's digits.
QString count(qsizetype n)
{
    // QLocale::toString has overloads for several integer types; the cast settles on one, whatever
    // type qsizetype is on the platform.
    return AppLanguage::locale().toString(qlonglong(n));
}

} // namespace

// Builds the page from top to bottom, then connects to the store and settings, then fills in the
// values. The order counts: the refresh methods write to labels made by the build methods, and
// updateList needs both m_listSlot and the quick start button kept in m_beforeList.
RemindersPage::RemindersPage(Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("remindersPage"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(17, 0, 17, 14);
    l->setSpacing(12);

    m_quickEntry = new QuickEntry(m_panel, this);
    // The entry field can change height on its own, and the panel has to follow.
    connect(m_quickEntry, &QuickEntry::sizeChanging, &m_panel, &Panel::contentChanged);
    l->addWidget(m_quickEntry);
    l->addWidget(buildSummary());

    m_form = new NewReminderForm(m_panel, this);
    connect(m_form, &NewReminderForm::sizeChanging, &m_panel, &Panel::contentChanged);
    l->addWidget(m_form);

    const auto& takesDrag = m_panel.services().bellTakesDrag;
    // When the host gives no such service, the bell is taken to accept drags.
    l->addWidget(new PullCard(m_panel.pullSurface(), !takesDrag || takesDrag(), this));
    l->addWidget(buildQuickStart());

    auto* reminders = new QWidget(this);
    auto* r = Layouts::column(9);
    reminders->setLayout(r);
    r->addWidget(buildListHeader());
    m_advanceLine = new QWidget(reminders);
    {
        auto* a = Layouts::row(5, m_advanceLine);
        a->addWidget(new SymbolView(QStringLiteral("bell.badge"), 10, SymbolView::Tint::Secondary));
        a->addWidget(Text::label(L10n::text("Notification 5 minutes before deadline"), Appearance::font(10),
                                 Text::Tone::Secondary));
        a->addStretch(1);
    }
    r->addWidget(m_advanceLine);
    // Holds the empty card and the scroll area with the rows. updateList creates each when it is
    // first needed and shows one of the two.
    m_listSlot = Layouts::column(0);
    r->addLayout(m_listSlot);

    m_messageRow = new QWidget(reminders);
    {
        auto* m = new QHBoxLayout(m_messageRow);
        m->setContentsMargins(10, 10, 10, 10);
        m_message = Text::note(QString(), Appearance::font(11), Text::Tone::Secondary, m_messageRow);
        m_message->setObjectName(QStringLiteral("message"));
        m->addWidget(m_message, 1, Qt::AlignTop);
        auto* dismiss = new ShapeButton(m_messageRow);
        dismiss->setObjectName(QStringLiteral("dismissMessage"));
        auto* d = Layouts::row(Layouts::styleSpacing);
        d->addWidget(new SymbolView(QStringLiteral("xmark.circle.fill"), 14, SymbolView::Tint::Secondary));
        dismiss->setContent(d);
        dismiss->setAccessibleName(L10n::text("Dismiss"));
        dismiss->setToolTip(L10n::text("Dismiss"));
        // Only the store is told; the row disappears when messageChanged comes back to
        // refreshMessage, so the page keeps no message of its own.
        connect(dismiss, &QAbstractButton::clicked, &m_panel.store(),
                [store = &m_panel.store()] { store->setMessage(QString()); });
        m->addWidget(dismiss, 0, Qt::AlignTop);
    }
    r->addWidget(m_messageRow);
    l->addWidget(reminders);

    l->addSpacing(4);
    m_maintenance = new MaintenanceSection(m_panel, this);
    l->addWidget(m_maintenance);

    Timers& store = m_panel.store();
    // Counts and list both come from the store's items, so both are renewed on every change,
    // without animation.
    connect(&store, &Timers::itemsChanged, this, [this] {
        refreshSummary();
        updateList(0);
    });
    connect(&store, &Timers::messageChanged, this, &RemindersPage::refreshMessage);
    connect(&m_panel.settings(), &Settings::changed, this, [this](const QString& key) {
        // The signal reports every setting by its key; only this one affects the page itself.
        if (key == QLatin1String(Keys::advanceAlert.name))
            refreshAdvanceLine();
    });

    // The signals report later changes only, so the present state is read once by hand.
    refreshSummary();
    refreshAdvanceLine();
    updateList(0);
    refreshMessage();
}

QWidget* RemindersPage::buildSummary()
{
    auto* card = new GlassCard(16, this);
    card->setObjectName(QStringLiteral("summaryCard"));
    auto* l = new QHBoxLayout(card);
    l->setContentsMargins(16, 16, 16, 16);
    auto* left = Layouts::column(4);
    left->addWidget(
        Text::label(L10n::text("ACTIVE REMINDERS"), Appearance::font(10, QFont::DemiBold, 1.4), Text::Tone::Secondary));
    // The number, symbol and status are left blank here and filled by refreshSummary.
    m_activeCount = Text::label(QString(), Appearance::roundedFont(29, QFont::Medium));
    m_activeCount->setObjectName(QStringLiteral("activeCount"));
    left->addWidget(m_activeCount);
    l->addLayout(left);
    l->addStretch(1);
    auto* status = new QHBoxLayout;
    status->setSpacing(5);
    m_summarySymbol = new SymbolView(QString(), 12, SymbolView::Tint::Secondary);
    m_summaryStatus = Text::label(QString(), Appearance::font(11, QFont::Medium), Text::Tone::Secondary);
    m_summaryStatus->setObjectName(QStringLiteral("summaryStatus"));
    status->addWidget(m_summarySymbol, 0, Qt::AlignVCenter);
    status->addWidget(m_summaryStatus, 0, Qt::AlignVCenter);
    l->addLayout(status);
    return card;
}

QWidget* RemindersPage::buildQuickStart()
{
    auto* box = new QWidget(this);
    auto* l = Layouts::column(9);
    box->setLayout(l);
    l->addWidget(
        Text::label(L10n::text("QUICK START"), Appearance::font(10, QFont::DemiBold, 1.3), Text::Tone::Secondary));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(9);
    for (const QuickStart& q : quickStarts) {
        auto* b = new ShapeButton(box);
        // The name carries the whole seconds: a start of 300 seconds would be "quick-300".
        b->setObjectName(QStringLiteral("quick-%1").arg(int(q.seconds)));
        b->setCard(11);
        b->setFixedHeight(36);
        auto* c = Layouts::row(Layouts::styleSpacing);
        QLabel* text = Text::label(L10n::text(q.caption), Appearance::font(12, QFont::Medium));
        text->setAlignment(Qt::AlignCenter);
        c->addWidget(text);
        b->setContent(c);
        b->setText(text->text());
        b->setAccessibleName(text->text());
        // Copied into the handler, so the click does not depend on the loop variable. The new
        // reminder gets an empty title, no deadline and this duration.
        const double seconds = q.seconds;
        connect(b, &QAbstractButton::clicked, &m_panel.store(),
                [store = &m_panel.store(), seconds] { store->add(QString(), std::nullopt, seconds); });
        buttons->addWidget(b, 1);
        // Overwritten on each pass, so the last button remains. It is the stop before the list:
        // the rows' Tab order is hung behind it, and it takes the focus when the list becomes
        // empty.
        m_beforeList = b;
    }
    l->addLayout(buttons);
    return box;
}

QWidget* RemindersPage::buildListHeader()
{
    auto* header = new QWidget(this);
    auto* l = Layouts::row(Layouts::styleSpacing, header);
    l->addWidget(
        Text::label(L10n::text("YOUR REMINDERS"), Appearance::font(10, QFont::DemiBold, 1.3), Text::Tone::Secondary));
    l->addStretch(1);
    m_totalCount = Text::label(QString(), Appearance::font(10, QFont::Medium), Text::Tone::Secondary);
    m_totalCount->setObjectName(QStringLiteral("totalCount"));
    l->addWidget(m_totalCount);
    return header;
}

void RemindersPage::refreshSummary()
{
    const QList<Entry>& items = m_panel.store().items();
    // Everything not yet expired counts as active, paused entries included. With three entries of
    // which one has expired, the summary shows 2 and the list header 3.
    const auto active = std::count_if(items.begin(), items.end(), [](const Entry& e) { return !e.completed; });
    m_activeCount->setText(count(active));
    m_summaryStatus->setText(active > 0 ? L10n::text("On track") : L10n::text("All clear"));
    m_summarySymbol->setName(active > 0 ? QStringLiteral("clock.badge.checkmark") : QStringLiteral("checkmark.circle"));
    m_totalCount->setText(count(items.size()));
}

void RemindersPage::refreshAdvanceLine()
{
    m_advanceLine->setVisible(m_panel.settings().value(Keys::advanceAlert));
}

void RemindersPage::refreshMessage()
{
    const QString message = m_panel.store().message();
    m_message->setText(message);
    // The row is hidden and not just blank, so without a message it takes no space in the layout.
    m_messageRow->setVisible(!message.isEmpty());
}

// Brings the rows in line with the store: drops those whose entry is gone, creates or updates the
// others in display order, then sees to focus, Tab order and height. It runs on store changes and
// on each row's stateChanged, so opening one row also reaches the row that has to close. Existing
// rows are reused, which keeps their focus and open details.
void RemindersPage::updateList(int animationMs)
{
    const QList<Entry> entries = displayOrder(m_panel.store().items());
    // Focus and row positions are noted before anything is removed, as hiding a row makes its
    // focus move on.
    QWidget* focused = window()->focusWidget();
    qsizetype focusedIndex = -1;
    const QList<ReminderRow*> before = rows();
    for (qsizetype i = 0; i < before.size() && focused; ++i)
        if (before[i]->isAncestorOf(focused))
            focusedIndex = i;

    // Rows of entries that are gone. They may be sending the click that
    // brought us here, so they go once the event loop is back.
    QSet<QUuid> listed;
    // The ids still in the store, so that each existing row can be checked without searching the
    // list.
    for (const Entry& e : entries)
        listed.insert(e.id);
    bool lostFocus = false;
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (listed.contains(it.key())) {
            ++it;
            continue;
        }
        ReminderRow* gone = it.value();
        // Remembered for all removed rows together; the focus is placed later, when the new rows
        // stand.
        lostFocus = lostFocus || (focused && gone->isAncestorOf(focused));
        m_rowsLayout->removeWidget(gone);
        gone->hide();
        // Taken out of the page at once, so neither layout nor rows() sees it again, while the
        // object lives until the event loop deletes it.
        gone->setParent(nullptr);
        gone->deleteLater();
        // erase returns the next entry; going on with the old iterator would be invalid.
        it = m_rows.erase(it);
    }

    if (entries.isEmpty()) {
        // Built once and afterwards only shown or hidden, like the list area in the other branch.
        if (!m_emptyState) {
            auto* empty = new GlassCard(15, this);
            empty->setObjectName(QStringLiteral("emptyState"));
            auto* l = Layouts::column(6);
            empty->setLayout(l);
            l->setContentsMargins(0, 22, 0, 22);
            l->addWidget(new SymbolView(QStringLiteral("sparkle"), 20, SymbolView::Tint::Accent), 0, Qt::AlignHCenter);
            QLabel* title = Text::label(L10n::text("Nothing scheduled yet"), Appearance::font(13, QFont::Medium));
            QLabel* hint =
                Text::label(L10n::text("Add a reminder to get started"), Appearance::font(11), Text::Tone::Secondary);
            l->addWidget(title, 0, Qt::AlignHCenter);
            l->addWidget(hint, 0, Qt::AlignHCenter);
            m_emptyState = empty;
            m_listSlot->addWidget(empty);
        }
        if (m_listArea)
            m_listArea->hide();
        m_emptyState->show();
    } else {
        if (!m_listArea) {
            m_listArea = new CappedScrollArea(260, this);
            m_listArea->setObjectName(QStringLiteral("reminderList"));
            auto* box = new QWidget;
            m_rowsLayout = Layouts::column(7);
            box->setLayout(m_rowsLayout);
            m_rowsLayout->setContentsMargins(0, 1, 0, 1);
            m_listArea->setContent(box);
            m_listSlot->addWidget(m_listArea);
        }
        QWidget* box = m_listArea->widget();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            // A reference into the map: an unknown id gets a null entry here, and the assignment
            // below stores the new row in it directly.
            ReminderRow*& row = m_rows[e.id];
            if (!row) {
                row = new ReminderRow(m_panel, e, box);
                // The signal's number is the animation time, so it goes straight into updateList.
                connect(row, &ReminderRow::stateChanged, this, &RemindersPage::updateList);
            } else {
                // The entry must be set first, because syncState decides from the row's copy
                // whether the details are out of date.
                row->setEntry(e);
                row->syncState();
            }
            const int at = int(i);
            QLayoutItem* item = m_rowsLayout->itemAt(at);
            // Only a row in the wrong place is moved. Going from A, B, C to C, A, B takes C out
            // and puts it in at 0; A and B then already sit at 1 and 2 and are not touched. A
            // place past the end has no item, which is the case for a new last row.
            if (!item || item->widget() != row) {
                m_rowsLayout->removeWidget(row);
                m_rowsLayout->insertWidget(at, row);
            }
            // A child created under a parent that is already visible stays hidden until it is
            // shown.
            row->show();
        }
        if (m_emptyState)
            m_emptyState->hide();
        m_listArea->show();
        // Has to wait for the loop, as opening or closing details changes the stops a row offers.
        placeRowsInTabOrder();
        // The keyboard stays in the list: on the row that took the place of
        // a deleted one, and on an open editor.
        const QList<ReminderRow*> now = rows();
        // The row now at the old position, or the last one if there are fewer. With three rows and
        // the focus on the deleted one at index 2, two remain, and min(2, 1) picks index 1.
        if (lostFocus && !now.isEmpty())
            now[std::min(focusedIndex, now.size() - 1)]->header()->setFocus(Qt::OtherFocusReason);
        // An editor opened near the lower edge could otherwise lie outside the visible part of the
        // scroll area.
        for (ReminderRow* row : now)
            if (row->renameField())
                m_listArea->ensureWidgetVisible(row->renameField());
    }
    // No row is left to take the focus, so it goes to the stop just before the list.
    if (lostFocus && entries.isEmpty() && m_beforeList)
        m_beforeList->setFocus(Qt::OtherFocusReason);
    // Rows change size in place: every layout up to the panel learns of it
    // now, so the panel's height follows in this same turn.
    QWidget* changed = m_listArea && m_listArea->isVisibleTo(this) ? m_listArea->widget() : m_listSlot->parentWidget();
    for (QWidget* w = changed; w && w != &m_panel; w = w->parentWidget()) {
        // A layout caches its size hints. Invalidating each one on the way up makes the panel
        // measure the new height rather than the old.
        if (QLayout* l = w->layout())
            l->invalidate();
        w->updateGeometry();
    }
    // Comes last, when rows and layouts are settled. The time is 0 for store changes and the
    // header's own value when a row opens or closes.
    m_panel.contentChanged(animationMs);
}

// Collects the stops of all rows from top to bottom and places them behind the last quick start
// button, so Tab goes through the list as it is seen. Needed after each update, since rows can
// come, move, open and close.
void RemindersPage::placeRowsInTabOrder()
{
    QList<QWidget*> stops;
    for (ReminderRow* row : rows())
        stops += row->tabStops();
    TabChain::placeAfter(m_beforeList, stops);
}

// Goes by the layout and not by m_rows, whose order follows the ids and not the display. The
// positions are what updateList uses to place the focus.
QList<ReminderRow*> RemindersPage::rows() const
{
    QList<ReminderRow*> result;
    // The layout is created with the first entry; until then there are no rows.
    if (!m_rowsLayout)
        return result;
    for (int i = 0; i < m_rowsLayout->count(); ++i)
        if (auto* row = qobject_cast<ReminderRow*>(m_rowsLayout->itemAt(i)->widget()))
            result.append(row);
    return result;
}

void RemindersPage::refreshStatusLines()
{
    // Nobody sees the countdowns of a hidden page, so the work is spared; showEvent catches up.
    if (!isVisible())
        return;
    for (ReminderRow* row : rows())
        row->refreshStatus();
    // Whether the form can be saved is checked along with the status lines, as time passes for it
    // too.
    m_form->refreshSaveEnabled();
}

void RemindersPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt marks the widget visible before it sends this event, so the check in refreshStatusLines
    // lets the call through and the texts are up to date when the page appears.
    refreshStatusLines();
}
