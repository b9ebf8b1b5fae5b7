// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SwayConnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// One stream to sway's socket: connected at once (a local socket does not
// wait), read and written as the event loop finds it ready.
class SwayConnection::Socket : public QObject {
public:
    std::function<void(QByteArray&)> received;

    ~Socket() override { close(); }

    bool isOpen() const { return m_fd >= 0; }

    bool open(const QString& path)
    {
        close();
        const QByteArray name = path.toLocal8Bit();
        sockaddr_un address{};
        if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close();
            return false;
        }
        m_read = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        connect(m_read.get(), &QSocketNotifier::activated, this, &Socket::readReady);
        m_write = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Write);
        m_write->setEnabled(false);
        connect(m_write.get(), &QSocketNotifier::activated, this, &Socket::flush);
        return true;
    }

    void write(const QByteArray& data)
    {
        m_out += data;
        flush();
    }

    void close()
    {
        // Possibly from inside a notifier's own signal: gone once it returned.
        for (std::unique_ptr<QSocketNotifier>* notifier : {&m_read, &m_write}) {
            if (*notifier) {
                (*notifier)->setEnabled(false);
                notifier->release()->deleteLater();
            }
        }
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_in.clear();
        m_out.clear();
    }

private:
    void flush()
    {
        while (m_fd >= 0 && !m_out.isEmpty()) {
            const ssize_t n = ::send(m_fd, m_out.constData(), size_t(m_out.size()), MSG_NOSIGNAL);
            if (n > 0) {
                m_out.remove(0, n);
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                m_write->setEnabled(true);
                return;
            } else {
                close();
                return;
            }
        }
        if (m_write)
            m_write->setEnabled(false);
    }

    void readReady()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                m_in.append(chunk, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            const bool closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            if (!m_in.isEmpty() && received)
                received(m_in);
            // A handler that found the stream garbled closed it already.
            if (closed)
                close();
            return;
        }
    }

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_read;
    std::unique_ptr<QSocketNotifier> m_write;
    QByteArray m_in;
    QByteArray m_out;
};

SwayConnection::SwayConnection(const QString& socketPath, QObject* parent)
    : QObject(parent)
    , m_path(socketPath)
    , m_query(std::make_unique<Socket>())
    , m_events(std::make_unique<Socket>())
{
    m_query->received = [this](QByteArray& buffer) { queryAnswered(buffer); };
    m_events->received = [this](QByteArray& buffer) { eventsArrived(buffer); };
    if (m_events->open(m_path))
        m_events->write(message(subscribe, QByteArrayLiteral("[\"workspace\",\"window\"]")));
    requestWorkspaces();
}

SwayConnection::~SwayConnection() = default;

void SwayConnection::queryAnswered(QByteArray& buffer)
{
    const bool ok = takeMessages(buffer, [this](quint32 type, const QByteArray& payload) {
        if (type != getWorkspaces)
            return;
        m_pending = false;
        const QList<QRect> rects = parseWorkspaces(payload);
        if (rects != m_rects) {
            m_rects = rects;
            Q_EMIT updated();
        }
    });
    if (!ok) {
        m_query->close();
        m_pending = false;
    }
}

void SwayConnection::eventsArrived(QByteArray& buffer)
{
    const bool ok = takeMessages(buffer, [this](quint32 type, const QByteArray& payload) {
        if (type == (eventBit | workspaceEvent))
            requestWorkspaces();
        else if (type == (eventBit | windowEventType))
            windowEvent(payload);
    });
    if (!ok)
        m_events->close();
}

QString SwayConnection::socketFromEnvironment()
{
    return qEnvironmentVariable("SWAYSOCK");
}

void SwayConnection::send(quint32 type, const QByteArray& payload) const
{
    // A connection sway closed is opened again for the next message.
    if (!m_query->isOpen() && !m_query->open(m_path)) {
        m_pending = false;
        return;
    }
    m_query->write(message(type, payload));
}

QList<QRect> SwayConnection::visibleRects() const
{
    requestWorkspaces();
    return m_rects;
}

void SwayConnection::requestWorkspaces() const
{
    // An answer that cannot come any more (sway closed the connection) is not waited for.
    if (m_pending && m_query->isOpen())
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
