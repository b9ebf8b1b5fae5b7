// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Entry.h"

#include <QByteArray>
#include <QList>
#include <optional>

// The saved form of the entries: a compact UTF-8 JSON array of objects with
// "id" (upper-case UUID), "title", "duration" (seconds), "due" (seconds since
// 2001-01-01T00:00:00Z, fraction kept), "completed" and, only when there is a
// mirror, "reminderID"; "pausedRemaining" (seconds) only while paused and
// "recurrence" (an object, see EntryCodec.cpp) only on a reminder that comes
// again. Those last three are optional: a list without them reads as before,
// and a reader that knows only the others ignores them.
namespace EntryCodec {
// The saved bytes, or nothing when a number cannot be written in JSON (not finite).
std::optional<QByteArray> encode(const QList<Entry>& entries);
// The entries, or nothing when any element lacks a required member or has one
// of the wrong type: the array is taken whole or not at all.
std::optional<QList<Entry>> decode(const QByteArray& bytes);
// The same from any JSON text, whatever its spacing, member order or escapes.
// decode() tries the compact form first and falls back to this.
std::optional<QList<Entry>> decodeJson(const QByteArray& bytes);
// An entry's id from its saved text: the canonical 36-character form of a
// UUID, in either case.
std::optional<QUuid> idFromText(QAnyStringView text);
} // namespace EntryCodec
