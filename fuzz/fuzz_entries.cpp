// SPDX-License-Identifier: GPL-3.0-or-later
// The saved entries' decoder, fed any bytes. What it accepts must encode
// again and read back as the same entries: a list the program loads but
// cannot save would keep every later change from being saved. The quick
// reader of the program's own compact form must read what it accepts exactly
// as the general JSON reader does, and must accept every list the program saves.
#include "reminders/CompactEntryReader.h"
#include "reminders/EntryCodec.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

namespace {
bool sameBits(const QList<Entry>& a, const QList<Entry>& b)
{
    if (a != b)
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i].duration) != std::bit_cast<std::uint64_t>(b[i].duration) ||
            std::bit_cast<std::uint64_t>(a[i].due.sinceReference()) !=
                std::bit_cast<std::uint64_t>(b[i].due.sinceReference()))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QList<Entry>> compact = CompactEntryReader::read(bytes);
    const std::optional<QList<Entry>> general = EntryCodec::decodeJson(bytes);
    if (compact && (!general || !sameBits(*compact, *general)))
        std::abort(); // the quick reader took the bytes otherwise than the general one
    const std::optional<QList<Entry>> entries = EntryCodec::decode(bytes);
    if (!entries)
        return 0;
    const std::optional<QByteArray> saved = EntryCodec::encode(*entries);
    if (!saved)
        std::abort(); // loaded, but could not be saved again
    const std::optional<QList<Entry>> again = CompactEntryReader::read(*saved);
    if (!again || *again != *entries)
        std::abort(); // the saved form changed the entries, or needs the slow reader
    return 0;
}
