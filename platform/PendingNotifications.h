// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Instant.h"
#include "reminders/NotificationCenter.h"

#include <QHash>
#include <QList>
#include <map>
#include <optional>
#include <utility>

// Requests waiting for their moment, each due at an absolute wall-clock
// instant. Kept by instant rather than by a running timer, because a timer
// stops while the machine sleeps and does not follow a change of the clock.
//
// Found by identifier and ordered by instant, so that planning thousands of
// entries at start-up costs no more than a lookup per request.
class PendingNotifications {
public:
    // Replaces a pending request with the same identifier.
    void add(const NotificationRequest& request, Instant due);
    void remove(const QStringList& identifiers);
    // Removes and returns the requests due at or before `now`, earliest
    // first; requests due at the same instant in the order they were added.
    QList<NotificationRequest> takeDue(Instant now);
    std::optional<Instant> nextDue() const;
    std::optional<Instant> dueOf(const QString& identifier) const;
    qsizetype size() const { return m_byIdentifier.size(); }

private:
    // Instant, then the order of adding.
    using Key = std::pair<Instant, quint64>;
    void removeOne(const QString& identifier);

    std::map<Key, NotificationRequest> m_byDue;
    QHash<QString, Key> m_byIdentifier;
    quint64 m_added = 0;
};
