// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DBusMenuTypes.h"

#include <QDBusMetaType>

namespace {
// A peer may send any nesting; deeper layouts than this are not read.
constexpr int deepestLayout = 16;

// Translates the menu structs to and from D-Bus arguments. Each pair of stream operators has to
// visit the same fields in the same order with the same begin and end calls, since that order is
// the wire signature. Layouts are the recursive case: the writer wraps every child in a variant,
// which leads back to the same writer, and readLayout unwraps one level per call. registerTypes()
// has to run before these types travel inside variants, because Qt finds the operators through
// that registration.
void readLayout(const QDBusArgument& argument, DBusMenuLayout& layout, int depth)
{
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // The child has already been taken from the array, so skipping it neither stalls the loop
        // nor shifts what follows. The root is read at depth 0, so nodes down to depth 16 are kept
        // and the children of a node at depth 16 are dropped.
        if (depth < deepestLayout && child.variant().canConvert<QDBusArgument>()) {
            DBusMenuLayout node;
            readLayout(child.variant().value<QDBusArgument>(), node, depth + 1);
            layout.children.append(node);
        }
    }
    argument.endArray();
    argument.endStructure();
}
} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout)
{
    argument.beginStructure();
    argument << layout.id << layout.properties;
    // The elements are declared as variants because a D-Bus signature cannot contain itself. An
    // empty child list still needs the type, so that it goes out as av.
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayout& child : layout.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout)
{
    // readLayout appends children, so a layout that is used again has to start out empty.
    layout = {};
    readLayout(argument, layout, 0);
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuRemovedProperties& item)
{
    argument.beginStructure();
    argument << item.id << item.names;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuRemovedProperties& item)
{
    argument.beginStructure();
    argument >> item.id >> item.names;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event)
{
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

void DBusMenu::registerTypes()
{
    // A static local is initialised once, even when several threads arrive together, so later
    // calls register nothing.
    static const bool registered = [] {
        qDBusRegisterMetaType<DBusMenuLayout>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<DBusMenuItemPropertiesList>();
        qDBusRegisterMetaType<DBusMenuRemovedProperties>();
        qDBusRegisterMetaType<DBusMenuRemovedPropertiesList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        // The adaptor's signals and slots name the lists by these names.
        qRegisterMetaType<DBusMenuItemPropertiesList>("DBusMenuItemPropertiesList");
        qRegisterMetaType<DBusMenuRemovedPropertiesList>("DBusMenuRemovedPropertiesList");
        qRegisterMetaType<DBusMenuEventList>("DBusMenuEventList");
        return true;
    }();
    Q_UNUSED(registered);
}
