// SPDX-License-Identifier: GPL-3.0-or-later
// Every translation table against the keys the code uses today: the keys
// are collected by the same lupdate run that scripts/update-translations
// makes, into a throw-away file.
#include "l10n/L10n.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Compares the translation tables in the source tree with the texts the code uses now. The setup
// runs the collecting script once and keeps its keys as a sorted list, which must exist before the
// tables are checked. Each table of the language catalogue is then held against that list in both
// directions, with all findings gathered in one report. A separate test compares the catalogue
// with the table files on disk. The collected file and the tables go through the same parser.
struct Message {
    QString translation;
    QString type; // "", "unfinished", "obsolete" or "vanished"
};

// The messages of a .ts file by source text, or an error.
std::optional<QHash<QString, Message>> readTable(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    QHash<QString, Message> messages;
    QXmlStreamReader xml(&file);
    QString source;
    Message message;
    // atEnd() also turns true after a parse error, so a broken file leaves the loop too and is
    // told apart by hasError() below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            // Cleared for each message, so that one without a translation does not take over the
            // text of the message before it.
            source.clear();
            message = Message();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText() moves on to the closing tag,
            // which has no attributes.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Accepts plain text only. A child element in here, such as a plural form, raises a
            // parse error, and the whole file is then refused.
            message.translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The source text alone is the key, so when two contexts hold the same text the later
            // message replaces the earlier one.
            messages.insert(source, message);
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return messages;
}

QString tablePath(const QString& code)
{
    // The source directory is a literal fixed at build time, so the tables are found from any
    // working directory.
    return QStringLiteral(TOLLVIK_SOURCE_DIR "/l10n/translations/%1.ts").arg(code);
}

QString quoted(const QStringList& keys)
{
    QStringList lines;
    for (const QString& k : keys)
        lines << QStringLiteral("      \"%1\"").arg(k);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyKeyTranslatedInEveryTable();
    void oneTablePerLanguage();

private:
    // Filled once by initTestCase. If that fails, QtTest skips the test methods, so they do not
    // run on an incomplete list.
    QStringList m_keys;
};

void TestTranslations::initTestCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The directory is deleted when dir goes out of scope, so the keys must be read before this
    // function returns.
    const QString ts = dir.filePath(QStringLiteral("keys.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral("sh"), {QStringLiteral(TOLLVIK_SOURCE_DIR "/scripts/update-translations"), ts});
    // False when the shell cannot be started as well as when the script takes longer than two
    // minutes.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QString error;
    const auto keys = readTable(ts, error);
    QVERIFY2(keys, qPrintable(error));
    m_keys = keys->keys();
    // Hash order is arbitrary; sorting keeps the lists of missing and unfinished keys in the same
    // order on every run.
    m_keys.sort();
    // A sanity check of the collection itself: keys from calls, from tables
    // marked with QT_TRANSLATE_NOOP, and with placeholders.
    for (const char* k : {"Reminder saved", "Alt + drag", "In %@", "System default"})
        QVERIFY2(m_keys.contains(QString::fromUtf8(k)), k);
}

// One report for all tables, so a new key shows at once where it is missing.
void TestTranslations::everyKeyTranslatedInEveryTable()
{
    const QString placeholder = QStringLiteral("%@");
    QStringList report;
    for (const auto& [code, name] : AppLanguage::catalogue()) {
        // An entry without a code has no table of its own, and oneTablePerLanguage leaves it out
        // too.
        if (code.isEmpty())
            continue;
        QString error;
        const auto table = readTable(tablePath(code), error);
        if (!table) {
            // An unreadable table becomes one entry of the report, and the other languages are
            // still checked.
            report << QStringLiteral("%1.ts cannot be read: %2").arg(code, error);
            continue;
        }
        QStringList missing, unfinished, obsolete, placeholders;
        for (const QString& key : std::as_const(m_keys)) {
            // The first case that fits wins, so a key lands in at most one of the three lists. The
            // placeholder text carries the inner quotes itself because quoted() adds just the
            // outer pair.
            const auto m = table->constFind(key);
            if (m == table->cend())
                missing << key;
            else if (m->type == QLatin1String("unfinished") || m->translation.isEmpty())
                unfinished << key;
            else if (m->translation.count(placeholder) != key.count(placeholder))
                placeholders << QStringLiteral("%1\" -> \"%2").arg(key, m->translation);
        }
        // The opposite direction: entries whose key has left the code, or which are already marked
        // as unused.
        for (auto m = table->cbegin(); m != table->cend(); ++m)
            if (!m_keys.contains(m.key()) || m->type == QLatin1String("obsolete") ||
                m->type == QLatin1String("vanished"))
                obsolete << m.key();
        const QString file = QStringLiteral("l10n/translations/%1.ts").arg(code);
        // The keys go in last, because a further arg() would also replace a %1 inside text
        // inserted before it.
        if (!missing.isEmpty())
            report << QStringLiteral("%1: %2 key(s) missing:\n%3").arg(file).arg(missing.size()).arg(quoted(missing));
        if (!unfinished.isEmpty())
            report << QStringLiteral("%1: %2 key(s) unfinished:\n%3")
                          .arg(file)
                          .arg(unfinished.size())
                          .arg(quoted(unfinished));
        if (!obsolete.isEmpty())
            report << QStringLiteral("%1: %2 entry(ies) no longer used in the code:\n%3")
                          .arg(file)
                          .arg(obsolete.size())
                          .arg(quoted(obsolete));
        // One arg() call with both strings replaces them in a single pass, and %@ stays as it is
        // because no digit follows the percent sign.
        if (!placeholders.isEmpty())
            report << QStringLiteral("%1: \"%@\" count differs from the key:\n%2").arg(file, quoted(placeholders));
    }
    if (!report.isEmpty())
        report << QStringLiteral("Run scripts/update-translations, then translate the entries marked unfinished.");
    // The leading line break starts the report on a line of its own in the test output.
    QVERIFY2(report.isEmpty(), qPrintable(QLatin1Char('\n') + report.join(QLatin1Char('\n'))));
}

// Every code of the catalogue has its table, and no table lies beside them
// that the picker does not offer.
void TestTranslations::oneTablePerLanguage()
{
    QStringList expected;
    for (const auto& [code, name] : AppLanguage::catalogue())
        if (!code.isEmpty())
            expected << code + QStringLiteral(".ts");
    // QCOMPARE goes element by element, so both lists are sorted the same way. A code listed twice
    // in the catalogue fails too, since its file exists once.
    expected.sort();
    QStringList present =
        QDir(QStringLiteral(TOLLVIK_SOURCE_DIR "/l10n/translations")).entryList({QStringLiteral("*.ts")}, QDir::Files);
    present.sort();
    QCOMPARE(present, expected);
}

// Needs no display, as the work is done with files and a child process.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
