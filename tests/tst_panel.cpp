// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's pages and their rules, under the offscreen platform.
#include "PanelFixture.h"
#include "panel/Appearance.h"
#include "panel/ClampedText.h"
#include "panel/ConfirmationSheet.h"
#include "panel/DisplayOrder.h"
#include "panel/MaintenanceSection.h"
#include "panel/NewReminderForm.h"
#include "panel/Panel.h"
#include "panel/QuickEntry.h"
#include "panel/QuickTitle.h"
#include "panel/RecurrencePicker.h"
#include "panel/ReminderRow.h"
#include "panel/RemindersPage.h"
#include "panel/ShapeButton.h"
#include "reminders/EntryCodec.h"
#include "settings/Settings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// (title, seconds from a fixed instant, completed)
using EntrySpec = std::tuple<QString, double, bool>;
using EntrySpecs = QList<EntrySpec>;

// The panel is handed the store, settings and clock of the base. As a member of the derived struct
// it is destroyed before them, so it does not outlive what it was built on.
struct PanelUnderTest : PanelFixture {
    std::unique_ptr<Panel> panel;

    // A second call builds the new panel first and then destroys the old one, so references and
    // row pointers from an earlier open() must not be used afterwards. Events are processed once
    // so that work posted by show() is done before the test looks.
    Panel& open(PanelServices services = {})
    {
        panel = std::make_unique<Panel>(*store, *settings, clock, services);
        panel->show();
        QCoreApplication::processEvents();
        return *panel;
    }
    // Gives null while pageWidget() is some other page. form() and rows() do not check for that,
    // so they may be called only when the reminders page is showing.
    RemindersPage* page() const { return qobject_cast<RemindersPage*>(panel->pageWidget()); }
    NewReminderForm* form() const { return page()->form(); }
    QList<ReminderRow*> rows() const { return page()->rows(); }
    // Tests ask for a row by id rather than keep a position, since the rows are shown in another
    // order than the store holds. Null means that the entry has no row.
    ReminderRow* row(const QUuid& id) const
    {
        for (ReminderRow* r : rows())
            if (r->entry().id == id)
                return r;
        return nullptr;
    }
    // Searches all levels below the given widget, or below the panel if none is given. Rows use
    // the same object names for their parts, so pass the row when more than one is on the page.
    // Null means not found, which several tests expect.
    template <typename T> T* find(const char* name, QWidget* in = nullptr) const
    {
        return (in ? in : panel.get())->findChild<T*>(QString::fromLatin1(name));
    }
    // The widget has to exist and be a ClampedText or a QLabel. For a ClampedText this is the text
    // it holds, while shownLines() gives what fits on the screen.
    QString text(const char* name, QWidget* in = nullptr) const
    {
        QWidget* w = find<QWidget>(name, in);
        if (auto* clamped = qobject_cast<ClampedText*>(w))
            return clamped->text();
        return qobject_cast<QLabel*>(w)->text();
    }
    // The button must be present in the row at this moment. Several buttons exist only while the
    // row is expanded, paused or asking a question.
    void clickIn(ReminderRow* r, const char* button) { find<QAbstractButton>(button, r)->click(); }
};

// The widgets Tab reaches, in order, from `from` on, until it comes back.
QList<QWidget*> tabChain(QWidget* from)
{
    QList<QWidget*> chain;
    // Qt links the widgets of a window in a ring, including those that take no focus, so the walk
    // filters by Tab policy and visibility and ends on meeting its start. The start itself is not
    // in the result.
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window()))
            chain.append(w);
    return chain;
}

// Keeps order and repeats, so three rows give "rowHeader" three times. Tests that must tell the
// rows apart compare the widgets themselves.
QStringList namesOf(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (QWidget* w : widgets)
        names.append(w->objectName());
    return names;
}

} // namespace

// Tests that need a panel each make their own PanelUnderTest, so pages, entries and open forms do
// not carry over from one to the next.
class TestPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The pull card points at the bell only where a drag from it works;
    // elsewhere it offers the ways that do.
    void pullCardHint_data()
    {
        QTest::addColumn<int>("takesDrag"); // -1: not said
        QTest::addColumn<QString>("hint");
        QTest::newRow("not said") << -1 << QStringLiteral("Drag the tray bell to set a timer");
        QTest::newRow("the tray passes the drag") << 1 << QStringLiteral("Drag the tray bell to set a timer");
        QTest::newRow("no drag from the bell") << 0 << QStringLiteral("tollvik-reminder add 25m Tea");
    }
    void pullCardHint()
    {
        QFETCH(int, takesDrag);
        QFETCH(QString, hint);
        PanelUnderTest t;
        PanelServices services;
        // In the "not said" row the function stays empty, and the card has to fall back to the
        // drag hint as if the answer were yes.
        if (takesDrag >= 0)
            services.bellTakesDrag = [takesDrag] { return takesDrag == 1; };
        t.open(services);
        QVERIFY2(t.text("pullHint").contains(hint), qPrintable(t.text("pullHint")));
        // Also checks that the hints exclude each other: with 0 the words about the bell must be
        // gone, not merely followed by the command.
        QCOMPARE(t.text("pullHint").contains(QLatin1String("Drag the tray bell")), takesDrag != 0);
    }

    // QtTest calls a slot ending in _data before the test of the same name and does not count it
    // as a test. The test then runs once for each row that the data slot added.
    void displayOrderSortsActiveThenExpired_data();
    void displayOrderSortsActiveThenExpired();
    void appearanceMapping_data();
    void appearanceMapping();
    void pageSwitching_data();
    void pageSwitching();
    void navigationClosesTheForm();
    void freshPanelStartsOver();
    void formOpensWithDeadlineAnHourAhead();
    void formSavesTitleAsTyped_data();
    void formSavesTitleAsTyped();
    void formRefusesDeadlineThatHasCome();
    void summaryAndEmptyState();
    void rowsExpandAndCollapse();
    void renameEditsRawTitleAndTrims();
    void titleFieldsKeepOnePlainLine_data();
    void titleFieldsKeepOnePlainLine();
    void repeatAndDelete();
    void breakThroughIsMarkedInTheDetails();
    void statusLinesFollowTheClock();
    void messageRowShowsAndDismisses();
    void advanceAlertLineFollowsSetting();
    void maintenanceButtonsEnabled_data();
    void maintenanceButtonsEnabled();
    void deleteExpiredRemovesOnlyCompleted();
    void deleteAllAsksFirst_data();
    void deleteAllAsksFirst();
    void heightFollowsExpandedRow();
    void languageChangeIsAnnounced();
    void quitIsRequested();
    void rowsUpdateInPlace();
    void tabOrderFollowsTheList();
    void assistiveTechnologiesHearTheList();
    void escapeAsksToClose();
    void longTitlesShowTwoLines();
    void rowPausesResumesAndAddsTime();
    void rowSetsRecurrenceAndAsksThisOneOrAll();
    void formSavesARecurringReminder();
    void quickEntryAddsWhatItReads();
    void quickEntryIsReachedFirst();
};

void TestPanel::displayOrderSortsActiveThenExpired_data()
{
    QTest::addColumn<EntrySpecs>("entries");
    QTest::addColumn<QStringList>("expected");
    using E = EntrySpec;
    QTest::addRow("soonest active first, expired last")
        << QList<E>{{"ten", 600, false}, {"old", -60, true}, {"five", 300, false}} << QStringList{"five", "ten", "old"};
    // Expired entries run the other way from active ones: the deadline 60 s ago stands before the
    // one 600 s ago.
    QTest::addRow("latest expired first")
        << QList<E>{{"early", -600, true}, {"late", -60, true}} << QStringList{"late", "early"};
    // The order is stable in both groups. Sorting the expired ones upwards and then reversing them
    // would give x before y and fail here.
    QTest::addRow("equal deadlines keep store order")
        << QList<E>{{"b", 300, false}, {"a", 300, false}, {"y", -5, true}, {"x", -5, true}}
        << QStringList{"b", "a", "y", "x"};
    QTest::addRow("empty") << QList<E>{} << QStringList{};
}

void TestPanel::displayOrderSortsActiveThenExpired()
{
    QFETCH(EntrySpecs, entries);
    QFETCH(QStringList, expected);
    QList<Entry> store;
    for (const auto& [title, offset, completed] : entries) {
        Entry e;
        e.id = QUuid::createUuid();
        e.title = title;
        // An arbitrary fixed base, so "old" at -60 becomes 940. The function is given no clock,
        // which means the completed flag decides the group and the deadline only the place within
        // it.
        e.due = Instant(1000.0) + offset;
        e.completed = completed;
        store.append(e);
    }
    // displayOrder() must hand back its own list. The store's order is a separate thing that tests
    // elsewhere rely on, so the input is compared with a copy taken before.
    const QList<Entry> before = store;
    QStringList titles;
    for (const Entry& e : displayOrder(store))
        titles << e.title;
    QCOMPARE(titles, expected);
    QCOMPARE(store, before);
}

void TestPanel::appearanceMapping_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected"); // -1: follow the desktop
    QTest::addRow("light") << "light" << int(ColorScheme::Light);
    QTest::addRow("dark") << "dark" << int(ColorScheme::Dark);
    QTest::addRow("automatic") << "automatic" << -1;
    // The stored words are matched with their case. An unknown word is not an error and follows
    // the desktop, just as the empty one does.
    QTest::addRow("capital Dark is unknown") << "Dark" << -1;
    QTest::addRow("empty") << "" << -1;
}

void TestPanel::appearanceMapping()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    const auto scheme = Appearance::preferredScheme(stored);
    // An empty optional is turned into the table's -1, so one column can hold both a scheme and
    // "no preference".
    QCOMPARE(scheme ? int(*scheme) : -1, expected);

    PanelUnderTest t;
    // Stored before open(), so this is about the scheme a new panel starts with, not about a
    // change while it is showing.
    t.settings->set(Keys::appearance, stored);
    Panel& panel = t.open();
    // When the desktop decides, the result depends on where the test runs, so it is compared with
    // systemScheme() rather than with a fixed scheme.
    const ColorScheme effective = expected < 0 ? Appearance::systemScheme() : ColorScheme(expected);
    QCOMPARE(Appearance::schemeOf(panel.pageWidget()), effective);
}

void TestPanel::pageSwitching_data()
{
    // Actions: s = settings toggle, g = guide toggle, b = back.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("settingsLabel");
    // The page numbers are cast to int to match the column type, and the test casts panel.page()
    // in the same way.
    const int R = int(PanelPage::Reminders), S = int(PanelPage::Settings), G = int(PanelPage::Guide);
    QTest::addRow("fresh") << "" << R << "Tollvik Reminder" << false << "Settings";
    QTest::addRow("settings") << "s" << S << "Settings" << true << "Back";
    QTest::addRow("settings twice") << "ss" << R << "Tollvik Reminder" << false << "Settings";
    // The guide leaves the settings button labelled "Settings". Only the settings page turns it
    // into "Back", since only there does another click lead back to the reminders.
    QTest::addRow("guide") << "g" << G << "Keyboard & gestures" << true << "Settings";
    QTest::addRow("guide twice") << "gg" << R << "Tollvik Reminder" << false << "Settings";
    // One page takes the place of the other directly, with no need to go back in between.
    QTest::addRow("guide over settings") << "sg" << G << "Keyboard & gestures" << true << "Settings";
    QTest::addRow("settings over guide") << "gs" << S << "Settings" << true << "Back";
    QTest::addRow("back from settings") << "sb" << R << "Tollvik Reminder" << false << "Settings";
    QTest::addRow("back from guide") << "gb" << R << "Tollvik Reminder" << false << "Settings";
    // No trail of pages is kept. Closing the guide leads to the reminders even though it was
    // opened from the settings.
    QTest::addRow("guide toggle back from guide over settings")
        << "sgg" << R << "Tollvik Reminder" << false << "Settings";
}

void TestPanel::pageSwitching()
{
    QFETCH(QString, actions);
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(bool, back);
    QFETCH(QString, settingsLabel);
    PanelUnderTest t;
    Panel& panel = t.open();
    for (const QChar a : actions) {
        // Through the buttons, as a user would.
        const char* button = a == u's' ? "settingsButton" : a == u'g' ? "guideButton" : "backButton";
        t.find<QAbstractButton>(button)->click();
    }
    QCOMPARE(int(panel.page()), page);
    QCOMPARE(t.text("panelTitle"), title);
    QCOMPARE(t.find<QWidget>("backButton")->isVisible(), back);
    QCOMPARE(t.find<QAbstractButton>("settingsButton")->text(), settingsLabel);
    QCOMPARE(t.find<QAbstractButton>("settingsButton")->toolTip(),
             settingsLabel == QLatin1String("Back") ? QStringLiteral("Back to reminders") : QStringLiteral("Settings"));
    const char* pageName = page == int(PanelPage::Reminders)  ? "remindersPage"
                           : page == int(PanelPage::Settings) ? "settingsPage"
                                                              : "usageGuide";
    // Checked before the next line uses the pointer. QVERIFY leaves the test on failure, so a page
    // that is missing is reported instead of crashing the run.
    QVERIFY(t.find<QWidget>(pageName));
    QVERIFY(t.find<QWidget>(pageName)->isVisibleTo(&panel));
}

void TestPanel::navigationClosesTheForm()
{
    PanelUnderTest t;
    Panel& panel = t.open();
    t.form()->toggle();
    t.form()->titleField()->setText(QStringLiteral("Half typed"));
    // Leaving the page closes the form but keeps the draft: creatingReminder is false at once,
    // while newReminderTitle still holds "Half typed" after coming back.
    panel.toggleSettings();
    QVERIFY(!panel.state().creatingReminder);
    panel.back();
    // The form is asked for again after back(), as the page may have been built anew and a pointer
    // from before could be stale.
    QVERIFY(!t.form()->titleField()->isVisible());
    QCOMPARE(panel.state().newReminderTitle, QStringLiteral("Half typed"));
    panel.toggleGuide();
    QVERIFY(!panel.state().creatingReminder);
}

void TestPanel::freshPanelStartsOver()
{
    PanelUnderTest t;
    const Entry e = t.addIn(QStringLiteral("A"), 600);
    Panel& first = t.open();
    first.toggleSettings();
    // Set directly in the state, without a click on the row, because the row's page is not the one
    // showing now.
    first.state().expanded = e.id;
    // The first panel is destroyed by this call. Page, expansion and form belong to the panel's
    // own state, so none of them may turn up in the second one.
    Panel& second = t.open();
    QCOMPARE(second.page(), PanelPage::Reminders);
    QVERIFY(!second.state().expanded);
    QVERIFY(!second.state().creatingReminder);
    // Even with the form closed, a fresh state holds a usable deadline one hour ahead.
    QCOMPARE(second.state().newReminderDue, t.clock.now() + 3600.0);
}

void TestPanel::formOpensWithDeadlineAnHourAhead()
{
    PanelUnderTest t;
    Panel& panel = t.open();
    auto* button = t.find<QAbstractButton>("newReminderButton");
    QCOMPARE(button->text(), QStringLiteral("New reminder"));
    button->click();
    QVERIFY(t.form()->titleField()->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QCOMPARE(panel.state().newReminderDue, t.clock.now() + 3600.0);
    t.form()->titleField()->setText(QStringLiteral("Keep me"));

    // Cancel keeps the title; reopening later resets the deadline to an hour after that click.
    button->click();
    QVERIFY(!t.form()->titleField()->isVisible());
    // After 125 s the old deadline would be 3475 s ahead. The check below wants the full 3600 s
    // counted from the second opening.
    t.clock.advance(125);
    button->click();
    QCOMPARE(panel.state().newReminderDue, t.clock.now() + 3600.0);
    QCOMPARE(t.form()->titleField()->text(), QStringLiteral("Keep me"));
    // The picker refuses instants before the form was drawn.
    QCOMPARE(t.form()->deadlinePicker()->minimumDateTime(), t.clock.now().toDateTime());
}

void TestPanel::formSavesTitleAsTyped_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::addRow("plain") << "Dentist"
                           << "Dentist";
    // The form stores the title with its outer spaces. Renaming behaves differently and trims
    // them, as renameEditsRawTitleAndTrims() checks.
    QTest::addRow("spaces kept") << "  Dentist  "
                                 << "  Dentist  ";
    // "Timer" exists only on screen. The stored title stays empty, and the test compares the two
    // separately.
    QTest::addRow("empty") << ""
                           << "Timer";
}

void TestPanel::formSavesTitleAsTyped()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    PanelUnderTest t;
    Panel& panel = t.open();
    t.form()->toggle();
    QTest::keyClicks(t.form()->titleField(), title);
    // Written to the state and not through the picker, which shows that saving reads the deadline
    // from there.
    panel.state().newReminderDue = t.clock.now() + 5400.0;
    QVERIFY(t.form()->saveButton()->isEnabled());
    t.form()->saveButton()->click();

    QCOMPARE(t.store->items().size(), 1);
    const Entry e = t.store->items().first();
    QCOMPARE(e.title, title);
    QCOMPARE(e.due, t.clock.now() + 5400.0);
    // The duration is taken from the distance between the moment of saving and the deadline, 5400
    // s here. Repeating an entry counts on it later.
    QCOMPARE(e.duration, 5400.0);
    QVERIFY(!panel.state().creatingReminder);
    // Saving clears the draft, whereas cancelling keeps it, so the next reminder begins with an
    // empty title.
    QVERIFY(panel.state().newReminderTitle.isEmpty());
    QCOMPARE(t.text("rowTitle", t.rows().first()), shown);
}

void TestPanel::formRefusesDeadlineThatHasCome()
{
    PanelUnderTest t;
    Panel& panel = t.open();
    t.form()->toggle();
    QVERIFY(t.form()->saveButton()->isEnabled());
    // The form stays open past its deadline; the next tick disables saving.
    t.clock.advance(3601);
    // Stands in for the clock tick. At 3601 s the deadline of 3600 s is one second past, but the
    // button does not learn of it until the page refreshes.
    t.page()->refreshStatusLines();
    QVERIFY(!t.form()->saveButton()->isEnabled());
    // A click that still arrives adds nothing and leaves the form open.
    t.form()->save();
    // save() was called directly because click() on a disabled button does nothing. It therefore
    // has to check the deadline itself and not rely on the button's state.
    QVERIFY(t.store->items().isEmpty());
    QVERIFY(panel.state().creatingReminder);
}

void TestPanel::summaryAndEmptyState()
{
    PanelUnderTest t;
    t.open();
    QCOMPARE(t.text("activeCount"), QStringLiteral("0"));
    QCOMPARE(t.text("summaryStatus"), QStringLiteral("All clear"));
    // The empty state and the list replace each other, so exactly one of them should be found by
    // name.
    QVERIFY(t.find<QWidget>("emptyState"));
    QVERIFY(!t.find<QWidget>("reminderList"));

    // Added while the panel is open: the counts, the status and the rows have to follow the store
    // without a reopening.
    t.addIn(QStringLiteral("a"), 600);
    t.addIn(QStringLiteral("b"), 300);
    t.addIn(QStringLiteral("c"), -60, true);
    QCOMPARE(t.text("activeCount"), QStringLiteral("2"));
    QCOMPARE(t.text("totalCount"), QStringLiteral("3"));
    QCOMPARE(t.text("summaryStatus"), QStringLiteral("On track"));
    QStringList titles;
    for (ReminderRow* r : t.rows())
        titles << r->entry().title;
    // "b" at 300 s comes before "a" at 600 s, and the completed "c" last, although the store holds
    // them as a, b, c.
    QCOMPARE(titles, (QStringList{"b", "a", "c"}));
    QCOMPARE(t.text("statusLine", t.rows().at(2)), QStringLiteral("Expired"));
}

void TestPanel::rowsExpandAndCollapse()
{
    PanelUnderTest t;
    const Entry a = t.addIn(QStringLiteral("a"), 300);
    const Entry b = t.addIn(QStringLiteral("b"), 600);
    Panel& panel = t.open();
    // A collapsed row has no details at all, not hidden ones, so looking them up by name gives
    // null.
    QVERIFY(!t.find<QWidget>("rowDetails"));

    t.row(a.id)->header()->click();
    QCOMPARE(panel.state().expanded, a.id);
    QVERIFY(t.find<QWidget>("rowDetails", t.row(a.id)));
    QVERIFY(!t.find<QWidget>("rowDetails", t.row(b.id)));

    // An open editor closes when the expansion moves.
    t.clickIn(t.row(a.id), "renameButton");
    QCOMPARE(panel.state().editing, a.id);
    // Only one row can be expanded. Clicking b closes a and with it the rename that was going on
    // there, without saving it.
    t.row(b.id)->header()->click();
    QCOMPARE(panel.state().expanded, b.id);
    QVERIFY(!panel.state().editing);
    QVERIFY(!t.find<QWidget>("renameField"));

    // A click on the header of the row already expanded collapses it, which leaves no expanded
    // entry in the state.
    t.row(b.id)->header()->click();
    QVERIFY(!panel.state().expanded);
    QVERIFY(!t.find<QWidget>("rowDetails"));
}

void TestPanel::renameEditsRawTitleAndTrims()
{
    PanelUnderTest t;
    const Entry e = t.addIn(QString(), 300);
    Panel& panel = t.open();
    QCOMPARE(t.text("rowTitle", t.row(e.id)), QStringLiteral("Timer"));
    t.row(e.id)->header()->click();
    t.clickIn(t.row(e.id), "renameButton");
    auto* field = t.find<QLineEdit>("renameField");
    QVERIFY(field);
    QCOMPARE(field->text(), QString());
    QCOMPARE(field->placeholderText(), QStringLiteral("Title"));
    QVERIFY(field->hasFocus());

    // Typed without setting the focus first, as opening the editor has to place it in the field.
    // The outer spaces go when Return saves.
    QTest::keyClicks(field, QStringLiteral("  Laundry "));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(t.store->items().first().title, QStringLiteral("Laundry"));
    QVERIFY(!panel.state().editing);
    QCOMPARE(t.text("rowTitle", t.row(e.id)), QStringLiteral("Laundry"));

    // Only spaces leave the entry untitled.
    t.clickIn(t.row(e.id), "renameButton");
    // Looked up again, because the earlier field belonged to an editor that was closed by saving.
    field = t.find<QLineEdit>("renameField");
    QCOMPARE(field->text(), QStringLiteral("Laundry"));
    field->setText(QStringLiteral("   "));
    t.clickIn(t.row(e.id), "renameSave");
    QCOMPARE(t.store->items().first().title, QString());
    QCOMPARE(t.text("rowTitle", t.row(e.id)), QStringLiteral("Timer"));
}

// A title pasted with line breaks, tabs and control characters (a copied
// terminal line) reads in every title field as it will be stored, on one
// line, as from the command line; typing goes on where the paste ended.
void TestPanel::titleFieldsKeepOnePlainLine_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("new reminder form") << "form";
    QTest::newRow("rename field") << "rename";
    QTest::newRow("title prompt") << "prompt";
}

void TestPanel::titleFieldsKeepOnePlainLine()
{
    QFETCH(QString, field);
    PanelUnderTest t;
    const Entry e = t.addIn(QString(), 300);
    Panel& panel = t.open();
    // Declared before the prompt, whose callback writes to it by reference, so it is still alive
    // when the prompt is destroyed.
    std::optional<QString> prompted;
    std::unique_ptr<QuickTitle> prompt;
    QLineEdit* edit = nullptr;
    if (field == QLatin1String("form")) {
        t.form()->toggle();
        edit = t.form()->titleField();
    } else if (field == QLatin1String("rename")) {
        t.row(e.id)->header()->click();
        t.clickIn(t.row(e.id), "renameButton");
        edit = t.find<QLineEdit>("renameField");
    } else {
        prompt = std::make_unique<QuickTitle>(
            e, [&](std::optional<QString> title) { prompted = title; }, *t.settings);
        prompt->show();
        edit = prompt->titleField();
    }
    QVERIFY(edit);
    edit->setFocus();
    // One paste with a case of each kind: a Windows line end, a tab, an escape sequence, a bell, a
    // null character, a Unicode line separator and a mark for right-to-left text.
    QGuiApplication::clipboard()->setText(QStringLiteral("Tea\r\nwith\tmilk\x1b[0m\a") + QChar(0) +
                                          QStringLiteral(" now\u2028\u202Bok"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Lands at the end only if cleaning the pasted text leaves the cursor behind it, and not at
    // the start or at a position counted in the longer original.
    QTest::keyClicks(edit, QStringLiteral("!"));
    // The line end and its carriage return become one space, as do the tab and the line separator.
    // The escape, bell and null characters vanish, so "[0m" stays behind as ordinary text. The
    // direction mark is kept.
    const QString plain = QStringLiteral("Tea with milk[0m now \u202Bok!");
    QCOMPARE(edit->text(), plain);
    QTest::keyClick(edit, Qt::Key_Return);
    if (field == QLatin1String("form")) {
        // The entry added at the top, which the rename case needs, is still there, so the saved
        // one is the second. It is searched for by title, without assuming its place.
        QCOMPARE(t.store->items().size(), 2);
        QVERIFY(std::any_of(t.store->items().begin(), t.store->items().end(),
                            [&](const Entry& added) { return added.title == plain; }));
    } else if (field == QLatin1String("rename")) {
        QCOMPARE(t.store->items().first().title, plain);
        QVERIFY(!panel.state().editing);
    } else {
        QCOMPARE(prompted, std::optional<QString>(plain));
    }
}

// An entry's details offer to sound it also in do not disturb; the mark is
// saved with the entry, and an expired entry does not offer it.
void TestPanel::breakThroughIsMarkedInTheDetails()
{
    PanelUnderTest t;
    const Entry e = t.store->add(QStringLiteral("Train"), t.clock.now() + 5400.0, 5400.0);
    t.open();
    t.row(e.id)->header()->click();
    auto* mark = t.find<QCheckBox>("breakThroughToggle", t.row(e.id));
    QVERIFY(!mark->isChecked());
    mark->click();
    QVERIFY(t.store->items().first().breakThrough);
    // Reads the entry back from the settings and not from the store, which shows that the click
    // alone saved the mark.
    QVERIFY(EntryCodec::decode(t.settings->value(Keys::entries).value()).value().first().breakThrough);
    // The checkbox is looked up again, since a change in the store may have built the details anew
    // and left the first pointer stale.
    QVERIFY(t.row(e.id)->tabStops().contains(t.find<QCheckBox>("breakThroughToggle", t.row(e.id))));

    t.clock.advance(5400);
    t.store->completeExpired();
    QCoreApplication::processEvents();
    // Two clicks leave the row as open or closed as it was, but its details are built again, now
    // for an expired entry.
    t.row(e.id)->header()->click();
    t.row(e.id)->header()->click();
    QVERIFY(!t.row(e.id)->findChild<QCheckBox*>(QStringLiteral("breakThroughToggle")));
}

void TestPanel::repeatAndDelete()
{
    PanelUnderTest t;
    const Entry e = t.store->add(QStringLiteral("Stretch"), t.clock.now() + 5400.0, 5400.0);
    t.open();
    t.clock.advance(600);
    t.row(e.id)->header()->click();
    t.clickIn(t.row(e.id), "repeatButton");
    QCOMPARE(t.store->items().size(), 2);
    const Entry again = t.store->items().last();
    QCOMPARE(again.title, QStringLiteral("Stretch"));
    // The copy takes the full duration from the moment of the click. With 600 s gone it falls due
    // 600 s after the original, whose own deadline must not move.
    QCOMPARE(again.due, t.clock.now() + 5400.0);
    QCOMPARE(t.store->items().first().due, e.due);

    t.clickIn(t.row(e.id), "deleteButton");
    QCOMPARE(t.store->items().size(), 1);
    QCOMPARE(t.store->items().first().id, again.id);
    // The row goes together with its entry, while the copy stays.
    QVERIFY(!t.row(e.id));
}

void TestPanel::statusLinesFollowTheClock()
{
    PanelUnderTest t;
    const Entry e = t.addIn(QStringLiteral("a"), 125);
    Panel& panel = t.open();
    // Minutes are rounded up: 125 s is a little over two minutes and reads as 3m. Below a minute
    // the line counts seconds, as the 25 s further down show.
    QCOMPARE(t.text("statusLine", t.row(e.id)), QStringLiteral("In 3m"));
    // The program's one-second clock drives the lines; the panel has no timer.
    t.clock.advance(100);
    panel.tick();
    QCOMPARE(t.text("statusLine", t.row(e.id)), QStringLiteral("In 25s"));
    // Past the deadline the line reads 0s until the store marks it expired.
    t.clock.advance(30);
    panel.tick();
    // The deadline passed 5 s ago, yet the line neither turns negative nor says "Expired" by
    // itself. That word needs the store's mark.
    QCOMPARE(t.text("statusLine", t.row(e.id)), QStringLiteral("In 0s"));
    t.store->completeExpired();
    // No tick was sent after completeExpired(), so the change in the store itself has to renew the
    // line.
    QCOMPARE(t.text("statusLine", t.row(e.id)), QStringLiteral("Expired"));

    // Ticks reach the lines only while the page is shown; showing it again
    // brings them up to date at once.
    const Entry f = t.addIn(QStringLiteral("f"), 600);
    panel.toggleSettings();
    QCoreApplication::processEvents();
    panel.tick();
    panel.back();
    QCOMPARE(t.text("statusLine", t.row(f.id)), QStringLiteral("In 10m"));
    panel.hide();
    t.clock.advance(300);
    panel.tick();
    QCOMPARE(t.text("statusLine", t.row(f.id)), QStringLiteral("In 10m"));
    panel.show();
    // 300 of the 600 s went by while the panel was hidden, and the tick in that time changed
    // nothing. Showing the panel is what brings the line to 5m.
    QCOMPARE(t.text("statusLine", t.row(f.id)), QStringLiteral("In 5m"));
}

void TestPanel::messageRowShowsAndDismisses()
{
    PanelUnderTest t;
    t.open();
    // The message row is always there and only hidden when there is nothing to say, so the test
    // asks for its visibility and not for its existence.
    QVERIFY(!t.find<QWidget>("message")->isVisible());
    t.store->setMessage(QStringLiteral("Something went wrong"));
    QVERIFY(t.find<QWidget>("message")->isVisible());
    QCOMPARE(t.text("message"), QStringLiteral("Something went wrong"));
    t.find<QAbstractButton>("dismissMessage")->click();
    // Dismissing clears the message in the store, so the row does not come back with the old text
    // when it is next refreshed.
    QCOMPARE(t.store->message(), QString());
    QVERIFY(!t.find<QWidget>("message")->isVisible());
}

void TestPanel::advanceAlertLineFollowsSetting()
{
    PanelUnderTest t;
    t.open();
    // Finds the label by its text on each call, so it keeps working if the label is replaced. A
    // missing label counts the same as a hidden one.
    auto line = [&] {
        for (QLabel* l : t.panel->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Notification 5 minutes before deadline"))
                return l->isVisible();
        return false;
    };
    // Nothing has been stored for the key yet, so this checks that the alert is on by default.
    QVERIFY(line());
    t.settings->set(Keys::advanceAlert, false);
    QVERIFY(!line());
    t.settings->set(Keys::advanceAlert, true);
    QVERIFY(line());
}

// One button needs a completed entry and the other any entry at all, so with only active entries
// they differ.
void TestPanel::maintenanceButtonsEnabled_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("expired");
    QTest::addColumn<bool>("deleteExpired");
    QTest::addColumn<bool>("deleteAll");
    QTest::addRow("no entries") << 0 << 0 << false << false;
    QTest::addRow("active only") << 2 << 0 << false << true;
    QTest::addRow("expired only") << 0 << 1 << true << true;
    QTest::addRow("both") << 1 << 1 << true << true;
}

void TestPanel::maintenanceButtonsEnabled()
{
    QFETCH(int, active);
    QFETCH(int, expired);
    QFETCH(bool, deleteExpired);
    QFETCH(bool, deleteAll);
    PanelUnderTest t;
    t.open();
    // The entries come after open(), so the buttons must follow the store rather than what it held
    // when the page was built. The small offsets keep the deadlines apart.
    for (int i = 0; i < active; ++i)
        t.addIn(QStringLiteral("active"), 600 + i);
    for (int i = 0; i < expired; ++i)
        t.addIn(QStringLiteral("expired"), -60 - i, true);
    QCOMPARE(t.page()->maintenance()->deleteExpiredButton()->isEnabled(), deleteExpired);
    QCOMPARE(t.page()->maintenance()->deleteAllButton()->isEnabled(), deleteAll);
}

void TestPanel::deleteExpiredRemovesOnlyCompleted()
{
    PanelUnderTest t;
    const Entry keep = t.addIn(QStringLiteral("keep"), 600);
    t.addIn(QStringLiteral("old"), -60, true);
    t.addIn(QStringLiteral("older"), -600, true);
    t.open();
    t.page()->maintenance()->deleteExpiredButton()->click();
    QCOMPARE(t.store->items().size(), 1);
    QCOMPARE(t.store->items().first().id, keep.id);
    // Deleting expired entries asks nothing. The confirmation belongs to deleting all of them.
    QVERIFY(!t.panel->findChild<ConfirmationSheet*>());
}

void TestPanel::deleteAllAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("left");
    QTest::addRow("cancel button") << "cancel" << 3;
    QTest::addRow("escape") << "escape" << 3;
    QTest::addRow("delete") << "delete" << 0;
}

void TestPanel::deleteAllAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(int, left);
    PanelUnderTest t;
    t.addIn(QStringLiteral("a"), 600);
    t.addIn(QStringLiteral("b"), 900);
    t.addIn(QStringLiteral("c"), -60, true);
    Panel& panel = t.open();
    t.page()->maintenance()->deleteAllButton()->click();
    // The question is part of the panel's state, and the sheet is how it is shown. Both are
    // checked here and again after the answer.
    QVERIFY(panel.state().confirm);
    auto* sheet = panel.findChild<ConfirmationSheet*>();
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->accessibleName(), QStringLiteral("Delete all reminders?"));
    // The keyboard starts on the answer that deletes nothing, so a key pressed too early does no
    // harm.
    QVERIFY(sheet->cancelButton()->hasFocus());
    if (answer == QLatin1String("cancel"))
        sheet->cancelButton()->click();
    else if (answer == QLatin1String("escape"))
        QTest::keyClick(sheet->cancelButton(), Qt::Key_Escape);
    else
        sheet->confirmButton()->click();
    QCOMPARE(t.store->items().size(), left);
    QVERIFY(!panel.state().confirm);
    // An object handed to deleteLater() is still found as a child until its deferred delete is
    // delivered. Sending those events here makes the search below meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!panel.findChild<ConfirmationSheet*>());
}

void TestPanel::heightFollowsExpandedRow()
{
    PanelUnderTest t;
    const Entry e = t.addIn(QStringLiteral("a"), 600);
    Panel& panel = t.open();
    // Set up before the click so that no size change is missed while the row opens.
    QSignalSpy sizes(&panel, &Panel::contentSizeChanged);
    const int before = panel.sizeHint().height();
    t.row(e.id)->header()->click();
    // Brings the animation to its end at once. Measuring earlier could catch a height on the way
    // between the two.
    panel.finishAnimation();
    const int expanded = panel.sizeHint().height();
    QVERIFY2(expanded > before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(expanded)));
    QVERIFY(!sizes.isEmpty());
    // The last size announced has to be the final one, as a window that follows the signal would
    // otherwise stay at a size from the middle of the animation.
    QCOMPARE(sizes.last().first().toSize(), panel.sizeHint());
    t.row(e.id)->header()->click();
    panel.finishAnimation();
    // Collapsing returns to the very same height, so nothing is left over from the details. The
    // width stays at panelWidth throughout.
    QCOMPARE(panel.sizeHint().height(), before);
    QCOMPARE(panel.sizeHint().width(), Panel::panelWidth);
}

void TestPanel::languageChangeIsAnnounced()
{
    PanelUnderTest t;
    // Stored before the panel exists, so that the change to "fr" below is a real change and the
    // starting value is not announced.
    t.settings->set(Keys::uiLanguage, QStringLiteral("da"));
    Panel& panel = t.open();
    QSignalSpy announced(&panel, &Panel::languageChanged);
    panel.toggleSettings();
    // A change to another key, to show that the panel looks at which setting changed and not
    // merely that one did.
    t.settings->set(Keys::countdown, false);
    QCOMPARE(announced.size(), 0);
    t.settings->set(Keys::uiLanguage, QStringLiteral("fr"));
    QCOMPARE(announced.size(), 1);
    // The panel only announces the change. It does not rebuild itself or leave the page on which
    // the language was picked.
    QCOMPARE(panel.page(), PanelPage::Settings);
}

void TestPanel::quitIsRequested()
{
    PanelUnderTest t;
    Panel& panel = t.open();
    QSignalSpy quit(&panel, &Panel::quitRequested);
    auto* button = t.find<QAbstractButton>("quitButton");
    QCOMPARE(button->accessibleName(), QStringLiteral("Quit Tollvik Reminder"));
    button->click();
    // The panel asks by signal and leaves the quitting to its owner, which is why the test can go
    // on after the click.
    QCOMPARE(quit.size(), 1);
}

// Expanding, collapsing and store changes keep the row widgets (and with them
// the keyboard focus): rows are updated in place by entry id.
void TestPanel::rowsUpdateInPlace()
{
    PanelUnderTest t;
    const Entry a = t.addIn(QStringLiteral("a"), 300);
    const Entry b = t.addIn(QStringLiteral("b"), 600);
    Panel& panel = t.open();
    // Raw pointers are kept on purpose: finding the same addresses after each change proves that
    // the rows were updated and not made again.
    ReminderRow* rowA = t.row(a.id);
    ReminderRow* rowB = t.row(b.id);
    rowB->header()->setFocus();
    // Asks the window for its focus widget, which is known even when the window is not the active
    // one, as can happen without a real desktop.
    QCOMPARE(panel.window()->focusWidget(), rowB->header());

    rowB->header()->click();
    QCOMPARE(t.row(a.id), rowA);
    QCOMPARE(t.row(b.id), rowB);
    QVERIFY(rowB->isExpanded());
    QCOMPARE(panel.window()->focusWidget(), rowB->header());

    // A new entry, a rename, an expiry: the same rows, the focus where it was.
    const Entry c = t.addIn(QStringLiteral("c"), 60);
    t.store->rename(a.id, QStringLiteral("a, renamed"));
    // At 400 s both a (300) and c (60) are past, and b has 200 s left.
    t.clock.advance(400);
    t.store->completeExpired();
    // b is still ahead; a and c have expired, a the later.
    QCOMPARE(t.rows(), (QList<ReminderRow*>{rowB, rowA, t.row(c.id)}));
    QCOMPARE(t.text("rowTitle", rowA), QStringLiteral("a, renamed"));
    QCOMPARE(t.text("statusLine", rowA), QStringLiteral("Expired"));
    QCOMPARE(panel.window()->focusWidget(), rowB->header());
    QVERIFY(rowB->isExpanded());

    rowB->header()->click();
    QCOMPARE(t.row(b.id), rowB);
    QVERIFY(!rowB->isExpanded());
    QCOMPARE(panel.window()->focusWidget(), rowB->header());

    // Deleting the focused row's entry gives the keyboard to the row in its
    // place, or to the last one.
    t.row(c.id)->header()->setFocus();
    t.store->remove({c.id});
    QCOMPARE(t.rows(), (QList<ReminderRow*>{rowB, rowA}));
    QCOMPARE(panel.window()->focusWidget(), rowA->header());
}

// Tab goes from the quick-start buttons through the rows, top to bottom, an
// expanded row's buttons right after its header, then on to the maintenance
// buttons and the bottom bar, whatever was built later.
void TestPanel::tabOrderFollowsTheList()
{
    PanelUnderTest t;
    const Entry a = t.addIn(QStringLiteral("a"), 300);
    const Entry b = t.addIn(QStringLiteral("b"), 600);
    Panel& panel = t.open();
    // b is expanded before c is added, so the widgets are built in another order than they are
    // shown. A chain that followed creation would put c after b's buttons.
    t.row(b.id)->header()->click();
    const Entry c = t.addIn(QStringLiteral("c"), 60);
    QCoreApplication::processEvents();

    // The walk starts at a quick-start button and leaves that button out, so the first name in the
    // list has to be the first row's header.
    const QStringList chain = namesOf(tabChain(t.find<QWidget>("quick-3600")));
    // c (due in a minute), a, then b with its buttons.
    const QStringList rows{"rowHeader",    "rowHeader",    "rowHeader",   "plus1Button",
                           "plus5Button",  "plus15Button", "pauseButton", "recurrencePicker",
                           "renameButton", "repeatButton", "deleteButton"};
    QCOMPARE(chain.mid(0, rows.size()), rows);
    // The three headers share one object name, so the widgets themselves are needed to prove that
    // the order is c, a, b.
    const QList<QWidget*> stops = tabChain(t.find<QWidget>("quick-3600"));
    QCOMPARE(stops.at(0), t.row(c.id)->header());
    QCOMPARE(stops.at(1), t.row(a.id)->header());
    QCOMPARE(stops.at(2), t.row(b.id)->header());
    // Measured from the last header, so the quit button comes after all rows and not merely after
    // the first.
    QVERIFY2(chain.indexOf(QStringLiteral("quitButton")) > chain.lastIndexOf(QStringLiteral("rowHeader")),
             qPrintable(chain.join(QLatin1Char(' '))));
    // No entry has expired here, so the button may be missing from the chain. Only if it is there
    // does its place count.
    QVERIFY2(chain.indexOf(QStringLiteral("deleteExpired")) > chain.lastIndexOf(QStringLiteral("rowHeader")) ||
                 chain.indexOf(QStringLiteral("deleteExpired")) < 0,
             qPrintable(chain.join(QLatin1Char(' '))));

    // The rename editor takes the buttons' place in the chain.
    t.clickIn(t.row(b.id), "renameButton");
    // The chain is walked again, because the editor has replaced widgets that the earlier lists
    // still point to.
    const QStringList editing = namesOf(tabChain(t.find<QWidget>("quick-3600")));
    QCOMPARE(editing.mid(0, 5), (QStringList{"rowHeader", "rowHeader", "rowHeader", "renameField", "renameSave"}));
    Q_UNUSED(panel);
}

// Every Tab stop has a name, a row says whether it is expanded, the logo is
// left out.
void TestPanel::assistiveTechnologiesHearTheList()
{
    PanelUnderTest t;
    const Entry a = t.addIn(QStringLiteral("Tea"), 300);
    for (int i = 0; i < 12; ++i)
        t.addIn(QStringLiteral("Entry %1").arg(i), 600 + i); // enough to scroll
    Panel& panel = t.open();

    for (QWidget* w : tabChain(t.find<QWidget>("quick-3600"))) {
        QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(
            ai && !ai->text(QAccessible::Name).isEmpty(),
            qPrintable(QStringLiteral("unnamed Tab stop: %1 (%2)").arg(w->objectName(), w->metaObject()->className())));
    }

    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(t.row(a.id)->header());
    QCOMPARE(header->role(), QAccessible::Button);
    // The status comes before the title, so someone moving quickly through the list hears first
    // how much time is left.
    QCOMPARE(header->text(QAccessible::Name), QStringLiteral("In 5m, Tea"));
    QVERIFY(header->state().expandable);
    QVERIFY(header->state().collapsed && !header->state().expanded);
    // Presses the header through the accessibility interface, the way a screen reader does, so the
    // action has to be wired up and not only the mouse click.
    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(t.row(a.id)->isExpanded());
    // Asked of the same interface as before, so it has to report the row's present state and not
    // one stored when it was created.
    QVERIFY(header->state().expanded && !header->state().collapsed);

    const QList<QWidget*> all = panel.findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (qstrcmp(w->metaObject()->className(), "BrandLogo") != 0)
            continue;
        QAccessibleInterface* logo = QAccessible::queryAccessibleInterface(w);
        // Marked invisible and left without a name, so assistive technologies pass over the
        // picture.
        QVERIFY(logo->state().invisible);
        QVERIFY(logo->text(QAccessible::Name).isEmpty());
    }
}

void TestPanel::escapeAsksToClose()
{
    PanelUnderTest t;
    t.addIn(QStringLiteral("a"), 300);
    Panel& panel = t.open();
    QSignalSpy close(&panel, &Panel::closeRequested);
    // The key goes to a row's header, which does not use it, so it has to travel up to the panel.
    QTest::keyClick(t.rows().first()->header(), Qt::Key_Escape);
    QCOMPARE(close.size(), 1);
    // With the question up, Escape answers it and the panel stays.
    panel.askDeleteAll();
    QTest::keyClick(&panel, Qt::Key_Escape);
    // Still the one signal from before: the question took the second Escape, and its answer was
    // no.
    QCOMPARE(close.size(), 1);
    QVERIFY(!panel.state().confirm);
}

// Two lines at most, the second ending in "…"; a word longer than a line is
// broken inside; a megabyte of title is laid out only as far as it shows.
void TestPanel::longTitlesShowTwoLines()
{
    PanelUnderTest t;
    QString huge;
    huge.reserve(1 << 20);
    // Whole phrases are added until the text passes 1048576 characters, so it ends a little above
    // that size and always at a phrase's end.
    while (huge.size() < (1 << 20))
        huge += QStringLiteral("Pick up the parcel at the post office ");
    // Has no place to break between words, so wrapping at words alone could not fit it.
    const QString word = QString(300, QLatin1Char('W'));
    const Entry big = t.addIn(huge, 300);
    const Entry longWord = t.addIn(word, 400);
    const Entry shortTitle = t.addIn(QStringLiteral("Tea"), 500);
    t.open();

    ClampedText* bigTitle = t.row(big.id)->title();
    const QStringList bigLines = bigTitle->shownLines();
    QCOMPARE(bigLines.size(), 2);
    QVERIFY2(bigLines.last().endsWith(QChar(0x2026)), qPrintable(bigLines.last()));
    // Of more than a million characters fewer than 10000 may be laid out, which keeps the cost
    // tied to the space shown and not to the title's length.
    QVERIFY2(bigTitle->laidOutLength() < 10000, qPrintable(QString::number(bigTitle->laidOutLength())));
    QCOMPARE(bigTitle->height(), 2 * QFontMetrics(bigTitle->font()).lineSpacing());
    const QFontMetrics metrics(bigTitle->font());
    // Holds for the second line with its "…" included, so room for that sign has to be set aside
    // before the text is cut.
    for (const QString& line : bigLines)
        QVERIFY(metrics.horizontalAdvance(line) <= bigTitle->width());
    // The spoken name is shortened too. Otherwise a screen reader would be given the whole
    // megabyte.
    QVERIFY(t.row(big.id)->header()->accessibleName().size() < 300);

    const QStringList wordLines = t.row(longWord.id)->title()->shownLines();
    QCOMPARE(wordLines.size(), 2);
    // The first line has to be a real beginning of the word and more than a few letters long, so
    // the break comes where the line is full.
    QVERIFY2(wordLines.first().size() > 5 && word.startsWith(wordLines.first()), qPrintable(wordLines.first()));
    QVERIFY(wordLines.last().endsWith(QChar(0x2026)));

    QCOMPARE(t.row(shortTitle.id)->title()->shownLines(), QStringList{QStringLiteral("Tea")});
}

// The row's time line: more time, pause and resume, and what the status says.
void TestPanel::rowPausesResumesAndAddsTime()
{
    PanelUnderTest t;
    const Entry e = t.addIn(QStringLiteral("Tea"), 600);
    // A running entry due after "Tea". It stands below it at first and shows by moving up that
    // paused entries are listed last.
    const Entry later = t.addIn(QStringLiteral("Later"), 7200);
    t.open();
    t.row(e.id)->header()->click();
    t.clickIn(t.row(e.id), "plus5Button");
    // The store's list is not reordered by any of this, so first() is "Tea" throughout, wherever
    // its row stands on the page.
    QCOMPARE(t.store->items().first().due, e.due + 300);
    // click() called from code does not move the focus, so it is put on the button by hand to see
    // whether it survives the rebuilding.
    t.find<QWidget>("plus15Button", t.row(e.id))->setFocus();
    t.clickIn(t.row(e.id), "plus15Button");
    // 300 s from the first button and 900 s from this one, counted from the original deadline.
    QCOMPARE(t.store->items().first().due, e.due + 1200);
    // The keyboard stays on the button, though the details were built anew.
    QCOMPARE(QApplication::focusWidget(), t.find<QWidget>("plus15Button", t.row(e.id)));

    t.clock.advance(30);
    t.clickIn(t.row(e.id), "pauseButton");
    // The 600 s grew by 1200 to 1800, and 30 s have gone by, which leaves 1770 s, or 29m 30s in
    // the line below.
    QCOMPARE(t.store->items().first().pausedRemaining.value(), 1770.0);
    QCOMPARE(t.text("statusLine", t.row(e.id)), QStringLiteral("Paused · 29m 30s"));
    QVERIFY(!t.find<QWidget>("pauseButton", t.row(e.id)));
    QVERIFY(!t.find<QWidget>("recurrencePicker", t.row(e.id))); // a paused timer does not repeat
    QCOMPARE(t.rows().first()->entry().id, later.id);           // paused ones after the running ones
    // An hour passes during the pause, and the remaining time must not shrink with it.
    t.clock.advance(3600);
    t.row(e.id)->refreshStatus();
    QCOMPARE(t.text("statusLine", t.row(e.id)), QStringLiteral("Paused · 29m 30s"));
    // More time can be given during a pause. It goes to the remaining time, 1770 + 60 = 1830 s,
    // and the deadline is set from that on resuming.
    t.clickIn(t.row(e.id), "plus1Button");
    t.clickIn(t.row(e.id), "resumeButton");
    QCOMPARE(t.store->items().first().due, t.clock.now() + 1830.0);
    // 1830 s is 30.5 minutes and is rounded up. The exact half minute was shown only while the
    // timer was paused.
    QCOMPARE(t.text("statusLine", t.row(e.id)), QStringLiteral("In 31m"));

    // The same from the keyboard, on the row's header.
    ShapeButton* header = t.row(e.id)->header();
    header->setFocus();
    // The same key pauses and resumes. The deadline was set a moment ago and the clock has not
    // moved, so the whole 1830 s remain.
    QTest::keyClick(header, Qt::Key_P);
    QCOMPARE(t.store->items().first().pausedRemaining.value(), 1830.0);
    // Plus adds five minutes, 1830 + 300 = 2130 s. It is sent with Shift, as many keyboard layouts
    // need it for this character.
    QTest::keyClick(header, Qt::Key_Plus, Qt::ShiftModifier);
    QCOMPARE(t.store->items().first().pausedRemaining.value(), 2130.0);
    QTest::keyClick(header, Qt::Key_P);
    QCOMPARE(t.store->items().first().due, t.clock.now() + 2130.0);
    QVERIFY(header->hasFocus());
}

// "Repeats" on a row: the rule shows in the status line, and deleting asks
// whether this occurrence or all of them.
void TestPanel::rowSetsRecurrenceAndAsksThisOneOrAll()
{
    PanelUnderTest t;
    // At 8:00, so the entry added 3600 s ahead falls due at 9:00 and the daily rule can be
    // expected to say 9 * 60 minutes.
    t.clock.set(Instant::fromDateTime(QDateTime(QDate(2027, 1, 5), QTime(8, 0), Qt::UTC)));
    const Entry e = t.addIn(QStringLiteral("Pills"), 3600);
    t.open();
    t.row(e.id)->header()->click();
    auto* kind = t.find<QComboBox>("recurrencePicker", t.row(e.id));
    QCOMPARE(kind->currentText(), QStringLiteral("Does not repeat"));
    kind->setFocus();
    // Choosing with the arrow key takes effect at once, with no save step. The rule gets its time
    // of day from the entry's own deadline.
    QTest::keyClick(kind, Qt::Key_Down);
    QCOMPARE(t.store->items().first().recurrence.value(), Recurrence::daily(9 * 60));
    QVERIFY2(t.text("statusLine", t.row(e.id)).startsWith(QStringLiteral("In 1h 0m · Daily 9:00")),
             qPrintable(t.text("statusLine", t.row(e.id))));
    // The change in the store builds the details anew, so the picker is looked up again. The focus
    // has to be on the new one for the arrow keys to go on working.
    kind = t.find<QComboBox>("recurrencePicker", t.row(e.id));
    QCOMPARE(kind->currentText(), QStringLiteral("Every day"));
    QCOMPARE(QApplication::focusWidget(), kind);

    t.clickIn(t.row(e.id), "deleteButton");
    // An entry without a rule is deleted by this click, as in repeatAndDelete(). With a rule the
    // click only opens the question.
    QCOMPARE(t.store->items().size(), 1); // not yet
    QVERIFY(t.find<QWidget>("deleteOneButton", t.row(e.id))->hasFocus());
    t.clickIn(t.row(e.id), "deleteCancelButton");
    // Cancelling leaves the deadline untouched, and the delete button is back for the next try.
    QCOMPARE(t.store->items().first().due, e.due);
    t.clickIn(t.row(e.id), "deleteButton");
    t.clickIn(t.row(e.id), "deleteOneButton");
    // Deleting one occurrence keeps the entry and moves it on by a day, 86400 s, instead of
    // removing it.
    QCOMPARE(t.store->items().first().due, e.due + 86400); // the next one is tomorrow's
    QVERIFY(t.find<QWidget>("deleteButton", t.row(e.id)));
    t.clickIn(t.row(e.id), "deleteButton");
    t.clickIn(t.row(e.id), "deleteAllButton");
    QVERIFY(t.store->items().isEmpty());
}

void TestPanel::formSavesARecurringReminder()
{
    PanelUnderTest t;
    Panel& panel = t.open();
    t.form()->toggle();
    QTest::keyClicks(t.form()->titleField(), QStringLiteral("Stand-up"));
    // A Wednesday, so the weekday rule chosen below fits the deadline as it stands.
    const QDateTime due(QDate(2027, 1, 6), QTime(9, 30), Qt::UTC);
    t.form()->deadlinePicker()->setDateTime(due);
    QComboBox* kind = t.form()->recurrencePicker()->kindPicker();
    kind->setFocus();
    // Each Down moves one choice on: first "Every day", then "Every weekday".
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Down);
    QCOMPARE(kind->currentText(), QStringLiteral("Every weekday"));
    t.form()->saveButton()->click();
    QCOMPARE(t.store->items().size(), 1);
    // The rule's time comes from the picked deadline, 9:30, which is 9 * 60 + 30 = 570 minutes
    // after midnight.
    QCOMPARE(t.store->items().first().recurrence.value(), Recurrence::weekdays(9 * 60 + 30));
    QCOMPARE(t.store->items().first().due, Instant::fromDateTime(due));
    // The next reminder starts without one.
    t.form()->toggle();
    // The form keeps its picker between reminders, so the pointer still holds and the choice has
    // to be reset explicitly.
    QCOMPARE(kind->currentText(), QStringLiteral("Does not repeat"));
    // Chosen days start from the deadline's day.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(kind, Qt::Key_Down);
    QCOMPARE(kind->currentText(), QStringLiteral("On chosen days"));
    // Qt numbers the days from 1 for Monday to 7 for Sunday, and the buttons are named by that
    // number. The local date is used because the day can differ from the one in UTC.
    const int day = panel.state().newReminderDue.toDateTime().toLocalTime().date().dayOfWeek();
    auto* dayButton = t.find<QAbstractButton>(qPrintable(QStringLiteral("recurrenceDay%1").arg(day)));
    QVERIFY(dayButton && dayButton->isChecked() && dayButton->isVisible());
    // The expected rule is put together by hand from a daily one: its days are cut down to the
    // deadline's day, and its time is set to the minutes since midnight, so 10:30 would give 630.
    Recurrence chosen = Recurrence::daily(0);
    chosen.days = Recurrence::dayBit(day);
    const QTime at = panel.state().newReminderDue.toDateTime().toLocalTime().time();
    chosen.minuteOfDay = at.hour() * 60 + at.minute();
    QCOMPARE(t.form()->recurrencePicker()->rule(panel.state().newReminderDue.toDateTime().toLocalTime()), chosen);
}

// The line at the top takes a reminder as typed: it says what it read as
// you type, Enter adds it, bad input adds nothing and says why, Escape
// empties the line and, on an empty line, closes the panel.
void TestPanel::quickEntryAddsWhatItReads()
{
    PanelUnderTest t;
    Panel& panel = t.open();
    QuickEntry* entry = t.page()->quickEntry();
    QLineEdit* field = t.find<QLineEdit>("quickEntry");
    QVERIFY(field && entry->field() == field);
    // With nothing typed there is nothing to say, so the preview takes no part in the page.
    QVERIFY(!entry->preview()->isVisibleTo(&panel));

    QTest::keyClicks(field, QStringLiteral("Tea in 20 min"));
    const QString shown = entry->preview()->text();
    QVERIFY2(entry->preview()->isVisibleTo(&panel), qPrintable(shown));
    // Only the two ends are compared. What stands between them is left open.
    QVERIFY2(shown.startsWith(QStringLiteral("Tea — ")) && shown.endsWith(QStringLiteral(", in 20m")),
             qPrintable(shown));
    // The same words serve as the field's description, so the reading is also available to those
    // who cannot see the preview.
    QCOMPARE(field->accessibleDescription(), shown);
    t.clock.advance(30); // Enter reads the line again at its own moment
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(t.store->items().size(), 1);
    QCOMPARE(t.store->items().first().title, QStringLiteral("Tea"));
    // 1200 s from the moment of Enter. Keeping the deadline read while typing would make it 30 s
    // too early.
    QCOMPARE(t.store->items().first().due, t.clock.now() + 1200.0);
    QVERIFY(field->text().isEmpty());
    QVERIFY(!entry->preview()->isVisibleTo(&panel));
    QCOMPARE(t.rows().size(), 1);

    // One line with a time that does not exist and one with no time at all. Both are sent with the
    // keypad's Enter, while the good line above used Return.
    for (const QString& bad : {QStringLiteral("Tea at 25:00"), QStringLiteral("Tea")}) {
        field->clear();
        QTest::keyClicks(field, bad);
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(t.store->items().size(), 1);
        // The text stays in the field so that it can be corrected rather than typed again.
        QCOMPARE(field->text(), bad);
        // For "Tea at 25:00" the part from the fifth character is "at 25:00", so the answer has to
        // quote the words it could not read.
        QVERIFY2(entry->preview()->text().contains(bad.mid(4)), qPrintable(entry->preview()->text()));
    }

    // Enter on an empty line says what the line takes.
    field->clear();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(t.store->items().size(), 1);
    QVERIFY2(entry->preview()->isVisibleTo(&panel) &&
                 entry->preview()->text().contains(QStringLiteral("Tea in 20 min")),
             qPrintable(entry->preview()->text()));
    // Gives the first Escape something to clear. On an empty line it would close the panel
    // straight away.
    QTest::keyClicks(field, QStringLiteral("x"));

    QSignalSpy closing(&panel, &Panel::closeRequested);
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(field->text().isEmpty());
    QCOMPARE(closing.count(), 0);
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(closing.count(), 1);
}

// Tab reaches the line first on the page, and it has a name.
void TestPanel::quickEntryIsReachedFirst()
{
    PanelUnderTest t;
    t.addIn(QStringLiteral("Tea"), 300);
    t.open();
    // Starts at the quit button in the bottom bar, from where the ring of focus leads round to the
    // top of the page.
    const QStringList chain = namesOf(tabChain(t.find<QWidget>("quitButton")));
    const qsizetype line = chain.indexOf(QStringLiteral("quickEntry"));
    // indexOf() gives -1 for a name that is not in the chain, so the place is first checked to be
    // 0 or more. Without that, a missing line would count as coming before the others.
    QVERIFY2(line >= 0 && line < chain.indexOf(QStringLiteral("newReminderButton")) &&
                 line < chain.indexOf(QStringLiteral("rowHeader")),
             qPrintable(chain.join(u' ')));
    QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(t.find<QWidget>("quickEntry"));
    QCOMPARE(ai->text(QAccessible::Name), QStringLiteral("New entry in words"));
}

// The panel is made of widgets, so this needs the full QApplication that QTEST_MAIN sets up.
QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
