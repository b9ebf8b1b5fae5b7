// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/EntryLookup.h"

namespace EntryLookup {

// Tries three matches in turn, full id, shown title, then id prefix, and stops at the first kind
// that finds something.
QList<Entry> find(const QList<Entry>& entries, const QString& nameOrId)
{
    const QString given = nameOrId.trimmed();
    QList<Entry> found;
    if (given.isEmpty())
        return found;
    for (const Entry& e : entries)
        if (e.idText().compare(given, Qt::CaseInsensitive) == 0)
            return {e};
    for (const Entry& e : entries)
        if (displayTitle(e).compare(given, Qt::CaseInsensitive) == 0)
            found << e;
    // A title match hides prefixes: "abcd" as a title keeps ids starting with ABCD out of the
    // result.
    if (!found.isEmpty() || given.size() < 4)
        return found;
    for (const Entry& e : entries)
        if (e.idText().startsWith(given, Qt::CaseInsensitive))
            found << e;
    return found;
}

} // namespace EntryLookup
