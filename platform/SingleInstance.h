// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ApplicationId.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <optional>

struct Entry;

class Timers;

// One running program per session. The first process takes a well-known name
// on the session bus; a later one asks it to open its panel and leaves, so
// the saved entries are never written by two processes. The same object
// takes the commands of scripts and of the command line.
class SingleInstance : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tollvik.Reminder")
public:
    static constexpr const char* serviceName = applicationId;
    static constexpr const char* objectPath = "/org/tollvik/Reminder";

    enum class Role {
        First,  // this process owns the name and goes on
        Second, // another process owns it and has been asked to show its panel
        Alone,  // no session bus: nothing to share with, go on
    };

    explicit SingleInstance(const QDBusConnection& bus, QObject* parent = nullptr);
    Role claim();
    // What went wrong when asking the running process, or "".
    QString problem() const { return m_problem; }
    // The store the entry commands work on; until it is set they fail.
    void serve(Timers* store) { m_store = store; }

public Q_SLOTS:
    Q_SCRIPTABLE void ShowPanel();
    // Adds a timer running `seconds` (finite, 1 s to a year) with a title of
    // at most 1,000 characters (may be empty) and returns the new entry's id.
    // Anything else is refused with InvalidArgs and nothing is added. The
    // title is stored as TimerLength::plainTitle gives it: line breaks and
    // tabs as spaces, without other control characters.
    Q_SCRIPTABLE QString AddTimer(double seconds, const QString& title);
    // Adds an entry as typed: "Tea in 20 min", "tomorrow 9 Call Mum" (see
    // PhraseReader), read in the interface language, the desktop's and
    // English; returns the new entry's id. Text without a time that can be
    // read, or with a title over 1,000 characters, is refused with
    // InvalidArgs and a message that says why; nothing is added.
    Q_SCRIPTABLE QString AddText(const QString& text);
    // Every entry, in the store's order: "id", "title", "label" (the title as
    // shown, "Timer" for an empty one), "due" (Unix seconds), "remaining"
    // (seconds, negative once past; while paused the seconds kept),
    // "completed", "paused" and "repeats" (how the entry comes again, as its
    // row says it, or "").
    Q_SCRIPTABLE QList<QVariantMap> List();

    // The commands on one entry take its NAME or ID (see EntryLookup) and
    // return its id. A name that fits several entries is narrowed to those
    // the command applies to; if that leaves more than one, or none fits,
    // the call is refused with InvalidArgs naming the candidates, and
    // nothing changes. So is a command that does not apply to the entry.
    // Pauses a running timer: it keeps its remaining time.
    Q_SCRIPTABLE QString Pause(const QString& nameOrId);
    // Runs a paused timer again, due its remaining time from now.
    Q_SCRIPTABLE QString Resume(const QString& nameOrId);
    // `seconds` more (1 s to a year) for a running or paused entry.
    Q_SCRIPTABLE QString Extend(const QString& nameOrId, double seconds);
    // As AddTimer, with a recurrence whose first occurrence is the new
    // timer's deadline: `every` in the forms of RecurrenceText::parse.
    Q_SCRIPTABLE QString AddRepeating(double seconds, const QString& title, const QString& every);

Q_SIGNALS:
    void showPanelRequested();
    void timerAdded();
    // A command changed an entry: the tray's countdown may have changed.
    void entryChanged();

private:
    // Answers a D-Bus caller with an error.
    void refuse(const QString& name, const QString& message);
    // Checks the arguments of AddTimer; false (the caller answered) when they are refused.
    bool acceptTimer(double seconds, const QString& title);
    // The entry a command names, among those `applies` to; nothing (the
    // caller answered) when none or several fit.
    std::optional<Entry> target(const QString& nameOrId, const std::function<bool(const Entry&)>& applies);
    // Runs a command on the entry a name gives; its id, or "" when refused.
    QString steer(const QString& nameOrId, const std::function<bool(const Entry&)>& applies,
                  const std::function<bool(const Entry&)>& change, const char* refusal);

    QDBusConnection m_bus;
    QString m_problem;
    Timers* m_store = nullptr;
};
