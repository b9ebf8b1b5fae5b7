// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SnoozeResponder.h"

#include "l10n/L10n.h"
#include "reminders/Clock.h"
#include "reminders/MissedSummary.h"
#include "reminders/NotificationCenter.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <optional>

namespace {
// Seconds from now to the same clock time on the next calendar day: 23 or
// 25 hours across a daylight-saving change.
double untilSameTimeTomorrow(Instant now)
{
    const QDateTime today = now.toDateTime();
    const QDateTime tomorrow = today.addDays(1);
    if (!tomorrow.isValid())
        return 86400.0;
    return double(tomorrow.toMSecsSinceEpoch() - today.toMSecsSinceEpoch()) / 1000.0;
}

std::optional<double> snoozeLength(const QString& action, Instant now)
{
    if (action == QLatin1String("five"))
        return 300.0;
    if (action == QLatin1String("hour"))
        return 3600.0;
    if (action == QLatin1String("tomorrow"))
        return untilSameTimeTomorrow(now);
    return std::nullopt;
}
} // namespace

const QString SnoozeResponder::noticeCategory = QStringLiteral("notice");
const QString SnoozeResponder::openPanelAction = QStringLiteral("open");
const QString SnoozeResponder::extendAction = QStringLiteral("plus5");
const QString SnoozeResponder::noticePrefix = QStringLiteral("tollvik-reminder.notice.");

SnoozeResponder::SnoozeResponder(Timers& store, Settings& settings, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_clock(clock)
{
}

void SnoozeResponder::start()
{
    if (m_started)
        return;
    m_started = true;
    if (NotificationCenter* center = m_store.center()) {
        // Handled from the event loop, not inside the centre's own signal
        // handling, which may still be working on its list of notifications.
        connect(center, &NotificationCenter::responded, this, &SnoozeResponder::handleNotificationAction,
                Qt::QueuedConnection);
    }
    registerNotificationActions();
    connect(&m_settings, &Settings::changed, this, [this](const QString& key) {
        if (key == QLatin1String(Keys::uiLanguage.name))
            registerNotificationActions();
    });
}

void SnoozeResponder::registerNotificationActions()
{
    NotificationCenter* center = m_store.center();
    if (!center)
        return;
    center->setCategories({{QStringLiteral("tempo"),
                            {{QStringLiteral("five"), L10n::text("In 5 minutes")},
                             {QStringLiteral("hour"), L10n::text("In an hour")},
                             {QStringLiteral("tomorrow"), L10n::text("Tomorrow")}}},
                           {noticeCategory, {{openPanelAction, L10n::text("Open the panel")}}},
                           {QStringLiteral("advance"), {{extendAction, L10n::text("+5 min")}}},
                           MissedSummary::notificationCategory()});
}

void SnoozeResponder::handleNotificationAction(const QString& entryID, const QString& action)
{
    if (entryID.startsWith(noticePrefix)) {
        Q_EMIT panelRequested();
        return;
    }
    std::optional<QString> title;
    QUuid id;
    for (const Entry& e : m_store.items()) {
        if (e.idText() == entryID) {
            title = e.title;
            id = e.id;
            break;
        }
    }
    if (!title)
        return;
    if (action == extendAction) {
        // Five more minutes for the entry itself, as "+5 min" on its row.
        if (m_store.extend(id, 300))
            Q_EMIT snoozed();
        return;
    }
    const std::optional<double> length = snoozeLength(action, m_clock.now());
    if (!length) {
        // A click on the body, or an action this program does not offer.
        Q_EMIT panelRequested();
        return;
    }
    m_store.add(*title, std::nullopt, *length);
    Q_EMIT snoozed();
}
