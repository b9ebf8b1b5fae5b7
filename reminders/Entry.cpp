// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/Entry.h"

#include "l10n/L10n.h"

// Gives an entry's id and title as text, in the forms used to match and show it.
QString Entry::idText() const
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString displayTitle(const Entry& entry)
{
    return entry.title.isEmpty() ? L10n::text("Timer") : entry.title;
}
