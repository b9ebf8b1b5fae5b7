// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/MissedSummary.h"

#include "l10n/L10n.h"
#include "reminders/Clock.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/TimeText.h"
#include "reminders/Timers.h"

#include <QPointer>
#include <algorithm>
#include <utility>

// Holds back deadlines that pass while the machine sleeps, the program is not running or the
// session is locked, and brings them back together. admit() filters the due requests and puts such
// deadlines in m_held; release() empties it, showing a single one as itself and several as one
// summary. Both call observe() first, since missed() judges by the span in m_away that it keeps up
// to date. handleResponse() acts on the ids the last summary covered, while m_unseen gathers
// released entries until markSeen().
const QString MissedSummary::identifier = QStringLiteral("tollvik-reminder.missed");
const QString MissedSummary::category = QStringLiteral("missed");
const QString MissedSummary::snoozeAllAction = QStringLiteral("snoozeAll");
const QString MissedSummary::openAction = QStringLiteral("open");

// The away span starts without a beginning, so until the first unlocked release() any deadline up
// to the start counts as missed.
MissedSummary::MissedSummary(Timers& store, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_last{clock.now(), clock.uptime()}
    , m_away(Away{std::nullopt, clock.now()})
{
}

void MissedSummary::observe()
{
    // The monotonic clock stands still while the machine sleeps; the wall
    // clock does not.
    const Look now{m_clock.now(), m_clock.uptime()};
    // If the wall clock moved 3600 s and uptime 10 s since the last look, the jump is 3590 s.
    const double jump = (now.wall - m_last.wall) - (now.uptime - m_last.uptime);
    if (jump > jumpThreshold) {
        // A second sleep before release() widens the span and keeps its beginning, so deadlines
        // from the first sleep still count as missed.
        if (m_away)
            m_away->to = std::max(m_away->to, now.wall);
        else
            m_away = Away{m_last.wall, now.wall};
    }
    m_last = now;
}

bool MissedSummary::missed(const Entry& entry) const
{
    // The beginning is excluded and the end included: a deadline exactly at the moment of waking
    // is missed.
    return m_away && entry.due <= m_away->to && (!m_away->from || entry.due > *m_away->from);
}

QHash<QString, const Entry*> MissedSummary::entriesOf(const QList<NotificationRequest>& requests) const
{
    // One pass over the store for the whole batch: a start-up after a long
    // time off may bring thousands at once.
    QSet<QString> wanted;
    for (const NotificationRequest& request : requests)
        wanted.insert(NotificationCenter::entryIDOf(request));
    // The pointers lead into the store's list and hold only until it changes; release() therefore
    // copies the entries it keeps.
    QHash<QString, const Entry*> found;
    for (const Entry& e : m_store.items())
        if (const QString id = e.idText(); wanted.contains(id))
            found.insert(id, &e);
    return found;
}

QList<NotificationRequest> MissedSummary::admit(const QList<NotificationRequest>& due)
{
    observe();
    const Instant now = m_clock.now();
    const QHash<QString, const Entry*> entries = entriesOf(due);
    QList<NotificationRequest> shown;
    for (const NotificationRequest& request : due) {
        // remove() uses up the mark release() set, so a request shown again passes once, even if
        // the session has been locked since.
        if (m_releasing.remove(request.identifier) || request.identifier == identifier) {
            shown << request;
            continue;
        }
        const Entry* entry = entries.value(NotificationCenter::entryIDOf(request));
        if (!entry) {
            shown << request;
            continue;
        }
        const NotificationIdentifiers n(*entry);
        if (request.identifier == n.deadline && (m_locked || missed(*entry))) {
            // A repeated request replaces the held one, so a deadline is never released twice from
            // one batch.
            m_held.removeIf([&](const NotificationRequest& r) { return r.identifier == request.identifier; });
            m_held << request;
            continue;
        }
        // Five minutes' warning of a deadline that passed with nobody there
        // (or comes while nobody is) helps no one.
        if (request.identifier == n.advance && (m_locked || entry->due <= now))
            continue;
        shown << request;
    }
    return shown;
}

void MissedSummary::release()
{
    observe();
    // While locked, both the span and the held requests stay; setLocked(false) comes back here.
    if (m_locked)
        return;
    m_away.reset();
    if (m_held.isEmpty())
        return;
    // Emptied before any signal or add(), so a nested call finds nothing left to release.
    const QList<NotificationRequest> held = std::exchange(m_held, {});
    const QHash<QString, const Entry*> found = entriesOf(held);
    QList<Entry> entries;
    QList<NotificationRequest> requests;
    for (const NotificationRequest& request : held) {
        // An entry deleted while its request was held drops out here.
        if (const Entry* e = found.value(NotificationCenter::entryIDOf(request))) {
            entries << *e;
            requests << request;
            m_unseen.insert(e->id);
        }
    }
    if (entries.isEmpty())
        return;
    Q_EMIT unseenChanged();
    NotificationCenter* center = m_store.center();
    if (!center)
        return;
    // The QPointer covers an answer that arrives after this object is gone.
    const auto reportFailure = [self = QPointer<MissedSummary>(this)](const QString& error) {
        if (self && !error.isEmpty())
            self->m_store.setMessage(error);
    };
    if (entries.size() == 1) {
        NotificationRequest request = requests.first();
        request.interval = 0.0;
        // Marked before add(), so the mark is in place however soon the request reaches admit().
        m_releasing.insert(request.identifier);
        center->add(request, reportFailure);
        return;
    }
    // Oldest first, because summaryBody() names only the first few; equal deadlines keep the order
    // they were held in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.due < b.due; });
    m_summarized.clear();
    for (const Entry& e : std::as_const(entries))
        m_summarized << e.id;
    NotificationRequest summary;
    summary.identifier = identifier;
    summary.title = summaryTitle(entries.size());
    summary.body = summaryBody(entries, m_clock.now());
    summary.interruptionLevel = InterruptionLevel::timeSensitive;
    summary.sound = true;
    summary.categoryIdentifier = category;
    center->add(summary, reportFailure);
}

void MissedSummary::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    // Set before release(), which returns at once while m_locked is true.
    m_locked = locked;
    if (!locked)
        release();
}

NotificationCategory MissedSummary::notificationCategory()
{
    return {category, {{snoozeAllAction, L10n::text("Snooze all 5 min")}, {openAction, L10n::text("Open")}}};
}

void MissedSummary::handleResponse(const QString& entryID, const QString& action)
{
    if (entryID != identifier)
        return;
    // Any other action, not just openAction, asks for the panel.
    if (action != snoozeAllAction) {
        Q_EMIT panelRequested();
        return;
    }
    // Taken out of the member, so a second snooze of the same summary adds nothing.
    const QList<QUuid> ids = std::exchange(m_summarized, {});
    for (const QUuid& id : ids) {
        const auto it =
            std::find_if(m_store.items().cbegin(), m_store.items().cend(), [&](const Entry& e) { return e.id == id; });
        if (it == m_store.items().cend())
            continue;
        m_unseen.remove(id);
        const QString title = it->title; // add() changes the list
        // Starts a new 300-second timer under the same title rather than moving the old entry's
        // deadline.
        m_store.add(title, std::nullopt, 300);
    }
    Q_EMIT unseenChanged();
    Q_EMIT snoozed();
}

void MissedSummary::markSeen()
{
    if (m_unseen.isEmpty())
        return;
    m_unseen.clear();
    Q_EMIT unseenChanged();
}

QString MissedSummary::summaryTitle(qsizetype count)
{
    return L10n::format("%@ reminders were due while you were away",
                        {AppLanguage::locale().toString(qlonglong(count))});
}

QString MissedSummary::summaryBody(const QList<Entry>& entries, Instant now)
{
    QStringList lines;
    for (const Entry& e : entries) {
        // Checked with an entry still to come, so the count is at least 1: namedAtMost + 2 entries
        // end in "and 2 more".
        if (lines.size() == namedAtMost) {
            lines << L10n::format("and %@ more",
                                  {AppLanguage::locale().toString(qlonglong(entries.size() - namedAtMost))});
            break;
        }
        // Whole minutes, rounded down: "10m ago" for ten and a half.
        const double ago = std::max(0.0, now - e.due);
        // 59.9 s is given as 59 seconds, while 3725 s becomes 3720 and is given in hours and
        // minutes.
        const QString interval = ago < 60 ? formatInterval(std::int64_t(ago), UnitSet::Seconds)
                                          : formatInterval(std::int64_t(ago / 60) * 60, UnitSet::HoursMinutes);
        lines << displayTitle(e) + QStringLiteral(" · ") + L10n::format("%@ ago", {interval});
    }
    return lines.join(QLatin1Char('\n'));
}
