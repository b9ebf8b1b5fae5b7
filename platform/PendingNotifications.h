#pragma once

#include "reminders/Instant.h"
#include "reminders/NotificationCenter.h"

#include <QList>
#include <optional>

// Requests waiting for their moment, each due at an absolute wall-clock
// instant. Kept by instant rather than by a running timer, because a timer
// stops while the machine sleeps and does not follow a change of the clock.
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
    qsizetype size() const { return m_items.size(); }

private:
    struct Item {
        NotificationRequest request;
        Instant due;
    };
    QList<Item> m_items; // in the order added
};
