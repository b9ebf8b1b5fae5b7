// SPDX-License-Identifier: GPL-3.0-or-later
// The settings page's controls against the settings and the services behind them.
#include "FakeTaskDatabase.h"
#include "PanelFixture.h"
#include "panel/Panel.h"
#include "settings/Settings.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cerrno>
#include <cstring>

namespace {

// Opens a panel on its settings page with services that record what the page asks of them. The
// panel is a member of the derived struct, so it is destroyed before the store and the settings it
// was given, which belong to the base.
struct SettingsUnderTest : PanelFixture {
    std::unique_ptr<Panel> panel;
    QList<bool> syncRequests;
    QList<bool> loginRequests;
    // Both login services work on this flag, so it plays the desktop's own state: a test sets it
    // before open() to start with the login entry present.
    bool loginEnabled = false;
    int updateChecks = 0;

    // Without services their functions stay empty, which is how the panel learns that the desktop
    // lacks them. The reference stays valid until the next call, which replaces the panel.
    Panel& open(bool withServices)
    {
        PanelServices services;
        if (withServices) {
            services.setSyncEnabled = [this](bool on) {
                syncRequests << on;
                // The request is also carried out, as the toggle and the list picker follow the
                // store's state.
                store->setSyncing(on);
            };
            services.writableTaskLists = [] {
                return QList<TaskList>{{QStringLiteral("home-id"), QStringLiteral("Home")},
                                       {QStringLiteral("work-id"), QStringLiteral("Work")}};
            };
            services.openAtLogin = [this] { return loginEnabled; };
            services.setOpenAtLogin = [this](bool on) {
                loginRequests << on;
                loginEnabled = on;
            };
            services.updatesConfigured = [] { return true; };
            services.checkForUpdates = [this] { ++updateChecks; };
        }
        panel = std::make_unique<Panel>(*store, *settings, clock, services);
        panel->show();
        panel->toggleSettings();
        // Pending show and layout events are handled here, so that tests can ask for visibility
        // right away.
        QCoreApplication::processEvents();
        return *panel;
    }
    // Searches all descendants by object name and returns null when there is none. Look a control
    // up again after a change that rebuilds the page, since the old pointer is then stale.
    template <typename T> T* find(const char* name) const { return panel->findChild<T*>(QString::fromLatin1(name)); }
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so it is
    // sent by hand. It goes out even when the index was already current.
    void choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
};

} // namespace

// Each test makes its own SettingsUnderTest, finds controls by object name, operates them and then
// compares the stored value or the recorded requests. What the user sees is checked on the widget
// itself.
class TestSettingsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dragSensitivityChoices_data();
    void dragSensitivityChoices();
    void languagePickerStoresCode();
    void togglesWriteTheirKeys();
    void failedWriteIsShown();
    void servicesAbsentShowOffAndDisabled();
    void syncToggleAndListPicker();
    void listPickerFollowsTheDesktop();
    void loginToggleShowsDesktopState();
    void updatesButton();
    void appearanceMenu_data();
    void appearanceMenu();
    void tabReachesEveryControl();
};

void TestSettingsPage::dragSensitivityChoices_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<QString>("shown");
    // A null value means that nothing is stored.
    QTest::addRow("fresh installation") << QJsonValue() << "Normal";
    QTest::addRow("fine") << QJsonValue(0.7) << "Fine";
    QTest::addRow("high") << QJsonValue(1.4) << "High";
    QTest::addRow("text acts as the default") << QJsonValue(QStringLiteral("1.4")) << "Normal";
    // 2.0 is a valid number but none of the three choices. The picker stays blank and does not
    // jump to the nearest one, High at 1.4.
    QTest::addRow("another number shows no choice") << QJsonValue(2.0) << "";
}

void TestSettingsPage::dragSensitivityChoices()
{
    QFETCH(QJsonValue, stored);
    QFETCH(QString, shown);
    SettingsUnderTest t;
    // Null is not written to the file, so the fresh installation row really runs without the key.
    if (!stored.isUndefined() && !stored.isNull())
        t.settings->setRaw(QStringLiteral("dragScale"), stored);
    t.open(false);
    auto* picker = t.find<QComboBox>("dragScalePicker");
    QCOMPARE(picker->currentText(), shown);
    QCOMPARE(picker->count(), 3);
    // The scales in the picker's order: Fine, Normal, High.
    const double expected[] = {0.7, 1.0, 1.4};
    for (int i = 0; i < 3; ++i) {
        t.choose(picker, i);
        // raw() shows that a number is stored, also in the row that began with the text "1.4".
        QCOMPARE(t.settings->raw(QStringLiteral("dragScale")), QJsonValue(expected[i]));
    }
}

void TestSettingsPage::languagePickerStoresCode()
{
    SettingsUnderTest t;
    t.open(false);
    auto* picker = t.find<QComboBox>("languagePicker");
    QCOMPARE(picker->itemText(0), QStringLiteral("System default"));
    QCOMPARE(picker->currentIndex(), 0);
    // The language is found by its code, so its position may change. A missing one gives -1, whose
    // empty text fails the next check.
    const int danish = picker->findData(QStringLiteral("da"));
    QCOMPARE(picker->itemText(danish), QStringLiteral("Dansk"));
    t.choose(picker, danish);
    QCOMPARE(t.settings->raw(QStringLiteral("uiLanguage")), QJsonValue(QStringLiteral("da")));
    // The page is rebuilt in the new language and still shows the choice.
    picker = t.find<QComboBox>("languagePicker");
    // The stored code is compared, not the label.
    QCOMPARE(picker->currentData().toString(), QStringLiteral("da"));
    // "System default" stores the empty string, not the key's removal.
    t.choose(picker, 0);
    // raw() is needed here, because value() gives an empty string for a missing key too.
    QCOMPARE(t.settings->raw(QStringLiteral("uiLanguage")), QJsonValue(QString()));
}

void TestSettingsPage::togglesWriteTheirKeys()
{
    SettingsUnderTest t;
    t.open(false);
    auto* advance = t.find<QCheckBox>("advanceAlertToggle");
    auto* countdown = t.find<QCheckBox>("countdownToggle");
    // Both are on by default, so one click each has to store false.
    QVERIFY(advance->isChecked());
    QVERIFY(countdown->isChecked());
    advance->click();
    countdown->click();
    QCOMPARE(t.settings->raw(QStringLiteral("advanceAlert")), QJsonValue(false));
    QCOMPARE(t.settings->raw(QStringLiteral("countdown")), QJsonValue(false));
    // Written elsewhere, shown here at once.
    t.settings->set(Keys::countdown, true);
    // This is the same widget as before, so the page updates its toggle in place when the setting
    // changes.
    QVERIFY(countdown->isChecked());
}

// A choice that cannot be saved is not passed over in silence.
void TestSettingsPage::failedWriteIsShown()
{
    SettingsUnderTest t;
    t.open(false);
    // The store's message is where the failure will appear, so it has to be empty beforehand.
    QVERIFY(t.store->message().isEmpty());
    // The settings' folder turns into a file: nothing can be written there.
    QVERIFY(QDir(t.settings.dirPath()).removeRecursively());
    // Opening the file creates it under the folder's old name. Any path below it then fails with
    // ENOTDIR, even for root, which permissions alone would not stop.
    QFile blocker(t.settings.dirPath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    t.find<QCheckBox>("countdownToggle")->click();
    // Named with the file and the system's own words for the cause.
    const QString said = t.store->message();
    // strerror() gives the text in the local encoding, hence fromLocal8Bit(). Taking the expected
    // words from the system keeps the check independent of its language.
    QVERIFY2(said.contains(QStringLiteral("could not be saved to ") + t.settings.path()) &&
                 said.endsWith(QString::fromLocal8Bit(std::strerror(ENOTDIR))),
             qPrintable(said));
    // remove() fails if the file is gone, so this also shows that the failed write left it in
    // place.
    QVERIFY(QFile::remove(t.settings.dirPath()));
}

void TestSettingsPage::servicesAbsentShowOffAndDisabled()
{
    SettingsUnderTest t;
    // Mirroring was on when the desktop still had the task service.
    t.store->setSyncing(true);
    t.open(false);
    // Syncing is still on in the store, yet the toggle has to show off, since nothing can be
    // mirrored without the service.
    for (const char* name : {"syncToggle", "loginToggle"}) {
        auto* toggle = t.find<QCheckBox>(name);
        QVERIFY2(!toggle->isEnabled(), name);
        QVERIFY2(!toggle->isChecked(), name);
    }
    // The picker exists but is hidden. It is looked up as a plain QWidget because only its
    // visibility matters.
    QVERIFY(!t.find<QWidget>("listPicker")->isVisible());
    // The toggle says in one line why it is off.
    auto* reason = t.find<QLabel>("syncUnavailable");
    // The pointer is tested first, as the label is missing when the service is there.
    QVERIFY(reason && reason->isVisible());
    QCOMPARE(reason->text(),
             QStringLiteral("Needs Evolution Data Server, the desktop's task service, which is not installed."));
    QVERIFY(!t.find<QPushButton>("checkForUpdates")->isEnabled());
    QVERIFY(t.find<QLabel>("updatesNote")->text().startsWith(QStringLiteral("Updates are not configured yet.")));
}

void TestSettingsPage::syncToggleAndListPicker()
{
    SettingsUnderTest t;
    // Stored before the page opens, so the picker has to find its entry by ID once it appears.
    t.settings->set(Keys::reminderList, QStringLiteral("work-id"));
    t.open(true);
    auto* sync = t.find<QCheckBox>("syncToggle");
    QVERIFY(sync->isEnabled());
    // With the service present the explanation is not created at all, rather than just hidden.
    QVERIFY(!t.find<QLabel>("syncUnavailable"));
    QVERIFY(!sync->isChecked());
    QVERIFY(!t.find<QWidget>("listPicker")->isVisible());
    sync->click();
    // The complete list is compared, so opening the page must not have sent a request of its own.
    QCOMPARE(t.syncRequests, QList<bool>{true});
    QVERIFY(sync->isChecked());
    auto* list = t.find<QComboBox>("listPicker");
    QVERIFY(list->isVisible());
    // Two lists from the service and the default entry before them.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("Default list"));
    QCOMPARE(list->currentText(), QStringLiteral("Work"));
    t.choose(list, 0);
    // The default list is stored as an empty string, not as an ID.
    QCOMPARE(t.settings->value(Keys::reminderList), QString());

    // Off hides the picker but leaves the stored list alone.
    t.choose(list, 1);
    sync->click();
    QCOMPARE(t.syncRequests, (QList<bool>{true, false}));
    QVERIFY(!list->isVisible());
    // Index 1 is the first list after the default entry, Home, and its ID survives switching off.
    QCOMPARE(t.settings->value(Keys::reminderList), QStringLiteral("home-id"));
}

// Lists added, renamed, disabled, enabled again and deleted in the
// desktop's tasks app while the page is shown: the picker follows at once,
// and a chosen list that went away shows as the default list, where new
// tasks then go. The entry mirrored into it is kept while it is disabled and
// goes only when it is deleted.
void TestSettingsPage::listPickerFollowsTheDesktop()
{
    SettingsUnderTest t;
    FakeTaskDatabase tasks;
    // The database has to be in place before syncing is switched on below.
    t.store->setTaskDatabase(&tasks);
    t.settings->set(Keys::reminderList, QStringLiteral("work"));
    t.store->setSyncing(true);
    // open() offers two fixed lists; here they have to come from the fake database so that they
    // can change while the page is shown.
    PanelServices services;
    services.setSyncEnabled = [&](bool on) { t.store->setSyncing(on); };
    // Evaluated anew at each call, so the page sees the lists as they are then. Read-only ones are
    // left out, as no task could be added to them.
    services.writableTaskLists = [&] {
        QList<TaskList> writable;
        for (const TaskList& list : tasks.lists())
            if (list.writable)
                writable << list;
        return writable;
    };
    t.panel = std::make_unique<Panel>(*t.store, *t.settings, t.clock, services);
    t.panel->show();
    t.panel->toggleSettings();
    QCoreApplication::processEvents();
    auto* picker = t.find<QComboBox>("listPicker");
    QVERIFY(picker->isVisible());
    // Holds on to one picker for the whole test, so the page has to refill this widget and not
    // replace it.
    auto choices = [picker] {
        QStringList texts;
        for (int i = 0; i < picker->count(); ++i)
            texts << picker->itemText(i);
        return texts;
    };
    QCOMPARE(choices(), (QStringList{"Default list", "Personal", "Work"}));
    QCOMPARE(picker->currentText(), QStringLiteral("Work"));
    t.store->add(QStringLiteral("Errand"), std::nullopt, 600);
    // Mirroring finishes in the event loop, so the ID is waited for before it is used.
    QTRY_VERIFY(t.store->items().at(0).reminderID);
    QCOMPARE(tasks.listOf.value(*t.store->items().at(0).reminderID), QStringLiteral("work"));

    // The steps build on one another: each changes the lists as the previous one left them, so
    // they cannot be reordered or left out singly.
    struct Step {
        const char* what;
        std::function<void()> change;
        QStringList shown;
        QString current;
        // The mirrored entry is expected to remain unless a step says otherwise; only the deletion
        // sets 0.
        qsizetype entries = 1;
    };
    const Step steps[] = {
        {"a list added",
         [&] {
             tasks.taskLists.append({QStringLiteral("errands"), QStringLiteral("Errands"), true});
         },
         {"Default list", "Personal", "Work", "Errands"},
         "Work"},
        {"the chosen list renamed",
         [&] { tasks.taskLists[2].title = QStringLiteral("Office"); },
         {"Default list", "Personal", "Office", "Errands"},
         "Office"},
        {"the chosen list disabled",
         [&] {
             // A disabled list leaves the database's lists and is also marked as away, which sets
             // it apart from a deleted one: the entry stays.
             tasks.taskLists.removeAt(2);
             tasks.appSetListAway(QStringLiteral("work"), true);
         },
         {"Default list", "Personal", "Errands"},
         "Default list"},
        {"a list made read-only",
         [&] { tasks.taskLists[0].writable = false; },
         {"Default list", "Errands"},
         "Default list"},
        {"the chosen list enabled again",
         [&] {
             // It comes back under the same ID, so the stored choice applies again without anyone
             // picking it.
             tasks.taskLists.insert(1, {QStringLiteral("work"), QStringLiteral("Office"), true});
             tasks.appSetListAway(QStringLiteral("work"), false);
         },
         {"Default list", "Office", "Errands"},
         "Office"},
        {"the chosen list deleted",
         [&] {
             tasks.taskLists.removeAt(1);
             tasks.appDeleteList(QStringLiteral("work"));
         },
         {"Default list", "Errands"},
         "Default list",
         0},
    };
    for (const Step& step : steps) {
        step.change();
        // Editing taskLists directly notifies nobody, so the signal is sent here. The picker is
        // compared right after it, before the event loop runs, and so has to follow at once.
        Q_EMIT tasks.listsChanged();
        QVERIFY2(choices() == step.shown,
                 qPrintable(QString::fromLatin1(step.what) + QStringLiteral(": ") + choices().join(u',')));
        QVERIFY2(picker->currentText() == step.current, step.what);
        // One turn of the event loop lets postponed work on the entries finish before they are
        // counted.
        QTest::qWait(0);
        QVERIFY2(t.store->items().size() == step.entries, step.what);
    }
    // The choice itself is kept while its list is away.
    QCOMPARE(t.settings->value(Keys::reminderList), QStringLiteral("work"));

    // A change that leaves the lists as they were leaves an open picker alone.
    picker->showPopup();
    QTRY_VERIFY(picker->view()->isVisible());
    // Nothing has changed since the last step. Refilling the picker anyway could close the popup
    // under the user's hand.
    Q_EMIT tasks.listsChanged();
    QVERIFY(picker->view()->isVisible());
    picker->hidePopup();
    // The services refer to local variables that are destroyed before t, so the panel that holds
    // them has to go first.
    t.panel.reset();
}

void TestSettingsPage::loginToggleShowsDesktopState()
{
    SettingsUnderTest t;
    // Set before the page opens, so the toggle has to take its state from the service.
    t.loginEnabled = true;
    Panel& panel = t.open(true);
    auto* login = t.find<QCheckBox>("loginToggle");
    QVERIFY(login->isChecked());
    login->click();
    QCOMPARE(t.loginRequests, QList<bool>{false});
    // The panel's state must follow the service's answer after the request, not only the check
    // box.
    QVERIFY(!panel.state().login);
    QVERIFY(!login->isChecked());
}

void TestSettingsPage::updatesButton()
{
    SettingsUnderTest t;
    t.open(true);
    auto* check = t.find<QPushButton>("checkForUpdates");
    QVERIFY(check->isEnabled());
    QVERIFY(t.find<QLabel>("updatesNote")->text().startsWith(QStringLiteral("Updates are checked")));
    check->click();
    // Exactly one, so opening the page must not start a check by itself.
    QCOMPARE(t.updateChecks, 1);
}

void TestSettingsPage::appearanceMenu_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked");
    // An empty string means that nothing is stored, and the default is then the checked item.
    QTest::addRow("fresh") << ""
                           << "automatic";
    QTest::addRow("dark") << "dark"
                          << "dark";
    // The comparison is case-sensitive: "Dark" is not "dark", so no item is checked.
    QTest::addRow("unknown") << "Dark"
                             << "";
}

void TestSettingsPage::appearanceMenu()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    SettingsUnderTest t;
    if (!stored.isEmpty())
        t.settings->set(Keys::appearance, stored);
    Panel& panel = t.open(false);
    // The caller owns the menu. It is never shown here; its actions are read and triggered
    // directly.
    const std::unique_ptr<QMenu> menu = panel.appearanceMenu();
    QStringList values, texts;
    QString isChecked;
    for (QAction* a : menu->actions()) {
        // Separators have neither a value nor a text and would upset the lists compared below.
        if (a->isSeparator())
            continue;
        values << a->data().toString();
        texts << a->text();
        if (a->isChecked())
            isChecked = a->data().toString();
    }
    // The values are what gets stored, the texts what is shown. Dark has to be the last action, as
    // the test triggers that one.
    QCOMPARE(values, (QStringList{"automatic", "light", "dark"}));
    QCOMPARE(texts, (QStringList{"Automatic", "Light", "Dark"}));
    QCOMPARE(isChecked, checked);
    // Choosing replaces whatever string was stored, and the panel follows.
    menu->actions().last()->trigger();
    QCOMPARE(t.settings->value(Keys::appearance), QStringLiteral("dark"));
    // The page takes the new scheme within the trigger; no event loop runs in between.
    QCOMPARE(Appearance::schemeOf(panel.pageWidget()), ColorScheme::Dark);
}

void TestSettingsPage::tabReachesEveryControl()
{
    SettingsUnderTest t;
    // The entry gives the main page a row, which the check for rowHeader relies on.
    t.addIn(QStringLiteral("a"), 600);
    Panel& panel = t.open(true);
    // open() ends on the settings page, while the controls checked here are on the main one.
    panel.back();
    panel.activateWindow();
    // Tab moves the focus only in an active window, so the test waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    QStringList visited;
    QWidget* start = t.find<QWidget>("newReminderButton");
    start->setFocus(Qt::TabFocusReason);
    // Forty steps are well above the ten names checked below, so the focus may go round more than
    // once and also pass widgets without a name.
    for (int i = 0; i < 40; ++i) {
        QWidget* f = QApplication::focusWidget();
        // No focus widget would mean that Tab led out of the panel.
        QVERIFY(f);
        if (!f->objectName().isEmpty())
            visited << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    // Only reaching each control counts; neither order nor repeats are checked.
    for (const char* name : {"newReminderButton", "quick-300", "quick-900", "quick-3600", "rowHeader", "deleteAll",
                             "settingsButton", "guideButton", "appearanceButton", "quitButton"})
        QVERIFY2(visited.contains(QLatin1String(name)), qPrintable(visited.join(u',')));
}

// Unlike a test without a GUI, this one needs a full application with widgets and a platform to
// show windows on.
QTEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
