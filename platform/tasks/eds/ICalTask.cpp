// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tasks/eds/ICalTask.h"

#include <QTimeZone>
#include <cmath>
#include <vector>

namespace ICalTask {
namespace {

// Evolution writes its own builtin time zones with this prefix.
const QString zonePrefix = QStringLiteral("/freeassociation.sourceforge.net/");
// The program's own properties: the remaining seconds of a paused timer, and
// the mark of the alarm it wrote (others' alarms are left alone).
const char* const pausedProperty = "X-TOLLVIK-PAUSED";
const char* const alarmMark = "X-TOLLVIK-ALARM";

// A property's time as an instant: without a time zone it is the wall
// clock's time, a date alone is its midnight. Whatever is missing or
// malformed gives none.
std::optional<QDateTime> timeOf(ICalProperty* prop, ICalTime* t)
{
    QString zone;
    if (ICalParameter* tzid = i_cal_property_get_first_parameter(prop, I_CAL_TZID_PARAMETER)) {
        zone = text(i_cal_parameter_get_tzid(tzid));
        g_object_unref(tzid);
    }
    if (!t || i_cal_time_is_null_time(t) || !i_cal_time_is_valid_time(t))
        return std::nullopt;
    const QDate date(i_cal_time_get_year(t), i_cal_time_get_month(t), i_cal_time_get_day(t));
    const QTime time = i_cal_time_is_date(t)
                           ? QTime(0, 0)
                           : QTime(i_cal_time_get_hour(t), i_cal_time_get_minute(t), i_cal_time_get_second(t));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (zone.startsWith(zonePrefix))
        zone = zone.mid(zonePrefix.size());
    const QTimeZone tz(zone.toUtf8());
    if (i_cal_time_is_utc(t))
        return QDateTime(date, time, Qt::UTC);
    if (!zone.isEmpty() && tz.isValid())
        return QDateTime(date, time, tz);
    return QDateTime(date, time, Qt::LocalTime);
}

// DUE or DTSTART as an instant.
std::optional<QDateTime> dateOf(ICalComponent* comp, ICalPropertyKind kind)
{
    ICalProperty* prop = i_cal_component_get_first_property(comp, kind);
    if (!prop)
        return std::nullopt;
    ICalTime* t = kind == I_CAL_DUE_PROPERTY ? i_cal_property_get_due(prop) : i_cal_property_get_dtstart(prop);
    const std::optional<QDateTime> at = timeOf(prop, t);
    g_clear_object(&t);
    g_object_unref(prop);
    return at;
}

// The value of the first X- property of that name, or none.
std::optional<QString> xValue(ICalComponent* comp, const char* name)
{
    std::optional<QString> value;
    for (ICalProperty* prop = i_cal_component_get_first_property(comp, I_CAL_X_PROPERTY); prop && !value;
         prop = i_cal_component_get_next_property(comp, I_CAL_X_PROPERTY)) {
        if (g_strcmp0(i_cal_property_get_x_name(prop), name) == 0)
            value = text(i_cal_property_get_x(prop));
        g_object_unref(prop);
    }
    return value;
}

void removeX(ICalComponent* comp, const char* name)
{
    std::vector<ICalProperty*> found;
    for (ICalProperty* prop = i_cal_component_get_first_property(comp, I_CAL_X_PROPERTY); prop;
         prop = i_cal_component_get_next_property(comp, I_CAL_X_PROPERTY)) {
        if (g_strcmp0(i_cal_property_get_x_name(prop), name) == 0)
            found.push_back(prop);
        else
            g_object_unref(prop);
    }
    for (ICalProperty* prop : found) {
        i_cal_component_remove_property(comp, prop);
        g_object_unref(prop);
    }
}

bool has(ICalComponent* comp, ICalPropertyKind kind)
{
    ICalProperty* prop = i_cal_component_get_first_property(comp, kind);
    const bool found = prop != nullptr;
    g_clear_object(&prop);
    return found;
}

void removeAll(ICalComponent* comp, ICalPropertyKind kind)
{
    while (ICalProperty* old = i_cal_component_get_first_property(comp, kind)) {
        i_cal_component_remove_property(comp, old);
        g_object_unref(old);
    }
}

std::vector<ICalComponent*> alarmsOf(ICalComponent* comp)
{
    std::vector<ICalComponent*> alarms;
    for (ICalComponent* alarm = i_cal_component_get_first_component(comp, I_CAL_VALARM_COMPONENT); alarm;
         alarm = i_cal_component_get_next_component(comp, I_CAL_VALARM_COMPONENT))
        alarms.push_back(alarm);
    return alarms;
}

// When an alarm rings: at its own instant, or relative to the task's due
// time (RELATED=END) or start (the default; a task without one starts when
// it is due, as task apps show it).
std::optional<QDateTime> ringing(ICalComponent* alarm, const std::optional<QDateTime>& due,
                                 const std::optional<QDateTime>& start)
{
    ICalProperty* prop = i_cal_component_get_first_property(alarm, I_CAL_TRIGGER_PROPERTY);
    if (!prop)
        return std::nullopt;
    std::optional<QDateTime> at;
    ICalTrigger* trigger = i_cal_property_get_trigger(prop);
    ICalTime* t = trigger ? i_cal_trigger_get_time(trigger) : nullptr;
    if (t && !i_cal_time_is_null_time(t)) {
        at = timeOf(prop, t);
    } else if (trigger) {
        bool toEnd = false;
        if (ICalParameter* related = i_cal_property_get_first_parameter(prop, I_CAL_RELATED_PARAMETER)) {
            toEnd = i_cal_parameter_get_related(related) == I_CAL_RELATED_END;
            g_object_unref(related);
        }
        const std::optional<QDateTime> base = toEnd || !start ? due : start;
        ICalDuration* offset = i_cal_trigger_get_duration(trigger);
        if (base && offset)
            at = base->addSecs(i_cal_duration_as_int(offset));
        g_clear_object(&offset);
    }
    g_clear_object(&t);
    g_clear_object(&trigger);
    g_object_unref(prop);
    return at;
}

// The program's alarm: marked so, or one just like it (at the due time) from
// a client that dropped the mark, as some drop properties they do not know.
bool isOwnAlarm(ICalComponent* alarm)
{
    if (xValue(alarm, alarmMark))
        return true;
    ICalProperty* prop = i_cal_component_get_first_property(alarm, I_CAL_TRIGGER_PROPERTY);
    if (!prop)
        return false;
    bool atDue = false;
    if (ICalParameter* related = i_cal_property_get_first_parameter(prop, I_CAL_RELATED_PARAMETER)) {
        atDue = i_cal_parameter_get_related(related) == I_CAL_RELATED_END;
        g_object_unref(related);
    }
    ICalTrigger* trigger = i_cal_property_get_trigger(prop);
    ICalTime* t = trigger ? i_cal_trigger_get_time(trigger) : nullptr;
    ICalDuration* offset = trigger ? i_cal_trigger_get_duration(trigger) : nullptr;
    atDue = atDue && (!t || i_cal_time_is_null_time(t)) && offset && i_cal_duration_as_int(offset) == 0;
    g_clear_object(&offset);
    g_clear_object(&t);
    g_clear_object(&trigger);
    g_object_unref(prop);
    return atDue;
}

ICalTime* floating(const QDateTime& at)
{
    const QDateTime local = at.toLocalTime();
    ICalTime* t = i_cal_time_new_null_time();
    i_cal_time_set_date(t, local.date().year(), local.date().month(), local.date().day());
    i_cal_time_set_time(t, local.time().hour(), local.time().minute(), local.time().second());
    i_cal_time_set_is_date(t, FALSE);
    i_cal_time_set_timezone(t, nullptr);
    return t;
}

// The program's alarm: when the task is due, with its title, as a display
// alarm that every client shows (an audio alarm without a sound file is
// dropped by some).
ICalComponent* alarmAt(const QString& title)
{
    ICalComponent* alarm = i_cal_component_new_from_string("BEGIN:VALARM\r\n"
                                                           "ACTION:DISPLAY\r\n"
                                                           "TRIGGER;RELATED=END:PT0S\r\n"
                                                           "END:VALARM\r\n");
    i_cal_component_set_description(alarm, title.toUtf8().constData());
    ICalProperty* mark = i_cal_property_new_x("TRUE");
    i_cal_property_set_x_name(mark, alarmMark);
    i_cal_component_take_property(alarm, mark);
    return alarm;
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
    task.due = dateOf(comp, I_CAL_DUE_PROPERTY);
    task.completed = i_cal_component_get_status(comp) == I_CAL_STATUS_COMPLETED;
    if (ICalProperty* prop = i_cal_component_get_first_property(comp, I_CAL_RRULE_PROPERTY)) {
        if (ICalRecurrence* rule = i_cal_property_get_rrule(prop)) {
            gchar* s = i_cal_recurrence_to_string(rule);
            task.rule = text(s);
            g_free(s);
            g_object_unref(rule);
        }
        g_object_unref(prop);
    }
    if (const std::optional<QString> paused = xValue(comp, pausedProperty)) {
        bool ok = false;
        const double seconds = paused->toDouble(&ok);
        if (ok && std::isfinite(seconds) && seconds >= 0)
            task.pausedRemaining = seconds;
    }
    // The alarm only gives the deadline of a task without a due time: it is
    // not looked for otherwise, which keeps a pull of many tasks quick.
    if (task.due)
        return task;
    const std::optional<QDateTime> start = dateOf(comp, I_CAL_DTSTART_PROPERTY);
    for (ICalComponent* alarm : alarmsOf(comp)) {
        const std::optional<QDateTime> at = ringing(alarm, task.due, start);
        if (at && at->isValid() && (!task.alarm || *at < *task.alarm))
            task.alarm = at;
        g_object_unref(alarm);
    }
    return task;
}

void write(ICalComponent* comp, const TaskContent& content)
{
    i_cal_component_set_summary(comp, content.title.toUtf8().constData());

    // A DTSTART at the old due time is the one written with a rule before.
    ICalTime* oldDue = nullptr;
    if (ICalProperty* prop = i_cal_component_get_first_property(comp, I_CAL_DUE_PROPERTY)) {
        oldDue = i_cal_property_get_due(prop);
        g_object_unref(prop);
    }
    ICalTime* oldStart = i_cal_component_get_dtstart(comp);
    const bool ownStart =
        oldDue && oldStart && !i_cal_time_is_null_time(oldStart) && i_cal_time_compare(oldDue, oldStart) == 0;
    g_clear_object(&oldDue);
    g_clear_object(&oldStart);

    removeAll(comp, I_CAL_DUE_PROPERTY);
    if (content.due) {
        ICalTime* t = floating(*content.due);
        i_cal_component_take_property(comp, i_cal_property_new_due(t));
        g_object_unref(t);
    }
    if (content.rule) {
        removeAll(comp, I_CAL_RRULE_PROPERTY);
        if (!content.rule->isEmpty())
            if (ICalRecurrence* rule = i_cal_recurrence_new_from_string(content.rule->toUtf8().constData())) {
                i_cal_component_take_property(comp, i_cal_property_new_rrule(rule));
                g_object_unref(rule);
            }
    }
    const bool repeats = has(comp, I_CAL_RRULE_PROPERTY);
    if (repeats && content.due) {
        removeAll(comp, I_CAL_DTSTART_PROPERTY);
        ICalTime* t = floating(*content.due);
        i_cal_component_take_property(comp, i_cal_property_new_dtstart(t));
        g_object_unref(t);
    } else if (ownStart) {
        removeAll(comp, I_CAL_DTSTART_PROPERTY);
    }

    removeX(comp, pausedProperty);
    if (content.pausedRemaining) {
        ICalProperty* paused = i_cal_property_new_x(QByteArray::number(*content.pausedRemaining, 'f', 3).constData());
        i_cal_property_set_x_name(paused, pausedProperty);
        i_cal_component_take_property(comp, paused);
    }

    for (ICalComponent* alarm : alarmsOf(comp)) {
        if (isOwnAlarm(alarm))
            i_cal_component_remove_component(comp, alarm);
        g_object_unref(alarm);
    }
    if (content.due)
        i_cal_component_take_component(comp, alarmAt(content.title));
}

} // namespace ICalTask
