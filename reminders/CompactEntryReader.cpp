// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/CompactEntryReader.h"

#include "reminders/EntryCodec.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace CompactEntryReader {

namespace {

// Reads a JSON array of entries in one pass, taking only the layout EntryCodec writes: no spaces,
// keys in a fixed order. read() walks the array with one Cursor, readEntry() takes each object and
// readRecurrence() the nested rule; any departure makes the whole result none, so no partial list
// gets out and a general reader can take over. The Cursor points into the caller's bytes without
// owning them, so they must stay alive and unchanged while it reads. Text comes back as a view
// that has to be converted before the next string is read.
class Cursor {
public:
    explicit Cursor(const QByteArray& bytes)
        : m_at(bytes.constData())
        , m_end(bytes.constData() + bytes.size())
    {
    }

    bool atEnd() const { return m_at == m_end; }

    bool literal(std::string_view text)
    {
        // Takes the whole text or moves nothing, which lets callers try an optional key or a
        // second spelling from the same place. The length is compared first so that memcmp stays
        // within the bytes.
        if (size_t(m_end - m_at) < text.size() || std::memcmp(m_at, text.data(), text.size()) != 0)
            return false;
        m_at += text.size();
        return true;
    }

    // A JSON number, as a general reader would take it; a negative zero
    // (read there as plain zero) is left to it.
    bool number(double& value)
    {
        const char* s = m_at;
        if (s < m_end && *s == '-')
            ++s;
        // A leading zero takes no further digits, so for 01 the scan stops after the 0 while
        // from_chars reads both; the differing ends refuse it below.
        if (s < m_end && *s == '0')
            ++s;
        else if (!digits(s))
            return false;
        if (s < m_end && *s == '.' && !digits(++s))
            return false;
        if (s < m_end && (*s == 'e' || *s == 'E')) {
            ++s;
            if (s < m_end && (*s == '+' || *s == '-'))
                ++s;
            if (!digits(s))
                return false;
        }
        // The scan above has settled the grammar, since from_chars alone would also take inf or
        // nan. 1e999 is refused here as out of range, and m_at moves only once the value is
        // accepted.
        const auto result = std::from_chars(m_at, s, value);
        if (result.ec != std::errc() || result.ptr != s || !std::isfinite(value) || (value == 0 && std::signbit(value)))
            return false;
        m_at = s;
        return true;
    }

    // A string as UTF-8 between its quotes, with the escapes the program
    // writes itself (quote, backslash and control characters) undone into
    // `unescaped` when there are any.
    bool string(std::string_view& text, std::string& unescaped)
    {
        if (m_at == m_end || *m_at != '"')
            return false;
        const char* begin = ++m_at;
        bool ascii = true;
        bool escaped = false;
        for (; m_at < m_end && *m_at != '"'; ++m_at) {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '\\') {
                escaped = true;
                // The character after a backslash is stepped over, so an escaped quote does not
                // end the string; unescape() judges it later.
                if (++m_at == m_end)
                    return false;
            } else if (c < 0x20) {
                return false;
            }
            ascii = ascii && c < 0x80;
        }
        if (m_at == m_end)
            return false;
        text = std::string_view(begin, size_t(m_at - begin));
        ++m_at;
        // With escapes, text is turned to point into unescaped and holds only until that buffer is
        // used again; without them it points into the input.
        if (escaped && !unescape(text, unescaped))
            return false;
        // Malformed UTF-8 (overlong forms, surrogates) is the general reader's to refuse.
        return ascii || QByteArrayView(text.data(), qsizetype(text.size())).isValidUtf8();
    }

private:
    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Only what EntryCodec::encode writes: \" \\ \n \t \r \b \f and \u00XX
    // for the other control characters.
    static bool unescape(std::string_view& text, std::string& out)
    {
        out.clear();
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\') {
                out += text[i];
                continue;
            }
            // The index stays in range: string() steps over a backslash together with the
            // character after it, so the text cannot end on a lone one.
            switch (text[++i]) {
            case '"':
            case '\\':
                out += text[i];
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                if (text.size() - i < 5 || text[i + 1] != '0' || text[i + 2] != '0')
                    return false;
                const int high = hexDigit(text[i + 3]);
                const int low = hexDigit(text[i + 4]);
                if (high < 0 || high > 1 || low < 0)
                    return false;
                out += char(high * 16 + low);
                i += 4;
                break;
            }
            default:
                return false;
            }
        }
        text = out;
        return true;
    }

    bool digits(const char*& s) const
    {
        const char* first = s;
        while (s < m_end && *s >= '0' && *s <= '9')
            ++s;
        return s != first;
    }

    const char* m_at;
    const char* m_end;
};

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A whole number within [low, high]; anything else is the general reader's.
bool wholeNumber(Cursor& in, int low, int high, int& value)
{
    double d = 0;
    // The range is checked on the double, as converting one too large for int is undefined. 2.0
    // counts as 2, 2.5 is refused.
    if (!in.number(d) || d != std::floor(d) || d < low || d > high)
        return false;
    value = int(d);
    return true;
}

// {"days":[1,2],"hours":2,"minute":480,"until":1200} as EntryCodec writes it.
bool readRecurrence(Cursor& in, Recurrence& r)
{
    if (!in.literal("{\"days\":["))
        return false;
    r.days = 0;
    if (!in.literal("]")) {
        do {
            int day = 0;
            if (!wholeNumber(in, 1, 7, day))
                return false;
            r.days |= Recurrence::dayBit(day);
        } while (in.literal(","));
        if (!in.literal("]"))
            return false;
    }
    // Optional: without the key r.hours keeps its default; with it, a bad value refuses the entry.
    if (in.literal(",\"hours\":") && !wholeNumber(in, 1, 23, r.hours))
        return false;
    if (!in.literal(",\"minute\":") || !wholeNumber(in, 0, 1439, r.minuteOfDay))
        return false;
    if (in.literal(",\"until\":")) {
        int until = 0;
        if (!wholeNumber(in, 0, 1439, until))
            return false;
        r.untilMinute = until;
    }
    return in.literal("}") && r.isValid();
}

std::optional<Entry> readEntry(Cursor& in)
{
    Entry e;
    if (in.literal("{\"completed\":true"))
        e.completed = true;
    else if (!in.literal("{\"completed\":false"))
        return std::nullopt;
    double due = 0;
    std::string_view id;
    std::string_view text;
    std::string unescaped;
    if (!in.literal(",\"due\":") || !in.number(due) || !in.literal(",\"duration\":") || !in.number(e.duration) ||
        !in.literal(",\"id\":") || !in.string(id, unescaped))
        return std::nullopt;
    // Converted before the next string() call, which may overwrite the shared buffer the view
    // points into.
    const std::optional<QUuid> uuid = EntryCodec::idFromText(QUtf8StringView(id.data(), qsizetype(id.size())));
    if (!uuid)
        return std::nullopt;
    e.id = *uuid;
    e.due = Instant(due);
    // Optional keys are tried in the one order they may come in; a misplaced one is left unread
    // and fails a later literal.
    if (in.literal(",\"pausedRemaining\":")) {
        double remaining = 0;
        if (!in.number(remaining) || remaining < 0)
            return std::nullopt;
        e.pausedRemaining = remaining;
    }
    if (in.literal(",\"recurrence\":")) {
        Recurrence r;
        if (!readRecurrence(in, r))
            return std::nullopt;
        e.recurrence = r;
    }
    if (in.literal(",\"reminderID\":")) {
        if (!in.string(text, unescaped))
            return std::nullopt;
        e.reminderID = fromUtf8(text);
    }
    if (!in.literal(",\"title\":") || !in.string(text, unescaped) || !in.literal("}"))
        return std::nullopt;
    e.title = fromUtf8(text);
    return e;
}

} // namespace

std::optional<QList<Entry>> read(const QByteArray& bytes)
{
    Cursor in(bytes);
    if (!in.literal("["))
        return std::nullopt;
    QList<Entry> entries;
    entries.reserve(bytes.size() / 128);
    if (!in.literal("]")) {
        do {
            std::optional<Entry> e = readEntry(in);
            if (!e)
                return std::nullopt;
            entries.append(std::move(*e));
        } while (in.literal(","));
        if (!in.literal("]"))
            return std::nullopt;
    }
    // Bytes after the closing bracket, even a newline, refuse the whole text.
    if (!in.atEnd())
        return std::nullopt;
    return entries;
}

} // namespace CompactEntryReader
