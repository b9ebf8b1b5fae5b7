// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DBusMenuTypes.h"
#include "platform/TrayMenu.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QPointer>

class DBusMenuAdaptor;

// Offers a TrayMenu on the session bus as com.canonical.dbusmenu, the menu a
// StatusNotifierItem names in its Menu property. Hosts read the lines when
// they open the menu, so the countdowns in it are current then; while a host
// has it open, the one-second clock updates them in place, and while none
// has, a tick sends nothing. Lines that come or go are announced at once.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    DBusMenuExporter(QDBusConnection bus, const QString& path, QObject* parent = nullptr);
    ~DBusMenuExporter() override;

    // The object is on the bus.
    bool isExported() const { return m_exported; }
    QString path() const { return m_path; }
    // An empty menu until one is set.
    void setMenu(TrayMenu* menu);
    // A host said it shows the menu (and has not said it closed it).
    bool isOpen() const { return m_open; }
    uint revision() const { return m_revision; }

    // Calls from hosts (through the adaptor).
    uint layout(int parentId, int depth, const QStringList& names, DBusMenuLayout& layout);
    DBusMenuItemPropertiesList groupProperties(const QList<int>& ids, const QStringList& names);
    QDBusVariant property(int id, const QString& name);
    // False when no item has the id.
    bool event(int id, const QString& eventId);
    bool aboutToShow(int id);
    bool rightToLeft() const;

private:
    QList<TrayMenuItem> currentItems() const;
    int idOf(const QString& key);
    // The item with a host's id among `items`, or -1.
    qsizetype indexOf(const QList<TrayMenuItem>& items, int id) const;
    QVariantMap propertiesOf(const TrayMenuItem& item, const QStringList& names) const;
    QVariantMap rootProperties(const QStringList& names) const;
    // Tells hosts what differs between what they were last given and now.
    void announce();
    // The host shows the menu from now on (it tells in one of two ways).
    void setOpen();
    void fail(const QString& message);

    QDBusConnection m_bus;
    QString m_path;
    DBusMenuAdaptor* m_adaptor = nullptr;
    QPointer<TrayMenu> m_menu;
    bool m_exported = false;
    bool m_open = false;
    uint m_revision = 1;
    // The lines as hosts last read or were told of them.
    QList<TrayMenuItem> m_shown;
    // Item ids stay with their keys for the program's lifetime, so a host
    // that holds an id never reaches a different line with it.
    QHash<QString, int> m_ids;
    int m_nextId = 1;
};
