// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DBusMenuAdaptor.h"

#include "platform/DBusMenuExporter.h"

// Translates incoming D-Bus calls into exporter calls and passes the results back. It keeps no
// menu state, only a pointer to the exporter, which is also its QObject parent and owns it.
// EventGroup and AboutToShowGroup run the single-item call for each id and collect ids according
// to its result.
DBusMenuAdaptor::DBusMenuAdaptor(DBusMenuExporter* exporter)
    : QDBusAbstractAdaptor(exporter)
    , m_exporter(exporter)
{
    // Hosts are told of changes by the exporter, when they matter to them.
    setAutoRelaySignals(false);
}

QString DBusMenuAdaptor::textDirection() const
{
    return m_exporter->rightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayout& layout)
{
    return m_exporter->layout(parentId, recursionDepth, propertyNames, layout);
}

DBusMenuItemPropertiesList DBusMenuAdaptor::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames)
{
    return m_exporter->groupProperties(ids, propertyNames);
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString& name)
{
    return m_exporter->property(id, name);
}

void DBusMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    m_exporter->event(id, eventId);
}

QList<int> DBusMenuAdaptor::EventGroup(const DBusMenuEventList& events)
{
    QList<int> idErrors;
    for (const DBusMenuEvent& e : events) {
        // Ids the menu does not know are reported back: events for 0 and an unknown 7 return a
        // list holding 7.
        if (!m_exporter->event(e.id, e.eventId))
            idErrors.append(e.id);
    }
    return idErrors;
}

bool DBusMenuAdaptor::AboutToShow(int id)
{
    return m_exporter->aboutToShow(id);
}

QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    QList<int> updatesNeeded;
    idErrors.clear();
    for (const int id : ids) {
        // Only the root, id 0, can land here, since aboutToShow() returns false for other ids.
        if (m_exporter->aboutToShow(id))
            updatesNeeded.append(id);
    }
    return updatesNeeded;
}
