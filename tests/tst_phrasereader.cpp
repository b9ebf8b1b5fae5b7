// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualClock.h"
#include "reminders/PhraseReader.h"

#include <QtTest>
#include <ctime>

using Problem = PhraseReader::Problem;

// Lets the enum be a column type of the test table, for addColumn() and QFETCH. It has to stand at
// global scope, ahead of those uses.
Q_DECLARE_METATYPE(PhraseReader::Problem)

namespace {

// Saturday 24 October 2026, 21:40 in Berlin. The clocks go back from 03:00
// to 02:00 the night after, so tomorrow morning is an hour further off than
// the clock's face says.
constexpr const char* evening = "2026-10-24 21:40";

// The result is in local time, so it depends on the zone that initTestCase() sets. Text in another
// form gives an invalid QDateTime, which read() checks for.
QDateTime local(const QString& text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

// initTestCase() fixes the time zone, read_data() builds the table, and read() runs once per row
// with a clock standing at that row's "now". The last test repeats one case with its seconds
// written out by hand.
class TestPhraseReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test calls this slot before the others. tzset() makes the C library take up the
        // changed variable.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // Checks one moment on either side of the change: UTC+1 at noon on the 25th, UTC+2 the
        // evening before. If the system lacks this zone, the failure here stops the remaining
        // tests from running with wrong offsets.
        QVERIFY(local(QStringLiteral("2026-10-25 12:00")).offsetFromUtc() == 3600);
        QVERIFY(local(QString::fromLatin1(evening)).offsetFromUtc() == 7200);
    }

    // A table per language: the text, the moment "now" and the language;
    // what it gives is either a length in seconds, or a deadline on the
    // local clock, and the title; or a problem and the words it is about.
    void read_data()
    {
        // The rows stream their values in the order of these columns, with the same types; a new
        // column has to be added to the three lambdas and to the row written out by hand.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("length"); // -1: a moment
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("culprit");

        // The lambdas capture language and now by reference, so an assignment further down applies
        // to the rows after it. Moving a row past such a line changes what it tests.
        QString language = QStringLiteral("en_US");
        QString now = QString::fromLatin1(evening);
        // Expects a length. The due column stays empty, because read() works out the deadline from
        // the clock and the seconds.
        auto after = [&](const char* text, qint64 seconds, const char* title) {
            QTest::addRow("%s: %s", qPrintable(language), text)
                << language << now << QString::fromUtf8(text) << seconds << QString() << QString::fromUtf8(title)
                << Problem::None << QString();
        };
        // Expects a moment. The length of -1 tells read() to compare the due column, given to the
        // minute.
        auto at = [&](const char* text, const char* due, const char* title) {
            QTest::addRow("%s: %s", qPrintable(language), text)
                << language << now << QString::fromUtf8(text) << qint64(-1) << QString::fromLatin1(due)
                << QString::fromUtf8(title) << Problem::None << QString();
        };
        // Expects a problem. It takes a row name of its own, since the text may be empty or
        // thousands of characters long. Length, due and title are fillers: read() returns before
        // it looks at them.
        auto bad = [&](const char* name, const QString& text, Problem problem, const char* culprit) {
            QTest::addRow("%s: %s", qPrintable(language), name) << language << now << text << qint64(0) << QString()
                                                                << QString() << problem << QString::fromUtf8(culprit);
        };

        // Lengths, before or after the title, in every form.
        after("Tea in 20 min", 1200, "Tea");
        after("in 20 min tea", 1200, "tea");
        after("25m Tea", 1500, "Tea");
        after("1h30m", 5400, "");
        after("2h5s", 7205, "");
        // A bare number after the hours counts as minutes: 3600 + 30 * 60 = 5400.
        after("in 1 hour 30 Stretch", 5400, "Stretch");
        after("1h30 Stretch", 5400, "Stretch");
        after("Stretch in 1 hour and 30 minutes", 5400, "Stretch");
        after("90 seconds Kettle", 90, "Kettle");
        after("half an hour call back", 1800, "call back");
        after("Pizza, in an hour.", 3600, "Pizza");
        after("Sleep in 3 hours", 10800, "Sleep");      // past midnight: still a length
        after("Eggs in 10 minutes later", 600, "Eggs"); // stray words stay the title's
        // A number with no unit of time after it stays in the title, even at the start.
        after("2 eggs in 5 min", 300, "2 eggs");
        // Once a length is given, the weekday is just a word of the title. A second real time
        // would be reported as Twice.
        after("Monday blues in 20 min", 1200, "Monday blues");
        // Times of day: passed today means tomorrow, across the change of time.
        at("tomorrow 9 call Mum", "2026-10-25 09:00", "call Mum");
        at("Call Mum tomorrow at 9", "2026-10-25 09:00", "Call Mum");
        at("tomorrow call Mum at 9am", "2026-10-25 09:00", "call Mum");
        at("stand-up at 9:30", "2026-10-25 09:30", "stand-up");
        at("at 23:15 Lights out", "2026-10-24 23:15", "Lights out");
        at("Film at 11pm", "2026-10-24 23:00", "Film");
        // 21:30 passed ten minutes ago, so the same time tomorrow is meant.
        at("9:30pm Film", "2026-10-25 21:30", "Film");
        at("at 10 Bins", "2026-10-24 22:00", "Bins"); // the 12-hour clock: the next ten o'clock
        at("at 9 Bins", "2026-10-25 09:00", "Bins");  // 21:00 has passed
        // This night has 02:30 twice. The row fixes what the clock shows, not which of the two is
        // meant.
        at("at 02:30 Night feed", "2026-10-25 02:30", "Night feed");
        at("noon Lunch", "2026-10-25 12:00", "Lunch");
        at("midnight Backup", "2026-10-25 00:00", "Backup");
        at("Friday 14:00 dentist", "2026-10-30 14:00", "dentist");
        // A day without a time means 09:00, and "next Monday" is the nearest one, two days on.
        at("dentist next Monday", "2026-10-26 09:00", "dentist");
        at("on Saturday at 3 Football", "2026-10-31 15:00", "Football"); // today's weekday: a week on
        at("the day after tomorrow Flight", "2026-10-26 09:00", "Flight");
        // The US locale puts the month first. The en_GB rows below read such dates the other way
        // round.
        at("12/24 Presents", "2026-12-24 09:00", "Presents");
        at("24 Dec Presents", "2026-12-24 09:00", "Presents");
        at("Dinner Dec 24 at 6pm", "2026-12-24 18:00", "Dinner");
        at("Birthday 3/1", "2027-03-01 09:00", "Birthday"); // passed this year
        at("Rent 2026-11-01", "2026-11-01 09:00", "Rent");
        at("Tea today 22:00", "2026-10-24 22:00", "Tea");
        // Only the "at" that belongs to the time is taken out; the one before "the station" stays
        // in the title.
        at("Meet at the station at 8 pm", "2026-10-25 20:00", "Meet at the station");
        // A short weekday name is a day only where something says so.
        at("Fri 14:00 dentist", "2026-10-30 14:00", "dentist");
        at("dentist on sat 10:00", "2026-10-31 10:00", "dentist");
        bad("a short name alone", QStringLiteral("dentist on sat"), Problem::NoTime, "dentist on sat");
        // With no day named, a bare 3 is the next three o'clock, 03:00. On a named day, as in the
        // Football row, it is 15:00.
        at("Have fun in the sun at 3", "2026-10-25 03:00", "Have fun in the sun");

        bad("at 25:00", QStringLiteral("at 25:00"), Problem::BadTime, "at 25:00");
        // The culprit is the faulty phrase with its "at", without the title around it.
        bad("minute 60", QStringLiteral("Tea at 17:60"), Problem::BadTime, "at 17:60");
        bad("13am", QStringLiteral("13am Tea"), Problem::BadTime, "13am");
        bad("in -5 min", QStringLiteral("in -5 min"), Problem::NotPositive, "in -5 min");
        bad("no time at all", QStringLiteral("in 0 min Tea"), Problem::NotPositive, "in 0 min");
        bad("a fraction", QStringLiteral("1.5m"), Problem::Malformed, "1.5m");
        // 9000 hours are 375 days.
        bad("beyond a year", QStringLiteral("9000h"), Problem::BeyondYear, "9000h");
        bad("tomorrow tomorrow", QStringLiteral("tomorrow tomorrow"), Problem::Twice, "tomorrow");
        // The culprit is the second of the two times, as a whole phrase.
        bad("a day and a length", QStringLiteral("Tea tomorrow in 20 min"), Problem::Twice, "in 20 min");
        bad("empty", QString(), Problem::Empty, "");
        bad("spaces", QStringLiteral("  \t "), Problem::Empty, "");
        bad("no time", QStringLiteral("Tea"), Problem::NoTime, "Tea");
        bad("no unit", QStringLiteral("25x Tea"), Problem::NoTime, "25x Tea");
        bad("no such date", QStringLiteral("31.02. Party"), Problem::BadDate, "31.02.");
        // A time that has passed moves to tomorrow only when no day is named. With "today" written
        // out it is an error, and so is a date with its year, as in the next row.
        bad("passed today", QStringLiteral("today 8:00 Run"), Problem::Past, "today 8:00");
        bad("a year gone by", QStringLiteral("24.12.2025 Party"), Problem::Past, "24.12.2025");
        bad("text too long", QString(2001, u'x'), Problem::TooLong, "");
        // The whole text has 1004 characters, well below the 2001 refused above, so it is the
        // title's own limit that is hit. The row after it shows that 1000 characters are still
        // accepted.
        bad("title too long", QStringLiteral("5m ") + QString(1001, u'x'), Problem::TooLong, "");
        QTest::addRow("%s: the longest title", qPrintable(language))
            << language << now << QStringLiteral("1m ") + QString(1000, u'x') << qint64(60) << QString()
            << QString(1000, u'x') << Problem::None << QString();

        // Across a day boundary and the change of time itself.
        now = QStringLiteral("2026-10-24 23:50");
        at("at 0:10 Sleep", "2026-10-25 00:10", "Sleep");
        at("tomorrow 9 Run", "2026-10-25 09:00", "Run");
        at("today 23:55 Teeth", "2026-10-24 23:55", "Teeth");
        // Half past one, before the clocks go back. 3:30 is then three hours off, although the
        // clock's face suggests two.
        now = QStringLiteral("2026-10-25 01:30");
        at("at 3:30 Feed", "2026-10-25 03:30", "Feed");
        // A length counts real seconds: two hours from 01:30 the clock shows 02:30, not 03:30.
        after("in 2 hours Feed", 7200, "Feed");
        // The night the clocks go forward, 02:30 does not exist: the clock shows 03:30 then.
        now = QStringLiteral("2026-03-28 21:40");
        at("tomorrow 02:30 Feed", "2026-03-29 03:30", "Feed");
        // Here the night is an hour shorter: from 21:40 to 09:00 is 10 h 20 min.
        at("tomorrow 9 Run", "2026-03-29 09:00", "Run");

        // A locale on the 24-hour clock with the day first.
        language = QStringLiteral("en_GB");
        // Goes back to the October evening; otherwise the languages below would be reckoned from
        // March.
        now = QString::fromLatin1(evening);
        // The US rows give 22:00 today for this text. On the 24-hour clock 10 means 10:00, which
        // has passed.
        at("at 10 Bins", "2026-10-25 10:00", "Bins");
        at("12/11 Dentist", "2026-11-12 09:00", "Dentist");
        at("11/24 Dentist", "2026-11-24 09:00", "Dentist"); // only one way round is a date

        language = QStringLiteral("da");
        after("Te om 20 min", 1200, "Te");
        after("om 1 time og 30 minutter gå", 5400, "gå");
        after("et kvarter æg", 900, "æg");
        at("i morgen kl. 9 ring til mor", "2026-10-25 09:00", "ring til mor");
        // Between hours and minutes the dot works as a colon, while in "24.12." it marks a date.
        at("Møde kl. 9.30", "2026-10-25 09:30", "Møde");
        at("fredag 14:00 tandlæge", "2026-10-30 14:00", "tandlæge");
        at("24.12. gaver", "2026-12-24 09:00", "gaver");
        at("i overmorgen fly", "2026-10-26 09:00", "fly");
        bad("kl. 25", QStringLiteral("kl. 25 te"), Problem::BadTime, "kl. 25");
        at("Call the man at 9", "2026-10-25 09:00", "Call the man"); // "man." is Monday

        language = QStringLiteral("es");
        after("Té en 20 min", 1200, "Té");
        after("en media hora pan", 1800, "pan");
        after("dentro de 2 horas llamar", 7200, "llamar");
        at("mañana a las 9 llamar a mamá", "2026-10-25 09:00", "llamar a mamá");
        at("el viernes a las 14:00 dentista", "2026-10-30 14:00", "dentista");
        // "y media" adds half an hour to the time of day.
        at("café a las 9 y media", "2026-10-25 09:30", "café");
        at("24 de diciembre regalos", "2026-12-24 09:00", "regalos");
        // The phrase contains "mañana", tomorrow on its own, so the longer phrase has to win: the
        // 26th, not the 25th. The French, Portuguese and Arabic rows for this day have the same
        // trap.
        at("pasado mañana vuelo", "2026-10-26 09:00", "vuelo");
        bad("mañana mañana", QStringLiteral("mañana mañana"), Problem::Twice, "mañana");

        language = QStringLiteral("fr");
        after("Thé dans 20 min", 1200, "Thé");
        after("dans une demi-heure pain", 1800, "pain");
        at("demain à 9h appeler maman", "2026-10-25 09:00", "appeler maman");
        // In French "14h" is a time of day, whereas the English rows read "1h30" as a length.
        // "18h30" below works the same way.
        at("vendredi 14h dentiste", "2026-10-30 14:00", "dentiste");
        at("lundi prochain réunion", "2026-10-26 09:00", "réunion");
        at("après-demain 18h30 cinéma", "2026-10-26 18:30", "cinéma");
        at("Dîner à 20h", "2026-10-25 20:00", "Dîner");
        at("réveil à midi", "2026-10-25 12:00", "réveil");
        bad("à 25h", QStringLiteral("à 25h thé"), Problem::BadTime, "à 25h");

        language = QStringLiteral("pt");
        after("Chá em 20 min", 1200, "Chá");
        after("daqui a meia hora pão", 1800, "pão");
        at("amanhã às 9 ligar para a mãe", "2026-10-25 09:00", "ligar para a mãe");
        at("sexta-feira 14:00 dentista", "2026-10-30 14:00", "dentista");
        at("depois de amanhã voo", "2026-10-26 09:00", "voo");

        language = QStringLiteral("id");
        after("Teh dalam 20 menit", 1200, "Teh");
        // The word that marks a length can follow it, as "lagi" does here, as well as come before
        // it, as "dalam" does.
        after("20 menit lagi teh", 1200, "teh");
        after("setengah jam lagi roti", 1800, "roti");
        at("besok jam 9 telepon ibu", "2026-10-25 09:00", "telepon ibu");
        at("Jumat 14:00 dokter gigi", "2026-10-30 14:00", "dokter gigi");
        at("lusa pesawat", "2026-10-26 09:00", "pesawat");

        language = QStringLiteral("zh_CN");
        // Chinese has no spaces between words, so the title starts right where the time phrase
        // ends.
        after("20分钟后喝茶", 1200, "喝茶");
        after("喝茶 ２０分钟后", 1200, "喝茶"); // full-width digits
        after("半小时后出门", 1800, "出门");
        after("1小时30分钟后开会", 5400, "开会");
        at("明天9点给妈妈打电话", "2026-10-25 09:00", "给妈妈打电话");
        at("明天上午9点半开会", "2026-10-25 09:30", "开会");
        // The word for afternoon turns 3 into 15:00, and as that has passed, the deadline is
        // tomorrow.
        at("下午3点开会", "2026-10-25 15:00", "开会");
        at("周五14:00看牙医", "2026-10-30 14:00", "看牙医");
        at("下周一开会", "2026-10-26 09:00", "开会");
        at("12月24日买礼物", "2026-12-24 09:00", "买礼物");
        bad("明天明天", QStringLiteral("明天明天"), Problem::Twice, "明天");

        language = QStringLiteral("hi");
        after("चाय 20 मिनट में", 1200, "चाय");
        after("चाय २० मिनट में", 1200, "चाय"); // Devanagari digits
        after("आधे घंटे में रोटी", 1800, "रोटी");
        // The first word can mean yesterday or tomorrow; a reminder takes it as tomorrow.
        at("कल सुबह 9 बजे माँ को फ़ोन", "2026-10-25 09:00", "माँ को फ़ोन");
        // The word for evening makes 6 into 18:00, passed at 21:40, so tomorrow is due.
        at("शाम ६ बजे दवा", "2026-10-25 18:00", "दवा");
        at("शुक्रवार को 14:00 दंत चिकित्सक", "2026-10-30 14:00", "दंत चिकित्सक");

        language = QStringLiteral("bn");
        after("চা ২০ মিনিট পরে", 1200, "চা");
        // The ending on the word for minutes is enough to mark the length. In the next row an
        // ending is joined to the digit itself.
        after("চা 20 মিনিটে", 1200, "চা");
        at("আগামীকাল সকাল ৯টায় মাকে ফোন", "2026-10-25 09:00", "মাকে ফোন");
        at("শুক্রবারে ১৪:০০ ডাক্তার", "2026-10-30 14:00", "ডাক্তার");

        language = QStringLiteral("ur");
        after("چائے ۲۰ منٹ میں", 1200, "چائے"); // Extended Arabic-Indic digits
        after("چائے 20 منٹ بعد", 1200, "چائے");
        at("کل صبح 9 بجے امی کو فون", "2026-10-25 09:00", "امی کو فون");
        at("جمعہ کو 14:00 ڈاکٹر", "2026-10-30 14:00", "ڈاکٹر");

        language = QStringLiteral("ar");
        // The word before the number is also the first word of "the day after tomorrow" further
        // down, so what follows decides between a length and a day.
        after("شاي بعد ٢٠ دقيقة", 1200, "شاي"); // Arabic-Indic digits
        after("شاي بعد 20 دقيقة", 1200, "شاي");
        after("خلال نصف ساعة خبز", 1800, "خبز");
        at("غدا الساعة 9 اتصل بأمي", "2026-10-25 09:00", "اتصل بأمي");
        at("الجمعة ١٤:٠٠ طبيب الأسنان", "2026-10-30 14:00", "طبيب الأسنان");
        at("بعد غد سفر", "2026-10-26 09:00", "سفر");
        bad("الساعة 25", QStringLiteral("الساعة 25 شاي"), Problem::BadTime, "الساعة 25");
        // English is understood in every language.
        after("Tea in 20 min", 1200, "Tea");
    }

    void read()
    {
        QFETCH(QString, language);
        QFETCH(QString, now);
        QFETCH(QString, text);
        QFETCH(qint64, length);
        QFETCH(QString, due);
        QFETCH(QString, title);
        QFETCH(Problem, problem);
        QFETCH(QString, culprit);

        const QDateTime start = local(now);
        // Catches a mistyped "now" in the table before it can pass for a fault of the reader.
        QVERIFY(start.isValid());
        ManualClock clock(Instant::fromDateTime(start));
        const PhraseReader reader(clock, {QLocale(language)});
        const PhraseReader::Reading reading = reader.read(text);
        // Compared first, since title, length and deadline are checked only for a reading without
        // a problem.
        QCOMPARE(reading.problem, problem);
        if (problem != Problem::None) {
            QCOMPARE(reading.culprit, culprit);
            return;
        }
        QCOMPARE(reading.title, title);
        QCOMPARE(reading.length, length >= 0);
        if (length >= 0) {
            QCOMPARE(reading.seconds, double(length));
            // The clock stands still unless it is moved, so now() is still the moment the text was
            // read.
            QCOMPARE(reading.due, clock.now() + double(length));
        } else {
            const QDateTime when = reading.due.toDateTime().toLocalTime();
            // The suffix demands a deadline on the full minute, with no seconds carried over from
            // the clock.
            QCOMPARE(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), due + QStringLiteral(":00.000"));
            // The seconds are those of the real clock, not of its face.
            QCOMPARE(reading.seconds, double(start.msecsTo(when)) / 1000.0);
        }
    }

    // Tomorrow 9:00 is 12 h 20 min off on the evening before the clocks go
    // back, not the 11 h 20 min the clock's face shows.
    void wallClockAcrossTheChangeOfTime()
    {
        ManualClock clock(Instant::fromDateTime(local(QString::fromLatin1(evening))));
        const PhraseReader reader(clock, {QLocale(QStringLiteral("en_US"))});
        // 43,200 + 1,200 = 44,400 seconds, written out so that the check does not rest on date
        // arithmetic as the one in read() does.
        QCOMPARE(reader.read(u"tomorrow 9 Run").seconds, 12 * 3600.0 + 20 * 60);
    }
};

// Needs no window system: the reader is tested with a QCoreApplication alone.
QTEST_GUILESS_MAIN(TestPhraseReader)
#include "tst_phrasereader.moc"
