// SPDX-License-Identifier: GPL-3.0-or-later
// The updater: its configuration table, one controller per process, and
// checks and installs against a local HTTPS server with a throw-away CA.
#include "ManualClock.h"
#include "app/ReminderUpdates.h"
#include "panel/UpdateWindow.h"
#include "platform/PackageSignature.h"
#include "platform/UpdateConfiguration.h"
#include "platform/UpdateHelperProtocol.h"
#include "platform/Updater.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sodium.h>

namespace {

// A libsodium signing pair made on construction. Both buffers must already have their full size,
// because crypto_sign_keypair writes into them and takes no lengths.
struct KeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, 0);
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, 0);
    KeyPair()
    {
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }
    QByteArray sign(const QByteArray& message) const
    {
        // A detached signature has a fixed length, so the buffer is sized up front and the length
        // output is passed as nullptr.
        QByteArray signature(crypto_sign_BYTES, 0);
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(message.constData()), quint64(message.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return signature;
    }
};

// Runs a program to its end in the given directory, which lets the arguments use plain file names.
// A program that cannot start, takes more than 60 seconds or exits with a code other than 0 gives
// false, with its error output in the log.
bool run(const QString& program, const QStringList& arguments, const QString& dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << program << arguments << p.readAllStandardError();
        return false;
    }
    return true;
}

// Replaces whatever the file held. QVERIFY returns only from this function: a failed open marks
// the test as failed, but the caller carries on. The data is flushed when f goes out of scope, so
// the file is complete on return.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A missing file and an empty one both read as an empty array. misbehavingHelpers relies on this
// when no helper ever ran and there is no list of process ids.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The slots share one temporary directory, one HTTPS server and two key pairs. Files are
// overwritten from row to row: publish replaces the feed and the package, and the updater's state
// file outlives a single test. A test that depends on a fresh file has to write or remove it
// first.
class TestUpdates : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QProcess m_server;
    // Stays 0 until the server has printed its port, so https() and publish() are of use only
    // after initTestCase.
    int m_port = 0;
    KeyPair m_key;
    // A valid pair that no updater here is configured with. It signs the package in the "wrong
    // key" row.
    KeyPair m_otherKey;

    // The server's root directory. Files written here can be fetched at https() plus their name.
    QString served() const { return m_dir.path() + QStringLiteral("/www"); }
    QString https(const QString& path) const { return QStringLiteral("https://127.0.0.1:%1/%2").arg(m_port).arg(path); }

    // Publishes a feed offering `version` as an AppImage.
    void publish(const QString& version, const QByteArray& package, const KeyPair& signer,
                 const QByteArray& servedPackage, const QString& packageUrl)
    {
        // The signed message is built from the version and kind as well as the package bytes, so
        // both must be set before signing and must agree with what the feed says.
        UpdateRelease release;
        release.version = QVersionNumber::fromString(version);
        release.kind = QStringLiteral("appimage");
        // The signature and the length below describe package, while the server hands out
        // servedPackage. Passing two different arrays is how a test gets a download that does not
        // match its feed.
        const QByteArray signature = signer.sign(PackageSignature::signedMessage(release, package));
        writeFile(served() + QStringLiteral("/package.AppImage"), servedPackage);
        QJsonObject appimage{{QStringLiteral("url"), packageUrl},
                             {QStringLiteral("length"), double(package.size())},
                             {QStringLiteral("signature"), QString::fromLatin1(signature.toBase64())}};
        QJsonObject feed{{QStringLiteral("version"), version},
                         {QStringLiteral("notes"), QStringLiteral("Faster and kinder.")},
                         {QStringLiteral("packages"), QJsonObject{{QStringLiteral("appimage"), appimage}}}};
        writeFile(served() + QStringLiteral("/feed.json"), QJsonDocument(feed).toJson());
    }

    // Keeps the updater inside the temporary directory: downloads and state go there, and the
    // installer hook declines. The running version is 1.0.0, which is what makes 0.9.0 older and
    // 1.1.0 newer in the rows below. An empty appImage stands for a program that does not run as
    // an AppImage.
    Updater::Environment environment(const QString& appImage) const
    {
        Updater::Environment e;
        e.runningVersion = QStringLiteral("1.0.0");
        e.appImage = appImage;
        e.downloadsDir = m_dir.path() + QStringLiteral("/downloads");
        e.statePath = m_dir.path() + QStringLiteral("/state/updates.json");
        e.openWithInstaller = [](const QString&) { return false; };
        e.helperProgram = QStringLiteral(TOLLVIK_UPDATE_HELPER);
        return e;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // sodium_init returns 0 the first time, 1 when the library was already initialised and -1
        // on failure, so 1 has to pass too.
        QVERIFY(sodium_init() >= 0);
        QVERIFY(QDir().mkpath(served()));
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toUtf8());
        // A throw-away authority and a certificate for 127.0.0.1 signed by it.
        const QString d = m_dir.path();
        // The ec: form makes openssl take the curve from a parameter file, which is why params.pem
        // is generated before either key.
        const QString ec = QStringLiteral("ec:") + d + QStringLiteral("/params.pem");
        QVERIFY(run(QStringLiteral("openssl"), {"ecparam", "-name", "prime256v1", "-out", "params.pem"}, d));
        // The authority signs itself. -nodes leaves its key without a passphrase, so the signing
        // step below cannot stop to ask for one.
        QVERIFY(run(QStringLiteral("openssl"),
                    {"req", "-x509", "-newkey", ec, "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                     "-subj", "/CN=Tollvik test CA"},
                    d));
        QVERIFY(run(
            QStringLiteral("openssl"),
            {"req", "-newkey", ec, "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"},
            d));
        writeFile(d + QStringLiteral("/ext.cnf"), "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        QVERIFY(run(QStringLiteral("openssl"),
                    {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                     "-out", "server.pem", "-days", "2", "-extfile", "ext.cnf"},
                    d));
        // Trusted the way every OpenSSL program is told about another authority.
        qputenv("SSL_CERT_FILE", (d + QStringLiteral("/ca.pem")).toUtf8());

        // Started after the certificate exists, since the server gets the certificate and key
        // paths as arguments along with the directory to serve.
        m_server.start(QStringLiteral("python3"),
                       {QFINDTESTDATA("https-server.py"), served(), d + "/server.pem", d + "/server.key"});
        QVERIFY(m_server.waitForStarted());
        QDeadlineTimer deadline(20000);
        // The server reports its port as its first line of output. Waiting for a complete line
        // keeps a port that arrives in two pieces from being read as a shorter number. Each wait
        // is at most 200 ms, so the 20 second deadline is noticed soon after it passes.
        while (!m_server.canReadLine() && !deadline.hasExpired())
            m_server.waitForReadyRead(200);
        // With no line, or a line that is not a number, toInt gives 0 and the check below fails
        // with the server's own error output.
        m_port = m_server.readLine().trimmed().toInt();
        QVERIFY2(m_port > 0, m_server.readAllStandardError().constData());
    }

    // kill only sends the signal. Waiting for the end reaps the process before the QProcess and
    // the directory it serves are destroyed.
    void cleanupTestCase()
    {
        m_server.kill();
        m_server.waitForFinished();
    }

    void isConfigured_data()
    {
        // Both entries are QVariants so that a row can hold a value of the wrong type, or an
        // invalid variant, which the test turns into an absent entry.
        QTest::addColumn<QVariant>("feed");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<bool>("configured");
        const QString key32 = QString::fromLatin1(QByteArray(32, 'k').toBase64());
        const QString url = QStringLiteral("https://updates.example.org/feed.json");
        QTest::newRow("valid") << QVariant(url) << QVariant(key32) << true;
        // URL schemes are case-insensitive, so this must be accepted just like the lower-case
        // form.
        QTest::newRow("HTTPS in capitals")
            << QVariant(QStringLiteral("HTTPS://updates.example.org/feed.json")) << QVariant(key32) << true;
        QTest::newRow("http") << QVariant(QStringLiteral("http://updates.example.org/feed.json")) << QVariant(key32)
                              << false;
        QTest::newRow("no host") << QVariant(QStringLiteral("https:///feed.json")) << QVariant(key32) << false;
        QTest::newRow("no scheme") << QVariant(QStringLiteral("updates.example.org/feed.json")) << QVariant(key32)
                                   << false;
        QTest::newRow("not a URL") << QVariant(QStringLiteral("https://exa mple.org/")) << QVariant(key32) << false;
        // 31, 32 and 33 bytes all become 44 characters of Base64, differing only in padding. The
        // length of the text therefore cannot tell them apart; the decoded size has to be 32.
        QTest::newRow("31 bytes") << QVariant(url) << QVariant(QString::fromLatin1(QByteArray(31, 'k').toBase64()))
                                  << false;
        QTest::newRow("33 bytes") << QVariant(url) << QVariant(QString::fromLatin1(QByteArray(33, 'k').toBase64()))
                                  << false;
        // Without the line break this is the valid key. A lenient Base64 decoder would skip the
        // break and still produce 32 bytes, so the row demands strict decoding.
        QTest::newRow("line break in key")
            << QVariant(url) << QVariant(key32.left(20) + u'\n' + key32.mid(20)) << false;
        QTest::newRow("key not Base64") << QVariant(url) << QVariant(QStringLiteral("not base64 at all!")) << false;
        QTest::newRow("feed is a number") << QVariant(42) << QVariant(key32) << false;
        QTest::newRow("key is a number") << QVariant(url) << QVariant(42) << false;
        QTest::newRow("feed missing") << QVariant() << QVariant(key32) << false;
        QTest::newRow("key missing") << QVariant(url) << QVariant() << false;
        QTest::newRow("both missing") << QVariant() << QVariant() << false;
    }
    void isConfigured()
    {
        QFETCH(QVariant, feed);
        QFETCH(QVariant, key);
        QFETCH(bool, configured);
        QVariantMap information;
        // An invalid variant is left out of the map altogether, so "missing" means no entry rather
        // than an entry with an empty value.
        if (feed.isValid())
            information.insert(QLatin1String(UpdateConfiguration::feedUrlEntry), feed);
        if (key.isValid())
            information.insert(QLatin1String(UpdateConfiguration::publicKeyEntry), key);
        ManualClock clock;
        ReminderUpdates updates(information, clock);
        QCOMPARE(updates.isConfigured(), configured);
        // Not configured: nothing is ever created.
        updates.startUpdater();
        updates.checkForUpdates();
        // Both ways of starting the updater have been tried by now. A rejected configuration must
        // have left the controller null, and an accepted one must have created it.
        QCOMPARE(updates.controller() != nullptr, configured);
    }

    // No table is passed in here, so the result depends on what the build itself carries. An
    // ordinary build must not contact an update server.
    void ordinaryBuildIsNotConfigured() { QVERIFY(!ReminderUpdates::shared().isConfigured()); }

    void twoPressesMakeOneController()
    {
        ManualClock clock;
        // The feed and key are passed as text, the form in which the configuration table holds
        // them, so this also goes through the parsing that isConfigured tests.
        ReminderUpdates updates(
            {{QLatin1String(UpdateConfiguration::feedUrlEntry), https(QStringLiteral("feed.json"))},
             {QLatin1String(UpdateConfiguration::publicKeyEntry), QString::fromLatin1(m_key.publicKey.toBase64())}},
            clock, environment(QString()));
        QVERIFY(!updates.controller());
        // Started, it shows nothing until it has something to say.
        updates.startUpdater();
        QVERIFY(updates.controller());
        QVERIFY(!updates.window());
        updates.checkForUpdates();
        Updater* first = updates.controller();
        QVERIFY(first);
        // The second press may come while the first check is still running. Comparing pointers
        // shows that the controller was reused and not replaced.
        updates.checkForUpdates();
        QCOMPARE(updates.controller(), first);
        // Its window shows the outcome of the check.
        QVERIFY(updates.window()->isVisible());
        // The wait runs the event loop, which the check needs in order to finish. No feed is
        // published by this test, so the outcome may be a failure; what counts is that the window
        // says something.
        QTRY_VERIFY_WITH_TIMEOUT(!first->isChecking(), 20000);
        QVERIFY(!updates.window()->statusText().isEmpty());
    }

    void installs_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("feed");      // path on the server, or a full URL
        QTest::addColumn<QString>("tampering"); // "", "package", "wrong key", "truncated", "untrusted"
        QTest::addColumn<QString>("expected");  // part of the message shown; empty when installed
        // The only row with an empty expected text, and so the only one that must replace the
        // running copy.
        QTest::newRow("newer signed") << "1.1.0"
                                      << "feed.json"
                                      << ""
                                      << "";
        QTest::newRow("tampered package") << "1.1.0"
                                          << "feed.json"
                                          << "package"
                                          << "not signed with this program's key";
        QTest::newRow("wrong key") << "1.1.0"
                                   << "feed.json"
                                   << "wrong key"
                                   << "not signed with this program's key";
        QTest::newRow("older version") << "0.9.0"
                                       << "feed.json"
                                       << ""
                                       << "1.0.0 is the newest version";
        QTest::newRow("same version") << "1.0.0"
                                      << "feed.json"
                                      << ""
                                      << "1.0.0 is the newest version";
        // The feed announces 200019 bytes and the server sends 199019, so the size gives it away
        // before the signature matters.
        QTest::newRow("truncated download") << "1.1.0"
                                            << "feed.json"
                                            << "truncated"
                                            << "download is incomplete";
        QTest::newRow("http feed") << "1.1.0"
                                   << "http"
                                   << ""
                                   << "is not a secure (https) address";
        // The feed address itself is https, so a check of the configured address alone would let
        // this through. The target of the redirect has to be checked as well.
        QTest::newRow("redirect to http") << "1.1.0"
                                          << "redirect-to-http/feed.json"
                                          << ""
                                          << "redirected to an address that is not secure";
        QTest::newRow("package over http") << "1.1.0"
                                           << "feed.json"
                                           << "http package"
                                           << "not offered over HTTPS";
        QTest::newRow("untrusted certificate") << "1.1.0"
                                               << "feed.json"
                                               << "untrusted"
                                               << "update check failed";
    }
    void installs()
    {
        QFETCH(QString, version);
        QFETCH(QString, feed);
        QFETCH(QString, tampering);
        QFETCH(QString, expected);
        // The script is 19 bytes long and the filler brings the package to 200019. Byte 100,
        // changed below for the "package" row, lies in the filler and leaves the length as
        // announced, so only the signature can reveal the change.
        const QByteArray package = QByteArray("#!/bin/sh\necho new\n") + QByteArray(200000, 'N');
        QByteArray servedPackage = package;
        if (tampering == QLatin1String("package"))
            servedPackage[100] = 'X';
        if (tampering == QLatin1String("truncated"))
            servedPackage.chop(1000);
        const QString packageUrl = tampering == QLatin1String("http package")
                                       ? QStringLiteral("http://127.0.0.1:%1/package.AppImage").arg(m_port)
                                       : https(QStringLiteral("package.AppImage"));
        // The updater below is always given m_key's public half. Signing with m_otherKey yields a
        // well-formed signature that does not verify.
        publish(version, package, tampering == QLatin1String("wrong key") ? m_otherKey : m_key, servedPackage,
                packageUrl);
        // Saved before it may be unset. The scope guard puts it back on every way out, including
        // the early returns hidden in QVERIFY and QCOMPARE; without that, one "untrusted" row
        // would make the later tests reject the server too.
        const QByteArray untrusted = qgetenv("SSL_CERT_FILE");
        if (tampering == QLatin1String("untrusted"))
            qunsetenv("SSL_CERT_FILE");
        auto restore = qScopeGuard([&] { qputenv("SSL_CERT_FILE", untrusted); });

        // The copy that runs.
        const QString appImage = m_dir.path() + QStringLiteral("/Tollvik_Reminder.AppImage");
        const QByteArray old = "#!/bin/sh\necho old\n";
        writeFile(appImage, old);
        // The old copy is made executable, as a running AppImage would be. The check after
        // installing needs the new file to have that permission too.
        QFile::setPermissions(appImage, QFile::permissions(appImage) | QFileDevice::ExeOwner);

        ManualClock clock;
        UpdateConfiguration configuration{feed == QLatin1String("http")
                                              ? QUrl(QStringLiteral("http://127.0.0.1:%1/feed.json").arg(m_port))
                                              : QUrl(https(feed)),
                                          m_key.publicKey};
        // The window and the spies are attached before checkNow, so that no signal is missed.
        Updater updater(configuration, environment(appImage), clock);
        UpdateWindow window(updater);
        QSignalSpy found(&updater, &Updater::updateFound);
        QSignalSpy replaced(&updater, &Updater::replaced);
        QSignalSpy failed(&updater, &Updater::failed);
        // Asked for explicitly, the check opens the window at once, before any answer has come.
        updater.checkNow(true);
        QVERIFY(window.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!updater.isChecking(), 20000);
        // Rows refused during the check never offer anything and go straight to the expected
        // message. Only an offered version goes on to the install step.
        if (!found.isEmpty()) {
            QCOMPARE(updater.offered()->version.toString(), version);
            QVERIFY(window.statusText().contains(version));
            updater.installOffered();
            // Waits for either outcome, so a refused package ends the wait at once instead of
            // using up the 20 seconds.
            QTRY_VERIFY_WITH_TIMEOUT(!replaced.isEmpty() || !failed.isEmpty(), 20000);
        }
        if (expected.isEmpty()) {
            QCOMPARE(replaced.size(), 1);
            QCOMPARE(readFile(appImage), package);
            QVERIFY(QFile::permissions(appImage) & QFileDevice::ExeOwner);
            QVERIFY(window.statusText().contains(QStringLiteral("Restart")));
        } else {
            QVERIFY2(window.statusText().contains(expected), qPrintable(window.statusText()));
            // A refusal must leave the old copy exactly as it was, byte for byte.
            QCOMPARE(replaced.size(), 0);
            QCOMPARE(readFile(appImage), old);
        }
        // Nothing was left beside the running copy.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.AppImage*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Tollvik_Reminder.AppImage")});
    }

    // The helper's answer is outside input: read as it arrives, in any
    // pieces, and refused whole when it strays from the protocol.
    void helperAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("exact"); // a package: the body must be exactly the limit
        QTest::addColumn<int>("state");  // Reader::State
        QTest::addColumn<QByteArray>("body");
        // How often the progress callback must have run. It is not compared for rows that end as
        // Invalid.
        QTest::addColumn<int>("progressMessages");
        using S = UpdateHelperProtocol::Reader::State;
        // The reader is given a limit of 10 bytes in these rows. A progress total of -1 is
        // accepted, although signs are refused elsewhere.
        QTest::newRow("body") << QByteArray("progress 0 -1\nprogress 5 5\nbody 5\nhello") << false << int(S::Body)
                              << QByteArray("hello") << 2;
        QTest::newRow("empty body") << QByteArray("body 0\n") << false << int(S::Body) << QByteArray() << 0;
        // Built with the program's own writer, so the two sides of the protocol are checked
        // against each other.
        QTest::newRow("failure") << UpdateHelperProtocol::failureMessage(UpdateHelperProtocol::Failure::Network,
                                                                         QStringLiteral("Host not found"))
                                 << false << int(S::Failed) << QByteArray() << 0;
        // The helper cuts a long detail, never inside a character.
        QTest::newRow("long detail") << UpdateHelperProtocol::failureMessage(UpdateHelperProtocol::Failure::Network,
                                                                             QString(1023, u'x') + QStringLiteral("éé"))
                                     << false << int(S::Failed) << QByteArray() << 0;
        // Three of five bytes is not an error yet. The reader stays in Reading, and it is up to
        // the caller to decide what an ended helper means in that state.
        QTest::newRow("not finished") << QByteArray("body 5\nhel") << false << int(S::Reading) << QByteArray() << 0;
        QTest::newRow("bytes after the end")
            << QByteArray("body 5\nhello!") << false << int(S::Invalid) << QByteArray() << 0;
        // The announced 11 bytes match what follows, so the limit of 10 is the only reason to
        // refuse it.
        QTest::newRow("beyond the limit")
            << QByteArray("body 11\nhello world") << false << int(S::Invalid) << QByteArray() << 0;
        // Five bytes are fine for a feed, where 10 is only the upper bound. For a package the body
        // must be exactly 10.
        QTest::newRow("package shorter than announced")
            << QByteArray("body 5\nhello") << true << int(S::Invalid) << QByteArray() << 0;
        QTest::newRow("package of the exact length")
            << QByteArray("body 10\nhelloworld") << true << int(S::Body) << QByteArray("helloworld") << 0;
        QTest::newRow("unknown word") << QByteArray("install /usr/bin/tollvik-reminder\n") << false << int(S::Invalid)
                                      << QByteArray() << 0;
        QTest::newRow("signed number") << QByteArray("progress +5 10\n") << false << int(S::Invalid) << QByteArray()
                                       << 0;
        QTest::newRow("leading zero") << QByteArray("body 05\nhello") << false << int(S::Invalid) << QByteArray() << 0;
        // Twenty digits do not fit in 64 bits. The number must be refused, not wrapped round to
        // one that looks acceptable.
        QTest::newRow("huge number") << QByteArray("body 99999999999999999999\n") << false << int(S::Invalid)
                                     << QByteArray() << 0;
        QTest::newRow("progress beyond the limit")
            << QByteArray("progress 11 11\n") << false << int(S::Invalid) << QByteArray() << 0;
        QTest::newRow("two spaces") << QByteArray("body  5\nhello") << false << int(S::Invalid) << QByteArray() << 0;
        // There is no line end here. The reader must give up on an overlong header by itself, or a
        // helper could make it collect bytes for ever.
        QTest::newRow("endless header") << QByteArray(100, 'b') << false << int(S::Invalid) << QByteArray() << 0;
        QTest::newRow("unknown failure") << QByteArray("failed pwned 0\n") << false << int(S::Invalid) << QByteArray()
                                         << 0;
        QTest::newRow("detail not UTF-8")
            << QByteArray("failed network 2\n\xff\xfe") << false << int(S::Invalid) << QByteArray() << 0;
        QTest::newRow("detail too long") << QByteArray("failed network 2000\n") + QByteArray(2000, 'x') << false
                                         << int(S::Invalid) << QByteArray() << 0;
    }
    void helperAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, exact);
        QFETCH(int, state);
        QFETCH(QByteArray, body);
        QFETCH(int, progressMessages);
        // Whole, and a byte at a time: the pipe may cut it anywhere.
        for (const bool bytewise : {false, true}) {
            UpdateHelperProtocol::Reader reader(exact ? 10 : 10, exact);
            int progress = 0;
            const auto count = [&progress](UpdateHelperProtocol::Reader::Progress) { ++progress; };
            if (bytewise)
                for (const char c : answer)
                    reader.read(QByteArray(1, c), count);
            else
                reader.read(answer, count);
            QCOMPARE(int(reader.state()), state);
            // The body is only asked for in the Body state. Otherwise an empty array takes its
            // place, which is what those rows list.
            QCOMPARE(reader.state() == UpdateHelperProtocol::Reader::State::Body ? reader.body() : QByteArray(), body);
            // How many progress lines were reported before a refusal is left open.
            if (state != int(UpdateHelperProtocol::Reader::State::Invalid))
                QCOMPARE(progress, progressMessages);
        }
    }

    // The whole road through a helper that misbehaves: whatever it does, the
    // user is told, nothing is installed and no helper is left running.
    void misbehavingHelpers_data()
    {
        QTest::addColumn<QByteArray>("script"); // answers the package request; the feed is served as it is
        QTest::addColumn<QString>("expected");
        // The package is 1000 bytes long. This answer is consistent in itself, but its length is
        // not the one the feed announced.
        QTest::newRow("package of another length")
            << QByteArray("printf 'body 3\\nabc'") << "answer that could not be read";
        QTest::newRow("more than announced") << QByteArray("printf 'body 1\\nab'") << "answer that could not be read";
        // The header announces the right length, but the script ends after 4 bytes with exit code
        // 0, so a clean exit alone must not count as success.
        QTest::newRow("stops half way") << QByteArray("printf 'body 1000\\nhalf'") << "stopped without an answer";
        // The answer is complete and well formed, yet the exit code 3 overrules it: the user sees
        // the general message, not the one about a bad signature.
        QTest::newRow("ends badly after its answer")
            << QByteArray("printf 'failed bad-signature 0\\n'; exit 3") << "stopped without an answer";
        QTest::newRow("killed") << QByteArray("kill -9 $$") << "stopped without an answer";
        // exec turns the shell into sleep under the same process id. Stopping that process
        // therefore leaves no child behind, and the recorded id is the right one to look for.
        QTest::newRow("silent") << QByteArray("exec sleep 60") << "did not answer in time";
        // The detail is 15 bytes once the shell has expanded the escapes. Line break and escape
        // character come out as a single space, the carriage return as another, so the text cannot
        // break up the message.
        QTest::newRow("control characters in its words")
            << QByteArray("printf 'failed network 15\\nbad\\n\\033[2Jthing\\r!'") << "bad [2Jthing !";
        // An empty script means that no helper file is written at all.
        QTest::newRow("missing") << QByteArray() << "could not be started";
    }
    void misbehavingHelpers()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, expected);
        const QByteArray package(1000, 'P');
        publish(QStringLiteral("1.1.0"), package, m_key, package, https(QStringLiteral("package.AppImage")));
        const QString feed = served() + QStringLiteral("/feed.json");
        const QString helper = m_dir.path() + QStringLiteral("/helper.sh");
        const QString pids = m_dir.path() + QStringLiteral("/helper.pids");
        // Both files may be left from the row before. An old helper would spoil the "missing" row,
        // and old process ids would upset the count at the end.
        QFile::remove(helper);
        QFile::remove(pids);
        if (!script.isEmpty()) {
            // The feed as the real helper would answer it; then the script.
            writeFile(helper, "#!/bin/sh\necho $$ >> '" + pids.toUtf8() +
                                  "'\nrequest=$(cat)\ncase \"$request\" in\n*'\"fetch\":\"feed\"'*)\n"
                                  "  printf 'body %d\\n' $(stat -c %s '" +
                                  feed.toUtf8() + "'); cat '" + feed.toUtf8() + "'; exit 0;;\nesac\n" + script + "\n");
            QFile::setPermissions(helper, QFile::permissions(helper) | QFileDevice::ExeOwner);
        }
        const QString appImage = m_dir.path() + QStringLiteral("/Tollvik_Reminder.AppImage");
        const QByteArray old = "#!/bin/sh\necho old\n";
        writeFile(appImage, old);
        Updater::Environment env = environment(appImage);
        // Set before the updater is constructed, which is given the environment as an argument.
        env.helperProgram = helper;
        ManualClock clock;
        Updater updater({QUrl(https(QStringLiteral("feed.json"))), m_key.publicKey}, env, clock);
        // Short enough for the row that sleeps 60 seconds to be given up well within the 20 second
        // wait. It holds for the helper that answers the feed as well.
        updater.setHelperSilenceTimeout(300);
        UpdateWindow window(updater);
        QSignalSpy found(&updater, &Updater::updateFound);
        QSignalSpy failed(&updater, &Updater::failed);
        updater.checkNow(true);
        QTRY_VERIFY_WITH_TIMEOUT(!updater.isBusy(), 20000);
        // With a script present the check itself succeeds, and the trouble starts with the
        // package. Without one, the check already fails and there is nothing to install.
        if (!script.isEmpty()) {
            QCOMPARE(found.size(), 1);
            updater.installOffered();
            QTRY_VERIFY_WITH_TIMEOUT(!updater.isBusy(), 20000);
        }
        // One failure over both steps: the user is told once, not once for each symptom.
        QCOMPARE(failed.size(), 1);
        QVERIFY2(window.statusText().contains(expected), qPrintable(window.statusText()));
        QCOMPARE(readFile(appImage), old);
        // Each helper was stopped, or had ended: nothing of them is left.
        const QList<QByteArray> started = readFile(pids).split('\n');
        QCOMPARE(started.size(), script.isEmpty() ? 1 : 3); // the feed's, the package's, the last line's end
        // A process keeps its /proc entry until its parent has reaped it, so the entry may outlast
        // the kill for a moment. That is why this waits instead of looking once.
        for (const QByteArray& pid : started)
            if (!pid.isEmpty())
                QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)), 5000);
    }

    void packageIsKeptForTheInstaller()
    {
        // Not an AppImage: the verified package goes to the downloads folder,
        // under the program's own name, and is handed to the installer.
        const QByteArray package = "a .deb, in spirit";
        // Version and kind go into the signed message and must match the feed below, which lists
        // the package under "deb" for 1.1.0.
        UpdateRelease release;
        release.version = QVersionNumber(1, 1, 0);
        release.kind = QStringLiteral("deb");
        writeFile(served() + QStringLiteral("/tollvik.deb"), package);
        QJsonObject deb{
            {QStringLiteral("url"), https(QStringLiteral("tollvik.deb"))},
            {QStringLiteral("length"), double(package.size())},
            {QStringLiteral("signature"),
             QString::fromLatin1(m_key.sign(PackageSignature::signedMessage(release, package)).toBase64())}};
        // Has its own name, so the feed.json of the other tests is left alone.
        writeFile(served() + QStringLiteral("/deb-feed.json"),
                  QJsonDocument(QJsonObject{{QStringLiteral("version"), QStringLiteral("1.1.0")},
                                            {QStringLiteral("packages"), QJsonObject{{QStringLiteral("deb"), deb}}}})
                      .toJson());
        ManualClock clock;
        Updater::Environment env = environment(QString());
        // The hook captures this by reference, so it is declared before the updater that will call
        // it.
        QString opened;
        // Returns true to report that the installer took the file, in place of the refusal that
        // environment() sets up.
        env.openWithInstaller = [&opened](const QString& path) {
            opened = path;
            return true;
        };
        Updater updater({QUrl(https(QStringLiteral("deb-feed.json"))), m_key.publicKey}, env, clock);
        QSignalSpy found(&updater, &Updater::updateFound);
        QSignalSpy saved(&updater, &Updater::savedForInstaller);
        updater.checkNow(true);
        QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 20000);
        updater.installOffered();
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
        // The server calls the file tollvik.deb. The saved name is made from the program's name
        // and the version instead, so the feed's address has no say in it.
        const QString expected = env.downloadsDir + QStringLiteral("/tollvik-reminder_1.1.0.deb");
        QCOMPARE(saved.first().first().toString(), expected);
        QCOMPARE(opened, expected);
        QCOMPARE(readFile(expected), package);
    }

    void checksOnceADayByTheWallClock()
    {
        publish(QStringLiteral("1.1.0"), "new", m_key, "new", https(QStringLiteral("package.AppImage")));
        ManualClock clock;
        // Earlier tests use the same state file. Without this, a remembered check could make the
        // first checkIfDue below do nothing.
        QFile::remove(environment(QString()).statePath);
        Updater updater({QUrl(https(QStringLiteral("feed.json"))), m_key.publicKey},
                        environment(m_dir.path() + QStringLiteral("/Tollvik_Reminder.AppImage")), clock);
        QSignalSpy found(&updater, &Updater::updateFound);
        updater.checkIfDue(); // never checked: now
        QVERIFY(updater.isChecking());
        QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 20000);
        // The clock moves only when told to, so the first check counts as made at the starting
        // time. After 23 hours the next is not due; one more hour makes it exactly 24, and that is
        // enough.
        clock.advance(23 * 3600);
        updater.checkIfDue();
        QVERIFY(!updater.isChecking());
        clock.advance(3600);
        updater.checkIfDue();
        QVERIFY(updater.isChecking());
        QTRY_COMPARE_WITH_TIMEOUT(found.size(), 2, 20000);
        // A skipped version is not offered by the daily check again, even
        // after a restart; the button still shows it.
        updater.skipOffered();
        // Stands for the restarted program: a new object with the same state path, so what it
        // knows of the last check and the skipped version can only come from the file.
        Updater restarted({QUrl(https(QStringLiteral("feed.json"))), m_key.publicKey},
                          environment(m_dir.path() + QStringLiteral("/Tollvik_Reminder.AppImage")), clock);
        QSignalSpy foundAgain(&restarted, &Updater::updateFound);
        restarted.checkIfDue();
        QVERIFY(!restarted.isChecking()); // the last check is remembered
        clock.advance(24 * 3600);
        restarted.checkIfDue();
        // The daily check is due again and may run, but it has to end without an offer, because
        // 1.1.0 was skipped.
        QTRY_VERIFY_WITH_TIMEOUT(!restarted.isChecking(), 20000);
        QCOMPARE(foundAgain.size(), 0);
        // An explicit check ignores the skip. It also shows that the server was still offering
        // 1.1.0, so the silence before was due to the skip.
        restarted.checkNow(true);
        QTRY_COMPARE_WITH_TIMEOUT(foundAgain.size(), 1, 20000);
    }
};

// Qt Test runs the slots in the order they are declared, with initTestCase first and
// cleanupTestCase last, and repeats a slot for each row of its _data function. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUpdates)
#include "tst_updates.moc"
