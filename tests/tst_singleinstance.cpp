// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// The real program with its own empty configuration directory.
void startProgram(QProcess& process, const QString& configHome, bool withBus = true)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    if (!withBus)
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TOLLVIK_BINARY), {});
}

// A running program that quits while a second start is asking it to open
// its panel: it takes the call and leaves without answering.
class QuittingFirst : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tollvik.Reminder")
public:
    static constexpr const char* connectionName = "quitting-first";
public Q_SLOTS:
    Q_SCRIPTABLE void ShowPanel()
    {
        setDelayedReply(true);
        QTimer::singleShot(0, [] { QDBusConnection::disconnectFromBus(QString::fromLatin1(connectionName)); });
    }
};
} // namespace

// Runs inside a private session bus (dbus-run-session). The test process
// plays the running program; the real program is started as the second one.
class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus"); }

    void secondStartAsksTheFirstAndLeaves()
    {
        SingleInstance first(QDBusConnection::sessionBus());
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        QSignalSpy asked(&first, &SingleInstance::showPanelRequested);

        QTemporaryDir config;
        QProcess second;
        startProgram(second, config.path());
        // The running program answers from its event loop.
        QVERIFY(asked.wait(10000));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(QDir(config.path()).isEmpty(), "the second process never opened the settings");
        QDBusConnection::sessionBus().unregisterService(QString::fromLatin1(SingleInstance::serviceName));
        QDBusConnection::sessionBus().unregisterObject(QString::fromLatin1(SingleInstance::objectPath));
    }

    void firstQuittingMidCallLeavesTheSecondRunning()
    {
        const QString name = QString::fromLatin1(SingleInstance::serviceName);
        QuittingFirst first;
        {
            // Not kept here: dropping the named connection must close it.
            QDBusConnection quitting = QDBusConnection::connectToBus(
                QDBusConnection::SessionBus, QString::fromLatin1(QuittingFirst::connectionName));
            QVERIFY(quitting.registerObject(QString::fromLatin1(SingleInstance::objectPath), &first,
                                            QDBusConnection::ExportScriptableSlots));
            QVERIFY(quitting.registerService(name));
        }

        QTemporaryDir config;
        QProcess second;
        startProgram(second, config.path());
        QDBusConnectionInterface* names = QDBusConnection::sessionBus().interface();
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning ||
                                     names->servicePid(name).value() == uint(second.processId()),
                                 10000);
        QVERIFY2(second.state() == QProcess::Running, second.readAllStandardError().constData());
        second.kill();
        QVERIFY(second.waitForFinished(10000));
    }

    // Without a session bus the name cannot keep a second program out; the
    // lock file beside the settings does, and a dead owner's lock is taken over.
    void lockFileKeepsOneWriterWithoutABus()
    {
        QTemporaryDir config;
        const QString lock = config.path() + QStringLiteral("/tollvik-reminder/settings.json.lock");
        QProcess first;
        startProgram(first, config.path(), false);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock) || first.state() == QProcess::NotRunning, 10000);
        QVERIFY2(first.state() == QProcess::Running, first.readAllStandardError().constData());

        QProcess second;
        startProgram(second, config.path(), false);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 1);
        const QByteArray said = second.readAllStandardError();
        QVERIFY2(said.contains(QByteArray::number(first.processId())), said.constData());
        QCOMPARE(first.state(), QProcess::Running);

        first.kill(); // SIGKILL: the lock file stays behind
        QVERIFY(first.waitForFinished(10000));
        QVERIFY(QFile::exists(lock));
        QProcess third;
        startProgram(third, config.path(), false);
        const auto lockOwner = [&lock] {
            QFile file(lock);
            return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toLongLong() : 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(lockOwner() == third.processId() || third.state() == QProcess::NotRunning, 10000);
        QVERIFY2(third.state() == QProcess::Running, third.readAllStandardError().constData());
        third.kill();
        QVERIFY(third.waitForFinished(10000));
    }

    // A name owner that does not answer: the second start says so and fails.
    void unansweredRequestIsAFailure()
    {
        QDBusConnection squatter =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("squatter"));
        QVERIFY(squatter.registerService(QString::fromLatin1(SingleInstance::serviceName)));
        QTemporaryDir config;
        QProcess second;
        startProgram(second, config.path());
        // The squatter's connection has no object there: the bus library
        // answers with an error at once, from its own thread.
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAllStandardError().contains("already running"));
        QVERIFY(QDir(config.path()).isEmpty());
        squatter.unregisterService(QString::fromLatin1(SingleInstance::serviceName));
        QDBusConnection::disconnectFromBus(QStringLiteral("squatter"));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
