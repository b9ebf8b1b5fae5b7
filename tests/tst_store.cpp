// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualClock.h"
#include "SmallDisk.h"
#include "TestSettings.h"
#include "reminders/CompactEntryReader.h"
#include "reminders/EntryCodec.h"
#include "reminders/Timers.h"
#include "reminders/WriteFailureText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// Checks how reminder entries are turned into JSON bytes, read back, and changed and saved through
// Timers. The codec tests start from one valid JSON object or a literal byte string, vary one
// part, and compare what the general reader and the quick reader make of it. The store tests build
// Timers over a settings file and a hand-driven clock, change entries, and then often build a
// second Timers over the reopened settings, which shows what really reached the disk. Failure
// tests also look at the backup of unreadable entries, the message and the file left behind.
QJsonObject validObject()
{
    return QJsonObject{{"id", "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
                       {"title", "Tea"},
                       {"duration", 300},
                       {"due", 787654321.25},
                       {"completed", false}};
}
} // namespace

// The class has no data members, so a test shares nothing with the next one: settings, clock and
// store are locals. Qt Test runs a slot ending in _data first and then calls the slot of the same
// name without that ending once for each row.
class TestStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codecWritesTheSavedFormat()
    {
        Entry e;
        e.id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
        e.title = QStringLiteral("Tea \"green\"");
        e.duration = 90.5;
        e.due = Instant(787654321.123456789);
        const QByteArray bytes = EntryCodec::encode({e}).value();
        // The expected bytes pin the member order (alphabetical), the upper-case id without
        // braces, and the absence of reminderID while it is unset. Near 787654321 neighbouring
        // doubles lie about 0.00000012 apart, so the seven decimals written for due are enough to
        // find the same double again.
        QCOMPARE(bytes,
                 QByteArray("[{\"completed\":false,\"due\":787654321.1234568,\"duration\":90.5,"
                            "\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"title\":\"Tea \\\"green\\\"\"}]"));

        e.reminderID = QStringLiteral("task-uid@host");
        // The same entry twice, id included: the codec returns a list of two, as telling repeated
        // ids apart is left to Timers.
        const auto back = EntryCodec::decode(EntryCodec::encode({e, e}).value());
        QVERIFY(back);
        QCOMPARE(back->size(), 2);
        QCOMPARE(back->at(0), e);
        QCOMPARE(back->at(0).due.sinceReference(), 787654321.123456789); // bit for bit
    }

    // Titles with quotes, backslashes, control characters and any script
    // read back unchanged, and the bytes are what Qt's own JSON writer makes.
    void codecEscapesTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << "";
        QTest::newRow("quotes and backslash") << "say \"hi\" \\ bye";
        // The literal is split after \x07 because a hex escape takes in every hex digit that
        // follows, and the next character, d, is one.
        QTest::newRow("control characters") << "a\nb\tc\x07"
                                               "d\r\b\f\x1f";
        QTest::newRow("slash") << "1/2";
        QTest::newRow("non-Latin") << QStringLiteral("Te \u00e6\u00f8\u00e5 \u7b80\u4f53 \U0001F514");
    }
    void codecEscapesTitles()
    {
        QFETCH(QString, title);
        Entry e;
        e.id = QUuid::createUuid();
        e.title = title;
        // A very small duration and a negative due put unusual number forms through both readers
        // and the comparison with Qt's writer.
        e.duration = 1e-7;
        e.due = Instant(-0.5);
        // The title serves as reminderID too, so the second string member meets the same escapes.
        // In the "empty" row this is a set but empty reminderID, which must not come back as an
        // unset one.
        e.reminderID = title;
        const QByteArray bytes = EntryCodec::encode({e}).value();
        QCOMPARE(EntryCodec::decode(bytes).value(), QList<Entry>{e});
        // The program's own saved form always takes the quick reader.
        QCOMPARE(CompactEntryReader::read(bytes).value(), QList<Entry>{e});
        const QJsonDocument parsed = QJsonDocument::fromJson(bytes);
        // QJsonObject keeps its keys sorted, so the bytes can match only if the encoder writes the
        // members in that same order, with the same escapes and number format.
        QCOMPARE(parsed.toJson(QJsonDocument::Compact), bytes);
    }

    // A number JSON cannot hold makes the save write nothing: the last good
    // list stays saved rather than one that would fail to load.
    void unencodableListIsNotSaved()
    {
        TestSettings settings;
        ManualClock clock;
        Timers store(*settings, clock);
        store.add(QStringLiteral("kept"), std::nullopt, 60);
        Entry broken;
        broken.duration = std::nan("");
        // encode gives no value for a list it cannot write; the caller has to test for that before
        // using the bytes.
        QVERIFY(!EntryCodec::encode({broken}));
        // An endless time is refused at once, with a word in the panel: it
        // would keep every later change from being saved.
        const double inf = std::numeric_limits<double>::infinity();
        // A null id in the returned entry is how add reports a refusal. The three calls cover an
        // infinite duration, a due that is not a number, and a due that becomes infinite by
        // addition.
        QVERIFY(store.add(QStringLiteral("bad"), std::nullopt, inf).id.isNull());
        QVERIFY(store.add(QStringLiteral("bad"), Instant(std::nan("")), 60).id.isNull());
        QVERIFY(store.add(QStringLiteral("bad"), clock.now() + inf, 60).id.isNull());
        QCOMPARE(store.items().size(), 1);
        QVERIFY(store.message().contains(QStringLiteral("out of range")));
        // 1e308 is below the largest double, about 1.8e308, so adding it to the present time still
        // gives a finite due.
        store.add(QStringLiteral("later"), std::nullopt, 1e308); // far, but finite: saved
        const QList<Entry> saved = Timers(settings.reopen(), clock).items();
        // Two entries, "kept" and "later": the refused ones left nothing in the list that would
        // stop this later save.
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.at(0).title, QStringLiteral("kept"));
    }

    // A save that runs out of room keeps the file it would have replaced,
    // and says why, in the user's language, from what the system told;
    // no temporary file is left behind.
    void fullDiskKeepsTheSavedEntries_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("said");
        // The enum values travel as int so that the table needs no meta type for them; the test
        // casts kind back and compares cause as int.
        QTest::newRow("tmpfs with 4 KB free")
            << int(SmallDisk::Kind::Tmpfs) << false << int(WriteFailure::Cause::DiskFull) << "the disk is full";
        QTest::newRow("file size limit of 4 KB") << int(SmallDisk::Kind::SizeLimit) << false
                                                 << int(WriteFailure::Cause::FileTooLarge) << "larger than allowed";
        QTest::newRow("tmpfs mounted read-only")
            << int(SmallDisk::Kind::Tmpfs) << true << int(WriteFailure::Cause::ReadOnly) << "the disk is read-only";
    }
    void fullDiskKeepsTheSavedEntries()
    {
        QFETCH(int, kind);
        QFETCH(bool, readOnly);
        QFETCH(int, cause);
        QFETCH(QString, said);
        SmallDisk disk{SmallDisk::Kind(kind)};
        // Whether a tmpfs can be mounted depends on the machine's rights, so the row is skipped
        // there rather than failed.
        if (!disk.ready())
            QSKIP("this machine does not allow mounting a tmpfs");
        const QString path = disk.path() + QStringLiteral("/settings.json");
        ManualClock clock;
        QByteArray before;
        {
            Settings settings(path);
            Timers store(settings, clock);
            // The list is built while there is still room; the shortage comes only afterwards, so
            // there is a good file to lose.
            for (int i = 0; i < 212; ++i)
                store.add(QStringLiteral("entry %1").arg(i), std::nullopt, 600 + i);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
            // The list has to be far larger than the 4 KB the row names speak of. With a short
            // list the next save might fit, and the failure under test would not happen.
            QVERIFY(before.size() > 16 * 1024);

            if (readOnly)
                QVERIFY(disk.makeReadOnly());
            else
                disk.fill(4096);
            // The spy is attached after the good saves, so its count of one belongs to the single
            // add that follows.
            QSignalSpy failed(&settings, &Settings::writeFailed);
            store.add(QStringLiteral("one too many"), std::nullopt, 60);
            QCOMPARE(failed.size(), 1);
            QCOMPARE(int(settings.writeFailure().cause), cause);
            QVERIFY(!settings.writeProblem().isEmpty());
            QVERIFY2(store.message().contains(said) && store.message().contains(path), qPrintable(store.message()));

            TestSettings french;
            french->set(Keys::uiLanguage, QStringLiteral("fr"));
            // The same failure record is put into words again with French as the interface
            // language. The sentence must differ while the path stays in it unchanged.
            const QString translated = writeFailureText(settings.writeFailure());
            QVERIFY2(translated != store.message() && translated.contains(path), qPrintable(translated));
        }
        // The file is looked at after the block has ended, when the store and its settings are
        // gone, so anything they might write on the way out is included.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // QDir::Hidden makes the listing include names that start with a dot, so a leftover
        // temporary file of that kind would be seen too.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("settings")),
                 QStringList{QStringLiteral("settings.json")});
        Settings reread(path);
        // 212 and not 213: the entry whose save failed was in the store's list only and is not in
        // the file.
        QCOMPARE(Timers(reread, clock).items().size(), 212);
    }

    void codecAcceptsAndRejects_data()
    {
        QTest::addColumn<QJsonValue>("element");
        QTest::addColumn<bool>("accepted");
        // Takes the valid object and replaces or adds one member, so a rejected row can be blamed
        // on that member alone.
        auto with = [](const char* key, const QJsonValue& v) {
            QJsonObject o = validObject();
            o.insert(QLatin1String(key), v);
            return QJsonValue(o);
        };
        auto without = [](const char* key) {
            QJsonObject o = validObject();
            o.remove(QLatin1String(key));
            return QJsonValue(o);
        };
        QTest::newRow("valid") << QJsonValue(validObject()) << true;
        QTest::newRow("lower-case id") << with("id", "6f9619ff-8b86-d011-b42d-00c04fc964ff") << true;
        QTest::newRow("unknown member ignored") << with("colour", "red") << true;
        // A null optional member reads like a missing one; the same holds for pausedRemaining and
        // recurrence below.
        QTest::newRow("reminderID null") << with("reminderID", QJsonValue::Null) << true;
        QTest::newRow("negative due") << with("due", -12.5) << true;
        QTest::newRow("no title") << without("title") << false;
        QTest::newRow("no id") << without("id") << false;
        QTest::newRow("no duration") << without("duration") << false;
        QTest::newRow("no due") << without("due") << false;
        QTest::newRow("no completed") << without("completed") << false;
        // No conversion between JSON types: 0 is not taken as false, nor a string of digits as a
        // number in the next row.
        QTest::newRow("completed as number") << with("completed", 0) << false;
        QTest::newRow("due as text") << with("due", "787654321") << false;
        QTest::newRow("id not a UUID") << with("id", "tea") << false;
        // QUuid::fromString accepts braces as well as the bare form, so the codec has to be
        // stricter than that call to reject this.
        QTest::newRow("id with braces") << with("id", "{6F9619FF-8B86-D011-B42D-00C04FC964FF}") << false;
        QTest::newRow("reminderID as number") << with("reminderID", 7) << false;
        QTest::newRow("element not an object") << QJsonValue(3) << false;
        const QJsonObject daily{{"days", QJsonArray{1, 2, 3, 4, 5, 6, 7}}, {"minute", 540}};
        // Varies one member of the nested recurrence, starting from a daily rule at minute 540,
        // which is 9:00. QJsonValue::Undefined as the value means that the member is taken out.
        auto rule = [&](const char* key, const QJsonValue& v) {
            QJsonObject r = daily;
            if (v.isUndefined())
                r.remove(QLatin1String(key));
            else
                r.insert(QLatin1String(key), v);
            return with("recurrence", r);
        };
        QTest::newRow("paused") << with("pausedRemaining", 449.5) << true;
        QTest::newRow("pausedRemaining null") << with("pausedRemaining", QJsonValue::Null) << true;
        QTest::newRow("pausedRemaining negative") << with("pausedRemaining", -1) << false;
        QTest::newRow("pausedRemaining as text") << with("pausedRemaining", "60") << false;
        QTest::newRow("recurrence") << with("recurrence", daily) << true;
        QTest::newRow("recurrence null") << with("recurrence", QJsonValue::Null) << true;
        QTest::newRow("recurrence every 2 h") << rule("hours", 2) << true;
        QTest::newRow("recurrence as text") << with("recurrence", "daily") << false;
        QTest::newRow("recurrence without days") << rule("days", QJsonValue::Undefined) << false;
        QTest::newRow("recurrence on no day") << rule("days", QJsonArray{}) << false;
        // Days run from 1 to 7, so 8 is the first number past the end.
        QTest::newRow("recurrence on day 8") << rule("days", QJsonArray{8}) << false;
        QTest::newRow("recurrence without time") << rule("minute", QJsonValue::Undefined) << false;
        // Minutes count from midnight: 23 x 60 + 59 = 1439 is the last one of a day, and 1440
        // belongs to the next.
        QTest::newRow("recurrence at 24:00") << rule("minute", 1440) << false;
        QTest::newRow("recurrence at a fraction") << rule("minute", 540.5) << false;
        QTest::newRow("recurrence every 24 h") << rule("hours", 24) << false;
        // An end of the window at minute 1200, 20:00, has a meaning only for a rule that repeats
        // every few hours, so without "hours" the element is rejected.
        QTest::newRow("recurrence until without hours") << rule("until", 1200) << false;
    }
    void codecAcceptsAndRejects()
    {
        QFETCH(QJsonValue, element);
        QFETCH(bool, accepted);
        // The bad element comes second: one bad element rejects the whole array.
        const QJsonArray array{validObject(), element};
        // toJson without an argument writes indented text, which the quick reader does not take,
        // so these rows exercise the general reader.
        const auto decoded = EntryCodec::decode(QJsonDocument(array).toJson());
        QCOMPARE(decoded.has_value(), accepted);
        if (accepted)
            QCOMPARE(decoded->size(), 2);
    }

    // The quick reader takes only the exact saved form and leaves the rest,
    // valid or not, to the general reader; either way the result is the same.
    void compactReaderLeavesOtherFormsToTheGeneralReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("compact");
        const QByteArray head = "[{\"completed\":false,\"due\":";
        const QByteArray id = "\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\"";
        // Lays the members out in saved order: completed, due, duration, id, title. due and title
        // are pasted in as they are, so a row can hold bytes that are not valid JSON.
        auto entry = [&](const QByteArray& due, const QByteArray& title) {
            return head + due + ",\"duration\":300," + id + ",\"title\":\"" + title + "\"}]";
        };
        QTest::newRow("saved form") << entry("787654321.25", "Tea") << true;
        // One level of backslashes belongs to C++: the reader sees the two characters of \n, not a
        // line break. These are the escapes the encoder writes itself.
        QTest::newRow("written escapes") << entry("1", "a\\\"b\\\\c\\n\\t\\r\\b\\f\\u001f") << true;
        QTest::newRow("UTF-8 title") << entry("1", "Te \xc3\xa6 \xf0\x9f\x94\x94") << true;
        // These three bytes are well-formed UTF-8 for a code point that is not a character; being
        // well formed is all the reader asks.
        QTest::newRow("noncharacter U+FFFE") << entry("1", "\xef\xbf\xbe") << true;
        QTest::newRow("exponent") << entry("-1e+21", "x") << true;
        QTest::newRow("empty list") << QByteArray("[]") << true;
        QTest::newRow("spaces") << QByteArray("[ ]") << false;
        QTest::newRow("indented") << QJsonDocument::fromJson(entry("1", "x")).toJson() << false;
        QTest::newRow("members reordered")
            << "[{\"due\":1,\"completed\":false,\"duration\":300," + id + ",\"title\":\"x\"}]" << false;
        QTest::newRow("unknown member") << head + "1,\"duration\":300," + id + ",\"title\":\"x\",\"colour\":\"red\"}]"
                                        << false;
        QTest::newRow("slash escape") << entry("1", "1\\/2") << false;
        QTest::newRow("letter escape") << entry("1", "\\u0041") << false;
        // Valid JSON, but not a form taken for saved output, so it goes to the general reader.
        // "01" in the next row is not JSON at all, and the quick reader turns both away alike.
        QTest::newRow("negative zero") << entry("-0", "x") << false;
        QTest::newRow("leading zero") << entry("01", "x") << false;
        // The exponent is beyond the range of a double, so no finite number could be stored.
        QTest::newRow("number too large") << entry("1e999", "x") << false;
        QTest::newRow("bad UTF-8") << entry("1", "\xc3(") << false;
        // Two bytes that spell "/" in a longer form than needed; UTF-8 allows only the shortest
        // form.
        QTest::newRow("overlong UTF-8") << entry("1", "\xc0\xaf") << false;
        // These bytes would stand for U+D800, half of a surrogate pair, which UTF-8 may not
        // encode.
        QTest::newRow("surrogate in UTF-8") << entry("1", "\xed\xa0\x80") << false;
        QTest::newRow("raw control character") << entry("1", "a\tb") << false;
        // Cuts off the closing brace and bracket, so the title is complete but the object and the
        // array are not.
        QTest::newRow("cut short") << entry("1", "x").chopped(2) << false;
        QTest::newRow("garbage after") << entry("1", "x") + "x" << false;
        // The added members go between id and title, their alphabetical place and therefore the
        // saved one.
        auto steered = [&](const QByteArray& members) {
            return head + "1,\"duration\":300," + id + members + ",\"title\":\"x\"}]";
        };
        QTest::newRow("paused") << steered(",\"pausedRemaining\":449.5") << true;
        QTest::newRow("paused, less than nothing") << steered(",\"pausedRemaining\":-1") << false;
        QTest::newRow("daily") << steered(",\"recurrence\":{\"days\":[1,2,3,4,5,6,7],\"minute\":540}") << true;
        QTest::newRow("every 2 h in a window")
            << steered(",\"recurrence\":{\"days\":[1,5],\"hours\":2,\"minute\":480,\"until\":1200}") << true;
        // A repeated day is accepted as it stands, and the comparison below makes sure that both
        // readers give the same rule for it.
        QTest::newRow("a day twice") << steered(",\"recurrence\":{\"days\":[3,3],\"minute\":0}") << true;
        QTest::newRow("paused and repeating")
            << steered(",\"pausedRemaining\":1,\"recurrence\":{\"days\":[7],\"minute\":1439}") << true;
        QTest::newRow("no day") << steered(",\"recurrence\":{\"days\":[],\"minute\":540}") << false;
        QTest::newRow("minute as a fraction") << steered(",\"recurrence\":{\"days\":[1],\"minute\":5.5}") << false;
        QTest::newRow("day 8") << steered(",\"recurrence\":{\"days\":[8],\"minute\":5}") << false;
        // The window would start at minute 600 (10:00) and end at 60 (1:00), so the end comes
        // before the start.
        QTest::newRow("window backwards")
            << steered(",\"recurrence\":{\"days\":[1],\"hours\":2,\"minute\":600,\"until\":60}") << false;
        // The order inside the recurrence counts as well: days, hours, minute, until.
        QTest::newRow("recurrence reordered") << steered(",\"recurrence\":{\"minute\":5,\"days\":[1]}") << false;
    }
    void compactReaderLeavesOtherFormsToTheGeneralReader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, compact);
        const auto quick = CompactEntryReader::read(bytes);
        QCOMPARE(quick.has_value(), compact);
        const auto general = EntryCodec::decodeJson(bytes);
        // decode must agree with the general reader whichever path it took. For a row that is not
        // compact, general may hold a list (indented text) or nothing (text cut short), and both
        // outcomes have to match.
        QCOMPARE(EntryCodec::decode(bytes), general);
        // general.value() also demands that the general reader accepts whatever the quick one
        // does.
        if (quick)
            QCOMPARE(*quick, general.value());
    }

    // Half a surrogate pair, escaped in a hand-edited file, has no UTF-8
    // form: it reads as a save will write it, and the list saves unchanged.
    void loneSurrogatesReadAsTheyWillBeSaved()
    {
        // reminderID is a low surrogate alone, and the title has a high surrogate followed by "b"
        // instead of its other half. JSON's grammar allows both escapes.
        const QByteArray bytes = "[{\"completed\":false,\"due\":1,\"duration\":300,"
                                 "\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"reminderID\":\"\\udc00\","
                                 "\"title\":\"a\\ud880b\"}]";
        const QList<Entry> read = EntryCodec::decode(bytes).value();
        QVERIFY(QStringView(read[0].title).isValidUtf16());
        // Only the broken half may be replaced; the letters on both sides of it have to survive.
        QVERIFY(read[0].title.startsWith(u'a') && read[0].title.endsWith(u'b'));
        // Reading has already put the strings into a form that UTF-8 can hold, so a further save
        // and load changes nothing.
        QCOMPARE(EntryCodec::decode(EntryCodec::encode(read).value()).value(), read);
    }

    void codecRejectsNonArrays()
    {
        QVERIFY(!EntryCodec::decode("{}"));
        QVERIFY(!EntryCodec::decode("not json"));
        QVERIFY(!EntryCodec::decode(""));
        // An empty array is a good list with no entries. It differs from the failures above, where
        // decode gives no value at all.
        QVERIFY(EntryCodec::decode("[]").value().isEmpty());
    }

    void addSavesAndLoadsBack()
    {
        TestSettings settings;
        ManualClock clock;
        Timers store(*settings, clock);
        QSignalSpy changed(&store, &Timers::itemsChanged);
        const Entry first = store.add(QString(), std::nullopt, 300);
        // Without a chosen time the due is the present time plus the duration; the second add
        // below passes its own due, which is kept as given.
        QCOMPARE(first.due, clock.now() + 300);
        QVERIFY(!first.completed);
        QVERIFY(!first.reminderID);
        const Instant chosen = clock.now() + 1234.5678;
        const Entry second = store.add(QStringLiteral("Dentist"), chosen, 1234.5678);
        QCOMPARE(store.items().last(), second);
        // One signal for each add.
        QCOMPARE(changed.count(), 2);

        // A fresh store on the reopened settings sees just what was saved, so equality here covers
        // order and the exact value of due.
        Timers reloaded(settings.reopen(), clock);
        QCOMPARE(reloaded.items(), store.items());
        QCOMPARE(displayTitle(reloaded.items().at(0)), QStringLiteral("Timer"));
    }

    void renameTrims_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("spaces and newline") << "  Tea \n"
                                            << "Tea"
                                            << "Tea";
        // Trimming leaves an empty title, which is stored empty. "Timer" is put in only for
        // display and is not saved.
        QTest::newRow("only spaces") << "   "
                                     << ""
                                     << "Timer";
        QTest::newRow("inner spaces stay") << "Call  Mum"
                                           << "Call  Mum"
                                           << "Call  Mum";
    }
    void renameTrims()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        TestSettings settings;
        ManualClock clock;
        Timers store(*settings, clock);
        const Entry e = store.add(QString(), std::nullopt, 60);
        store.rename(e.id, typed);
        QCOMPARE(store.items().at(0).title, stored);
        QCOMPARE(displayTitle(store.items().at(0)), shown);
        QCOMPARE(Timers(settings.reopen(), clock).items().at(0).title, stored);
    }

    void titleOfSpacesIsNotEmpty()
    {
        Entry e;
        e.title = QStringLiteral("  ");
        // displayTitle does not trim: it falls back to "Timer" for an empty title only. Removing
        // spaces is the work of rename.
        QCOMPARE(displayTitle(e), QStringLiteral("  "));
    }

    void renameUnknownIdDoesNothing()
    {
        TestSettings settings;
        ManualClock clock;
        Timers store(*settings, clock);
        store.add(QStringLiteral("a"), std::nullopt, 60);
        // Created after the add, so that the signal of the add is not counted.
        QSignalSpy changed(&store, &Timers::itemsChanged);
        store.rename(QUuid::createUuid(), QStringLiteral("b"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(store.items().at(0).title, QStringLiteral("a"));
    }

    void removeKeepsOrder()
    {
        TestSettings settings;
        ManualClock clock;
        Timers store(*settings, clock);
        QList<QUuid> ids;
        for (int i = 0; i < 5; ++i)
            ids << store.add(QString::number(i), std::nullopt, 60 * (i + 1)).id;
        // The unknown id among the others is passed over and does not stop the removal. Taking out
        // positions 1 and 3 of 0 to 4 leaves 0, 2 and 4.
        store.remove({ids[1], ids[3], QUuid::createUuid()});
        QStringList titles;
        for (const Entry& e : store.items())
            titles << e.title;
        QCOMPARE(titles, QStringList({"0", "2", "4"}));
        store.remove({});
        QCOMPARE(store.items().size(), 3);
        QCOMPARE(Timers(settings.reopen(), clock).items().size(), 3);
    }

    void completeExpiredAndNextDeadline()
    {
        TestSettings settings;
        ManualClock clock;
        Timers store(*settings, clock);
        QVERIFY(!store.nextDeadline());
        // The entries are deliberately not added in order of their deadlines: nextDeadline has to
        // find the earliest among those not completed, wherever it stands in the list.
        const Entry late = store.add(QStringLiteral("late"), std::nullopt, 600);
        const Entry soon = store.add(QStringLiteral("soon"), std::nullopt, 120);
        const Entry twin = store.add(QStringLiteral("twin"), std::nullopt, 120);
        const Entry past = store.add(QStringLiteral("past"), clock.now() - 5, -5);
        QVERIFY(!store.items().at(3).completed); // stored active though already due
        // An overdue entry still counts as the next deadline until completeExpired has marked it.
        QCOMPARE(store.nextDeadline(), past.due);

        QSignalSpy changed(&store, &Timers::itemsChanged);
        store.completeExpired();
        QCOMPARE(changed.count(), 1);
        QVERIFY(store.items().at(3).completed);
        // "soon" and "twin" share this deadline, and both are marked together below once the clock
        // reaches it.
        QCOMPARE(store.nextDeadline(), soon.due);

        store.completeExpired(); // nothing expires: nothing changes, nothing saved
        QCOMPARE(changed.count(), 1);

        clock.set(soon.due); // a deadline exactly at now counts
        store.completeExpired();
        QVERIFY(store.items().at(1).completed && store.items().at(2).completed);
        QCOMPARE(store.nextDeadline(), late.due);
        Q_UNUSED(twin);

        // The clock now stands 1120 seconds after the start, past the 600 of "late".
        clock.advance(1000);
        store.completeExpired();
        QVERIFY(!store.nextDeadline()); // only completed entries left
    }

    void undecodableEntriesAreKeptAside()
    {
        TestSettings settings;
        // Valid JSON, but title, duration and completed are missing, so the list as a whole does
        // not decode.
        const QByteArray broken("[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"due\":1}]");
        settings->set(Keys::entries, broken);
        // A setting unrelated to the entries; the end of the test checks that it survives both the
        // failed read and the next save.
        settings->set(Keys::dragScale, 1.4);
        ManualClock clock;
        Timers store(settings.reopen(), clock);
        QVERIFY(store.items().isEmpty());
        QVERIFY(!store.unreadableEntriesBackup().isEmpty());
        QVERIFY(store.message().isEmpty()); // nothing shown in the panel

        // The next save replaces the saved value; the backup keeps the bytes.
        store.add(QStringLiteral("new"), std::nullopt, 60);
        QFile backup(store.unreadableEntriesBackup());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), broken);
        QCOMPARE(settings->value(Keys::dragScale), 1.4);
    }

    // An "entries" value that is not base64 bytes at all is kept aside
    // like a list that does not decode, never dropped.
    void wronglyWrappedEntriesAreKeptAside_data()
    {
        const QByteArray list = QJsonDocument(QJsonArray{validObject()}).toJson(QJsonDocument::Compact);
        const QString base64 = QString::fromLatin1(list.toBase64());
        QTest::addColumn<QJsonValue>("stored");
        // The expected form is an object whose "data" member holds the bytes as base64 text. Each
        // row departs from it in one way, some with contents that would otherwise be a good list.
        QTest::newRow("plain array") << QJsonValue(QJsonArray{validObject()});
        QTest::newRow("plain object") << QJsonValue(validObject());
        QTest::newRow("number") << QJsonValue(212);
        QTest::newRow("text") << QJsonValue(base64);
        // Swaps the fifth character for one outside the base64 alphabet. The length stays right,
        // so only a strict decoder notices.
        QTest::newRow("one bad character")
            << QJsonValue(QJsonObject{{"data", QString(base64).replace(4, 1, QLatin1Char('*'))}});
        QTest::newRow("line breaks") << QJsonValue(QJsonObject{{"data", base64.left(20) + "\n" + base64.mid(20)}});
        QTest::newRow("data as number") << QJsonValue(QJsonObject{{"data", 5}});
    }
    void wronglyWrappedEntriesAreKeptAside()
    {
        QFETCH(QJsonValue, stored);
        TestSettings settings;
        settings->setRaw(QStringLiteral("entries"), stored);
        ManualClock clock;
        Timers store(settings.reopen(), clock);
        QVERIFY(store.items().isEmpty());
        // Tells that a copy could be written; the test further down covers the case where it could
        // not.
        QVERIFY(!store.unreadableEntriesUnkept());
        QFile backup(store.unreadableEntriesBackup());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        const QJsonDocument kept = QJsonDocument::fromJson(backup.readAll());
        // There are no decoded bytes to keep here, so the backup is a JSON object with the stored
        // value under its key. In the test above the backup holds the raw bytes instead.
        QCOMPARE(kept.object().value(QStringLiteral("entries")), stored);

        store.add(QStringLiteral("new"), std::nullopt, 60);
        // The save after the failed read writes the proper form again, and the backup outlives it.
        QCOMPARE(Timers(settings.reopen(), clock).items().size(), 1);
        QVERIFY(QFile::exists(backup.fileName()));
    }

    // A saved list that repeats an id (edited by hand, merged from a copy):
    // each entry is still handled alone, so deleting one keeps its twin.
    void repeatedSavedIdsAreKeptApart()
    {
        TestSettings settings;
        const QByteArray twins(
            "[{\"completed\":false,\"due\":100,\"duration\":60,\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\","
            "\"title\":\"tea\"},"
            "{\"completed\":false,\"due\":200,\"duration\":60,\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\","
            "\"title\":\"bread\"}]");
        settings->set(Keys::entries, twins);
        ManualClock clock;
        Timers store(settings.reopen(), clock);
        QCOMPARE(store.items().size(), 2);
        QCOMPARE(store.items().at(0).id, QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")));
        // The first entry keeps the saved id and the second is given a new one while loading.
        // Without that, remove, which goes by id, would take both.
        QVERIFY(store.items().at(1).id != store.items().at(0).id);

        store.remove({store.items().at(0).id});
        QCOMPARE(store.items().size(), 1);
        QCOMPARE(store.items().at(0).title, QStringLiteral("bread"));
        // Reads the saved value directly, to see that the removal reached the settings and not
        // just the list in memory.
        QCOMPARE(EntryCodec::decode(*settings->value(Keys::entries))->size(), 1);
    }

    // When the copy cannot be written at start-up, saves wait until it can:
    // the unreadable bytes are never replaced before they are kept somewhere.
    void unreadableEntriesAreNeverReplacedBeforeTheyAreKept()
    {
        TestSettings settings;
        const QByteArray broken("[{\"title\":\"no id\"}]");
        settings->set(Keys::entries, broken);
        // Reopened while the file still exists, so the unreadable bytes are in memory before the
        // folder goes away.
        Settings& reopened = settings.reopen();
        // The settings' folder turns into a file: nothing can be written there.
        QDir folder(settings.dirPath());
        QVERIFY(folder.removeRecursively());
        {
            // Opening for writing creates the file, and the inner block closes it again before the
            // store is built.
            QFile blocker(settings.dirPath());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        ManualClock clock;
        // Building the store finds the bad list and tries to copy it aside, which fails here, so
        // the backup path stays empty.
        Timers store(reopened, clock);
        QVERIFY(store.unreadableEntriesBackup().isEmpty());
        // The entry joins the list in memory but is not saved; the message tells the user so.
        store.add(QStringLiteral("new"), std::nullopt, 60);
        QVERIFY(!store.message().isEmpty());

        // Once the folder is back, the next save first keeps the copy.
        QVERIFY(QFile::remove(settings.dirPath()));
        QVERIFY(QDir().mkpath(settings.dirPath()));
        store.add(QStringLiteral("newer"), std::nullopt, 60);
        QFile backup(store.unreadableEntriesBackup());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), broken);
        // "new" and "newer" are both there: the entry whose save was held back went out with the
        // first save that could be made.
        QCOMPARE(Timers(settings.reopen(), clock).items().size(), 2);
    }

    // A list saved before entries could be paused or repeat reads the same
    // and saves byte for byte as it was.
    void savedListFromBeforeReadsTheSame()
    {
        QFile file(QFINDTESTDATA("entries/saved-before.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        const QList<Entry> read = EntryCodec::decode(before).value();
        QCOMPARE(read.size(), 3);
        // The older form has to pass the quick reader too, as it differs from the present one only
        // in lacking the optional members.
        QCOMPARE(CompactEntryReader::read(before).value(), read);
        for (const Entry& e : read)
            QVERIFY(!e.pausedRemaining && !e.recurrence);
        QCOMPARE(read[1].reminderID.value(), QStringLiteral("task-7@tollvik"));
        QCOMPARE(read[2].title, QStringLiteral("Tandlæge"));
        // Holds only while unset optional members are left out; writing them as null would change
        // the bytes of every older list.
        QCOMPARE(EntryCodec::encode(read).value(), before);
    }

    // A list saved now: written exactly so, read back equal, and every entry
    // still whole for a reader that knows only the members from before (it
    // ignores the new ones, as that reader does).
    void savedListFromNowKeepsTheOlderForm()
    {
        QFile file(QFINDTESTDATA("entries/saved-now.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        QList<Entry> entries = EntryCodec::decode(now).value();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0].pausedRemaining.value(), 449.5);
        // A paused entry is not running, though it is not completed either.
        QVERIFY(entries[0].paused() && !entries[0].running());
        QCOMPARE(entries[1].recurrence.value(), Recurrence::daily(540));
        // Builds the expected rule: every 2 hours from minute 480 (8:00) to 1200 (20:00), with the
        // days then narrowed to Monday to Friday.
        QCOMPARE(entries[2].recurrence.value(), []() {
            Recurrence r = Recurrence::everyHours(2, 480, 1200);
            r.days = Recurrence::mondayToFriday;
            return r;
        }());
        QVERIFY(!entries[3].pausedRemaining && !entries[3].recurrence);
        QCOMPARE(EntryCodec::encode(entries).value(), now);
        QCOMPARE(CompactEntryReader::read(now).value(), entries); // the quick way too

        QJsonArray older = QJsonDocument::fromJson(now).array();
        // QJsonValueRef refers to the element inside the array, so the assignment at the end of
        // the loop changes the array itself.
        for (QJsonValueRef v : older) {
            QJsonObject o = v.toObject();
            o.remove(QStringLiteral("pausedRemaining"));
            o.remove(QStringLiteral("recurrence"));
            v = o;
        }
        // The expected entries lose the same two members, so the comparison shows that every other
        // member reads the same without them.
        for (Entry& e : entries) {
            e.pausedRemaining.reset();
            e.recurrence.reset();
        }
        QCOMPARE(EntryCodec::decodeJson(QJsonDocument(older).toJson(QJsonDocument::Compact)).value(), entries);
    }

    // "A 10-minute timer paused for a while still has 10 minutes when
    // resumed; extend adds exactly the time asked": through the store, and
    // across a restart at every step.
    void pauseResumeAndExtendSurviveARestart()
    {
        TestSettings settings;
        ManualClock clock;
        auto store = std::make_unique<Timers>(*settings, clock);
        const Entry e = store->add(QStringLiteral("Tea"), std::nullopt, 600);
        QVERIFY(store->pause(e.id));
        // Pausing a second time is refused and must not disturb the time kept by the first.
        QVERIFY(!store->pause(e.id));
        // Two hours, far more than the ten minutes of the timer. A paused entry neither expires
        // nor counts as a next deadline.
        clock.advance(7200);
        store->completeExpired();
        QVERIFY(!store->nextDeadline());

        store = std::make_unique<Timers>(settings.reopen(), clock);
        // All 600 seconds are left, because no time had passed between add and pause.
        QCOMPARE(store->items().at(0).pausedRemaining.value(), 600.0);
        QVERIFY(!store->items().at(0).completed);
        QVERIFY(store->extend(e.id, 300)); // paused: more time left
        QVERIFY(store->resume(e.id));
        QVERIFY(!store->resume(e.id));
        // 600 seconds left plus the 300 added while paused, counted from the moment of resuming.
        QCOMPARE(store->items().at(0).due, clock.now() + 900);
        QVERIFY(store->extend(e.id, 90.5));
        // For a running entry extend moves the due itself: 900 + 90.5 = 990.5.
        QCOMPARE(store->nextDeadline().value(), clock.now() + 990.5);

        store = std::make_unique<Timers>(settings.reopen(), clock);
        QCOMPARE(store->items().at(0).due, clock.now() + 990.5);
        QVERIFY(store->items().at(0).running());
        // duration keeps the length the timer was set with; neither pausing nor extending alters
        // it.
        QCOMPARE(store->items().at(0).duration, 600.0);
        QVERIFY(!store->extend(QUuid::createUuid(), 60));
    }

    // A daily reminder due at 9:00, once its time has come, runs towards
    // tomorrow 9:00, and keeps doing so after a restart. "This one" of it
    // skips an occurrence; without its rule it expires as any other.
    void recurringReminderComesAgainAfterARestart()
    {
        TestSettings settings;
        // One minute before 9:00, so the entry added below with 60 seconds falls due exactly at
        // minute 540, the time of its rule.
        ManualClock clock(Instant::fromDateTime(QDateTime(QDate(2027, 1, 5), QTime(8, 59), Qt::UTC)));
        auto store = std::make_unique<Timers>(*settings, clock);
        const Entry e = store->add(QStringLiteral("Pills"), clock.now() + 60, 60);
        QVERIFY(!store->setRecurrence(e.id, Recurrence::weekly(9, 540))); // no such day
        QVERIFY(store->setRecurrence(e.id, Recurrence::daily(540)));
        // An entry that repeats cannot be paused.
        QVERIFY(!store->pause(e.id));
        clock.advance(60);
        store->completeExpired();
        const auto dueOn = [&](int day) {
            return Instant::fromDateTime(QDateTime(QDate(2027, 1, day), QTime(9, 0), Qt::UTC));
        };
        // completeExpired moved the due on from the 5th to the 6th instead of marking the entry
        // completed.
        QCOMPARE(store->items().at(0).due, dueOn(6));

        store = std::make_unique<Timers>(settings.reopen(), clock);
        QCOMPARE(store->items().at(0).recurrence.value(), Recurrence::daily(540));
        QCOMPARE(store->items().at(0).due, dueOn(6));
        QVERIFY(store->skipOccurrence(e.id));
        QCOMPARE(store->items().at(0).due, dueOn(7));
        // The clock stands at 10:00 on the 10th with the due still on the 7th. One call has to
        // pass over the 7th to the 10th and land on the 11th.
        clock.set(dueOn(10) + 3600); // not running for days: the missed ones are skipped
        store->completeExpired();
        QCOMPARE(store->items().at(0).due, dueOn(11));

        // Taking the rule away leaves the due on the 11th, and with no rule there is no occurrence
        // left to skip.
        QVERIFY(store->setRecurrence(e.id, std::nullopt));
        QVERIFY(!store->skipOccurrence(e.id));
        clock.set(dueOn(11));
        store->completeExpired();
        QVERIFY(store->items().at(0).completed);
        // Set to come again, the expired reminder runs towards the next one.
        QVERIFY(store->setRecurrence(e.id, Recurrence::daily(540)));
        // It is exactly 9:00 on the 11th, so the next occurrence has to lie after the present time
        // and not at it: the 12th.
        QCOMPARE(store->items().at(0).due, dueOn(12));
        QVERIFY(store->items().at(0).running());
    }

    void syncingStartsFromSetting()
    {
        TestSettings settings;
        ManualClock clock;
        // Each check builds a new Timers, since what is under test is the value a store takes up
        // when it is built.
        QVERIFY(!Timers(*settings, clock).syncing());
        settings->set(Keys::sync, true);
        QVERIFY(Timers(*settings, clock).syncing());
    }
};

// Starts a QCoreApplication only, so the test runs without a display. The moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
