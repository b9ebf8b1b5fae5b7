// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/AlertRinger.h"

#include "reminders/AlertRing.h"
#include "reminders/AlertSound.h"
#include "reminders/Clock.h"
#include "reminders/MissedSummary.h"
#include "reminders/NotificationCenter.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QSet>
#include <algorithm>
#include <optional>

// Decides when an alert sounds, how loud, and when it falls silent. A notification enters at
// present(), is held back in m_held or passed to sound(), and with the repeating setting on a
// deadline becomes a ring in m_ringing that beat() replays until it is answered, removed or too
// old. The plays are numbered, and playResult() matches answers to those numbers to find the
// notifications the server must sound instead. The sound's answers are followed from construction
// on, the notification centre's signals only after start().
const QString AlertRinger::deadlineSound = QStringLiteral("alarm-clock-elapsed");
const QString AlertRinger::advanceSound = QStringLiteral("message");

namespace {
const Entry* entryWithId(const Timers& store, const QString& entryID)
{
    for (const Entry& e : store.items())
        if (e.idText() == entryID)
            return &e;
    return nullptr;
}
} // namespace

AlertRinger::AlertRinger(Timers& store, Settings& settings, const Clock& clock, AlertSound& sound, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_clock(clock)
    , m_sound(sound)
{
    // Coarse: the beat only has to come round every few seconds.
    m_beat.setInterval(int(AlertRing::beat * 1000));
    m_beat.setTimerType(Qt::CoarseTimer);
    connect(&m_beat, &QTimer::timeout, this, &AlertRinger::beat);
    // Set here and not in start(): an answer is matched to its play by count alone, so m_answers
    // must count from the first play on.
    m_sound.setPlayResultHandler([this](bool started) { playResult(started); });
}

AlertRinger::~AlertRinger()
{
    // The handler captures this, and the sound, held by reference, may live on; a late answer
    // would call into a destroyed object.
    m_sound.setPlayResultHandler({});
}

void AlertRinger::start()
{
    if (m_started)
        return;
    m_started = true;
    connect(&m_store, &Timers::itemsChanged, this, &AlertRinger::forgetRemovedEntries);
    NotificationCenter* center = m_store.center();
    if (!center)
        return;
    center->setSoundHandler([this](const NotificationRequest& request) { return present(request); });
    connect(center, &NotificationCenter::responded, this, [this](const QString& entryID) { answered(entryID); });
    connect(center, &NotificationCenter::dismissed, this, &AlertRinger::answered);
    connect(center, &NotificationCenter::inhibitedChanged, this, &AlertRinger::setInhibited);
    m_inhibited = center->inhibited();
}

bool AlertRinger::present(const NotificationRequest& request)
{
    if (!request.sound || !m_sound.enabled())
        return false;
    const QString entryID = NotificationCenter::entryIDOf(request);
    const Entry* entry = entryWithId(m_store, entryID);
    // The advance alert is a heads-up; a summary of several rings as a deadline.
    const bool deadline =
        entry ? request.identifier != NotificationIdentifiers(*entry).advance : !request.categoryIdentifier.isEmpty();
    // After a failed play the server sounds it as well, until ours plays again.
    const bool ours = !m_serverSounds;
    if (m_inhibited && !(entry && entry->breakThrough)) {
        // A notification shown again while held replaces its earlier copy and moves to the end, so
        // an id is held once.
        m_held.removeIf([&](const Held& h) { return h.entryID == entryID; });
        m_held.append({entryID, deadline});
        return ours;
    }
    sound(entryID, deadline);
    // Comes after sound(), so that m_plays already counts the play it may have asked for. When the
    // server sounds the notification anyway, a failed play needs no second showing.
    if (ours)
        m_unconfirmed.insert(entryID, m_plays);
    return ours;
}

void AlertRinger::play(const QString& name, double volume)
{
    ++m_plays;
    m_sound.play(name, volume);
}

void AlertRinger::playResult(bool started)
{
    const quint64 answer = ++m_answers;
    QStringList failed;
    for (auto it = m_unconfirmed.begin(); it != m_unconfirmed.end();) {
        // Answers come in the order of the plays: with A tied to play 1 and B to play 2, the first
        // answer settles A and leaves B for the second.
        if (it.value() > answer) {
            ++it;
            continue;
        }
        if (!started)
            failed.append(it.key());
        it = m_unconfirmed.erase(it);
    }
    m_serverSounds = !started;
    NotificationCenter* center = m_store.center();
    if (!failed.isEmpty() && center) {
        failed.sort();
        center->soundByServer(failed);
    }
}

void AlertRinger::followSummary(MissedSummary& summary)
{
    connect(&summary, &MissedSummary::dueWhileLocked, this, &AlertRinger::present);
    connect(&summary, &MissedSummary::summarising, this,
            [this](const QStringList& entryIDs) { gather(MissedSummary::identifier, entryIDs); });
}

void AlertRinger::gather(const QString& notificationID, const QStringList& entryIDs)
{
    std::optional<Instant> began;
    for (const QString& entryID : entryIDs) {
        const auto it = m_ringing.constFind(entryID);
        if (it == m_ringing.cend())
            continue;
        // The earliest start is kept, so neither the growing volume nor the ten minutes begin
        // anew: rings begun at 100 and 130 become one begun at 100.
        began = std::min(began.value_or(it->began), it->began);
        m_ringing.erase(it);
    }
    if (began)
        m_ringing.insert(notificationID, {*began, false});
}

void AlertRinger::sound(const QString& entryID, bool deadline)
{
    if (!deadline) {
        // A ring in progress is louder and says the same.
        if (m_ringing.isEmpty())
            play(advanceSound, 0.0);
        return;
    }
    if (!m_settings.value(Keys::ringUntilAnswered)) {
        // Played once and not entered in m_ringing, so no beat repeats it and answered() finds no
        // ring to stop.
        play(deadlineSound, 0.0);
        return;
    }
    // Rung while the session was locked: the ring goes on as it was.
    if (m_ringing.contains(entryID))
        return;
    m_ringing.insert(entryID, {m_clock.now(), entryWithId(m_store, entryID) != nullptr});
    beat();
    // The next beat a whole beat after this sound, which it would cut short.
    if (!m_ringing.isEmpty())
        m_beat.start();
}

void AlertRinger::beat()
{
    const Instant now = m_clock.now();
    std::optional<double> loudest;
    for (auto it = m_ringing.begin(); it != m_ringing.end();) {
        const double elapsed = now - it->began;
        // A ring ends here after ten minutes, and also when the clock was set back to before its
        // start, which makes elapsed negative.
        if (!AlertRing::sounds(elapsed)) {
            it = m_ringing.erase(it);
            continue;
        }
        // One play serves all rings, at the volume of the loudest: rings 30 and 0 seconds old give
        // -9 and -18 decibels, so -9 is played.
        loudest = std::max(loudest.value_or(AlertRing::quietest), AlertRing::volumeAt(elapsed));
        ++it;
    }
    if (!loudest) {
        stopWhenSilent();
        return;
    }
    play(deadlineSound, *loudest);
    if (!m_beat.isActive())
        m_beat.start();
}

void AlertRinger::answered(const QString& entryID)
{
    m_unconfirmed.remove(entryID);
    m_held.removeIf([&](const Held& h) { return h.entryID == entryID; });
    // Only the removal of a ring may silence the sound: answering an entry that does not ring
    // leaves a single alert playing to its end.
    if (m_ringing.remove(entryID) > 0)
        stopWhenSilent();
}

void AlertRinger::answeredAll()
{
    m_unconfirmed.clear();
    m_held.clear();
    if (!m_ringing.isEmpty()) {
        m_ringing.clear();
        stopWhenSilent();
    }
}

void AlertRinger::setInhibited(bool inhibited)
{
    if (inhibited == m_inhibited)
        return;
    m_inhibited = inhibited;
    if (inhibited || m_held.isEmpty())
        return;
    const QList<Held> held = std::exchange(m_held, {});
    QStringList entryIDs;
    bool anyDeadline = false;
    for (const Held& h : held) {
        entryIDs.append(h.entryID);
        if (h.deadline) {
            anyDeadline = true;
            sound(h.entryID, true);
        }
    }
    if (!anyDeadline)
        sound(held.constFirst().entryID, false);
    // The released notifications are tied to the latest play; if it fails, the server is asked to
    // sound them all.
    if (!m_serverSounds)
        for (const QString& entryID : std::as_const(entryIDs))
            m_unconfirmed.insert(entryID, m_plays);
    Q_EMIT heldBackReleased(entryIDs);
}

QStringList AlertRinger::ringing() const
{
    QStringList ids = m_ringing.keys();
    ids.sort();
    return ids;
}

QStringList AlertRinger::waiting() const
{
    QStringList ids;
    for (const Held& h : m_held)
        ids.append(h.entryID);
    return ids;
}

void AlertRinger::forgetRemovedEntries()
{
    if (m_ringing.isEmpty() && m_held.isEmpty())
        return;
    QSet<QString> present;
    for (const Entry& e : m_store.items())
        present.insert(e.idText());
    m_held.removeIf([&](const Held& h) { return !present.contains(h.entryID); });
    bool removed = false;
    for (auto it = m_ringing.begin(); it != m_ringing.end();) {
        // A summary of several entries rings until it is answered itself.
        if (!it->entry || present.contains(it.key())) {
            ++it;
            continue;
        }
        it = m_ringing.erase(it);
        removed = true;
    }
    if (removed)
        stopWhenSilent();
}

// Stops the timer and the sound together once the last ring is gone; while another rings, both go
// on.
void AlertRinger::stopWhenSilent()
{
    if (!m_ringing.isEmpty())
        return;
    m_beat.stop();
    m_sound.stop();
}
