// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One line of the tray item's menu.
struct TrayMenuItem {
    // Names the line while its text changes (a countdown), so a host that
    // shows the menu updates the line in place. Unique within the menu.
    QString key;
    QString label;
    bool enabled = true;
    bool separator = false;

    bool operator==(const TrayMenuItem&) const = default;
};

// What the tray item's menu offers, for hosts that show one instead of, or
// besides, telling the program about a click (GNOME's AppIndicator
// extension, MATE's indicator applet, waybar on a right click). The program
// decides what the menu holds; the tray backend shows it and reports a choice.
class TrayMenu : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TrayMenu() override = default;

    // The lines as they are now; read when a host asks for them.
    virtual QList<TrayMenuItem> items() const = 0;
    // A line was chosen.
    virtual void trigger(const QString& key) = 0;
    // A host is about to show the menu: hosts open it at a click on the item.
    virtual void opening() {}
    virtual bool rightToLeft() const = 0;

Q_SIGNALS:
    // Lines came or went, or their texts changed (an entry was added, the
    // interface language changed).
    void changed();
    // The one-second clock ticked: countdowns in the lines moved on. Only a
    // menu a host has open follows it.
    void ticked();
};
