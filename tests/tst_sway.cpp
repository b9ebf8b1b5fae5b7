// SPDX-License-Identifier: GPL-3.0-or-later
// What the program reads from sway and asks of it over sway's IPC: the room
// its bars leave, and our windows kept where they are to be. A local socket
// in the test speaks sway's side of the protocol.
#include "platform/SwayConnection.h"
#include "platform/SwayDesktopGeometry.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace {
QByteArray message(quint32 type, const QByteArray& payload)
{
    QByteArray m = "i3-ipc";
    const quint32 header[2] = {quint32(payload.size()), type};
    m.append(reinterpret_cast<const char*>(header), sizeof header);
    return m + payload;
}

// sway's side: records the commands it is sent and answers GET_WORKSPACES.
class SwaySide : public QObject {
public:
    explicit SwaySide(const QString& path)
    {
        QVERIFY(server.listen(path));
        connect(&server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = server.nextPendingConnection()) {
                clients << s;
                connect(s, &QLocalSocket::readyRead, this, [this, s] { read(s); });
            }
        });
    }
    void read(QLocalSocket* s)
    {
        buffers[s] += s->readAll();
        QByteArray& b = buffers[s];
        while (b.size() >= 14) {
            quint32 length = 0;
            quint32 type = 0;
            std::memcpy(&length, b.constData() + 6, 4);
            std::memcpy(&type, b.constData() + 10, 4);
            if (b.size() < 14 + qsizetype(length))
                return;
            const QByteArray payload = b.mid(14, length);
            b.remove(0, 14 + length);
            if (type == 0)
                commands << QString::fromUtf8(payload);
            else if (type == 1)
                s->write(message(1, workspaces));
            else if (type == 2)
                subscriber = s;
        }
    }
    void windowEvent(const QByteArray& change, quint32 window, QRect r)
    {
        subscriber->write(
            message(0x80000003u, QStringLiteral("{\"change\":\"%1\",\"container\":{\"window\":%2,"
                                                "\"rect\":{\"x\":%3,\"y\":%4,\"width\":%5,\"height\":%6}}}")
                                     .arg(QString::fromLatin1(change))
                                     .arg(window)
                                     .arg(r.x())
                                     .arg(r.y())
                                     .arg(r.width())
                                     .arg(r.height())
                                     .toUtf8()));
    }

    QLocalServer server;
    QList<QLocalSocket*> clients;
    QHash<QLocalSocket*, QByteArray> buffers;
    QPointer<QLocalSocket> subscriber;
    QStringList commands;
    QByteArray workspaces = "[]";
};

const QByteArray twoOutputs =
    R"([{"name":"1","visible":true,"rect":{"x":0,"y":30,"width":1280,"height":770}},
        {"name":"2","visible":false,"rect":{"x":0,"y":0,"width":1280,"height":800}},
        {"name":"3","visible":true,"rect":{"x":1280,"y":0,"width":1920,"height":1050}}])";
} // namespace

class TestSway : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void visibleWorkspacesOnly()
    {
        QCOMPARE(SwayConnection::parseWorkspaces(twoOutputs),
                 QList<QRect>({QRect(0, 30, 1280, 770), QRect(1280, 0, 1920, 1050)}));
        QCOMPARE(SwayConnection::parseWorkspaces("not json"), QList<QRect>());
        QCOMPARE(SwayConnection::parseWorkspaces(R"([{"visible":true,"rect":{"width":0,"height":5}}])"),
                 QList<QRect>());
    }

    void barsLieOutsideTheWorkspace_data()
    {
        QTest::addColumn<QRect>("workspace");
        QTest::addColumn<QList<QRect>>("bars");
        const QRect screen(0, 0, 1280, 800);
        QTest::newRow("a bar along the top (waybar)") << QRect(0, 30, 1280, 770) << QList<QRect>{{0, 0, 1280, 30}};
        QTest::newRow("along the bottom") << QRect(0, 0, 1280, 770) << QList<QRect>{{0, 770, 1280, 30}};
        QTest::newRow("both") << QRect(0, 30, 1280, 740) << QList<QRect>{{0, 0, 1280, 30}, {0, 770, 1280, 30}};
        QTest::newRow("none") << screen << QList<QRect>{};
        QTest::newRow("not known") << QRect() << QList<QRect>{};
    }
    void barsLieOutsideTheWorkspace()
    {
        QFETCH(QRect, workspace);
        QFETCH(QList<QRect>, bars);
        QCOMPARE(SwayDesktopGeometry::barsAround(QRect(0, 0, 1280, 800), workspace), bars);
    }

    // The workspaces are asked for without waiting; a window sway centred
    // again is moved back, and one sway keeps moving is given up on.
    void windowsAreKeptWhereTheyAreToBe()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sway.sock"));
        SwaySide sway(path);
        sway.workspaces = twoOutputs;
        SwayConnection connection(path);
        QSignalSpy updated(&connection, &SwayConnection::updated);
        QTRY_COMPARE(updated.size(), 1);
        QCOMPARE(connection.visibleRects().size(), 2);
        QTRY_VERIFY(sway.subscriber);

        connection.keepWindowAt(0x400006, QRect(858, 17, 446, 801));
        const QString place = QStringLiteral("[id=4194310] border none, move absolute position 858 17");
        QTRY_COMPARE(sway.commands, QStringList{place});
        // sway centres it (on being shown, or on a new size): moved back.
        sway.windowEvent("new", 0x400006, QRect(417, 0, 446, 801));
        QTRY_COMPARE(sway.commands.size(), 2);
        QCOMPARE(sway.commands.last(), place);
        // Where it is to be, or another window: nothing to do. (A changed
        // answer to the workspaces comes after the events.)
        sway.windowEvent("move", 0x400006, QRect(858, 17, 446, 801));
        sway.windowEvent("new", 0x999, QRect(0, 0, 10, 10));
        sway.workspaces = R"([{"visible":true,"rect":{"x":0,"y":0,"width":1280,"height":800}}])";
        connection.visibleRects();
        QTRY_COMPARE(updated.size(), 2);
        QCOMPARE(sway.commands.size(), 2);
        // sway keeps moving it: the program gives up after a few moves back.
        for (int i = 0; i < 20; ++i)
            sway.windowEvent("move", 0x400006, QRect(1, 1, 446, 801));
        sway.workspaces = "[]";
        connection.visibleRects();
        QTRY_COMPARE(updated.size(), 3);
        QCOMPARE(sway.commands.size(), 1 + 8);
        // The program's own request starts afresh.
        connection.keepWindowAt(0x400006, QRect(858, 17, 446, 801));
        QTRY_COMPARE(sway.commands.size(), 1 + 8 + 1);
    }
};

QTEST_GUILESS_MAIN(TestSway)
#include "tst_sway.moc"
