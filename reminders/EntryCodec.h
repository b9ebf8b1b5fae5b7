#pragma once

#include "reminders/Entry.h"

#include <QByteArray>
#include <QList>
#include <optional>

// The saved form of the entries: a compact UTF-8 JSON array of objects with
// "id" (upper-case UUID), "title", "duration" (seconds), "due" (seconds since
// 2001-01-01T00:00:00Z, fraction kept), "completed" and, only when there is a
// mirror, "reminderID".
namespace EntryCodec {
// The saved bytes, or nothing when a number cannot be written in JSON (not finite).
std::optional<QByteArray> encode(const QList<Entry>& entries);
// The entries, or nothing when any element lacks a required member or has one
// of the wrong type: the array is taken whole or not at all.
std::optional<QList<Entry>> decode(const QByteArray& bytes);
} // namespace EntryCodec
