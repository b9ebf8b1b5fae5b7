// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/ReminderRow.h"
#include "panel/Layouts.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/ClampedText.h"
#include "panel/Panel.h"
#include "panel/PlainTitleValidator.h"
#include "panel/RecurrencePicker.h"
#include "panel/ShapeButton.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"
#include "reminders/Clock.h"
#include "reminders/RecurrenceText.h"
#include "reminders/TimeText.h"
#include "reminders/TimerControl.h"
#include "reminders/Timers.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Draws one reminder as a header button and, while it is open, a block of details below. Which row
// is open or being renamed lives in the shared PanelState: clicks change that state and emit
// stateChanged, and syncState then compares what the details show with what they should show and
// rebuilds them when the two differ. Changes to the entry itself go to the Timers store and come
// back through setEntry, which has to run before syncState so that the comparison sees the new
// values. Only the delete question is kept in the row. Widgets in the details are looked up by
// object name, both for the Tab order and to give the focus back after a rebuild.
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
        // refreshes pass the same value again and again, so an unchanged one costs no repaint.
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
        // The gray has an alpha of 102 out of 255, that is 40 %, so the card shows through it.
        p.setBrush(m_expired ? QColor(142, 142, 147, 102) : Appearance::accent());
        // A radius of 1.5 is half the width of 3, which makes both ends fully round.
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
    // Reads the property afresh on each call, so there is no second copy of the expansion to keep
    // in step. setHeaderExpanded must therefore set the property before it announces a change.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool expanded = widget()->property(expandedProperty).toBool();
        s.expandable = true;
        s.expanded = expanded;
        s.collapsed = !expanded;
        return s;
    }
    // Press comes first, ahead of what the base class offers, and doAction handles that same name.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        // click() sends the same clicked signal as the mouse does, so a screen reader's press runs
        // the header's toggle and needs no code of its own.
        if (name == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

// Qt offers each new accessible object to the installed factories. Null means "not mine", and Qt
// goes on to its other ways of making one. Other ShapeButtons, such as those in the details, lack
// the property and so keep their usual interface.
QAccessibleInterface* rowHeaderAccessible(const QString& className, QObject* object)
{
    // A property set to false is still valid, so a collapsed header passes this test too; only a
    // button that was not given the property fails it.
    if (className != QLatin1String("ShapeButton") || !object->property(expandedProperty).isValid())
        return nullptr;
    return new RowHeaderAccessible(static_cast<QWidget*>(object));
}

QString pausedText(const Entry& entry)
{
    // An entry that is not paused has no remaining time, and counts as 0 seconds here.
    return pausedPhrase(entry.pausedRemaining.value_or(0.0));
}

QString statusText(const Entry& entry, Instant now)
{
    // Comes before the rest, so an expired entry reads just "Expired", without countdown or
    // recurrence.
    if (entry.completed)
        return L10n::text("Expired");
    // While paused, the text comes from the stored remaining time, as the deadline does not hold
    // until the entry runs again.
    const QString state = entry.paused() ? pausedText(entry) : relativePhrase(countdownText(entry.due - now));
    // "In 5m · Daily 9:00"
    return entry.recurrence ? state + QStringLiteral(" · ") + RecurrenceText::describe(*entry.recurrence) : state;
}

// The names of the details' buttons and fields, in Tab order.
constexpr const char* detailStops[] = {"plus1Button",  "plus5Button",     "plus15Button",    "pauseButton",
                                       "resumeButton", "recurrence",      "renameButton",    "repeatButton",
                                       "deleteButton", "deleteOneButton", "deleteAllButton", "deleteCancelButton",
                                       "renameField",  "renameSave"};

QString spokenTitle(const Entry& entry)
{
    const QString title = displayTitle(entry);
    // A title of exactly 200 is read whole; one of 201 is cut to 200 and gets an ellipsis.
    if (title.size() <= spokenTitleLength)
        return title;
    return title.left(spokenTitleLength) + QChar(0x2026);
}

// Makes the small text buttons of the details. The object name matters: tabStops finds the button
// by it, and syncState uses it to put the focus back after a rebuild.
ShapeButton* borderless(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* b = new ShapeButton(parent);
    b->setObjectName(objectName);
    auto* l = new QHBoxLayout;
    l->setContentsMargins(3, 2, 3, 2);
    l->addWidget(Text::label(text, Appearance::font(11)));
    b->setContent(l);
    b->setFill(Qt::transparent, 5);
    // The visible words are in the label inside the layout; the button is given the same string so
    // that assistive technologies have a name for it.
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
    // A function's static is initialized once, so the factory is installed with the first row and
    // not again for each further one.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(rowHeaderAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setObjectName(QStringLiteral("row-") + entry.idText());
    auto* column = Layouts::column(0, this);

    m_header = new ShapeButton(this);
    m_header->setObjectName(QStringLiteral("rowHeader"));
    // Has to be set before anything asks for the header's accessible interface, as the factory
    // recognizes a row header by this property.
    m_header->setProperty(expandedProperty, false);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(12, 12, 12, 12);
    h->setSpacing(11);
    auto* bar = new StatusBar(entry.completed, m_header);
    // Kept as a plain QWidget because StatusBar is known only inside this source file; setEntry
    // casts it back.
    m_bar = bar;
    h->addWidget(bar, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    // Starts empty; refreshStatus at the end of the constructor fills it in.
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
    m_header->setAccessibleDescription(L10n::text("P pauses or resumes a timer, + gives it 5 more minutes."));
    // Lets the row see the header's key presses before the button handles them.
    m_header->installEventFilter(this);
    connect(m_header, &QAbstractButton::clicked, this, [this] {
        PanelState& s = m_panel.state();
        // The state holds a single id, so opening one row closes another: with A open, a click on
        // B stores B, and A drops its details at its next syncState. A click on the open row
        // clears the id.
        s.expanded = s.expanded == m_entry.id ? std::nullopt : std::optional<QUuid>(m_entry.id);
        // A click on any header also ends a rename in progress, without saving it.
        s.editing.reset();
        Q_EMIT stateChanged(expandMs);
    });
    column->addWidget(m_header);
    refreshStatus();
    // Opens the details at once when the panel's state already names this entry, as for a row
    // created anew for an expanded entry. Needs the header and chevron built above.
    syncState();
}

bool ReminderRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_header || event->type() != QEvent::KeyPress)
        return GlassCard::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift is let through because many keyboards need it for "+", and the keypad flag because of
    // the keypad's own plus key. With Ctrl, Alt or Meta held the key is left to others.
    if ((key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    Timers& store = m_panel.store();
    // A copy, as a change in the store can come back through setEntry and replace m_entry during
    // the call.
    const QUuid id = m_entry.id;
    if (key->key() == Qt::Key_P) {
        if (m_entry.paused())
            store.resume(id);
        else
            store.pause(id);
        // True ends the event here, so the button does not get to see the key.
        return true;
    }
    if (key->key() == Qt::Key_Plus) {
        // 300 seconds are the 5 minutes promised in the header's accessible description.
        store.extend(id, 300);
        return true;
    }
    return false;
}

void ReminderRow::setEntry(const Entry& entry)
{
    // Compared before m_entry is overwritten, or the old title would be lost. The title widget is
    // then only touched when its text really differs.
    const bool retitled = entry.title != m_entry.title;
    m_entry = entry;
    static_cast<StatusBar*>(m_bar)->setExpired(entry.completed);
    if (retitled)
        m_title->setText(displayTitle(entry));
    // Only the header is brought up to date here. The details follow in syncState, which the
    // caller runs next.
    refreshStatus();
}

void ReminderRow::refreshStatus()
{
    // An entry that fell due while nobody was there says so until the
    // panel has been seen with it.
    const auto& missedSoFar = m_panel.services().missed;
    // The service is optional: without one, no entry counts as missed.
    const bool missed = missedSoFar && missedSoFar(m_entry.id);
    const QString text = missed ? L10n::text("Missed while you were away") : statusText(m_entry, m_panel.clock().now());
    // In the primary ink, so it stands out from the grey status lines.
    const QPalette::ColorRole role = missed ? QPalette::WindowText : Appearance::secondaryRole;
    // This runs for every row at each refresh, so the color, text and name are written only when
    // they differ, which spares repaints and needless news to screen readers.
    if (m_status->foregroundRole() != role)
        m_status->setForegroundRole(role);
    if (m_status->text() != text)
        m_status->setText(text);
    // Read as, for example, "In 5m, Call home": the status first, then the shortened title.
    const QString name = text + QStringLiteral(", ") + spokenTitle(m_entry);
    if (m_header->accessibleName() != name)
        m_header->setAccessibleName(name);
}

void ReminderRow::setHeaderExpanded(bool expanded)
{
    m_chevron->setName(expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"));
    // syncState passes through here on every list update; without this return each one would
    // announce a change that did not happen.
    if (m_header->property(expandedProperty).toBool() == expanded)
        return;
    m_header->setProperty(expandedProperty, expanded);
    QAccessible::State changed;
    // In a state change event the set bits name the states that changed, not their new values.
    // Both flip together, so both are set whether the row opens or closes; the listener reads the
    // new values from RowHeaderAccessible::state.
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(m_header, changed);
    QAccessible::updateAccessibility(&event);
}

void ReminderRow::syncState()
{
    const PanelState& s = m_panel.state();
    const bool expanded = s.expanded == m_entry.id;
    // Editing counts only while the row is open, so a leftover editing id cannot bring up the
    // editor in a closed row.
    const bool editing = expanded && s.editing == m_entry.id;
    setHeaderExpanded(expanded);
    if (!expanded) {
        // Closing the row withdraws the delete question; opened again, it shows the usual actions.
        m_askingDelete = false;
        dropDetails();
        return;
    }
    // Nothing the details show has changed, so the widgets stay, and with them the focus and the
    // cursor. A mere tick of the clock ends here.
    if (m_details && m_detailsEditing == editing && m_detailsShown == shown())
        return;
    // Read before dropDetails, which moves the focus to the header and would hide where it had
    // been.
    QWidget* focused = window()->focusWidget();
    const bool detailsHadFocus = m_details && focused && m_details->isAncestorOf(focused);
    // The keyboard stays on the button or field it was on, when it is still there.
    const QString focusedName = detailsHadFocus ? focused->objectName() : QString();
    dropDetails();
    buildDetails(editing);
    QWidget* again = focusedName.isEmpty() ? nullptr : m_details->findChild<QWidget*>(focusedName);
    // An open editor takes the focus after each rebuild. Otherwise it returns to the widget of the
    // same name if that is still there and shown, and failing that to the header, but only when
    // the details had it before; focus elsewhere in the window is left alone.
    if (m_renameField)
        m_renameField->setFocus(Qt::OtherFocusReason);
    else if (again && again->isVisibleTo(m_details))
        again->setFocus(Qt::OtherFocusReason);
    else if (detailsHadFocus)
        m_header->setFocus(Qt::OtherFocusReason);
}

void ReminderRow::dropDetails()
{
    if (!m_details)
        return;
    // The details may hold the button whose click brought us here.
    QWidget* details = m_details;
    // These pointers lead into the widget about to go, so they are cleared first. Code that runs
    // during the focus change below then finds no details instead of dying ones.
    m_details = nullptr;
    m_renameField = nullptr;
    m_recurrence = nullptr;
    // Done before hiding, because Qt passes the focus of a hidden widget on to some other one,
    // which may lie outside this row.
    if (details->isAncestorOf(window()->focusWidget()))
        m_header->setFocus(Qt::OtherFocusReason);
    layout()->removeWidget(details);
    details->hide();
    // Without a parent the old details are out of the row's widget tree at once, though they are
    // deleted only when the event loop runs again.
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
    // A paused entry has no deadline until it runs again.
    const QString when = m_entry.paused() && !m_entry.completed ? pausedText(m_entry) : deadlineText(m_entry.due);
    QLabel* deadline = Text::label(when, Appearance::font(11), Text::Tone::Secondary, details);
    deadline->setObjectName(QStringLiteral("rowDeadline"));
    l->addWidget(deadline);

    PanelState& s = m_panel.state();
    if (editing) {
        auto* editor = new QHBoxLayout;
        editor->setSpacing(8);
        // The text comes from the panel's state, not from the entry: it starts as the title, put
        // there by the Rename button, and follows the typing. A rebuild in the middle of editing,
        // say because the deadline moved, so keeps what was typed.
        m_renameField = new QLineEdit(s.name, details);
        m_renameField->setObjectName(QStringLiteral("renameField"));
        PlainTitleValidator::keepPlain(m_renameField);
        m_renameField->setPlaceholderText(L10n::text("Title"));
        m_renameField->setAccessibleName(L10n::text("Title"));
        connect(m_renameField, &QLineEdit::textEdited, this, [this](const QString& t) { m_panel.state().name = t; });
        connect(m_renameField, &QLineEdit::returnPressed, this, &ReminderRow::commitRename);
        auto* save = new QPushButton(L10n::text("Save"), details);
        save->setObjectName(QStringLiteral("renameSave"));
        // Enter in the field already commits through returnPressed; the button should not answer
        // to Enter as a dialog's default as well.
        save->setAutoDefault(false);
        connect(save, &QPushButton::clicked, this, &ReminderRow::commitRename);
        editor->addWidget(m_renameField, 1);
        editor->addWidget(save);
        l->addLayout(editor);
    } else if (m_askingDelete) {
        addDeleteQuestion(l, details);
    } else {
        // More time and pausing make sense only for an entry that has not expired.
        if (!m_entry.completed)
            addTimeActions(l, details);
        // The picker takes time of day and weekday from the deadline, which a paused entry lacks.
        if (!m_entry.paused())
            addRecurrence(l, details);
        auto* actions = new QHBoxLayout;
        actions->setSpacing(15);
        ShapeButton* rename = borderless(L10n::text("Rename"), QStringLiteral("renameButton"), details);
        ShapeButton* repeat = borderless(L10n::text("Repeat"), QStringLiteral("repeatButton"), details);
        ShapeButton* remove = borderless(L10n::text("Delete"), QStringLiteral("deleteButton"), details);
        // Name and editing id are set before the signal, because the syncState that follows it
        // builds the editor from them.
        connect(rename, &QAbstractButton::clicked, this, [this] {
            PanelState& st = m_panel.state();
            st.name = m_entry.title;
            st.editing = m_entry.id;
            Q_EMIT stateChanged(0);
        });
        Timers* store = &m_panel.store();
        connect(repeat, &QAbstractButton::clicked, this, [this, store] {
            // A copy, since adding to the store can lead to setEntry on this very row while the
            // call still uses the title. The new entry gets the title and duration; the recurrence
            // is not passed on.
            const Entry entry = m_entry;
            store->add(entry.title, std::nullopt, entry.duration);
        });
        connect(remove, &QAbstractButton::clicked, this, [this, store] {
            // A recurring entry asks first: this occurrence, or all of them.
            if (m_entry.recurrence) {
                m_askingDelete = true;
                // Setting m_askingDelete changes what shown() returns, so this call does rebuild.
                // It runs before the signal so that the question's buttons exist for the focus to
                // go to.
                syncState();
                if (auto* one = m_details->findChild<QWidget*>(QStringLiteral("deleteOneButton")))
                    one->setFocus(Qt::OtherFocusReason);
                // The question may be of another height than the actions, so the list and the
                // panel are told to lay out again.
                Q_EMIT stateChanged(0);
                return;
            }
            // The row does not remove itself; it goes when the list follows the store's change.
            store->remove({m_entry.id});
        });
        actions->addWidget(rename);
        actions->addWidget(repeat);
        actions->addWidget(remove);
        actions->addStretch(1);
        l->addLayout(actions);
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(details);
    details->show();
    updateGeometry();
    // Set only when the block is complete, together with the two values that syncState compares
    // with later to tell whether it is out of date.
    m_details = details;
    m_detailsEditing = editing;
    m_detailsShown = shown();
}

ReminderRow::Shown ReminderRow::shown() const
{
    // The title is left out on purpose of the comparison: no detail displays it outside the
    // editor, which has its own text, so a new title causes no rebuild.
    return {m_entry.due, m_entry.pausedRemaining, m_entry.recurrence, m_entry.completed, m_askingDelete};
}

void ReminderRow::addTimeActions(QLayout* into, QWidget* details)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(15);
    Timers* store = &m_panel.store();
    for (const auto& [text, name, minutes] : {std::tuple{QT_TRANSLATE_NOOP("L10n", "+1 min"), "plus1Button", 1},
                                              std::tuple{QT_TRANSLATE_NOOP("L10n", "+5 min"), "plus5Button", 5},
                                              std::tuple{QT_TRANSLATE_NOOP("L10n", "+15 min"), "plus15Button", 15}}) {
        ShapeButton* more = borderless(L10n::text(text), QLatin1String(name), details);
        const int seconds = minutes * 60;
        // The seconds are captured by value, as the loop variable is gone by the time of the
        // click; "+15 min" passes 900.
        connect(more, &QAbstractButton::clicked, this, [this, store, seconds] { store->extend(m_entry.id, seconds); });
        line->addWidget(more);
    }
    const Instant now = m_panel.clock().now();
    if (m_entry.paused()) {
        ShapeButton* resume = borderless(L10n::text("Resume"), QStringLiteral("resumeButton"), details);
        connect(resume, &QAbstractButton::clicked, this, [this, store] { store->resume(m_entry.id); });
        line->addWidget(resume);
    } else if (TimerControl::paused(m_entry, now)) {
        ShapeButton* pause = borderless(L10n::text("Pause"), QStringLiteral("pauseButton"), details);
        connect(pause, &QAbstractButton::clicked, this, [this, store] { store->pause(m_entry.id); });
        line->addWidget(pause);
    }
    line->addStretch(1);
    static_cast<QBoxLayout*>(into)->addLayout(line);
}

void ReminderRow::addRecurrence(QLayout* into, QWidget* details)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    QLabel* label = Text::label(L10n::text("Repeats"), Appearance::font(11), Text::Tone::Secondary, details);
    line->addWidget(label, 0, Qt::AlignTop);
    m_recurrence = new RecurrencePicker(details);
    m_recurrence->setObjectName(QStringLiteral("recurrence"));
    // Local time, as the picker works with the time of day and weekday the user sees. The handler
    // below keeps this value; when the deadline changes, shown() differs and the details are
    // rebuilt with a new one.
    const QDateTime due = m_entry.due.toDateTime().toLocalTime();
    // Filled in before the signal is connected, so showing the present rule cannot be taken for a
    // choice by the user.
    m_recurrence->setRule(m_entry.recurrence, due);
    // A label's buddy must be a widget that takes the focus, here the picker's combo box and not
    // the container around it.
    label->setBuddy(m_recurrence->kindPicker());
    Timers* store = &m_panel.store();
    connect(m_recurrence, &RecurrencePicker::edited, this, [this, store, due] {
        // Read first, because the store's change can rebuild the details and replace the picker
        // before the handler ends.
        const std::optional<Recurrence> rule = m_recurrence->rule(due);
        // An edit that gives the same rule again does not reach the store.
        if (rule != m_entry.recurrence)
            store->setRecurrence(m_entry.id, rule);
        // The picker may show more or fewer fields now.
        Q_EMIT stateChanged(0);
    });
    line->addWidget(m_recurrence, 1);
    static_cast<QBoxLayout*>(into)->addLayout(line);
}

void ReminderRow::addDeleteQuestion(QLayout* into, QWidget* details)
{
    static_cast<QBoxLayout*>(into)->addWidget(
        Text::label(L10n::text("Delete this one or all of them?"), Appearance::font(11), Text::Tone::Primary, details));
    auto* line = new QHBoxLayout;
    line->setSpacing(15);
    ShapeButton* one = borderless(L10n::text("This one"), QStringLiteral("deleteOneButton"), details);
    ShapeButton* all = borderless(L10n::text("All"), QStringLiteral("deleteAllButton"), details);
    ShapeButton* cancel = borderless(L10n::text("Cancel"), QStringLiteral("deleteCancelButton"), details);
    Timers* store = &m_panel.store();
    // Takes the question back: with the flag cleared, syncState sees a difference and builds the
    // usual actions, and the signal lets the list adjust its height.
    const auto answered = [this] {
        m_askingDelete = false;
        syncState();
        Q_EMIT stateChanged(0);
    };
    connect(one, &QAbstractButton::clicked, this, [this, store, answered] {
        // This occurrence goes; the entry runs towards the next one.
        store->skipOccurrence(m_entry.id);
        answered();
    });
    // No need to take the question back here, as the whole row goes with its entry.
    connect(all, &QAbstractButton::clicked, this, [this, store] { store->remove({m_entry.id}); });
    connect(cancel, &QAbstractButton::clicked, this, answered);
    line->addWidget(one);
    line->addWidget(all);
    line->addWidget(cancel);
    line->addStretch(1);
    static_cast<QBoxLayout*>(into)->addLayout(line);
}

QList<QWidget*> ReminderRow::tabStops() const
{
    // The header is there whether the row is open or not, so each row has at least this one stop.
    QList<QWidget*> stops{m_header};
    if (m_details) {
        for (const char* name : detailStops) {
            // The picker stands for several stops of its own, which depend on the chosen kind. Any
            // other name is looked up, and those not built in the present state, such as the
            // editor's while it is closed, are passed over.
            if (m_recurrence && QLatin1String(name) == QLatin1String("recurrence"))
                stops += m_recurrence->tabStops();
            else if (auto* w = m_details->findChild<QWidget*>(QLatin1String(name)))
                stops.append(w);
        }
    }
    return stops;
}

void ReminderRow::commitRename()
{
    PanelState& s = m_panel.state();
    // Read before the signal below, which closes the editor and clears m_renameField.
    const QString name = m_renameField ? m_renameField->text() : s.name;
    s.editing.reset();
    // Copied for the same reason as in eventFilter: the row's entry may be replaced before the
    // store is called.
    const QUuid id = m_entry.id;
    Timers& store = m_panel.store();
    // Closes the editor first. The store's own change then updates a row that is already back to
    // its usual actions.
    Q_EMIT stateChanged(0);
    // The store trims the title; the row follows its announcement.
    store.rename(id, name);
}
