// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tasks/eds/ICalTask.h"

#include <QTimeZone>

namespace ICalTask {
namespace {

// Evolution writes its own builtin time zones with this prefix.
const QString zonePrefix = QStringLiteral("/freeassociation.sourceforge.net/");

// DUE as an instant: without a time zone it is the wall clock's time, a date
// alone is its midnight. Whatever is missing or malformed gives none.
std::optional<QDateTime> dueOf(ICalComponent* comp)
{
    ICalProperty* prop = i_cal_component_get_first_property(comp, I_CAL_DUE_PROPERTY);
    if (!prop)
        return std::nullopt;
    ICalTime* t = i_cal_property_get_due(prop);
    QString zone;
    if (ICalParameter* tzid = i_cal_property_get_first_parameter(prop, I_CAL_TZID_PARAMETER)) {
        zone = text(i_cal_parameter_get_tzid(tzid));
        g_object_unref(tzid);
    }
    g_object_unref(prop);
    std::optional<QDateTime> due;
    if (t && !i_cal_time_is_null_time(t) && i_cal_time_is_valid_time(t)) {
        const QDate date(i_cal_time_get_year(t), i_cal_time_get_month(t), i_cal_time_get_day(t));
        const QTime time = i_cal_time_is_date(t)
                               ? QTime(0, 0)
                               : QTime(i_cal_time_get_hour(t), i_cal_time_get_minute(t), i_cal_time_get_second(t));
        if (date.isValid() && time.isValid()) {
            if (zone.startsWith(zonePrefix))
                zone = zone.mid(zonePrefix.size());
            const QTimeZone tz(zone.toUtf8());
            if (i_cal_time_is_utc(t))
                due = QDateTime(date, time, Qt::UTC);
            else if (!zone.isEmpty() && tz.isValid())
                due = QDateTime(date, time, tz);
            else
                due = QDateTime(date, time, Qt::LocalTime);
        }
    }
    g_clear_object(&t);
    return due;
}

} // namespace

QString text(const gchar* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

QString takeError(GError* error)
{
    const QString message = error ? text(error->message) : QString();
    g_clear_error(&error);
    return message;
}

bool isMaster(ICalComponent* comp)
{
    if (i_cal_component_isa(comp) != I_CAL_VTODO_COMPONENT)
        return false;
    ICalTime* rid = i_cal_component_get_recurrenceid(comp);
    const bool master = !rid || i_cal_time_is_null_time(rid);
    g_clear_object(&rid);
    return master;
}

Task taskOf(const QString& identifier, ICalComponent* comp)
{
    Task task;
    task.identifier = identifier;
    task.title = text(i_cal_component_get_summary(comp));
    task.due = dueOf(comp);
    task.completed = i_cal_component_get_status(comp) == I_CAL_STATUS_COMPLETED;
    return task;
}

void write(ICalComponent* comp, const QString& title, const QDateTime& due)
{
    i_cal_component_set_summary(comp, title.toUtf8().constData());
    while (ICalProperty* old = i_cal_component_get_first_property(comp, I_CAL_DUE_PROPERTY)) {
        i_cal_component_remove_property(comp, old);
        g_object_unref(old);
    }
    const QDateTime local = due.toLocalTime();
    ICalTime* t = i_cal_time_new_null_time();
    i_cal_time_set_date(t, local.date().year(), local.date().month(), local.date().day());
    i_cal_time_set_time(t, local.time().hour(), local.time().minute(), local.time().second());
    i_cal_time_set_is_date(t, FALSE);
    i_cal_time_set_timezone(t, nullptr);
    i_cal_component_take_property(comp, i_cal_property_new_due(t));
    g_object_unref(t);
}

} // namespace ICalTask
