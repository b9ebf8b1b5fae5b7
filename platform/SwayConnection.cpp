// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SwayConnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>

namespace {
// i3's IPC, which sway speaks: "i3-ipc", the payload's length and the
// message type, both 32-bit in the machine's byte order, then the payload.
const QByteArray magic = QByteArrayLiteral("i3-ipc");
constexpr qsizetype headerSize = 14;
constexpr quint32 runCommand = 0;
constexpr quint32 getWorkspaces = 1;
constexpr quint32 subscribe = 2;
// Events carry the type with the high bit set; these two in the low bits.
constexpr quint32 eventBit = 0x80000000u;
constexpr quint32 workspaceEvent = 0;
constexpr quint32 windowEventType = 3;
// A peer that announces more than this is not sway.
constexpr quint32 largestPayload = 16u << 20;
// sway puts a window back in the middle when its size changes; it is moved
// back this many times for one place before the program gives up.
constexpr int movesPerPlace = 8;

QByteArray message(quint32 type, const QByteArray& payload)
{
    QByteArray m = magic;
    const quint32 header[2] = {quint32(payload.size()), type};
    m.append(reinterpret_cast<const char*>(header), sizeof header);
    return m + payload;
}

// Takes whole messages off the front of `buffer`; false when it is not sway talking.
template <typename Handle> bool takeMessages(QByteArray& buffer, Handle handle)
{
    while (buffer.size() >= headerSize) {
        if (!buffer.startsWith(magic))
            return false;
        quint32 length = 0;
        quint32 type = 0;
        std::memcpy(&length, buffer.constData() + magic.size(), sizeof length);
        std::memcpy(&type, buffer.constData() + magic.size() + sizeof length, sizeof type);
        if (length > largestPayload)
            return false;
        if (buffer.size() < headerSize + qsizetype(length))
            return true;
        handle(type, buffer.mid(headerSize, length));
        buffer.remove(0, headerSize + length);
    }
    return true;
}

QRect rectOf(const QJsonObject& r)
{
    return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                 r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
}
} // namespace

SwayConnection::SwayConnection(const QString& socketPath, QObject* parent)
    : QObject(parent)
    , m_path(socketPath)
{
    connect(&m_query, &QLocalSocket::connected, this, [this] {
        for (const QByteArray& m : std::exchange(m_unsent, {}))
            m_query.write(m);
    });
    connect(&m_query, &QLocalSocket::readyRead, this, [this] {
        m_queryBuffer += m_query.readAll();
        const bool ok = takeMessages(m_queryBuffer, [this](quint32 type, const QByteArray& payload) {
            if (type != getWorkspaces)
                return;
            m_pending = false;
            const QList<QRect> rects = parseWorkspaces(payload);
            if (rects != m_rects) {
                m_rects = rects;
                Q_EMIT updated();
            }
        });
        if (!ok)
            m_query.abort();
    });
    // A lost connection drops what was not sent; the next request connects again.
    connect(&m_query, &QLocalSocket::disconnected, this, [this] {
        m_pending = false;
        m_unsent.clear();
        m_queryBuffer.clear();
    });
    connect(&m_query, &QLocalSocket::errorOccurred, this, [this] {
        m_pending = false;
        m_unsent.clear();
    });
    connect(&m_events, &QLocalSocket::connected, this,
            [this] { m_events.write(message(subscribe, QByteArrayLiteral("[\"workspace\",\"window\"]"))); });
    connect(&m_events, &QLocalSocket::readyRead, this, [this] {
        m_eventBuffer += m_events.readAll();
        const bool ok = takeMessages(m_eventBuffer, [this](quint32 type, const QByteArray& payload) {
            if (type == (eventBit | workspaceEvent))
                requestWorkspaces();
            else if (type == (eventBit | windowEventType))
                windowEvent(payload);
        });
        if (!ok)
            m_events.abort();
    });
    m_events.connectToServer(m_path);
    requestWorkspaces();
}

SwayConnection::~SwayConnection()
{
    // The sockets say they disconnect as they go, after the buffers their
    // handlers would clear are gone.
    m_query.disconnect(this);
    m_events.disconnect(this);
}

QString SwayConnection::socketFromEnvironment()
{
    return qEnvironmentVariable("SWAYSOCK");
}

void SwayConnection::send(quint32 type, const QByteArray& payload) const
{
    if (m_path.isEmpty())
        return;
    if (m_query.state() == QLocalSocket::ConnectedState) {
        m_query.write(message(type, payload));
        return;
    }
    m_unsent.append(message(type, payload));
    if (m_query.state() == QLocalSocket::UnconnectedState)
        m_query.connectToServer(m_path);
}

QList<QRect> SwayConnection::visibleRects() const
{
    requestWorkspaces();
    return m_rects;
}

void SwayConnection::requestWorkspaces() const
{
    if (m_pending)
        return;
    m_pending = true;
    send(getWorkspaces, {});
}

QByteArray SwayConnection::placeCommand(quint32 window, QPoint topLeft)
{
    return QStringLiteral("[id=%1] border none, move absolute position %2 %3")
        .arg(window)
        .arg(topLeft.x())
        .arg(topLeft.y())
        .toUtf8();
}

void SwayConnection::keepWindowAt(quint32 window, const QRect& frame)
{
    m_kept[window] = {frame.topLeft(), 0};
    send(runCommand, placeCommand(window, frame.topLeft()));
}

void SwayConnection::windowEvent(const QByteArray& json)
{
    const QJsonObject event = QJsonDocument::fromJson(json).object();
    const QJsonObject container = event.value(QLatin1String("container")).toObject();
    const QJsonValue id = container.value(QLatin1String("window"));
    if (!id.isDouble())
        return;
    const quint32 window = quint32(id.toDouble());
    const auto it = m_kept.find(window);
    if (it == m_kept.end())
        return;
    if (event.value(QLatin1String("change")).toString() == QLatin1String("close")) {
        m_kept.erase(it);
        return;
    }
    // sway moved it (centred it on a new size, or on being shown again): back it goes.
    if (rectOf(container.value(QLatin1String("rect")).toObject()).topLeft() != it->topLeft &&
        it->moves < movesPerPlace) {
        ++it->moves;
        send(runCommand, placeCommand(window, it->topLeft));
    }
}

QList<QRect> SwayConnection::parseWorkspaces(const QByteArray& json)
{
    QList<QRect> rects;
    const QJsonArray workspaces = QJsonDocument::fromJson(json).array();
    for (const QJsonValue& value : workspaces) {
        const QJsonObject workspace = value.toObject();
        if (!workspace.value(QLatin1String("visible")).toBool())
            continue;
        const QRect rect = rectOf(workspace.value(QLatin1String("rect")).toObject());
        if (rect.isValid())
            rects.append(rect);
    }
    return rects;
}
