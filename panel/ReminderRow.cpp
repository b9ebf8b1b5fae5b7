// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/ReminderRow.h"
#include "panel/Layouts.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/ClampedText.h"
#include "panel/Panel.h"
#include "panel/ShapeButton.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"
#include "reminders/Clock.h"
#include "reminders/TimeText.h"
#include "reminders/Timers.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int expandMs = 160;
// Set on a row's header: whether its row shows its details.
constexpr const char* expandedProperty = "rowExpanded";
// A screen reader reads this much of a title, not a megabyte of it.
constexpr qsizetype spokenTitleLength = 200;

// The 3 x 31 bar at the row's leading edge: accent, or gray once expired.
class StatusBar final : public QWidget {
public:
    StatusBar(bool expired, QWidget* parent)
        : QWidget(parent)
        , m_expired(expired)
    {
        setFixedSize(3, 31);
    }
    void setExpired(bool expired)
    {
        if (expired == m_expired)
            return;
        m_expired = expired;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_expired ? QColor(142, 142, 147, 102) : Appearance::accent());
        p.drawRoundedRect(QRectF(rect()), 1.5, 1.5);
    }

private:
    bool m_expired;
};

// The row header as assistive technologies see it: a button that tells
// whether its row is expanded.
class RowHeaderAccessible final : public QAccessibleWidget {
public:
    explicit RowHeaderAccessible(QWidget* header)
        : QAccessibleWidget(header, QAccessible::Button)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool expanded = widget()->property(expandedProperty).toBool();
        s.expandable = true;
        s.expanded = expanded;
        s.collapsed = !expanded;
        return s;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* rowHeaderAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("ShapeButton") || !object->property(expandedProperty).isValid())
        return nullptr;
    return new RowHeaderAccessible(static_cast<QWidget*>(object));
}

QString statusText(const Entry& entry, Instant now)
{
    if (entry.completed)
        return L10n::text("Expired");
    return relativePhrase(countdownText(entry.due - now));
}

QString spokenTitle(const Entry& entry)
{
    const QString title = displayTitle(entry);
    if (title.size() <= spokenTitleLength)
        return title;
    return title.left(spokenTitleLength) + QChar(0x2026);
}

ShapeButton* borderless(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* b = new ShapeButton(parent);
    b->setObjectName(objectName);
    auto* l = new QHBoxLayout;
    l->setContentsMargins(3, 2, 3, 2);
    l->addWidget(Text::label(text, Appearance::font(11)));
    b->setContent(l);
    b->setFill(Qt::transparent, 5);
    b->setText(text);
    b->setAccessibleName(text);
    return b;
}

} // namespace

ReminderRow::ReminderRow(Panel& panel, const Entry& entry, QWidget* parent)
    : GlassCard(13, parent)
    , m_panel(panel)
    , m_entry(entry)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(rowHeaderAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setObjectName(QStringLiteral("row-") + entry.idText());
    auto* column = Layouts::column(0, this);

    m_header = new ShapeButton(this);
    m_header->setObjectName(QStringLiteral("rowHeader"));
    m_header->setProperty(expandedProperty, false);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(12, 12, 12, 12);
    h->setSpacing(11);
    auto* bar = new StatusBar(entry.completed, m_header);
    m_bar = bar;
    h->addWidget(bar, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_status = Text::label(QString(), Appearance::font(11, QFont::DemiBold), Text::Tone::Secondary, m_header);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_title = new ClampedText(displayTitle(entry), 2, m_header);
    m_title->setObjectName(QStringLiteral("rowTitle"));
    m_title->setFont(Appearance::font(13, QFont::Medium));
    m_title->setForegroundRole(QPalette::WindowText);
    texts->addWidget(m_status);
    texts->addWidget(m_title);
    h->addLayout(texts, 1);
    m_chevron = new SymbolView(QStringLiteral("chevron.down"), 10, SymbolView::Tint::Tertiary, m_header);
    h->addWidget(m_chevron, 0, Qt::AlignVCenter);
    m_header->setContent(h);
    m_header->setFill(Qt::transparent, 13);
    connect(m_header, &QAbstractButton::clicked, this, [this] {
        PanelState& s = m_panel.state();
        s.expanded = s.expanded == m_entry.id ? std::nullopt : std::optional<QUuid>(m_entry.id);
        s.editing.reset();
        Q_EMIT stateChanged(expandMs);
    });
    column->addWidget(m_header);
    refreshStatus();
    syncState();
}

void ReminderRow::setEntry(const Entry& entry)
{
    const bool retitled = entry.title != m_entry.title;
    m_entry = entry;
    static_cast<StatusBar*>(m_bar)->setExpired(entry.completed);
    if (retitled)
        m_title->setText(displayTitle(entry));
    refreshStatus();
}

void ReminderRow::refreshStatus()
{
    // An entry that fell due while nobody was there says so until the
    // panel has been seen with it.
    const auto& missedSoFar = m_panel.services().missed;
    const bool missed = missedSoFar && missedSoFar(m_entry.id);
    const QString text = missed ? L10n::text("Missed while you were away") : statusText(m_entry, m_panel.clock().now());
    // In the primary ink, so it stands out from the grey status lines.
    const QPalette::ColorRole role = missed ? QPalette::WindowText : Appearance::secondaryRole;
    if (m_status->foregroundRole() != role)
        m_status->setForegroundRole(role);
    if (m_status->text() != text)
        m_status->setText(text);
    const QString name = text + QStringLiteral(", ") + spokenTitle(m_entry);
    if (m_header->accessibleName() != name)
        m_header->setAccessibleName(name);
}

void ReminderRow::setHeaderExpanded(bool expanded)
{
    m_chevron->setName(expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"));
    if (m_header->property(expandedProperty).toBool() == expanded)
        return;
    m_header->setProperty(expandedProperty, expanded);
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(m_header, changed);
    QAccessible::updateAccessibility(&event);
}

void ReminderRow::syncState()
{
    const PanelState& s = m_panel.state();
    const bool expanded = s.expanded == m_entry.id;
    const bool editing = expanded && s.editing == m_entry.id;
    setHeaderExpanded(expanded);
    if (!expanded) {
        dropDetails();
        return;
    }
    if (m_details && m_detailsEditing == editing && m_detailsDue == m_entry.due)
        return;
    QWidget* focused = window()->focusWidget();
    const bool detailsHadFocus = m_details && focused && m_details->isAncestorOf(focused);
    dropDetails();
    buildDetails(editing);
    if (m_renameField)
        m_renameField->setFocus(Qt::OtherFocusReason);
    else if (detailsHadFocus)
        m_header->setFocus(Qt::OtherFocusReason);
}

void ReminderRow::dropDetails()
{
    if (!m_details)
        return;
    // The details may hold the button whose click brought us here.
    QWidget* details = m_details;
    m_details = nullptr;
    m_renameField = nullptr;
    if (details->isAncestorOf(window()->focusWidget()))
        m_header->setFocus(Qt::OtherFocusReason);
    layout()->removeWidget(details);
    details->hide();
    details->setParent(nullptr);
    details->deleteLater();
    updateGeometry();
}

void ReminderRow::buildDetails(bool editing)
{
    auto* details = new QWidget(this);
    details->setObjectName(QStringLiteral("rowDetails"));
    auto* l = new QVBoxLayout(details);
    l->setContentsMargins(14, 0, 14, 13);
    l->setSpacing(8);
    QLabel* deadline = Text::label(deadlineText(m_entry.due), Appearance::font(11), Text::Tone::Secondary, details);
    deadline->setObjectName(QStringLiteral("rowDeadline"));
    l->addWidget(deadline);

    PanelState& s = m_panel.state();
    if (editing) {
        auto* editor = new QHBoxLayout;
        editor->setSpacing(8);
        m_renameField = new QLineEdit(s.name, details);
        m_renameField->setObjectName(QStringLiteral("renameField"));
        m_renameField->setPlaceholderText(L10n::text("Title"));
        m_renameField->setAccessibleName(L10n::text("Title"));
        connect(m_renameField, &QLineEdit::textEdited, this, [this](const QString& t) { m_panel.state().name = t; });
        connect(m_renameField, &QLineEdit::returnPressed, this, &ReminderRow::commitRename);
        auto* save = new QPushButton(L10n::text("Save"), details);
        save->setObjectName(QStringLiteral("renameSave"));
        save->setAutoDefault(false);
        connect(save, &QPushButton::clicked, this, &ReminderRow::commitRename);
        editor->addWidget(m_renameField, 1);
        editor->addWidget(save);
        l->addLayout(editor);
    } else {
        auto* actions = new QHBoxLayout;
        actions->setSpacing(15);
        ShapeButton* rename = borderless(L10n::text("Rename"), QStringLiteral("renameButton"), details);
        ShapeButton* repeat = borderless(L10n::text("Repeat"), QStringLiteral("repeatButton"), details);
        ShapeButton* remove = borderless(L10n::text("Delete"), QStringLiteral("deleteButton"), details);
        connect(rename, &QAbstractButton::clicked, this, [this] {
            PanelState& st = m_panel.state();
            st.name = m_entry.title;
            st.editing = m_entry.id;
            Q_EMIT stateChanged(0);
        });
        Timers* store = &m_panel.store();
        connect(repeat, &QAbstractButton::clicked, this, [this, store] {
            const Entry entry = m_entry;
            store->add(entry.title, std::nullopt, entry.duration);
        });
        connect(remove, &QAbstractButton::clicked, this, [this, store] { store->remove({m_entry.id}); });
        actions->addWidget(rename);
        actions->addWidget(repeat);
        actions->addWidget(remove);
        actions->addStretch(1);
        l->addLayout(actions);
        if (!m_entry.completed)
            l->addWidget(breakThroughToggle(details));
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(details);
    details->show();
    updateGeometry();
    m_details = details;
    m_detailsEditing = editing;
    m_detailsDue = m_entry.due;
}

QCheckBox* ReminderRow::breakThroughToggle(QWidget* parent)
{
    auto* toggle = new QCheckBox(L10n::text("Sound even in Do Not Disturb"), parent);
    toggle->setObjectName(QStringLiteral("breakThroughToggle"));
    toggle->setFont(Appearance::font(11));
    toggle->setChecked(m_entry.breakThrough);
    Timers* store = &m_panel.store();
    connect(toggle, &QCheckBox::clicked, this, [this, store](bool on) { store->setBreakThrough(m_entry.id, on); });
    return toggle;
}

QList<QWidget*> ReminderRow::tabStops() const
{
    QList<QWidget*> stops{m_header};
    if (m_details) {
        for (const char* name : {"renameButton", "repeatButton", "deleteButton", "renameField", "renameSave"})
            if (auto* w = m_details->findChild<QWidget*>(QLatin1String(name)))
                stops.append(w);
        if (auto* w = m_details->findChild<QWidget*>(QStringLiteral("breakThroughToggle")))
            stops.append(w);
    }
    return stops;
}

void ReminderRow::commitRename()
{
    PanelState& s = m_panel.state();
    const QString name = m_renameField ? m_renameField->text() : s.name;
    s.editing.reset();
    const QUuid id = m_entry.id;
    Timers& store = m_panel.store();
    Q_EMIT stateChanged(0);
    // The store trims the title; the row follows its announcement.
    store.rename(id, name);
}
