// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/XSettings.h"

#include "platform/X11.h"

#include <QtEndian>

namespace {
// Reads the property's numbers in the byte order its first byte names.
class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }
    // Set from the first byte of the property, before a wider number is read.
    bool bigEndian = false;
    bool skip(qsizetype n)
    {
        // Compares with the bytes that remain, so a huge n cannot overflow the position. On
        // failure the position stays put.
        if (n < 0 || m_bytes.size() - m_at < n)
            return false;
        m_at += n;
        return true;
    }
    // Names and strings are filled up to a multiple of four bytes: 21 becomes 24, and 24 stays 24.
    bool skipPadded(qsizetype n) { return skip((n + 3) & ~qsizetype(3)); }
    std::optional<quint32> card32() { return number<quint32>(); }
    std::optional<quint16> card16() { return number<quint16>(); }
    std::optional<uchar> card8()
    {
        if (m_at >= m_bytes.size())
            return std::nullopt;
        return uchar(m_bytes.at(m_at++));
    }
    // Does not move on, and gives fewer than n bytes near the end; the caller compares the size
    // and then skips.
    QByteArray text(qsizetype n) const { return m_bytes.mid(m_at, n); }

private:
    template <typename T> std::optional<T> number()
    {
        if (m_bytes.size() - m_at < qsizetype(sizeof(T)))
            return std::nullopt;
        const auto* p = reinterpret_cast<const uchar*>(m_bytes.constData() + m_at);
        m_at += qsizetype(sizeof(T));
        // These functions accept unaligned addresses. The bytes 00 00 00 01 are 1 in big-endian
        // order and 16777216 in little-endian order.
        return bigEndian ? qFromBigEndian<T>(p) : qFromLittleEndian<T>(p);
    }

    // A reference, so the bytes must outlive the reader.
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

enum Type : uchar { integerType = 0, stringType = 1, colorType = 2 };
} // namespace

namespace XSettings {
std::optional<int> integer(const QByteArray& settings, const QByteArray& name)
{
    Reader in(settings);
    const std::optional<uchar> order = in.card8();
    // 0 stands for little-endian and 1 for big-endian; with another value no number could be read.
    if (!order || *order > 1)
        return std::nullopt;
    in.bigEndian = *order == 1;
    if (!in.skip(3) || !in.card32()) // the serial
        return std::nullopt;
    const std::optional<quint32> count = in.card32();
    if (!count)
        return std::nullopt;
    // The count comes from the data, but each turn consumes bytes or returns, so an excessive
    // count ends at the first short read.
    for (quint32 i = 0; i < *count; ++i) {
        const std::optional<uchar> type = in.card8();
        if (!type || !in.skip(1))
            return std::nullopt;
        const std::optional<quint16> length = in.card16();
        if (!length)
            return std::nullopt;
        // "Net/EnableEventSounds" has 21 characters, padded to 24. With type, unused byte and
        // length (4), serial (4) and value (4), its record takes 36 bytes.
        const QByteArray settingName = in.text(*length);
        if (settingName.size() != *length || !in.skipPadded(*length) || !in.card32()) // last-change serial
            return std::nullopt;
        // The value is read even when the name differs, since its size decides where the next
        // record starts.
        switch (*type) {
        case integerType: {
            const std::optional<quint32> value = in.card32();
            if (!value)
                return std::nullopt;
            // Going through qint32 keeps negative settings: 0xffffffff is -1.
            if (settingName == name)
                return int(qint32(*value));
            break;
        }
        case stringType: {
            const std::optional<quint32> size = in.card32();
            if (!size || !in.skipPadded(qsizetype(*size)))
                return std::nullopt;
            // The name is there but not as an integer, so the search ends.
            if (settingName == name)
                return std::nullopt;
            break;
        }
        case colorType:
            // Four 16-bit colour channels.
            if (!in.skip(8))
                return std::nullopt;
            if (settingName == name)
                return std::nullopt;
            break;
        default:
            // The length of an unknown type is unknown too, so the next record cannot be found.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<int> integer(const QByteArray& name)
{
    xcb_connection_t* c = X11::connection();
    if (!c)
        return std::nullopt;
    // Each screen has its own selection, _XSETTINGS_S0 for screen 0. No owner means that no
    // settings daemon is running.
    const xcb_window_t owner = X11::selectionOwner(X11::atom("_XSETTINGS_S" + QByteArray::number(X11::screenNumber())));
    if (owner == XCB_WINDOW_NONE)
        return std::nullopt;
    const xcb_atom_t property = X11::atom(QByteArrayLiteral("_XSETTINGS_SETTINGS"));
    // Settings of a whole desktop fit in far less than this many 32-bit units.
    X11::Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, false, owner, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 65536), nullptr));
    // A missing property arrives as a reply with format 0, not as a null reply.
    if (!reply || reply->format != 8)
        return std::nullopt;
    // Copies the bytes out of the reply. The request stops at 65536 units, 262144 bytes; in a
    // longer property, a setting beyond the cut reads as none.
    const QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    return integer(bytes, name);
}
} // namespace XSettings
