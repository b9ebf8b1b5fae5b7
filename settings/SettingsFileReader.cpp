// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFileReader.h"

#include <QJsonDocument>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace SettingsFileReader {

namespace {

// The Base64 of a member written as {"data":"<base64>"}, or nothing.
std::optional<QByteArrayView> dataText(QByteArrayView value)
{
    static constexpr auto alphabet = [] {
        std::array<bool, 256> in{};
        for (char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="))
            in[static_cast<unsigned char>(c)] = true;
        return in;
    }();
    constexpr QByteArrayView head = "{\"data\":\"";
    constexpr QByteArrayView tail = "\"}";
    if (!value.startsWith(head) || !value.endsWith(tail) || value.size() < head.size() + tail.size())
        return std::nullopt;
    const QByteArrayView text = value.sliced(head.size(), value.size() - head.size() - tail.size());
    if (!std::all_of(text.begin(), text.end(), [](char c) { return alphabet[static_cast<unsigned char>(c)]; }))
        return std::nullopt;
    return text;
}

// Finds where members and values begin and end. It checks no more than it
// must to find them: the values it passes on are read by the JSON reader.
class Scanner {
public:
    explicit Scanner(const QByteArray& text)
        : m_at(text.constData())
        , m_end(text.constData() + text.size())
    {
    }

    const char* at() const { return m_at; }

    bool atEnd()
    {
        space();
        return m_at == m_end;
    }

    bool take(char c)
    {
        space();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    // A string, quotes included.
    bool string()
    {
        space();
        if (m_at == m_end || *m_at != '"')
            return false;
        ++m_at;
        // Quote by quote: a quote after an odd run of backslashes is part of the string.
        for (;;) {
            const auto* quote = static_cast<const char*>(std::memchr(m_at, '"', size_t(m_end - m_at)));
            if (!quote)
                return false;
            const char* before = quote;
            while (before > m_at && before[-1] == '\\')
                --before;
            m_at = quote + 1;
            if ((quote - before) % 2 == 0)
                return true;
        }
    }

    // Any value: a string, a literal or number, or an object or array to its
    // matching end.
    bool value()
    {
        int depth = 0;
        do {
            space();
            if (m_at == m_end)
                return false;
            const char c = *m_at;
            if (c == '"') {
                if (!string())
                    return false;
            } else if (c == '{' || c == '[') {
                ++depth;
                ++m_at;
            } else if (c == '}' || c == ']' || c == ',' || c == ':') {
                if (depth == 0)
                    return false;
                if (c == '}' || c == ']')
                    --depth;
                ++m_at;
            } else {
                const char* first = m_at;
                while (m_at < m_end && !std::strchr(" \t\r\n,:{}[]\"", *m_at))
                    ++m_at;
                if (m_at == first)
                    return false;
            }
        } while (depth > 0);
        return true;
    }

    void space()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

private:
    const char* m_at;
    const char* m_end;
};

bool plainKey(QByteArrayView quoted)
{
    return std::all_of(quoted.begin() + 1, quoted.end() - 1,
                       [](char c) { return c != '\\' && uchar(c) >= 0x20 && uchar(c) < 0x80; });
}

} // namespace

std::optional<SettingsContents> read(QByteArray& text)
{
    struct Data {
        QString key;
        qsizetype from;
        qsizetype size;
    };
    QList<Data> data;
    Scanner in(text);
    if (!in.take('{'))
        return std::nullopt;
    SettingsContents contents;
    // The other members, for the JSON reader.
    QByteArray rest = "{";
    QSet<QByteArrayView> keys;
    if (!in.take('}')) {
        do {
            in.space();
            const char* keyBegin = in.at();
            if (!in.string())
                return std::nullopt;
            const QByteArrayView key(keyBegin, in.at() - keyBegin);
            // A key written twice: which one counts is the JSON reader's to say.
            if (!plainKey(key) || keys.contains(key))
                return std::nullopt;
            keys.insert(key);
            if (!in.take(':'))
                return std::nullopt;
            in.space();
            const char* valueBegin = in.at();
            if (!in.value())
                return std::nullopt;
            const QByteArrayView value(valueBegin, in.at() - valueBegin);
            if (const std::optional<QByteArrayView> base64 = dataText(value)) {
                data.append({QString::fromLatin1(key.sliced(1, key.size() - 2)), base64->data() - text.constData(),
                             base64->size()});
                continue;
            }
            if (rest.size() > 1)
                rest += ',';
            rest += key;
            rest += ':';
            rest += value;
        } while (in.take(','));
        if (!in.take('}'))
            return std::nullopt;
    }
    if (!in.atEnd())
        return std::nullopt;
    rest += '}';
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(rest, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    contents.values = doc.object();
    // The largest bytes member keeps the file's buffer rather than a copy of
    // its part of it: a megabyte less to allocate and copy.
    const auto largest =
        std::max_element(data.cbegin(), data.cend(), [](const Data& a, const Data& b) { return a.size < b.size; });
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        if (it != largest)
            contents.base64.insert(it->key, text.sliced(it->from, it->size));
    }
    if (largest != data.cend()) {
        text.truncate(largest->from + largest->size);
        text.remove(0, largest->from);
        contents.base64.insert(largest->key, std::move(text));
        text = QByteArray();
    }
    return contents;
}

} // namespace SettingsFileReader
