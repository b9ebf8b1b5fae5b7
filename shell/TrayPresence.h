// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

class TrayItem;

// Whether any tray shows the bell. Trays start with the session, often
// after the program, so "no tray" is decided only once a grace period has
// passed with neither a tray manager nor a StatusNotifierItem host showing
// the item; a tray that appears later ends it again.
class TrayPresence : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultGrace{8000};

    explicit TrayPresence(std::chrono::milliseconds grace = defaultGrace, QObject* parent = nullptr);

    // Follows the item from now on; the grace period starts here.
    void watch(TrayItem* item);
    // No tray shows the bell, and the grace period is over.
    bool absent() const { return m_absent; }
    // The grace period is over (its timer runs this; tests call it).
    void endGrace();

Q_SIGNALS:
    void absentChanged(bool absent);

private:
    void update();

    QPointer<TrayItem> m_item;
    QTimer m_grace;
    bool m_absent = false;
};
