// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DBusMenuExporter.h"

#include "platform/DBusMenuAdaptor.h"

#include <QDBusError>
#include <QTimer>

namespace {
// Serves a TrayMenu over D-Bus as a flat menu: one root with id 0 and the lines as its children.
// Changes flow out through announce(), which compares the current items with m_shown, the list
// last announced or read, and emits either a new layout or changed properties. Host reads come in
// through layout(), groupProperties() and property(); event() and aboutToShow() track whether the
// menu is open, and event() passes clicks on. m_ids ties a line's key to the number hosts use, so
// a line must get its id through idOf() before indexOf() can find it.
constexpr int rootId = 0;

// Ignores labels and enabled states: a difference there needs only a property update, while a line
// added, removed or moved needs a new layout.
bool sameLines(const QList<TrayMenuItem>& a, const QList<TrayMenuItem>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TrayMenuItem& x, const TrayMenuItem& y) {
        return x.key == y.key && x.separator == y.separator;
    });
}

QVariantMap only(QVariantMap properties, const QStringList& names)
{
    // An empty list of names asks for every property.
    if (names.isEmpty())
        return properties;
    // erase() already returns the next iterator, so the loop header must not advance it.
    for (auto it = properties.begin(); it != properties.end();)
        it = names.contains(it.key()) ? std::next(it) : properties.erase(it);
    return properties;
}
} // namespace

DBusMenuExporter::DBusMenuExporter(QDBusConnection bus, const QString& path, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_path(path)
{
    DBusMenu::registerTypes();
    // Made even without a bus, because announce() emits through m_adaptor without checking it;
    // registerObject() with ExportAdaptors finds it as a child of this object.
    m_adaptor = new DBusMenuAdaptor(this);
    m_exported = m_bus.isConnected() && m_bus.registerObject(m_path, this, QDBusConnection::ExportAdaptors);
}

DBusMenuExporter::~DBusMenuExporter()
{
    if (m_exported)
        m_bus.unregisterObject(m_path);
}

void DBusMenuExporter::setMenu(TrayMenu* menu)
{
    if (m_menu)
        disconnect(m_menu, nullptr, this, nullptr);
    m_menu = menu;
    if (menu) {
        connect(menu, &TrayMenu::changed, this, &DBusMenuExporter::announce);
        // Ticks count only while the menu is open, so a closed menu causes no bus traffic for
        // them.
        connect(menu, &TrayMenu::ticked, this, [this] {
            if (m_open)
                announce();
        });
    }
    announce();
}

QList<TrayMenuItem> DBusMenuExporter::currentItems() const
{
    return m_menu ? m_menu->items() : QList<TrayMenuItem>();
}

bool DBusMenuExporter::rightToLeft() const
{
    return m_menu && m_menu->rightToLeft();
}

int DBusMenuExporter::idOf(const QString& key)
{
    auto it = m_ids.constFind(key);
    // A key keeps its number even after its line disappears, so a line that comes back has the id
    // the host saw before.
    if (it == m_ids.constEnd())
        it = m_ids.insert(key, m_nextId++);
    return *it;
}

qsizetype DBusMenuExporter::indexOf(const QList<TrayMenuItem>& items, int id) const
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (m_ids.value(items[i].key, -1) == id)
            return i;
    }
    return -1;
}

QVariantMap DBusMenuExporter::propertiesOf(const TrayMenuItem& item, const QStringList& names) const
{
    QVariantMap properties;
    if (item.separator) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        // An underscore marks the access key: a title's own is doubled.
        QString label = item.label;
        // For example, a_b is sent as a__b.
        label.replace(QLatin1Char('_'), QLatin1String("__"));
        properties.insert(QStringLiteral("label"), label);
        properties.insert(QStringLiteral("enabled"), item.enabled);
    }
    properties.insert(QStringLiteral("visible"), true);
    return only(properties, names);
}

QVariantMap DBusMenuExporter::rootProperties(const QStringList& names) const
{
    return only({{QStringLiteral("children-display"), QStringLiteral("submenu")}}, names);
}

void DBusMenuExporter::announce()
{
    const QList<TrayMenuItem> items = currentItems();
    if (!sameLines(items, m_shown)) {
        m_shown = items;
        ++m_revision;
        Q_EMIT m_adaptor->LayoutUpdated(m_revision, rootId);
        return;
    }
    DBusMenuItemPropertiesList updated;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Indexing m_shown is valid because sameLines() has just established equal length and
        // order; m_shown may be replaced only after this loop.
        if (items[i] != m_shown[i])
            updated.append({idOf(items[i].key), propertiesOf(items[i], {})});
    }
    m_shown = items;
    if (!updated.isEmpty())
        Q_EMIT m_adaptor->ItemsPropertiesUpdated(updated, {});
}

void DBusMenuExporter::fail(const QString& message)
{
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, message);
}

uint DBusMenuExporter::layout(int parentId, int depth, const QStringList& names, DBusMenuLayout& layout)
{
    // What the host reads now is what it shows: the countdowns are current.
    const QList<TrayMenuItem> items = currentItems();
    // No signal is needed here, as the reply itself carries the new revision together with the new
    // layout.
    if (!sameLines(items, m_shown))
        ++m_revision;
    m_shown = items;
    for (const TrayMenuItem& item : items)
        idOf(item.key);
    if (parentId == rootId) {
        layout = {rootId, rootProperties(names), {}};
        // Depth 0 asks for the root alone; other values, including -1 for no limit, give all
        // lines, which have no children themselves.
        if (depth != 0) {
            for (const TrayMenuItem& item : items)
                layout.children.append({idOf(item.key), propertiesOf(item, names), {}});
        }
        return m_revision;
    }
    const qsizetype i = indexOf(items, parentId);
    if (i < 0) {
        fail(QStringLiteral("The menu has no item %1").arg(parentId));
        return m_revision;
    }
    layout = {parentId, propertiesOf(items[i], names), {}};
    return m_revision;
}

DBusMenuItemPropertiesList DBusMenuExporter::groupProperties(const QList<int>& ids, const QStringList& names)
{
    const QList<TrayMenuItem> items = currentItems();
    DBusMenuItemPropertiesList result;
    // Unknown ids are left out of the result without an error.
    for (const int id : ids) {
        if (id == rootId) {
            result.append({rootId, rootProperties(names)});
        } else if (const qsizetype i = indexOf(items, id); i >= 0) {
            result.append({id, propertiesOf(items[i], names)});
        }
    }
    return result;
}

QDBusVariant DBusMenuExporter::property(int id, const QString& name)
{
    QVariantMap properties;
    if (id == rootId) {
        properties = rootProperties({});
    } else if (const QList<TrayMenuItem> items = currentItems(); indexOf(items, id) >= 0) {
        properties = propertiesOf(items[indexOf(items, id)], {});
    }
    const QVariant value = properties.value(name);
    if (!value.isValid()) {
        fail(QStringLiteral("The menu item %1 has no property %2").arg(id).arg(name));
        // Never sent when called over the bus; a variant must hold something.
        return QDBusVariant(QString());
    }
    return QDBusVariant(value);
}

bool DBusMenuExporter::event(int id, const QString& eventId)
{
    if (id == rootId) {
        if (eventId == QLatin1String("opened")) {
            setOpen();
            // Sends what changed while ticks were being ignored.
            announce();
        } else if (eventId == QLatin1String("closed")) {
            m_open = false;
        }
        return true;
    }
    const QList<TrayMenuItem> items = currentItems();
    const qsizetype i = indexOf(items, id);
    if (i < 0)
        return false;
    if (eventId == QLatin1String("clicked") && items[i].enabled && !items[i].separator) {
        // After the reply: what the line does may take a while (the panel),
        // and the host waits for the answer.
        QPointer<TrayMenu> menu = m_menu;
        // The key is copied because the index may point to another line by the time the timer
        // fires; QPointer covers a menu deleted meanwhile.
        const QString key = items[i].key;
        QTimer::singleShot(0, this, [menu, key] {
            if (menu)
                menu->trigger(key);
        });
    }
    return true;
}

void DBusMenuExporter::setOpen()
{
    // A host may report the same showing through both aboutToShow() and an opened event; opening()
    // then runs once, until closed resets m_open.
    if (m_open)
        return;
    m_open = true;
    if (m_menu)
        m_menu->opening();
}

bool DBusMenuExporter::aboutToShow(int id)
{
    // The lines have no submenus of their own.
    if (id != rootId)
        return false;
    // Some hosts say nothing else before they show the menu.
    setOpen();
    // Taken before announce(), which brings m_shown up to date; comparing afterwards would give
    // false.
    const bool stale = currentItems() != m_shown;
    if (stale)
        announce();
    return stale;
}
