// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSettings.h"
#include "settings/SettingsFileReader.h"
#include "settings/SettingsLock.h"
#include "settings/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <cerrno>
#include <unistd.h>

namespace {
// QVERIFY inside a helper returns only from the helper, so a failed open marks the test as failed
// while the caller runs on. The file is closed at the end of the scope, so the bytes are on disk
// before a Settings opens the path.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// Each test works on a file of its own. What has to survive on disk is compared through a second
// Settings, by reopen() or by building another one on the same path, because the object that made
// the change could answer from memory.
class TestSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshInstallGivesDefaults()
    {
        TestSettings s;
        QCOMPARE(s->value(Keys::appearance), QStringLiteral("automatic"));
        QCOMPARE(s->value(Keys::countdown), true);
        QCOMPARE(s->value(Keys::dragScale), 1.0);
        QCOMPARE(s->value(Keys::reminderList), QString());
        QCOMPARE(s->value(Keys::uiLanguage), QString());
        QCOMPARE(s->value(Keys::advanceAlert), true);
        QCOMPARE(s->value(Keys::sync), false);
        // The entries have no default: an absent value comes back as an empty optional, so it can
        // be told from stored bytes that happen to be empty.
        QVERIFY(!s->value(Keys::entries).has_value());
        QVERIFY(!QFile::exists(s.path())); // reading never writes defaults
    }

    void typesSurviveARestart()
    {
        TestSettings s;
        // The explicit length is needed because the data holds a zero byte, where a plain C string
        // would end. The text has 9 characters, then come \0 and \xff, and the twelfth byte is the
        // literal's own terminator. \xff is not valid UTF-8, so the bytes cannot pass through JSON
        // as plain text.
        const QByteArray bytes("[{\"x\":1}]\0\xff", 12);
        s->set(Keys::countdown, false);
        s->set(Keys::dragScale, 1.4);
        s->set(Keys::uiLanguage, QString());
        s->set(Keys::appearance, QStringLiteral("dark"));
        s->set(Keys::entries, bytes);
        Settings& again = s.reopen();
        QCOMPARE(again.value(Keys::countdown), false);
        QCOMPARE(again.value(Keys::dragScale), 1.4);
        // value() would return an empty string for a missing key as well; only raw() shows that
        // the member is there.
        QVERIFY(again.raw(QStringLiteral("uiLanguage")).isString()); // "" stored, not removed
        QCOMPARE(again.value(Keys::appearance), QStringLiteral("dark"));
        QCOMPARE(again.value(Keys::entries).value_or(QByteArray()), bytes);
    }

    // The file is written member by member, each member's text kept until it
    // changes: after any sequence of changes it reads back as the values.
    void everyChangeKeepsTheFileWhole()
    {
        TestSettings s;
        // The key holds quotes, a backslash and a line break, all of which need escaping in a JSON
        // member name.
        const QString odd = QStringLiteral("odd \"key\"\\\n");
        s->set(Keys::entries, QByteArray("first"));
        s->setRaw(odd, QJsonObject{{QStringLiteral("nested"), QJsonArray{1, QStringLiteral("two"), true}}});
        // The value changes its length while another member exists, so text kept for the other
        // members must still be put together correctly.
        s->set(Keys::entries, QByteArray("second, longer"));
        s->set(Keys::dragScale, 2.5);
        s->remove(odd);
        // The removed key returns with a value of another type, so nothing of the nested object
        // may remain under it.
        s->setRaw(odd, QStringLiteral("\u00e9 \u2028 \"quoted\""));
        // Qt's parser reads the file before Settings does, which checks the text independently.
        // Broken JSON would give an empty object here and fail the comparison of the keys.
        const QJsonObject written = [&] {
            QFile file(s.path());
            file.open(QIODevice::ReadOnly);
            return QJsonDocument::fromJson(file.readAll()).object();
        }();
        Settings& again = s.reopen();
        QCOMPARE(again.value(Keys::entries).value_or(QByteArray()), QByteArray("second, longer"));
        QCOMPARE(again.value(Keys::dragScale), 2.5);
        QCOMPARE(again.raw(odd), QJsonValue(QStringLiteral("\u00e9 \u2028 \"quoted\"")));
        // QJsonObject returns its keys sorted, so this order says nothing about the order in the
        // file.
        QCOMPARE(written.keys(), (QStringList{QStringLiteral("dragScale"), QStringLiteral("entries"), odd}));
    }

    // Files as the program writes them are read the quick way, the rest by
    // the JSON reader; every file reads as the JSON reader sees it, and a bytes
    // member's Base64 is checked the same either way.
    void quickReadingReadsWhatTheJsonReaderReads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QByteArray>("entries"); // the bytes read, "-" when none
        // This is "hello" in Base64: 5 bytes become 8 characters, the last one padding.
        const QByteArray data = "{\"data\":\"aGVsbG8=\"}";
        QTest::newRow("as written") << "{\n    \"countdown\":false,\n    \"entries\":" + data +
                                           ",\n    \"uiLanguage\":\"da\"\n}\n"
                                    << true << QByteArray("hello");
        // The brace inside the string "}" must not be taken for the end of the nested object.
        QTest::newRow("no bytes members")
            << QByteArray("{\"countdown\":false,\"x\":[1,{\"y\":\"}\"}]}") << true << QByteArray("-");
        // Padding in the middle is invalid. Only this member loses its value; the file is still
        // read the quick way.
        QTest::newRow("bad Base64") << QByteArray("{\"countdown\":false,\"entries\":{\"data\":\"a=b=\"}}") << true
                                    << QByteArray("-");
        QTest::newRow("spaced bytes member")
            << QByteArray("{\"countdown\":false,\"entries\":{ \"data\": \"aGVsbG8=\" }}") << true
            << QByteArray("hello");
        QTest::newRow("not Base64 characters")
            << QByteArray("{\"countdown\":false,\"entries\":{\"data\":\"a!b\"}}") << true << QByteArray("-");
        // Quick reading declines a repeated key, so the JSON reader decides which of the two
        // values counts.
        QTest::newRow("key written twice")
            << "{\"countdown\":false,\"entries\":" + data + ",\"countdown\":true}" << false << QByteArray("hello");
        QTest::newRow("escaped key") << "{\"count\\u0064own\":false,\"entries\":" + data + "}" << false
                                     << QByteArray("hello");
    }
    void quickReadingReadsWhatTheJsonReaderReads()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, quick);
        QFETCH(QByteArray, entries);
        // The reader gets its own copy, so the text stays as the row gave it for the file and for
        // the comparison below.
        QByteArray taken = text;
        QCOMPARE(SettingsFileReader::read(taken).has_value(), quick);
        TestSettings s;
        writeFile(s.path(), text);
        Settings& read = s.reopen();
        // Invalid Base64 in one member does not make the file a damaged one.
        QCOMPARE(read.loadProblem(), QString());
        const QJsonObject json = QJsonDocument::fromJson(text).object();
        // raw() returns the member as stored even where the typed reader rejects it: for "a=b=" it
        // gives the object, while value() gives nothing.
        for (const QString& key : json.keys())
            QCOMPARE(read.raw(key), json.value(key));
        // Each row has to contain countdown. Without it toBool() would give false here, while
        // Settings would return its default, true.
        QCOMPARE(read.value(Keys::countdown), json.value(QStringLiteral("countdown")).toBool());
        QCOMPARE(read.value(Keys::entries).value_or(QByteArray("-")), entries);
    }

    // A value of another type yields the default, for every typed reader.
    void otherTypeYieldsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("stored");
        // Converted to a bool, 0 would be false; the expected true shows that no conversion takes
        // place.
        QTest::newRow("countdown as number") << "countdown" << QJsonValue(0);
        QTest::newRow("countdown as text") << "countdown" << QJsonValue(QStringLiteral("false"));
        QTest::newRow("dragScale as text") << "dragScale" << QJsonValue(QStringLiteral("1.4"));
        QTest::newRow("dragScale as bool") << "dragScale" << QJsonValue(true);
        QTest::newRow("advanceAlert as number") << "advanceAlert" << QJsonValue(0);
        QTest::newRow("sync as text") << "sync" << QJsonValue(QStringLiteral("yes"));
        QTest::newRow("uiLanguage as number") << "uiLanguage" << QJsonValue(3);
        // Keys are given here as they are spelt in the file, and this one differs from its name in
        // Keys. The spelling matters, because a wrong key would leave the real setting at its
        // default and prove nothing.
        QTest::newRow("appearance as bool") << "reminder.appearance" << QJsonValue(false);
        QTest::newRow("entries as text") << "entries" << QJsonValue(QStringLiteral("[]"));
        // The shape is right, an object with a data member, but the text does not decode.
        QTest::newRow("entries with bad base64") << "entries" << QJsonValue(QJsonObject{{"data", "@@@"}});
    }
    void otherTypeYieldsDefault()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, stored);
        TestSettings s;
        // setRaw() stores the value without regard to the key's type, which set() with a typed key
        // would not allow.
        s->setRaw(key, stored);
        Settings& again = s.reopen();
        // All seven settings are checked for every row, so a bad value under one key must not
        // disturb the others either.
        QCOMPARE(again.value(Keys::countdown), true);
        QCOMPARE(again.value(Keys::dragScale), 1.0);
        QCOMPARE(again.value(Keys::advanceAlert), true);
        QCOMPARE(again.value(Keys::sync), false);
        QCOMPARE(again.value(Keys::uiLanguage), QString());
        QCOMPARE(again.value(Keys::appearance), QStringLiteral("automatic"));
        QVERIFY(!again.value(Keys::entries).has_value());
        QCOMPARE(again.raw(key), stored); // kept as it was, not replaced by the default
    }

    void corruptFileIsMovedAsideNotOverwritten()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/settings.json");
        // The JSON breaks off inside the word false, as after an interrupted write.
        const QByteArray garbage("{\"countdown\": fal");
        writeFile(path, garbage);

        Settings s(path);
        QVERIFY(s.loadProblem().contains(path));
        QCOMPARE(s.value(Keys::countdown), true);
        // The end of the new name varies, hence the wildcard.
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("settings.json.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), garbage);

        // Writing afterwards creates a new file and leaves the moved one alone.
        QVERIFY(s.set(Keys::countdown, false));
        // False differs from the default, so it can only come from the newly written file.
        QCOMPARE(Settings(path).value(Keys::countdown), false);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("settings.json.corrupt-*")}).size(), 1);
    }

    // A file that cannot be opened is not damaged: it stays where it is,
    // the user is told, and nothing is written over it.
    void unopenableFileIsLeftAlone_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder in its place") << true;
        QTest::newRow("no read permission") << false;
    }
    void unopenableFileIsLeftAlone()
    {
        QFETCH(bool, folder);
        // Root can read a file whatever its permissions say, so the row would not produce the
        // failure it needs.
        if (!folder && geteuid() == 0)
            QSKIP("permissions do not stop root");
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/settings.json");
        if (folder) {
            // Creating a folder below the path turns settings.json itself into a folder, and one
            // that is not empty.
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        } else {
            writeFile(path, "{\"countdown\": false}");
            // Writing stays allowed, so the refusal below has to come from Settings and not from
            // the file's permissions.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        Settings s(path);
        QVERIFY(s.loadProblem().contains(QStringLiteral("could not be opened")));
        QVERIFY(s.movedAsidePath().isEmpty());
        // True is also the default, yet the call has to report a failure instead of finding
        // nothing to change.
        QVERIFY(!s.set(Keys::countdown, true));
        QVERIFY(!s.writeProblem().isEmpty());
        QCOMPARE(int(s.writeFailure().cause), int(WriteFailure::Cause::Unreadable));
        // The complete listing shows that no moved copy, lock or temporary file was left beside
        // it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("settings.json")});
        QCOMPARE(QFileInfo(path).isDir(), folder);
        if (!folder) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            // The stored false is still there; the refused true would show if it had been written.
            QCOMPARE(Settings(path).value(Keys::countdown), false);
        }
    }

    // A write cut short names the cause the failed call gave; without one,
    // the file system's room decides whether the disk is full.
    void shortWriteNamesTheCause_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<qint64>("unwritten");
        QTest::addColumn<int>("cause");
        using Cause = WriteFailure::Cause;
        // 2^62 bytes are 4 EiB, more than a disk has free, and still positive in a signed 64-bit
        // number.
        const qint64 moreThanAnyDisk = qint64(1) << 62;
        QTest::newRow("ENOSPC") << ENOSPC << qint64(10) << int(Cause::DiskFull);
        QTest::newRow("EDQUOT") << EDQUOT << qint64(10) << int(Cause::QuotaExceeded);
        // Ten bytes fit on the disk, so the limit must be the file's size and not the room.
        QTest::newRow("EFBIG with room") << EFBIG << qint64(10) << int(Cause::FileTooLarge);
        QTest::newRow("EIO") << EIO << qint64(10) << int(Cause::DeviceError);
        QTest::newRow("no error, no room") << 0 << moreThanAnyDisk << int(Cause::DiskFull);
        // EINTR says nothing about the cause, so it is treated like no error and the room decides.
        QTest::newRow("EINTR, no room") << EINTR << moreThanAnyDisk << int(Cause::DiskFull);
        // One byte fits, so a full disk is ruled out and no specific cause is left.
        QTest::newRow("no error, room") << 0 << qint64(1) << int(Cause::Other);
    }
    void shortWriteNamesTheCause()
    {
        QFETCH(int, error);
        QFETCH(qint64, unwritten);
        QFETCH(int, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        // The file itself does not exist, only its folder, so the free room has to be found
        // without it.
        const WriteFailure failure = WriteFailure::afterShortWrite(error, unwritten, path);
        QCOMPARE(int(failure.cause), cause);
        QCOMPARE(failure.path, path);
    }

    // The lock keeps a second writer out; once held, the temporary files of
    // saves a killed process never finished are removed, nothing else.
    void lockKeepsOneWriterAndClearsUnfinishedSaves()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/settings.json");
        // These names come close to a temporary file's but must stay: "AbC12" has five characters
        // after the dot, where QSaveFile's temporary names have six.
        const QStringList kept{"settings.json", "settings.json.corrupt-20261216-120000", "settings.json.bak",
                               "entries-unreadable-20261216-120000.json", "settings.json.AbC12"};
        for (const QString& name : kept + QStringList{"settings.json.AbC123", "settings.json.zz9ZZ9"})
            writeFile(dir.filePath(name), "{}");
        // The lock lives until the end of the test, so it is still held when the second one tries.
        SettingsLock lock(path);
        QVERIFY(lock.acquire());
        QStringList left = QDir(dir.path()).entryList(QDir::Files);
        // The lock's own file is expected in the folder and is taken out before comparing.
        left.removeAll(QStringLiteral("settings.json.lock"));
        QCOMPARE(QSet<QString>(left.cbegin(), left.cend()), QSet<QString>(kept.cbegin(), kept.cend()));

        // Both locks belong to the same process, so the exclusion holds between objects too, and
        // the process ID named as the holder is our own.
        SettingsLock second(path);
        QVERIFY(!second.acquire());
        QVERIFY2(second.problem().contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(second.problem()));
    }

    // The text is valid JSON, but settings need an object at the top. An array is therefore moved
    // aside like damaged text, and the path is free again.
    void nonObjectFileIsCorrupt()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/settings.json");
        writeFile(path, "[1, 2]");
        Settings s(path);
        QVERIFY(!s.loadProblem().isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void changeSignalNamesTheKey()
    {
        TestSettings s;
        // The spy has to be connected before the first change, as it records only signals sent
        // after that.
        QSignalSpy spy(s.settings.get(), &Settings::changed);
        s->set(Keys::dragScale, 0.7);
        s->set(Keys::dragScale, 0.7); // unchanged: no signal, no write
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("dragScale"));
    }
};

// Only a core application is created, so these tests run without a display.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings.moc"
