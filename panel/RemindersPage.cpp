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
#include "panel/ReminderRow.h"
#include "panel/ShapeButton.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The platform's "%lld": a whole number in the interface language's digits.
QString count(qsizetype n)
{
    return AppLanguage::locale().toString(qlonglong(n));
}

} // namespace

RemindersPage::RemindersPage(Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("remindersPage"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(17, 0, 17, 14);
    l->setSpacing(12);

    l->addWidget(buildSummary());

    m_form = new NewReminderForm(m_panel, this);
    connect(m_form, &NewReminderForm::sizeChanging, &m_panel, &Panel::contentChanged);
    l->addWidget(m_form);

    l->addWidget(new PullCard(m_panel.pullSurface(), this));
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
    connect(&store, &Timers::itemsChanged, this, [this] {
        refreshSummary();
        rebuildList(0);
    });
    connect(&store, &Timers::messageChanged, this, &RemindersPage::refreshMessage);
    connect(&m_panel.settings(), &Settings::changed, this, [this](const QString& key) {
        if (key == QLatin1String(Keys::advanceAlert.name))
            refreshAdvanceLine();
    });

    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &RemindersPage::refreshStatusLines);

    refreshSummary();
    refreshAdvanceLine();
    rebuildList(0);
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
    const struct {
        const char* text;
        double seconds;
    } quick[] = {{QT_TRANSLATE_NOOP("L10n", "5 min"), 300},
                 {QT_TRANSLATE_NOOP("L10n", "15 min"), 900},
                 {QT_TRANSLATE_NOOP("L10n", "1 hour"), 3600}};
    for (const auto& q : quick) {
        auto* b = new ShapeButton(box);
        b->setObjectName(QStringLiteral("quick-%1").arg(int(q.seconds)));
        b->setCard(11);
        b->setFixedHeight(36);
        auto* c = Layouts::row(Layouts::styleSpacing);
        QLabel* text = Text::label(L10n::text(q.text), Appearance::font(12, QFont::Medium));
        text->setAlignment(Qt::AlignCenter);
        c->addWidget(text);
        b->setContent(c);
        b->setText(text->text());
        b->setAccessibleName(text->text());
        const double seconds = q.seconds;
        connect(b, &QAbstractButton::clicked, &m_panel.store(),
                [store = &m_panel.store(), seconds] { store->add(QString(), std::nullopt, seconds); });
        buttons->addWidget(b, 1);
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
    m_messageRow->setVisible(!message.isEmpty());
}

void RemindersPage::rebuildList(int animationMs)
{
    // A row being edited keeps the keyboard across the rebuild.
    bool editorHadFocus = false;
    int scroll = 0;
    if (m_list) {
        if (QWidget* f = focusWidget(); f && f->objectName() == QLatin1String("renameField"))
            editorHadFocus = m_list->isAncestorOf(f);
        if (auto* area = qobject_cast<CappedScrollArea*>(m_list.data()))
            scroll = area->verticalScrollBar()->value();
        // The old rows may be sending the click that brought us here.
        m_listSlot->removeWidget(m_list);
        m_list->hide();
        m_list->setParent(nullptr);
        m_list->deleteLater();
    }

    const QList<Entry> entries = displayOrder(m_panel.store().items());
    if (entries.isEmpty()) {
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
        m_list = empty;
        m_listSlot->addWidget(empty);
        empty->show();
    } else {
        auto* area = new CappedScrollArea(260, this);
        area->setObjectName(QStringLiteral("reminderList"));
        auto* rows = new QWidget;
        auto* l = Layouts::column(7);
        rows->setLayout(l);
        l->setContentsMargins(0, 1, 0, 1);
        QLineEdit* editor = nullptr;
        for (const Entry& e : entries) {
            auto* row = new ReminderRow(m_panel, e, rows);
            connect(row, &ReminderRow::stateChanged, this, &RemindersPage::rebuildList);
            l->addWidget(row);
            if (row->renameField())
                editor = row->renameField();
        }
        area->setContent(rows);
        area->verticalScrollBar()->setValue(scroll);
        m_list = area;
        m_listSlot->addWidget(area);
        area->show();
        if (editor && (editorHadFocus || m_panel.state().editing)) {
            editor->setFocus(Qt::OtherFocusReason);
            area->ensureWidgetVisible(editor);
        }
    }
    m_panel.contentChanged(animationMs);
}

QList<ReminderRow*> RemindersPage::rows() const
{
    return m_list ? m_list->findChildren<ReminderRow*>() : QList<ReminderRow*>();
}

void RemindersPage::refreshStatusLines()
{
    for (ReminderRow* row : rows())
        row->refreshStatus();
    m_form->refreshSaveEnabled();
}

void RemindersPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshStatusLines();
    m_tick.start();
}

void RemindersPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_tick.stop();
}
