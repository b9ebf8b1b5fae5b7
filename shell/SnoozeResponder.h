// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class Clock;
class Settings;
class Timers;

// The user's answers to deadline notifications. Each deadline notification
// offers three snooze actions, titled in the interface language; choosing
// one adds a new timer with the entry's title, and a click on the
// notification's body asks for the panel. The advance notification offers
// five more minutes for the entry itself.
class SnoozeResponder : public QObject {
    Q_OBJECT
public:
    // The category of the program's own notices (about the program, not an
    // entry), with its one action that opens the panel.
    static const QString noticeCategory;
    static const QString openPanelAction;
    // The action of the advance notification: five more minutes for the entry.
    static const QString extendAction;
    // Identifiers of the program's notices start with this.
    static const QString noticePrefix;

    SnoozeResponder(Timers& store, Settings& settings, const Clock& clock, QObject* parent = nullptr);

    // Offers the snooze actions on the store's notification centre and
    // follows its responses, from now on and in every later language.
    void start();
    // Offers the snooze actions, in the interface language.
    void registerNotificationActions();
    // The user answered the notification of the entry whose id text is
    // `entryID`: a snooze adds a new timer, anything else asks for the panel.
    // Any answer to one of the program's notices asks for the panel.
    void handleNotificationAction(const QString& entryID, const QString& action);

Q_SIGNALS:
    // A snooze added a timer: the tray's countdown may have changed.
    void snoozed();
    // A click on a notification's body: the panel's main content is wanted.
    void panelRequested();

private:
    Timers& m_store;
    Settings& m_settings;
    const Clock& m_clock;
    bool m_started = false;
};
