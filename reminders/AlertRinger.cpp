// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/AlertRinger.h"

#include "reminders/AlertRing.h"
#include "reminders/AlertSound.h"
#include "reminders/Clock.h"
#include "reminders/NotificationCenter.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QSet>
#include <algorithm>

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
    // Only the deadline offers the snooze actions; the advance alert is a heads-up.
    const bool deadline = !request.categoryIdentifier.isEmpty();
    const Entry* entry = entryWithId(m_store, entryID);
    if (m_inhibited && !(entry && entry->breakThrough)) {
        m_held.removeIf([&](const Held& h) { return h.entryID == entryID; });
        m_held.append({entryID, deadline});
        return true;
    }
    sound(entryID, deadline);
    return true;
}

void AlertRinger::sound(const QString& entryID, bool deadline)
{
    if (!deadline) {
        // A ring in progress is louder and says the same.
        if (m_ringing.isEmpty())
            m_sound.play(advanceSound, 0.0);
        return;
    }
    if (!m_settings.value(Keys::ringUntilAnswered)) {
        m_sound.play(deadlineSound, 0.0);
        return;
    }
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
        if (!AlertRing::sounds(elapsed)) {
            it = m_ringing.erase(it);
            continue;
        }
        loudest = std::max(loudest.value_or(AlertRing::quietest), AlertRing::volumeAt(elapsed));
        ++it;
    }
    if (!loudest) {
        stopWhenSilent();
        return;
    }
    m_sound.play(deadlineSound, *loudest);
    if (!m_beat.isActive())
        m_beat.start();
}

void AlertRinger::answered(const QString& entryID)
{
    m_held.removeIf([&](const Held& h) { return h.entryID == entryID; });
    if (m_ringing.remove(entryID) > 0)
        stopWhenSilent();
}

void AlertRinger::answeredAll()
{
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

void AlertRinger::stopWhenSilent()
{
    if (!m_ringing.isEmpty())
        return;
    m_beat.stop();
    m_sound.stop();
}
