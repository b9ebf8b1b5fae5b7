// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Instant.h"
#include "reminders/NotificationCenter.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <optional>

class Clock;
class Entry;
class Timers;

// Deadlines that fell due while nobody was there to see them (the machine
// slept or was off, or the session was locked) come in one notification
// that names them all, instead of one each; one such deadline keeps its own
// notification. The entries stay marked as missed until the panel has shown
// them.
//
// The centre hands every batch of requests that fall due to admit() before
// it shows them. A missed deadline is held there and goes out at the next
// release(), which the clock's tick calls after planning and showing what is
// due: by then every entry that fell due while the program was away has
// been planned, however the program learnt that it woke up.
class MissedSummary : public QObject {
    Q_OBJECT
public:
    // The summary's notification identifier, category and actions.
    static const QString identifier;
    static const QString category;
    static const QString snoozeAllAction;
    static const QString openAction;
    // The wall clock moving this much further than the monotonic clock
    // between two looks means the machine slept (or the clock was set).
    static constexpr double jumpThreshold = 5.0;
    // At most this many titles are named; the rest are counted.
    static constexpr int namedAtMost = 8;

    // The program starts away: what fell due before now was missed.
    MissedSummary(Timers& store, const Clock& clock, QObject* parent = nullptr);

    // Of the requests that fell due together, those to show now; missed
    // deadlines are held back for release().
    QList<NotificationRequest> admit(const QList<NotificationRequest>& due);
    // Sends what is held: one summary for several entries, the request as
    // it was for one. Nothing while the session is locked.
    void release();
    // The session's lock: while locked every deadline is held, and the
    // unlock releases them.
    void setLocked(bool locked);
    bool locked() const { return m_locked; }

    // The summary's actions, in the interface language.
    static NotificationCategory notificationCategory();
    // Answers the summary's notification: "Snooze all" adds a 5-minute
    // timer for each entry it named, anything else asks for the panel.
    void handleResponse(const QString& entryID, const QString& action);

    // Entries missed and not yet shown in the panel.
    bool isUnseen(const QUuid& id) const { return m_unseen.contains(id); }
    bool hasUnseen() const { return !m_unseen.isEmpty(); }
    void markSeen();
    // The entries the last summary named.
    const QList<QUuid>& summarized() const { return m_summarized; }

    // The summary's texts for these entries at `now`.
    static QString summaryTitle(qsizetype count);
    static QString summaryBody(const QList<Entry>& entries, Instant now);

Q_SIGNALS:
    void unseenChanged();
    // "Snooze all" added timers.
    void snoozed();
    // "Open", or a click on the summary.
    void panelRequested();

private:
    // Notes a jump of the wall clock since the last look.
    void observe();
    bool missed(const Entry& entry) const;
    // The store's entries the requests are about, by id text.
    QHash<QString, const Entry*> entriesOf(const QList<NotificationRequest>& requests) const;

    Timers& m_store;
    const Clock& m_clock;
    struct Look {
        Instant wall;
        double uptime = 0.0;
    };
    Look m_last;
    // Deadlines in (from, to] fell due while the program was away.
    struct Away {
        std::optional<Instant> from; // none: since ever (the program was not running)
        Instant to;
    };
    std::optional<Away> m_away;
    bool m_locked = false;
    QList<NotificationRequest> m_held;
    QSet<QString> m_releasing;
    QSet<QUuid> m_unseen;
    QList<QUuid> m_summarized;
};
