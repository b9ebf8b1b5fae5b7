// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TrayPresence.h"

#include "platform/TrayItem.h"

// Reduces the item's docked state and a one-shot grace timer to a single flag. The item's signal,
// the timer and a new item all lead to update(), which emits only when the flag changes.
TrayPresence::TrayPresence(std::chrono::milliseconds grace, QObject* parent)
    : QObject(parent)
{
    m_grace.setSingleShot(true);
    m_grace.setInterval(grace);
    connect(&m_grace, &QTimer::timeout, this, &TrayPresence::endGrace);
}

void TrayPresence::watch(TrayItem* item)
{
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (item)
        connect(item, &TrayItem::dockedChanged, this, &TrayPresence::update);
    // Started before update(), which reads the running timer as "too early to say absent".
    m_grace.start();
    update();
}

void TrayPresence::endGrace()
{
    // Needed when called early: a timer still active would keep update() from reporting absence.
    m_grace.stop();
    update();
}

void TrayPresence::update()
{
    const bool shown = m_item && m_item->isDocked();
    // Before the grace period is over only a tray that shows the bell counts.
    const bool absent = !shown && !m_grace.isActive();
    if (absent == m_absent)
        return;
    // Stored first, so a slot that calls absent() reads the new value.
    m_absent = absent;
    Q_EMIT absentChanged(absent);
}
