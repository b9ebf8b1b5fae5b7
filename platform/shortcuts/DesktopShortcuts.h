// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shortcuts/GlobalShortcuts.h"

#include <QDBusConnection>
#include <QMap>
#include <memory>

// The desktop's way to global shortcuts, found out at start-up: its portal
// where it offers one (Wayland desktops, and X11 ones with a new portal),
// else a key grab on X11, else none. The bindings made before the portal
// answered are handed on once it has.
class DesktopShortcuts final : public GlobalShortcuts {
    Q_OBJECT
public:
    explicit DesktopShortcuts(const QDBusConnection& bus, QObject* parent = nullptr);
    explicit DesktopShortcuts(QObject* parent = nullptr);
    ~DesktopShortcuts() override;

    void bind(const QString& id, const QString& description, const QString& keys) override;
    QString problem(const QString& id) const override;

private:
    void use(std::unique_ptr<GlobalShortcuts> backend);

    std::unique_ptr<GlobalShortcuts> m_backend;
    bool m_decided = false;
    struct Binding {
        QString description;
        QString keys;
    };
    QMap<QString, Binding> m_bindings;
};
