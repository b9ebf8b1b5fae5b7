// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PendingNotifications.h"

// Holds each pending request in a map ordered by due instant and, by identifier, in a hash that
// stores the map key. The two must change together: add() first drops an older request with the
// identifier, and takeDue() empties both from the earliest end.
void PendingNotifications::add(const NotificationRequest& request, Instant due)
{
    removeOne(request.identifier);
    // The counter keeps keys unique, so requests due at the same instant coexist: two added as 4
    // and 5 come out in that order.
    const Key key{due, m_added++};
    m_byDue.emplace(key, request);
    m_byIdentifier.insert(request.identifier, key);
}

void PendingNotifications::removeOne(const QString& identifier)
{
    const auto it = m_byIdentifier.constFind(identifier);
    if (it == m_byIdentifier.cend())
        return;
    // The map goes first, because `*it` is the key stored in the hash and is gone once the hash
    // entry is erased.
    m_byDue.erase(*it);
    m_byIdentifier.erase(it);
}

void PendingNotifications::remove(const QStringList& identifiers)
{
    for (const QString& identifier : identifiers)
        removeOne(identifier);
}

QList<NotificationRequest> PendingNotifications::takeDue(Instant now)
{
    // Runs at every clock tick: most ticks find nothing due and change nothing.
    QList<NotificationRequest> requests;
    while (!m_byDue.empty() && m_byDue.begin()->first.first <= now) {
        auto first = m_byDue.begin();
        // The identifier is needed before the next line moves the request away.
        m_byIdentifier.remove(first->second.identifier);
        requests.append(std::move(first->second));
        m_byDue.erase(first);
    }
    return requests;
}

std::optional<Instant> PendingNotifications::nextDue() const
{
    if (m_byDue.empty())
        return std::nullopt;
    return m_byDue.begin()->first.first;
}

std::optional<Instant> PendingNotifications::dueOf(const QString& identifier) const
{
    const auto it = m_byIdentifier.constFind(identifier);
    if (it == m_byIdentifier.cend())
        return std::nullopt;
    return it->first;
}
