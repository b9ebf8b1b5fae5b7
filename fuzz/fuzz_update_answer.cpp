// SPDX-License-Identifier: GPL-3.0-or-later
// The program's reader of the update helper's answer, fed any bytes in any
// pieces: nothing may crash, and what it accepts must keep to the request.
// The first bytes choose the limit, whether the body must be exactly that
// long, and where the answer is cut into pieces.
#include "platform/UpdateHelperProtocol.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    using UpdateHelperProtocol::Reader;
    const qint64 limit = data[0] * 7;
    const bool exact = data[1] & 1;
    const std::size_t piece = 1 + data[2] % 16;
    Reader reader(limit, exact);
    for (std::size_t at = 3; at < size; at += piece) {
        const auto chunk = QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(std::min(piece, size - at)));
        reader.read(chunk, [limit](Reader::Progress p) {
            if (p.received < 0 || p.received > limit || p.total < -1 || p.total > limit)
                std::abort(); // progress beyond the request
        });
    }
    switch (reader.state()) {
    case Reader::State::Body:
        if (reader.body().size() > limit || (exact && reader.body().size() != limit))
            std::abort(); // a body the request does not allow
        break;
    case Reader::State::Failed:
        for (const QChar c : reader.detail())
            if (c.category() == QChar::Other_Control)
                std::abort(); // a control character would reach the window
        break;
    case Reader::State::Reading:
    case Reader::State::Invalid:
        break;
    }
    return 0;
}
