// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Instant.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class AlertSound;
class Clock;
class MissedSummary;
class Settings;
class Timers;
struct NotificationRequest;

// The program sounds its notifications itself. At a deadline the alarm
// plays and, with "Ring until answered" on, repeats (growing louder over the
// first minute) until the person snoozes, dismisses or clicks the
// notification or opens the panel, or ten minutes have passed. The advance
// alert sounds once. While the notification server holds notifications back
// (do not disturb) the sound waits for the end of it, unless the entry is
// marked to break through. While the session is locked a deadline's
// notification waits for the unlock, but its alarm rings at once; the
// summary shown at the unlock takes over the rings of the entries it names.
//
// When the program's sound cannot play (no sound server, no such sound in
// the theme), the notifications it was to sound are shown again with the
// server's sound, and the server sounds the next ones until a sound of the
// program's plays again.
class AlertRinger : public QObject {
    Q_OBJECT
public:
    // The sound theme's names of the two alerts.
    static const QString deadlineSound;
    static const QString advanceSound;

    AlertRinger(Timers& store, Settings& settings, const Clock& clock, AlertSound& sound, QObject* parent = nullptr);
    ~AlertRinger() override;

    // Follows the answers to the store's notification centre and sounds its
    // notifications from now on.
    void start();
    // A notification is being shown: sounds it now or once do not disturb
    // ends. True when the program sounds it, so the server should not.
    bool present(const NotificationRequest& request);
    // A deadline in a locked session rings at once; its notification comes
    // at the unlock, the summary taking over the rings of the entries it names.
    void followSummary(MissedSummary& summary);
    // One notification (`notificationID`, a summary) now stands for these
    // entries: their rings go on as its one ring, answered with it.
    void gather(const QString& notificationID, const QStringList& entryIDs);
    // The person answered the notification of `entryID` (its id text).
    void answered(const QString& entryID);
    // The person opened the panel: every alert is answered.
    void answeredAll();
    // The notification server holds notifications back, or no longer does.
    void setInhibited(bool inhibited);
    // The ring's beat: plays again, louder, or stops. Run by a timer every
    // few seconds while anything rings.
    void beat();

    // The entries whose alarm rings now.
    QStringList ringing() const;
    // The entries whose sound waits for the end of do not disturb.
    QStringList waiting() const;

Q_SIGNALS:
    // Do not disturb ended; these entries fell due meanwhile (their sound
    // plays now), in the order they fell due.
    void heldBackReleased(const QStringList& entryIDs);

private:
    struct Held {
        QString entryID;
        bool deadline = false;
    };
    void sound(const QString& entryID, bool deadline);
    void play(const QString& name, double volume);
    void playResult(bool started);
    void forgetRemovedEntries();
    void stopWhenSilent();

    Timers& m_store;
    Settings& m_settings;
    const Clock& m_clock;
    AlertSound& m_sound;
    struct Ring {
        Instant began;
        bool entry = false; // an entry's notification, not a summary of several
    };
    // Notification's entry id text -> its ring.
    QHash<QString, Ring> m_ringing;
    QList<Held> m_held;
    bool m_inhibited = false;
    // Plays asked for and answered by the sound; notifications sounded by
    // the program whose play has no answer yet (entry id -> its play).
    quint64 m_plays = 0;
    quint64 m_answers = 0;
    QHash<QString, quint64> m_unconfirmed;
    // The last play failed: the server sounds notifications.
    bool m_serverSounds = false;
    QTimer m_beat;
    bool m_started = false;
};
