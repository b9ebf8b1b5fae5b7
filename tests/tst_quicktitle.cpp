// SPDX-License-Identifier: GPL-3.0-or-later
// The title prompt shown after a drag: what it reports for each way out.
#include "PanelFixture.h"
#include "panel/QuickTitle.h"
#include "settings/Settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Outcome = std::optional<QString>;

// Each test builds its own PanelFixture, adds an untitled entry to its store and hands that entry
// to a QuickTitle, so no state passes between tests or data rows. What the user decided arrives
// through the callback given to the constructor: a string means the timer stays under that title,
// nullopt means it goes. Tests that look only at texts, focus or layout pass {} for the callback.
class TestQuickTitle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportsOnce_data();
    void reportsOnce();
    void describesTheTimer();
    void focusesTheFieldWhenShown();
    void followsLanguageChanges();
};

void TestQuickTitle::reportsOnce_data()
{
    // Two rules meet here. Return and save report the field exactly as typed, even when it is
    // empty. Escape and close trim first and report nothing if no text is left: two spaces with
    // escape become "" and so nullopt, while three spaces with return stay three spaces.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("way"); // return, save, escape, close
    QTest::addColumn<bool>("kept");   // false: finish(nothing), the timer goes
    QTest::addColumn<QString>("title");
    QTest::addRow("return with nothing") << ""
                                         << "return" << true << "";
    QTest::addRow("return with spaces keeps them") << "   "
                                                   << "return" << true << "   ";
    QTest::addRow("save keeps text as typed") << " Tea "
                                              << "save" << true << " Tea ";
    QTest::addRow("escape with nothing removes") << ""
                                                 << "escape" << false << "";
    QTest::addRow("escape with spaces removes") << "  "
                                                << "escape" << false << "";
    QTest::addRow("escape trims a word") << "  Tea  "
                                         << "escape" << true << "Tea";
    QTest::addRow("close with nothing removes") << ""
                                                << "close" << false << "";
    QTest::addRow("close trims a word") << "\tTea\n"
                                        << "close" << true << "Tea";
}

void TestQuickTitle::reportsOnce()
{
    QFETCH(QString, typed);
    QFETCH(QString, way);
    QFETCH(bool, kept);
    QFETCH(QString, title);
    PanelFixture f;
    const Entry e = f.store->add(QString(), std::nullopt, 300);
    QList<Outcome> outcomes;
    // The callback holds outcomes by reference, so the list is declared before the prompt and is
    // destroyed after it.
    QuickTitle prompt(
        e, [&](Outcome o) { outcomes.append(o); }, *f.settings);
    prompt.show();
    QCoreApplication::processEvents();
    prompt.titleField()->setText(typed);
    // Keys are sent to the field, where the user would be typing. The final else takes every other
    // name as close, so a misspelt way in a new row would run as close.
    if (way == QLatin1String("return"))
        QTest::keyClick(prompt.titleField(), Qt::Key_Return);
    else if (way == QLatin1String("save"))
        prompt.saveButton()->click();
    else if (way == QLatin1String("escape"))
        QTest::keyClick(prompt.titleField(), Qt::Key_Escape);
    else
        prompt.closeButton()->click();
    // A second way out after the first changes nothing.
    prompt.closeButton()->click();
    QCOMPARE(outcomes.size(), 1);
    // Checked before the value is read, as an empty optional must not be dereferenced. Rows with
    // kept false never have their title column compared.
    QCOMPARE(outcomes.first().has_value(), kept);
    if (kept)
        QCOMPARE(*outcomes.first(), title);
    // The prompt itself leaves the store alone.
    QCOMPARE(f.store->items().size(), 1);
    QCOMPARE(f.store->items().first().title, QString());
}

void TestQuickTitle::describesTheTimer()
{
    PanelFixture f;
    // 2026-05-09 06:13:20 UTC; the tests run with TZ=UTC in en_US.
    const Entry e = f.store->add(QString(), std::nullopt, 5400);
    QuickTitle prompt(e, {}, *f.settings);
    QCOMPARE(prompt.findChild<QLabel*>(QStringLiteral("inLine"))->text(), QStringLiteral("In 1h 30m"));
    // By the start time above, 5400 s later is 07:43:20. Formatting e.due with the system locale
    // keeps the check independent of a fixed clock format.
    QCOMPARE(prompt.findChild<QLabel*>(QStringLiteral("atLine"))->text(),
             QStringLiteral("At ") +
                 QLocale::system().toString(e.due.toDateTime().toLocalTime().time(), QLocale::ShortFormat));
    QCOMPARE(prompt.titleField()->placeholderText(), QStringLiteral("Optional title"));
    QCOMPARE(prompt.sizeHint().width(), QuickTitle::promptWidth);
}

void TestQuickTitle::focusesTheFieldWhenShown()
{
    PanelFixture f;
    QuickTitle prompt(f.store->add(QString(), std::nullopt, 60), {}, *f.settings);
    prompt.show();
    // A widget has focus only while its window is active, so activation is awaited first and the
    // focus is then polled.
    QVERIFY(QTest::qWaitForWindowActive(&prompt));
    QTRY_VERIFY(prompt.titleField()->hasFocus());
}

void TestQuickTitle::followsLanguageChanges()
{
    // The prompt looks its texts up again, keeps what was typed, and reads
    // right to left in Arabic.
    PanelFixture f;
    QuickTitle prompt(f.store->add(QString(), std::nullopt, 60), {}, *f.settings);
    prompt.titleField()->setText(QStringLiteral("Typed"));
    // No event loop runs before the checks that follow, so the new texts must be in place by the
    // time set() returns.
    f.settings->set(Keys::uiLanguage, QStringLiteral("fr"));
    QCOMPARE(prompt.titleField()->text(), QStringLiteral("Typed"));
    QCOMPARE(prompt.saveButton()->text(), QStringLiteral("Enregistrer le titre"));
    QCOMPARE(prompt.layoutDirection(), Qt::LeftToRight);
    f.settings->set(Keys::uiLanguage, QStringLiteral("ar"));
    QCOMPARE(prompt.saveButton()->text(), QStringLiteral("حفظ العنوان"));
    QCOMPARE(prompt.layoutDirection(), Qt::RightToLeft);
    // mapTo gives the button's left edge in the prompt's coordinates; mirrored, that edge lies in
    // the left half.
    QVERIFY(prompt.saveButton()->mapTo(&prompt, QPoint()).x() < prompt.width() / 2);
}

QTEST_MAIN(TestQuickTitle)
#include "tst_quicktitle.moc"
