// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shortcuts/GlobalShortcuts.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <cstdint>
#include <optional>

// Global shortcuts on X11 without a shortcut service: a passive grab of the
// key on the root window. The X server refuses a key another client has
// grabbed (BadAccess); that refusal arrives later among Qt's events and
// makes the shortcut's problem. Nothing waits for the server's answer.
class X11KeyGrab final : public GlobalShortcuts, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11KeyGrab(QObject* parent = nullptr);
    ~X11KeyGrab() override;

    void bind(const QString& id, const QString& description, const QString& keys) override;
    QString problem(const QString& id) const override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The X keysym and core modifier mask of a key sequence text with one
    // key, or none for a key X has no symbol for.
    struct Key {
        uint32_t keysym = 0;
        uint16_t modifiers = 0;
    };
    static std::optional<Key> keyOf(const QString& keys);

private:
    struct Binding {
        QString keys;
        uint8_t keycode = 0;
        uint16_t modifiers = 0;
        QList<unsigned int> requests; // sequence numbers of the grabs
        QString problem;
    };
    void grab(const QString& id, Binding& binding);
    void ungrab(const Binding& binding);
    uint8_t keycodeOf(uint32_t keysym) const;

    QHash<QString, Binding> m_bindings;
};
