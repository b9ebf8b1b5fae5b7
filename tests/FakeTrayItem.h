// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayItem.h"

#include <QList>

// Records what the program asks the tray to show.
class FakeTrayItem : public TrayItem {
public:
    void setContent(const TrayContent& content) override { contents.append(content); }
    QString backendName() const override { return QStringLiteral("fake"); }
    bool isDocked() const override { return docked; }
    void setDocked(bool on)
    {
        // Changed before the signal, because listeners such as TrayPresence ask isDocked() again
        // instead of using the argument. The signal goes out even when the value stays the same.
        docked = on;
        Q_EMIT dockedChanged(on);
    }
    QRect iconGeometry() const override { return geometry; }
    bool reportsDrag() const override { return drags; }

    QList<TrayContent> contents;
    // Writing this directly changes the answer without telling any listener.
    bool docked = true;
    QRect geometry{1000, 0, 22, 22};
    bool drags = true;
};
