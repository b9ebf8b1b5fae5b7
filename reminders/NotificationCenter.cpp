// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/NotificationCenter.h"

// Finds the entry behind a request; a missing "entryID" yields an invalid QVariant, which fails
// the type check as a number would.
QString NotificationCenter::entryIDOf(const NotificationRequest& request)
{
    const QVariant entryID = request.userInfo.value(QStringLiteral("entryID"));
    if (entryID.metaType() == QMetaType::fromType<QString>())
        return entryID.toString();
    return request.identifier;
}
