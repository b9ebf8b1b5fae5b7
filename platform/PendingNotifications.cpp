#include "platform/PendingNotifications.h"

#include <algorithm>

void PendingNotifications::add(const NotificationRequest& request, Instant due)
{
    remove({request.identifier});
    m_items.append({request, due});
}

void PendingNotifications::remove(const QStringList& identifiers)
{
    m_items.removeIf([&](const Item& item) { return identifiers.contains(item.request.identifier); });
}

QList<NotificationRequest> PendingNotifications::takeDue(Instant now)
{
    // Runs at every clock tick: most ticks find nothing due and change nothing.
    if (std::none_of(m_items.cbegin(), m_items.cend(), [now](const Item& item) { return item.due <= now; }))
        return {};
    QList<Item> due;
    QList<Item> later;
    for (Item& item : m_items)
        (item.due <= now ? due : later).append(std::move(item));
    m_items = std::move(later);
    std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.due < b.due; });
    QList<NotificationRequest> requests;
    for (const Item& item : due)
        requests.append(item.request);
    return requests;
}

std::optional<Instant> PendingNotifications::nextDue() const
{
    std::optional<Instant> next;
    for (const Item& item : m_items)
        if (!next || item.due < *next)
            next = item.due;
    return next;
}

std::optional<Instant> PendingNotifications::dueOf(const QString& identifier) const
{
    for (const Item& item : m_items)
        if (item.request.identifier == identifier)
            return item.due;
    return std::nullopt;
}
