// The saved entries' decoder, fed any bytes. What it accepts must encode
// again and read back as the same entries: a list the program loads but
// cannot save would keep every later change from being saved.
#include "reminders/EntryCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QList<Entry>> entries = EntryCodec::decode(bytes);
    if (!entries)
        return 0;
    const std::optional<QByteArray> saved = EntryCodec::encode(*entries);
    if (!saved)
        std::abort(); // loaded, but could not be saved again
    const std::optional<QList<Entry>> again = EntryCodec::decode(*saved);
    if (!again || *again != *entries)
        std::abort(); // the saved form changed the entries
    return 0;
}
