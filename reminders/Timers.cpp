// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/Timers.h"

#include "l10n/L10n.h"
#include "reminders/Clock.h"
#include "reminders/EntryCodec.h"
#include "reminders/NotificationCenter.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/TimerControl.h"
#include "reminders/WriteFailureText.h"
#include "settings/Settings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The category whose actions (the snoozes) the deadline notification offers.
const QString deadlineCategory = QStringLiteral("tempo");
// The category whose action (more time) the advance notification offers.
const QString advanceCategory = QStringLiteral("advance");

// The request's texts are looked up now, so it keeps the language active
// when it was built.
NotificationRequest requestFor(const Entry& entry, const QString& identifier, bool advance, double interval)
{
    NotificationRequest request;
    request.identifier = identifier;
    request.title = advance ? L10n::text("Reminder in 5 minutes") : L10n::text("Reminder");
    request.body = displayTitle(entry);
    request.userInfo.insert(QStringLiteral("entryID"), entry.idText());
    request.interruptionLevel = InterruptionLevel::timeSensitive;
    request.sound = true;
    request.categoryIdentifier = advance ? advanceCategory : deadlineCategory;
    request.interval = interval;
    return request;
}

// When a missed deadline was, in the desktop's format: the time alone on
// the same day, the date too otherwise.
QString dueText(Instant due, Instant now)
{
    const QDateTime dueTime = due.toDateTime();
    const QLocale locale = QLocale::system();
    if (dueTime.date() == now.toDateTime().date())
        return locale.toString(dueTime.time(), QLocale::ShortFormat);
    return locale.toString(dueTime, QLocale::ShortFormat);
}
} // namespace

Timers::Timers(Settings& settings, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
{
    m_syncing = m_settings.value(Keys::sync);
    load();
    // Whatever fails to save, in the settings page too, is said in the panel.
    connect(&m_settings, &Settings::writeFailed, this,
            [this] { setMessage(writeFailureText(m_settings.writeFailure())); });
}

void Timers::load()
{
    const std::optional<QByteArray> bytes = m_settings.value(Keys::entries);
    if (!bytes) {
        // A value that is not bytes at all (a plain array, a number, base64
        // with a stray character) is as unreadable as a bad list: kept as
        // the JSON it is, under its key, so it can be put back by hand.
        const QJsonValue raw = m_settings.raw(QLatin1String(Keys::entries.name));
        if (!raw.isUndefined() && !raw.isNull()) {
            m_unreadable =
                QJsonDocument(QJsonObject{{QLatin1String(Keys::entries.name), raw}}).toJson(QJsonDocument::Indented);
            keepUnreadableAside();
        }
        return;
    }
    if (auto decoded = EntryCodec::decode(*bytes)) {
        m_items = std::move(*decoded);
        // Entries are found, removed and notified by id: a repeated id (a
        // hand-edited or merged file) would let deleting one take its twin
        // along. The later ones get ids of their own.
        QSet<QUuid> seen;
        // Likewise one task mirrors one entry: a later entry naming the task
        // of an earlier one (files written before ids were unique) lets it go.
        QSet<QString> mirrored;
        for (Entry& e : m_items) {
            if (seen.contains(e.id))
                e.id = QUuid::createUuid();
            seen.insert(e.id);
            if (e.reminderID && mirrored.contains(*e.reminderID))
                e.reminderID.reset();
            else if (e.reminderID)
                mirrored.insert(*e.reminderID);
        }
        return;
    }
    // The store starts empty, and the next save replaces the saved value. Keep
    // the bytes in a file beside the settings first, so nothing the user had is lost.
    m_unreadable = *bytes;
    keepUnreadableAside();
}

bool Timers::keepUnreadableAside()
{
    if (!m_unreadable)
        return true;
    const QByteArray& bytes = *m_unreadable;
    const QString base = QFileInfo(m_settings.filePath()).absolutePath() + QStringLiteral("/entries-unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = base + QStringLiteral(".json");
    for (int n = 2; QFile::exists(path); ++n)
        path = base + QStringLiteral("-%1.json").arg(n);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        m_backupPath = path;
        m_unreadable.reset();
        std::fprintf(stderr, "tollvik-reminder: the saved entries could not be read; they were kept in %s\n",
                     qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "tollvik-reminder: the saved entries could not be read nor kept aside (%s)\n",
                 qPrintable(file.errorString()));
    return false;
}

void Timers::setMessage(const QString& message)
{
    if (m_message == message)
        return;
    m_message = message;
    Q_EMIT messageChanged();
}

void Timers::setSyncing(bool syncing)
{
    if (m_syncing == syncing)
        return;
    m_syncing = syncing;
    Q_EMIT syncingChanged();
}

qsizetype Timers::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].id == id)
            return i;
    return -1;
}

void Timers::save()
{
    // Unreadable saved entries are only replaced once a copy of them is kept.
    if (!keepUnreadableAside()) {
        setMessage(L10n::text("Your saved reminders could not be read nor kept aside, so changes are not saved yet."));
        return;
    }
    // A list that cannot be encoded is not written: the last good one stays
    // saved, and the panel says that changes are not.
    const std::optional<QByteArray> bytes = EntryCodec::encode(m_items);
    if (!bytes) {
        setMessage(L10n::text("Your reminders could not be saved: one of them has a time out of range."));
        return;
    }
    // A failed write is said through Settings::writeFailed.
    m_settings.set(Keys::entries, *bytes);
}

Entry Timers::add(const QString& title, std::optional<Instant> due, double duration)
{
    // An endless or undefined time cannot be saved, and would keep every
    // later change from being saved too.
    const Instant deadline = due ? *due : m_clock.now() + duration;
    if (!std::isfinite(duration) || !std::isfinite(deadline.sinceReference())) {
        setMessage(L10n::text("This reminder could not be set: its time is out of range."));
        return {};
    }
    Entry entry;
    entry.id = QUuid::createUuid();
    entry.title = title;
    entry.duration = duration;
    entry.due = deadline;
    m_items.append(entry);
    Q_EMIT itemsChanged();
    save();
    scheduleNotifications(entry);
    syncEntry(entry.id);
    return entry;
}

void Timers::rename(const QUuid& id, const QString& title)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    m_items[i].title = title.trimmed();
    Q_EMIT itemsChanged();
    save();
    if (!m_items[i].completed)
        scheduleNotifications(m_items[i]);
    syncEntry(id);
}

void Timers::remove(const QSet<QUuid>& ids)
{
    QList<Entry> removed;
    for (const Entry& e : std::as_const(m_items))
        if (ids.contains(e.id))
            removed << e;
    removeNotifications(removed, true);
    removeMirrors(removed);
    const qsizetype before = m_items.size();
    m_items.removeIf([&](const Entry& e) { return ids.contains(e.id); });
    if (m_items.size() != before)
        Q_EMIT itemsChanged();
    save();
}

void Timers::removeNotifications(const QList<Entry>& entries, bool delivered)
{
    QStringList identifiers;
    for (const Entry& e : entries) {
        const NotificationIdentifiers n(e);
        identifiers << n.deadline << n.advance << n.legacy;
    }
    if (!m_center || identifiers.isEmpty())
        return;
    m_center->removePending(identifiers);
    if (delivered)
        m_center->removeDelivered(identifiers);
}

void Timers::completeExpired()
{
    const Instant now = m_clock.now();
    bool changed = false;
    // A recurring entry whose occurrence has come runs on towards the next one.
    QList<Entry> advanced;
    for (Entry& e : m_items) {
        if (!e.running() || e.due > now)
            continue;
        if (std::optional<Entry> next = TimerControl::advanced(e, now)) {
            e = *next;
            advanced << e;
        } else {
            e.completed = true;
        }
        changed = true;
    }
    if (changed) {
        Q_EMIT itemsChanged();
        save();
    }
    for (const Entry& e : std::as_const(advanced)) {
        scheduleNotifications(e);
        syncEntry(e.id);
    }
}

bool Timers::replace(const QUuid& id, const std::optional<Entry>& changed)
{
    const qsizetype i = indexOf(id);
    if (i < 0 || !changed)
        return false;
    m_items[i] = *changed;
    Q_EMIT itemsChanged();
    save();
    scheduleNotifications(*changed);
    syncEntry(id);
    return true;
}

bool Timers::pause(const QUuid& id)
{
    const qsizetype i = indexOf(id);
    return i >= 0 && replace(id, TimerControl::paused(m_items[i], m_clock.now()));
}

bool Timers::resume(const QUuid& id)
{
    const qsizetype i = indexOf(id);
    return i >= 0 && replace(id, TimerControl::resumed(m_items[i], m_clock.now()));
}

bool Timers::extend(const QUuid& id, double seconds)
{
    const qsizetype i = indexOf(id);
    return i >= 0 && replace(id, TimerControl::extended(m_items[i], seconds));
}

bool Timers::setRecurrence(const QUuid& id, const std::optional<Recurrence>& rule)
{
    const qsizetype i = indexOf(id);
    if (i < 0 || m_items[i].paused() || (rule && !rule->isValid()))
        return false;
    Entry e = m_items[i];
    e.recurrence = rule;
    if (e.completed && rule) {
        const std::optional<Entry> next = TimerControl::advanced(e, m_clock.now());
        if (!next)
            return false;
        e = *next;
    }
    return replace(id, e);
}

bool Timers::skipOccurrence(const QUuid& id)
{
    const qsizetype i = indexOf(id);
    if (i < 0 || !m_items[i].recurrence)
        return false;
    // The next occurrence after the coming one, not after now.
    const Instant coming = std::max(m_items[i].due, m_clock.now());
    return replace(id, TimerControl::advanced(m_items[i], coming));
}

std::optional<Instant> Timers::nextDeadline() const
{
    std::optional<Instant> next;
    for (const Entry& e : m_items)
        if (e.running() && (!next || e.due < *next))
            next = e.due;
    return next;
}

void Timers::setNotificationCenter(NotificationCenter* center)
{
    if (m_center)
        disconnect(m_center, nullptr, this, nullptr);
    m_center = center;
    if (m_center)
        connect(m_center, &NotificationCenter::deliveryFailed, this, &Timers::setMessage);
}

void Timers::scheduleNotifications(const Entry& entry)
{
    if (!m_center)
        return;
    const double t = entry.due - m_clock.now();
    const NotificationIdentifiers n(entry);
    if (entry.paused()) {
        m_center->removePending({n.deadline, n.advance, n.legacy});
        return;
    }
    m_center->removePending({n.legacy, n.advance});
    // The deadline request is not removed first: adding under its
    // identifier replaces it.
    if (m_settings.value(Keys::advanceAlert) && t > 300)
        postRequest(entry, n.advance, true, t - 300);
    if (t > 0)
        postRequest(entry, n.deadline, false, std::max(t, 1.0));
    else
        m_center->removePending({n.deadline});
}

void Timers::postRequest(const Entry& entry, const QString& identifier, bool advance, double interval)
{
    addRequest(requestFor(entry, identifier, advance, interval));
}

void Timers::addRequest(const NotificationRequest& request)
{
    if (!m_center)
        return;
    m_center->add(request, [self = QPointer<Timers>(this)](const QString& error) {
        if (self && !error.isEmpty())
            self->setMessage(error);
    });
}

void Timers::rescheduleAll()
{
    replanActive(true);
}

void Timers::rescheduleAfterAuth()
{
    replanActive(false);
}

void Timers::replanActive(bool advance)
{
    if (!m_center)
        return;
    // At start-up nothing is pending yet: thousands of identifiers made
    // only to be removed from nothing would cost more than the planning.
    if (m_center->hasPending()) {
        QStringList identifiers;
        for (const Entry& e : std::as_const(m_items)) {
            const NotificationIdentifiers n(e);
            if (advance)
                identifiers << n.advance;
            identifiers << n.legacy;
        }
        m_center->removePending(identifiers);
    }
    const Instant now = m_clock.now();
    planBetween(now, now + planningWindow);
}

void Timers::planAhead()
{
    if (!m_center || !m_plannedUntil)
        return;
    const Instant now = m_clock.now();
    if (*m_plannedUntil - now > planningMargin)
        return;
    // After a suspend or a jump of the clock the plan may lie in the past:
    // what fell due meanwhile is planned too, and shown at once.
    planBetween(*m_plannedUntil, now + planningWindow);
}

void Timers::planBetween(Instant from, Instant until)
{
    const Instant now = m_clock.now();
    m_plannedUntil = until;
    // A copy, so that nothing scheduling does to the list can disturb the loop.
    const QList<Entry> entries = m_items;
    for (const Entry& e : entries) {
        if (!e.running() || e.due <= from || e.due > until)
            continue;
        if (e.due > now)
            scheduleNotifications(e);
        else
            postRequest(e, NotificationIdentifiers(e).deadline, false, 0.0);
    }
}

void Timers::notifyMissedDeadlines()
{
    if (!m_center)
        return;
    const Instant now = m_clock.now();
    for (const Entry& e : std::as_const(m_items)) {
        if (!e.running() || e.due > now)
            continue;
        NotificationRequest request = requestFor(e, NotificationIdentifiers(e).deadline, false, 0.0);
        request.body = L10n::format("%@ (was due %@)", {displayTitle(e), dueText(e.due, now)});
        addRequest(request);
    }
}
