// SPDX-License-Identifier: GPL-3.0-or-later
// Text lookup in every language of the catalogue, and its fallbacks. The
// test desktop's language is Danish (LANGUAGE=da), so a text that follows the
// desktop can be told from the English key.
#include "TestSettings.h"
#include "l10n/L10n.h"
#include "l10n/TranslationTables.h"
#include "reminders/TimeText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keys whose translation differs from the English in every language.
const char* const sampleKeys[] = {
    "Settings", "Cancel", "Reminder saved", "Delete all reminders?", "Back to reminders", "Tomorrow",
};

// A folder holding copies of the program's tables, without those named.
std::unique_ptr<QTemporaryDir> tablesWithout(const QStringList& left)
{
    // The folder is deleted along with the returned pointer, so a test has to hold on to it for as
    // long as lookups may read from there.
    auto dir = std::make_unique<QTemporaryDir>();
    const QDir embedded(QString::fromLatin1(TranslationTables::embeddedFolder));
    for (const QString& name : embedded.entryList(QDir::Files))
        if (!left.contains(name))
            QFile::copy(embedded.filePath(name), dir->filePath(name));
    return dir;
}

} // namespace

// The tests share one process-wide table folder, which is put back before and after each of them.
// The language is chosen by a setting in a TestSettings of the test's own, and the lookups take
// neither as an argument.
class TestL10n : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A test that fails halfway leaves its function early, so the folder is reset here and in
    // cleanup rather than at the end of each test. Otherwise the next test could look in a
    // temporary folder that is already gone.
    void init() { L10n::setTableFolder(QString()); }
    void cleanup() { L10n::setTableFolder(QString()); }
    void everyLanguage_data();
    void everyLanguage();
    void everyCatalogueCodeHasAnEmbeddedTable();
    void chosenTableMissingFollowsDesktopTextsButFormatsInTheCode();
    void keyMissingFromTableShowsEnglishKey();
    void codeOutsideCatalogue_data();
    void codeOutsideCatalogue();
    void changeOfSettingTakesEffectAtNextLookup();
    void readingDirection_data();
    void readingDirection();
};

// Each row gives a language code and four texts expected under it. 3900 seconds are 3600 + 300,
// hence one hour and five minutes. The Arabic and Bengali rows expect the digits of their own
// script, while Hindi and Urdu expect 0 to 9.
void TestL10n::everyLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("settings");  // "Settings" in that language
    QTest::addColumn<QString>("duration");  // durationText(3900), "1h 5m" in English
    QTest::addColumn<QString>("countdown"); // countdownText(750): 12m 30s rounds up to 13 minutes
    // Under a minute the countdown shows seconds; it is not rounded up to one minute as 12m 30s is
    // to 13.
    QTest::addColumn<QString>("seconds");   // countdownText(45)
    // The empty code follows the desktop, in texts and in formats.
    QTest::newRow("system default") << ""
                                    << "Indstillinger"
                                    << "1 t og 5 m"
                                    << "13 m"
                                    << "45 s";
    QTest::newRow("en") << "en"
                        << "Settings"
                        << "1h 5m"
                        << "13m"
                        << "45s";
    QTest::newRow("da") << "da"
                        << "Indstillinger"
                        << "1 t og 5 m"
                        << "13 m"
                        << "45 s";
    QTest::newRow("es") << "es"
                        << "Ajustes"
                        << "1h 5min"
                        << "13min"
                        << "45s";
    QTest::newRow("zh-Hans") << "zh-Hans"
                             << "设置"
                             << "1小时5分钟"
                             << "13分钟"
                             << "45秒";
    QTest::newRow("hi") << "hi"
                        << "सेटिंग्स"
                        << "1घं॰ 5 मि"
                        << "13 मि"
                        << "45 से";
    QTest::newRow("ar") << "ar"
                        << "الإعدادات"
                        << "١ س و٥ د"
                        << "١٣ د"
                        << "٤٥ ث";
    QTest::newRow("fr") << "fr"
                        << "Réglages"
                        << "1h 5min"
                        << "13min"
                        << "45s";
    QTest::newRow("bn") << "bn"
                        << "সেটিংস"
                        << "১ ঘঃ, ৫ মিঃ"
                        << "১৩ মিঃ"
                        << "৪৫ সেঃ";
    QTest::newRow("pt") << "pt"
                        << "Ajustes"
                        << "1 h 5 min"
                        << "13 min"
                        << "45 s";
    QTest::newRow("id") << "id"
                        << "Pengaturan"
                        << "1 j, 5 mnt"
                        << "13 mnt"
                        << "45 dtk";
    QTest::newRow("ur") << "ur"
                        << "ترتیبات"
                        << "1 گھنٹہ اور 5 منٹ"
                        << "13 منٹ"
                        << "45 سیکنڈ";
}

void TestL10n::everyLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, settings);
    QFETCH(QString, duration);
    QFETCH(QString, countdown);
    QFETCH(QString, seconds);
    TestSettings s;
    s->set(Keys::uiLanguage, code);

    QCOMPARE(L10n::text("Settings"), settings);
    // English is left out because its texts equal their keys. The system default row stays in,
    // since the desktop is Danish.
    if (code != QLatin1String("en")) {
        for (const char* key : sampleKeys)
            QVERIFY2(L10n::text(key) != QString::fromUtf8(key), key);
    }
    // The product's name is never translated.
    QVERIFY(L10n::text("Quit Tollvik Reminder").contains(QLatin1String("Tollvik Reminder")));
    // Every argument lands in the text, once, in order.
    const QString in = L10n::format("In %@", {QStringLiteral("<1>")});
    QCOMPARE(in.count(QLatin1String("<1>")), 1);
    QVERIFY(!in.contains(QLatin1String("%@")));
    // If the second argument were lost its index would be -1, and the comparison would fail just
    // as it does for a wrong order. The first argument needs its own check, because -1 would
    // otherwise count as coming before.
    const QString overdue = L10n::format("%@ (was due %@)", {QStringLiteral("<1>"), QStringLiteral("<2>")});
    QVERIFY2(overdue.indexOf(QLatin1String("<1>")) >= 0 &&
                 overdue.indexOf(QLatin1String("<1>")) < overdue.indexOf(QLatin1String("<2>")),
             qPrintable(overdue));

    // Unit names in CLDR's narrow width of the language.
    QCOMPARE(durationText(3900), duration);
    QCOMPARE(countdownText(750), countdown);
    QCOMPARE(countdownText(45), seconds);
}

void TestL10n::everyCatalogueCodeHasAnEmbeddedTable()
{
    // The entry with the empty code stands for the desktop's language and has no table of its own.
    for (const auto& [code, name] : AppLanguage::catalogue()) {
        if (code.isEmpty())
            continue;
        // Loaded directly, not looked up through L10n: a lookup would fall back to the Danish
        // texts, and a missing table would be harder to tell from a present one.
        QVERIFY2(TranslationTables::load(QString::fromLatin1(TranslationTables::embeddedFolder), code),
                 qPrintable(code));
    }
}

// Texts and formats take separate routes. Without fr.qm the text comes from the Danish table, but
// the duration still follows the locale made from the code: "1h 5min", where Danish would give "1
// t og 5 m".
void TestL10n::chosenTableMissingFollowsDesktopTextsButFormatsInTheCode()
{
    const auto folder = tablesWithout({QStringLiteral("fr.qm")});
    L10n::setTableFolder(folder->path());
    TestSettings s;
    s->set(Keys::uiLanguage, QStringLiteral("fr"));
    QCOMPARE(L10n::text("Settings"), QStringLiteral("Indstillinger"));
    QCOMPARE(durationText(3900), QStringLiteral("1h 5min"));
    QCOMPARE(AppLanguage::locale().language(), QLocale::French);
}

// The table of the chosen language lacks a key the desktop's table has: the
// English key is shown, not the desktop language's translation.
void TestL10n::keyMissingFromTableShowsEnglishKey()
{
    // The full French table has to be left out first, because QFile::copy does not overwrite a
    // file that exists.
    const auto folder = tablesWithout({QStringLiteral("fr.qm")});
    QVERIFY(QFile::copy(QStringLiteral(TOLLVIK_PARTIAL_TABLE), folder->filePath(QStringLiteral("fr.qm"))));
    L10n::setTableFolder(folder->path());
    TestSettings s;
    s->set(Keys::uiLanguage, QStringLiteral("fr"));
    // A key the partial table does have, which shows that this table was loaded. Without it the
    // Danish text would appear, as in the test above.
    QCOMPARE(L10n::text("Settings"), QStringLiteral("Réglages"));
    // Danish has "Annuller" for this key, so the English word shows that the desktop's table was
    // not asked.
    QCOMPARE(L10n::text("Cancel"), QStringLiteral("Cancel"));
    // An English pattern used as a fallback still gets its arguments filled in.
    QCOMPARE(L10n::format("In %@", {QStringLiteral("5m")}), QStringLiteral("In 5m"));
    // A key that is in no table at all.
    QCOMPARE(L10n::text("Not a key of the program"), QStringLiteral("Not a key of the program"));
}

void TestL10n::codeOutsideCatalogue_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("unknown language") << "xx";
    // The region is not cut off to find a table: with the one for pt the text would be "Ajustes",
    // but the Danish one is expected.
    QTest::newRow("region of a catalogue language") << "pt-BR";
    // A code that would lead to the French table if it were joined to a folder as a path.
    // "Réglages" would then appear in place of the Danish text.
    QTest::newRow("path-like") << "../translations/fr";
}

// Used as it stands: no table, so the texts follow the desktop; the locale
// is made from the code.
void TestL10n::codeOutsideCatalogue()
{
    QFETCH(QString, code);
    TestSettings s;
    s->set(Keys::uiLanguage, code);
    QCOMPARE(L10n::text("Settings"), QStringLiteral("Indstillinger"));
    // For pt-BR this means Danish texts beside Brazilian Portuguese formats.
    QCOMPARE(AppLanguage::locale(), QLocale(code));
}

// One settings object is changed in place, with no call to L10n in between. A table kept from the
// previous language would show up as the previous word, so the same key is asked for each time.
void TestL10n::changeOfSettingTakesEffectAtNextLookup()
{
    TestSettings s;
    s->set(Keys::uiLanguage, QStringLiteral("fr"));
    QCOMPARE(L10n::text("Cancel"), QStringLiteral("Annuler"));
    s->set(Keys::uiLanguage, QStringLiteral("es"));
    QCOMPARE(L10n::text("Cancel"), QStringLiteral("Cancelar"));
    s->set(Keys::uiLanguage, QString());
    QCOMPARE(L10n::text("Cancel"), QStringLiteral("Annuller"));
    // A number where a string belongs is not taken as a code: the texts go on following the
    // desktop.
    s->setRaw(QStringLiteral("uiLanguage"), QJsonValue(7));
    QCOMPARE(L10n::text("Cancel"), QStringLiteral("Annuller"));
}

void TestL10n::readingDirection_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");
    for (const auto& [code, name] : AppLanguage::catalogue()) {
        // The expected direction is written out here, not asked of QLocale. A right-to-left
        // language added to the catalogue has to be added to this line too, or its row will expect
        // left to right.
        const bool rtl = code == QLatin1String("ar") || code == QLatin1String("ur");
        QTest::newRow(code.isEmpty() ? "system default" : qPrintable(code)) << code << rtl;
    }
    // Danish reads left to right, hence false, as for the system default.
    QTest::newRow("unknown code follows the desktop") << "xx" << false;
}

void TestL10n::readingDirection()
{
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    TestSettings s;
    s->set(Keys::uiLanguage, code);
    QCOMPARE(AppLanguage::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// Runs with a QCoreApplication only, so what is tested here, the layout direction included, has to
// work without a GUI application.
QTEST_GUILESS_MAIN(TestL10n)
#include "tst_l10n.moc"
