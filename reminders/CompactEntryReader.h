// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Entry.h"

#include <QByteArray>
#include <QList>
#include <optional>

// Reads the entries in exactly the form EntryCodec::encode writes them: no
// white space, the members in their written order (the optional ones too),
// strings without escapes.
// That is every list the program saved itself, read in a small part of the
// time a general JSON reader takes. Anything else, valid JSON or not, gives
// nothing, and the caller reads it the general way; what this reader accepts
// the general reader reads as the same entries.
namespace CompactEntryReader {
std::optional<QList<Entry>> read(const QByteArray& bytes);
} // namespace CompactEntryReader
