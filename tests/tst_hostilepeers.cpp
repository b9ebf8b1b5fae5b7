// SPDX-License-Identifier: GPL-3.0-or-later
// The real program against hostile peers on a private session bus: every
// method it exports called with wrong types, extreme values and a flood of
// calls, and a notification server that answers nonsense and sends signals
// for ids it never gave out. The program must stay up and keep every entry
// it should keep as it was.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
const QString programName = QStringLiteral("org.tollvik.Reminder");
const QString programPath = QStringLiteral("/org/tollvik/Reminder");
const QString notifications = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr double reference = 978307200.0; // 2001-01-01 in Unix seconds

// A notification server that answers every call with nonsense, in turn:
// wrong types, too many values, errors, nothing, ids of 0 and of the largest
// number, and the same id again and again.
class LyingServer : public QDBusVirtualObject {
public:
    int notifyCalls = 0;
    QList<uint> idsGiven;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        const QString member = message.member();
        QDBusMessage reply = message.createReply();
        if (member == QLatin1String("Notify")) {
            switch (notifyCalls++ % 7) {
            case 0:
                reply << QStringLiteral("not a number");
                break;
            case 1:
                reply << uint(7) << uint(7);
                break;
            case 2:
                reply =
                    message.createErrorReply(QStringLiteral("org.example.Nonsense"), QString(5000, QLatin1Char('x')));
                break;
            case 3:
                reply << uint(0);
                idsGiven << 0;
                break;
            case 4:
                reply << std::numeric_limits<uint>::max();
                idsGiven << std::numeric_limits<uint>::max();
                break;
            case 5:
                reply << uint(7);
                idsGiven << 7;
                break;
            default:
                return true; // never answers
            }
        } else if (member == QLatin1String("GetCapabilities")) {
            reply << 42;
        } else if (member == QLatin1String("GetServerInformation")) {
            reply << QStringList{QStringLiteral("odd")};
        }
        connection.send(reply);
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

QJsonObject entry(const QString& title, double dueUnix, bool completed)
{
    return QJsonObject{{"completed", completed},
                       {"due", dueUnix - reference},
                       {"duration", 300},
                       {"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                       {"title", title}};
}

// The saved entries by id.
QMap<QString, QJsonObject> savedEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject values = QJsonDocument::fromJson(file.readAll()).object();
    const QByteArray data = QByteArray::fromBase64(
        values.value(QStringLiteral("entries")).toObject().value(QStringLiteral("data")).toString().toLatin1());
    QMap<QString, QJsonObject> byId;
    for (const QJsonValue v : QJsonDocument::fromJson(data).array())
        byId.insert(v.toObject().value(QStringLiteral("id")).toString(), v.toObject());
    return byId;
}

// Values of every D-Bus type, the wrong ones for most arguments.
QVariantList oddValues()
{
    return {QVariant::fromValue(uint(0)),
            QVariant::fromValue(std::numeric_limits<qint64>::min()),
            QVariant(std::numeric_limits<double>::quiet_NaN()),
            QVariant(-std::numeric_limits<double>::infinity()),
            QVariant(1e308),
            QVariant(true),
            QVariant(QString()),
            QVariant(QString(1 << 20, QChar(0x263A))),
            QVariant(QStringList(1000, QStringLiteral("x"))),
            QVariant::fromValue(QDBusVariant(QVariant(QByteArray(4096, '\0')))),
            QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))),
            QVariant(QVariantMap{{QStringLiteral("k"), QVariant(1)}})};
}
} // namespace

class TestHostilePeers : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    QProcess m_program;
    LyingServer m_server;
    QString m_settings;
    QMap<QString, QJsonObject> m_keep; // entries nothing may change

    bool programAnswers()
    {
        QDBusMessage ping = QDBusMessage::createMethodCall(
            programName, programPath, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
        return QDBusConnection::sessionBus().call(ping, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
    }
    void verifyUnharmed()
    {
        QVERIFY2(m_program.state() == QProcess::Running, m_program.readAllStandardError().constData());
        QVERIFY(programAnswers());
        const QMap<QString, QJsonObject> now = savedEntries(m_settings);
        for (auto it = m_keep.cbegin(); it != m_keep.cend(); ++it)
            QCOMPARE(now.value(it.key()), it.value());
        // A method that adds (once there is one) may add what it was given
        // with the right types; nothing saved before goes missing.
        QVERIFY(now.size() >= 207);
    }
    void emitAsServer(const QString& name, const QVariantList& arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(notificationsPath, notifications, name);
        signal.setArguments(arguments);
        QVERIFY(QDBusConnection::sessionBus().send(signal));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "needs a private session bus");
        QVERIFY(bus.registerVirtualObject(notificationsPath, &m_server));
        QVERIFY(bus.registerService(notifications));

        // 200 entries far ahead, and 7 whose deadline passed while the
        // program was closed: those are notified (and marked) at start.
        const double now = double(QDateTime::currentSecsSinceEpoch());
        QJsonArray list;
        for (int i = 0; i < 200; ++i) {
            const QJsonObject e = entry(QStringLiteral("keep %1").arg(i), now + 86400 * 30 + i, i % 5 == 0);
            m_keep.insert(e.value(QStringLiteral("id")).toString(), e);
            list.append(e);
        }
        for (int i = 0; i < 7; ++i)
            list.append(entry(QStringLiteral("missed %1").arg(i), now - 60 - i, false));
        QDir().mkpath(m_config.path() + QStringLiteral("/tollvik-reminder"));
        m_settings = m_config.path() + QStringLiteral("/tollvik-reminder/settings.json");
        QFile file(m_settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = QJsonDocument(list).toJson(QJsonDocument::Compact);
        file.write(QJsonDocument(QJsonObject{{"entries", QJsonObject{{"data", QString::fromLatin1(bytes.toBase64())}}}})
                       .toJson());
        file.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_program.setProcessEnvironment(env);
        m_program.start(QStringLiteral(TOLLVIK_BINARY), {});
        QDBusConnectionInterface* names = bus.interface();
        QTRY_VERIFY_WITH_TIMEOUT(m_program.state() == QProcess::NotRunning ||
                                     names->servicePid(programName).value() == uint(m_program.processId()),
                                 10000);
        QCOMPARE(m_program.state(), QProcess::Running);
        // The missed deadlines reach the lying server, in one summary; six
        // timers of a second each walk it through the rest of its lies.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.notifyCalls >= 1, 10000);
        for (int i = 0; i < 6; ++i) {
            QDBusMessage add =
                QDBusMessage::createMethodCall(programName, programPath, programName, QStringLiteral("AddTimer"));
            add << 1.0 << QStringLiteral("soon %1").arg(i);
            QVERIFY(bus.send(add));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_server.notifyCalls >= 7, 10000);
    }

    void cleanupTestCase()
    {
        m_program.kill();
        m_program.waitForFinished(10000);
    }

    // Every method of every exported interface, with arguments of the wrong
    // types and numbers and extreme values.
    void exportedMethodsWithWrongArguments()
    {
        QDBusMessage introspect = QDBusMessage::createMethodCall(programName, programPath,
                                                                 QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                                 QStringLiteral("Introspect"));
        const QDBusMessage xml = QDBusConnection::sessionBus().call(introspect, QDBus::Block, 10000);
        // Interface and method names, read from the program's own description.
        QList<std::pair<QString, QString>> exported;
        QXmlStreamReader reader(xml.arguments().value(0).toString());
        QString current;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString name = reader.attributes().value(QStringLiteral("name")).toString();
            if (reader.name() == QLatin1String("interface"))
                current = name;
            else if (reader.name() == QLatin1String("method") && current.startsWith(QLatin1String("org.tollvik.")))
                exported.append({current, name});
        }
        QVERIFY(!exported.isEmpty());
        {
            for (const auto& [interface, method] : std::as_const(exported)) {
                // No arguments, one of each odd value, then two and three of them.
                QList<QVariantList> calls{{}};
                const QVariantList odd = oddValues();
                for (const QVariant& v : odd)
                    calls.append({v});
                for (int k = 0; k + 2 < odd.size(); ++k)
                    calls.append({odd[k], odd[k + 1], odd[k + 2]});
                for (const QVariantList& arguments : calls) {
                    QDBusMessage call = QDBusMessage::createMethodCall(programName, programPath, interface, method);
                    call.setArguments(arguments);
                    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
                }
                // Unknown members of the same interface.
                QDBusMessage unknown =
                    QDBusMessage::createMethodCall(programName, programPath, interface, QStringLiteral("NoSuchMethod"));
                QDBusConnection::sessionBus().call(unknown, QDBus::NoBlock);
            }
        }
        verifyUnharmed();
    }

    // A thousand calls at once, without waiting for the answers.
    void floodOfCalls()
    {
        QDBusConnection flood = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("flood"));
        for (int i = 0; i < 1000; ++i) {
            QDBusMessage call =
                QDBusMessage::createMethodCall(programName, programPath, programName, QStringLiteral("ShowPanel"));
            flood.call(call, QDBus::NoBlock);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("flood"));
        verifyUnharmed();
    }

    // Signals for ids the server never gave, for the ones it gave to
    // several notifications, with wrong types and with unknown actions.
    void lyingNotificationServer()
    {
        QVERIFY(m_server.notifyCalls >= 7);
        for (const uint id : {0u, 7u, 12345u, std::numeric_limits<uint>::max()}) {
            emitAsServer(QStringLiteral("ActionInvoked"), {id, QStringLiteral("no-such-action")});
            emitAsServer(QStringLiteral("ActionInvoked"), {id, QString(100000, QLatin1Char('a'))});
            emitAsServer(QStringLiteral("ActionInvoked"), {QVariant::fromValue(id)});
            emitAsServer(QStringLiteral("NotificationClosed"), {id, 99u});
            emitAsServer(QStringLiteral("ActivationToken"), {id, QStringLiteral("token")});
        }
        emitAsServer(QStringLiteral("ActionInvoked"), {QStringLiteral("7"), 7});
        emitAsServer(QStringLiteral("ActionInvoked"), {});
        emitAsServer(QStringLiteral("NotificationClosed"), {QStringLiteral("7")});
        emitAsServer(QStringLiteral("NotificationClosed"), {-1.5, QVariantMap()});
        emitAsServer(QStringLiteral("NoSuchSignal"), {1u});
        verifyUnharmed();
    }
};

QTEST_GUILESS_MAIN(TestHostilePeers)
#include "tst_hostilepeers.moc"
