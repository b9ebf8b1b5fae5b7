// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/SettingsPage.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/CappedScrollArea.h"
#include "panel/Icons.h"
#include "panel/Layouts.h"
#include "panel/Panel.h"
#include "panel/SectionHeader.h"
#include "panel/ShortcutsSection.h"
#include "panel/Text.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Builds the settings page as a column of sections and ties its controls to the saved settings or
// to services the panel provides. A user's action leaves through a control's activated or clicked
// signal, which changes made by code do not raise. The way back is refresh(), which reads the
// current values and writes them into the controls, at the start and after each announced change.
// The build methods create those controls, so they must run before the first refresh(). Services
// are optional: where one is not set, its control is disabled or its section left out.
const double scales[] = {0.7, 1.0, 1.4};

// The object name gives the box a handle that stays the same in every interface language, unlike
// its text. Callers connect to clicked rather than toggled, because setChecked() emits only the
// latter; refreshing a box is therefore not taken for a user's choice.
QCheckBox* toggle(const QString& text, const QString& name, QWidget* parent)
{
    auto* t = new QCheckBox(text, parent);
    t->setObjectName(name);
    t->setFont(Appearance::font(12));
    return t;
}

// A plain frame line is drawn in the widget's foreground colour, so the role set here decides its
// shade and follows the palette. The fixed height keeps the layout from giving the line spare
// space.
QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(Appearance::secondaryRole);
    line->setFixedHeight(1);
    return line;
}

} // namespace

// Returns the scroll area, not the page: the page is created without a parent and handed over
// through setContent().
QWidget* SettingsPage::inScrollView(Panel& panel, QWidget* parent)
{
    auto* area = new CappedScrollArea(480, parent);
    area->setObjectName(QStringLiteral("settingsScroll"));
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setContent(new SettingsPage(panel));
    return area;
}

SettingsPage::SettingsPage(Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("settingsPage"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(19, 0, 19, 20);
    l->setSpacing(19);
    l->addWidget(buildLanguage());
    l->addWidget(divider(this));
    l->addWidget(buildNotifications());
    l->addWidget(divider(this));
    l->addWidget(buildGeneral());
    l->addWidget(divider(this));
    // Only where the desktop lets the program have shortcuts.
    if (m_panel.services().shortcutProblem) {
        l->addWidget(new ShortcutsSection(m_panel, this));
        l->addWidget(divider(this));
    }
    l->addWidget(buildUpdates());

    // One slot serves every key: refresh() reads all the values anew, so a setting changed
    // elsewhere shows here too.
    connect(&m_panel.settings(), &Settings::changed, this, &SettingsPage::refresh);
    // Syncing can begin or end well after the click that asked for it. This signal then brings the
    // toggle and the list row in line.
    connect(&m_panel.store(), &Timers::syncingChanged, this, &SettingsPage::refresh);
    // Lists added, removed, renamed, enabled or disabled in the desktop's
    // tasks app show in the picker at once.
    if (TaskDatabase* tasks = m_panel.store().taskDatabase())
        connect(tasks, &TaskDatabase::listsChanged, this, [this] {
            // With the row hidden there is nothing to bring up to date; refresh() fills the picker
            // when syncing comes on.
            if (showsLists())
                refreshLists();
        });
    // The first fill. Until here the boxes are unchecked and the list row has not been hidden,
    // whatever the settings say.
    refresh();
}

QWidget* SettingsPage::buildLanguage()
{
    auto* section = new QWidget(this);
    auto* l = Layouts::column(12, section);
    l->addWidget(sectionHeader(QStringLiteral("globe"), L10n::text("LANGUAGE & REGION"), section));
    auto* inner = new QVBoxLayout;
    inner->setSpacing(7);
    QLabel* label = Text::label(L10n::text("App language"), Appearance::font(12, QFont::Medium));
    inner->addWidget(label);
    m_language = new QComboBox(section);
    m_language->setObjectName(QStringLiteral("languagePicker"));
    m_language->setAccessibleName(L10n::text("App language"));
    m_language->setFont(Appearance::font(12));
    label->setBuddy(m_language);
    // Each item carries its language code as data and the name is only for show. The entry without
    // a code is the one that follows the desktop, and the only one whose label is translated.
    for (const auto& [code, name] : AppLanguage::catalogue())
        m_language->addItem(code.isEmpty() ? L10n::text("System default") : name, code);
    // The code is stored, not the index, so the order of the catalogue can change without changing
    // anyone's choice.
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { m_panel.settings().set(Keys::uiLanguage, m_language->itemData(index).toString()); });
    inner->addWidget(m_language);
    inner->addWidget(
        Text::note(L10n::text("The interface updates immediately. System default follows your desktop's language."),
                   Appearance::font(11)));
    l->addLayout(inner);
    return section;
}

QWidget* SettingsPage::buildNotifications()
{
    auto* section = new QWidget(this);
    auto* l = Layouts::column(10, section);
    l->addWidget(sectionHeader(QStringLiteral("bell.badge"), L10n::text("NOTIFICATIONS"), section));
    m_advanceAlert =
        toggle(L10n::text("Alert 5 minutes before deadline"), QStringLiteral("advanceAlertToggle"), section);
    connect(m_advanceAlert, &QCheckBox::clicked, this,
            [this](bool on) { m_panel.settings().set(Keys::advanceAlert, on); });
    l->addWidget(m_advanceAlert);
    l->addWidget(Text::note(L10n::text("Your desktop will show a notification with a sound when a reminder is 5 "
                                       "minutes away. Allow notifications for Tollvik Reminder in your desktop's "
                                       "settings."),
                            Appearance::font(11)));
    return section;
}

QWidget* SettingsPage::buildGeneral()
{
    auto* section = new QWidget(this);
    auto* l = Layouts::column(12, section);
    l->addWidget(sectionHeader(QStringLiteral("slider.horizontal.3"), L10n::text("GENERAL"), section));

    m_countdown = toggle(L10n::text("Show countdown in the tray"), QStringLiteral("countdownToggle"), section);
    connect(m_countdown, &QCheckBox::clicked, this, [this](bool on) { m_panel.settings().set(Keys::countdown, on); });
    l->addWidget(m_countdown);

    auto* scaleRow = new QHBoxLayout;
    QLabel* scaleLabel = Text::label(L10n::text("Drag sensitivity"), Appearance::font(12));
    scaleRow->addWidget(scaleLabel);
    scaleRow->addStretch(1);
    m_scale = new QComboBox(section);
    m_scale->setObjectName(QStringLiteral("dragScalePicker"));
    m_scale->setAccessibleName(L10n::text("Drag sensitivity"));
    m_scale->setFont(Appearance::font(12));
    m_scale->setFixedWidth(128);
    scaleLabel->setBuddy(m_scale);
    // The item data comes from the same array that refresh() searches, and in the same order, so
    // an index found there is also the item's index here.
    m_scale->addItem(L10n::text("Fine"), scales[0]);
    m_scale->addItem(L10n::text("Normal"), scales[1]);
    m_scale->addItem(L10n::text("High"), scales[2]);
    connect(m_scale, &QComboBox::activated, this,
            [this](int index) { m_panel.settings().set(Keys::dragScale, m_scale->itemData(index).toDouble()); });
    scaleRow->addWidget(m_scale);
    l->addLayout(scaleRow);
    l->addWidget(Text::note(L10n::text("Hold Alt while dragging to fine-tune the duration."), Appearance::font(11)));

    const PanelServices& services = m_panel.services();
    m_sync = toggle(L10n::text("Sync with desktop tasks"), QStringLiteral("syncToggle"), section);
    // Tests whether the function is set, without calling it. If it is not, the toggle is greyed
    // out and a note below it gives the reason.
    m_sync->setEnabled(bool(services.setSyncEnabled));
    connect(m_sync, &QCheckBox::clicked, this, [this](bool on) {
        // The toggle shows the store's flag, which changes only once access is granted.
        {
            // The click has already flipped the box, so it is put back first. Say syncing is off
            // and the user clicks: the box turns on, is set to off again here, and turns on for
            // good only when syncingChanged leads to refresh(). A refused request thus leaves no
            // false check mark.
            QSignalBlocker block(m_sync);
            m_sync->setChecked(m_panel.store().syncing());
        }
        // The parameter still holds what the user asked for, although the box itself has been put
        // back.
        if (m_panel.services().setSyncEnabled)
            m_panel.services().setSyncEnabled(on);
    });
    l->addWidget(m_sync);
    if (!services.setSyncEnabled) {
        // A reason given by the service comes first; the general text is used only when there is
        // none.
        QLabel* reason = Text::note(!services.syncUnavailable.isEmpty()
                                        ? services.syncUnavailable
                                        : L10n::text("Needs Evolution Data Server, the desktop's task service, which "
                                                     "is not installed."),
                                    Appearance::font(11));
        reason->setObjectName(QStringLiteral("syncUnavailable"));
        l->addWidget(reason);
    }

    // Label and picker share a widget of their own, so refresh() can show or hide both with one
    // call.
    m_listRow = new QWidget(section);
    {
        auto* r = Layouts::row(Layouts::styleSpacing, m_listRow);
        QLabel* listLabel = Text::label(L10n::text("List for new reminders"), Appearance::font(12));
        r->addWidget(listLabel);
        m_list = new QComboBox(m_listRow);
        m_list->setObjectName(QStringLiteral("listPicker"));
        m_list->setAccessibleName(L10n::text("List for new reminders"));
        m_list->setFont(Appearance::font(12));
        listLabel->setBuddy(m_list);
        // Stores the list's identifier rather than its title, so two lists of the same name stay
        // distinct.
        connect(m_list, &QComboBox::activated, this,
                [this](int index) { m_panel.settings().set(Keys::reminderList, m_list->itemData(index).toString()); });
        r->addWidget(m_list, 1);
    }
    l->addWidget(m_listRow);

    m_login = toggle(L10n::text("Open at login"), QStringLiteral("loginToggle"), section);
    m_login->setEnabled(bool(services.setOpenAtLogin));
    connect(m_login, &QCheckBox::clicked, this, [this](bool on) {
        const PanelServices& s = m_panel.services();
        if (!s.setOpenAtLogin)
            return;
        s.setOpenAtLogin(on);
        // Show what the desktop really has now, not what was asked for.
        m_panel.state().login = s.openAtLogin ? s.openAtLogin() : on;
        // The login flag lives in the panel's state, not in the settings, so the page refreshes
        // itself here. The state must be written first, because refresh() sets the box from it.
        refresh();
    });
    l->addWidget(m_login);
    return section;
}

QWidget* SettingsPage::buildUpdates()
{
    auto* section = new QWidget(this);
    auto* l = Layouts::column(10, section);
    l->addWidget(sectionHeader(QStringLiteral("arrow.clockwise.circle"), L10n::text("UPDATES"), section));
    const PanelServices& services = m_panel.services();
    // The order of the tests matters: updatesConfigured is checked for being set before it is
    // called. The answer is taken once, while the page is built, and the button, its description
    // and the note all keep to it.
    const bool configured = services.updatesConfigured && services.updatesConfigured() && services.checkForUpdates;
    auto* check = new QPushButton(Icons::icon(QStringLiteral("arrow.clockwise"), Appearance::primary(m_panel.scheme())),
                                  L10n::text("Check for Updates…"), section);
    check->setObjectName(QStringLiteral("checkForUpdates"));
    check->setFont(Appearance::font(12, QFont::Medium));
    // In a dialog an auto-default button can be pressed by a Return typed in another field; this
    // one should react only when it is meant.
    check->setAutoDefault(false);
    check->setEnabled(configured);
    check->setAccessibleDescription(
        configured ? L10n::text("Checks the signed update feed for a newer version of Tollvik Reminder.")
                   : L10n::text("Updates need an update feed URL and a public signing key in the build "
                                "configuration."));
    // The service is looked up at the click, not captured while the page is built, so the function
    // set at that moment is the one that runs.
    connect(check, &QPushButton::clicked, this, [this] {
        if (m_panel.services().checkForUpdates)
            m_panel.services().checkForUpdates();
    });
    l->addWidget(check, 0, Qt::AlignLeft);
    QLabel* note = Text::note(
        configured ? L10n::text("Updates are checked against signed releases and offered for secure installation.")
                   : L10n::text("Updates are not configured yet. Add a secure update feed URL and the public "
                                "signing key to the build configuration to enable them."),
        Appearance::font(11));
    note->setObjectName(QStringLiteral("updatesNote"));
    l->addWidget(note);
    return section;
}

// The toggle and the list row both follow this one answer, so they cannot disagree. If the store
// says it is syncing but setSyncEnabled is not set, the result is false: the box is off and the
// row hidden.
bool SettingsPage::showsLists() const
{
    // Without the task service the toggle never shows on, whatever was saved.
    return m_panel.store().syncing() && bool(m_panel.services().setSyncEnabled);
}

void SettingsPage::refreshLists()
{
    // Clearing and filling the picker moves its current index, which would otherwise be announced
    // as a change.
    QSignalBlocker block(m_list);
    // The lists are read again at every rendering: they change outside the program.
    QList<std::pair<QString, QString>> choices{{L10n::text("Default list"), QString()}};
    if (m_panel.services().writableTaskLists)
        for (const TaskList& list : m_panel.services().writableTaskLists())
            choices.append({list.title, list.identifier});
    // Rebuilt only when they changed: an open picker stays as it is.
    bool same = m_list->count() == choices.size();
    // Compares title and identifier place by place, so a renamed list or a new order counts as a
    // change too. The counts are compared first, which keeps choices[i] within range.
    for (int i = 0; same && i < m_list->count(); ++i)
        same = m_list->itemText(i) == choices[i].first && m_list->itemData(i).toString() == choices[i].second;
    if (!same) {
        // This also drops the selection; the last line of the method finds it again by identifier.
        m_list->clear();
        for (const auto& [title, identifier] : std::as_const(choices))
            m_list->addItem(title, identifier);
    }
    // A chosen list that is gone or disabled: new tasks go to the default
    // list, which the picker then shows; the choice is kept for its return.
    m_list->setCurrentIndex(std::max(0, m_list->findData(m_panel.settings().value(Keys::reminderList))));
}

void SettingsPage::refresh()
{
    Settings& settings = m_panel.settings();
    // The blockers last until the method returns, so none of the writes below is announced as a
    // change. The list picker is not among them because refreshLists() has its own.
    const QSignalBlocker b1(m_language), b2(m_advanceAlert), b3(m_countdown), b4(m_scale), b5(m_sync), b6(m_login);
    // A saved code that is not in the catalogue gives -1 from findData(), which leaves the picker
    // without a selection.
    m_language->setCurrentIndex(m_language->findData(settings.value(Keys::uiLanguage)));
    m_advanceAlert->setChecked(settings.value(Keys::advanceAlert));
    m_countdown->setChecked(settings.value(Keys::countdown));
    const double scale = settings.value(Keys::dragScale);
    // Starts at -1, no selection. A saved 1.4 equals scales[2] and selects High; a value equal to
    // none of the three, such as 1.2, leaves the picker blank rather than showing a step that is
    // not in force.
    int scaleIndex = -1;
    // The bound is the length of scales. Another factor needs a change here as well as an item in
    // buildGeneral().
    for (int i = 0; i < 3; ++i)
        if (scales[i] == scale)
            scaleIndex = i;
    m_scale->setCurrentIndex(scaleIndex);
    const bool syncing = showsLists();
    m_sync->setChecked(syncing);
    m_listRow->setVisible(syncing);
    // The service is asked for its lists only while the row is shown.
    if (syncing)
        refreshLists();
    // Uses the flag kept in the panel's state; the desktop itself is not asked at each refresh.
    m_login->setChecked(m_panel.state().login);
}
