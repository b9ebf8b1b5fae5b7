// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// Keyboard shortcuts that work whichever program has the keyboard. Each is
// bound under an identifier to a key sequence in Qt's portable text
// ("Meta+Alt+T"); the desktop may refuse a key (another program holds it),
// which problem() then explains.
class GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    // The program's shortcuts: open or close the panel; start the last timer again.
    static const QString panelShortcut;
    static const QString repeatShortcut;

    using QObject::QObject;
    // Binds `keys` to `id`, replacing what it had; "" unbinds it.
    // `description` says what it does, for desktops that list shortcuts.
    virtual void bind(const QString& id, const QString& description, const QString& keys) = 0;
    // Why the shortcut does not work, for the user; "" when it does (or is off).
    virtual QString problem(const QString& id) const = 0;

    // The key sequence as people read it on Linux ("Super+Alt+T").
    static QString readable(const QString& keys);

Q_SIGNALS:
    void activated(const QString& id);
    void problemChanged(const QString& id);
};
