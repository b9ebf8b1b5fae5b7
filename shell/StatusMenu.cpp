// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatusMenu.h"

#include "l10n/L10n.h"
#include "panel/DisplayOrder.h"
#include "reminders/Clock.h"
#include "reminders/QuickStart.h"
#include "reminders/TimeText.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

namespace {
// These keys tie items() to trigger(): a host gets them with the items and passes one back when it
// is chosen, so both sides must build and parse them alike. A quick start of 300 seconds travels
// as "quick-300".
const QString openKey = QStringLiteral("open");
const QString quitKey = QStringLiteral("quit");
const QString quickPrefix = QStringLiteral("quick-");
const QString entryPrefix = QStringLiteral("entry-");

TrayMenuItem separator(const QString& key)
{
    return {key, QString(), true, true};
}
} // namespace

StatusMenu::StatusMenu(Timers& store, Settings& settings, const Clock& clock, Actions actions, QObject* parent)
    : TrayMenu(parent)
    , m_store(store)
    , m_clock(clock)
    , m_actions(std::move(actions))
{
    connect(&store, &Timers::itemsChanged, this, &TrayMenu::changed);
    // The item texts are translated when items() runs, so a new language makes the shown ones
    // stale; other settings keys are ignored here.
    connect(&settings, &Settings::changed, this, [this](const QString& key) {
        if (key == QLatin1String(Keys::uiLanguage.name))
            Q_EMIT changed();
    });
}

QList<TrayMenuItem> StatusMenu::items() const
{
    QList<TrayMenuItem> items;
    items.append({openKey, L10n::text("Open Tollvik Reminder")});
    items.append(separator(QStringLiteral("before-quick")));
    for (const QuickStart& q : quickStarts)
        items.append({quickPrefix + QString::number(int(q.seconds)),
                      L10n::format("Start a timer: %@", {L10n::text(q.caption)})});
    items.append(separator(QStringLiteral("before-entries")));
    // Read once, so all countdowns in one list are measured from the same instant.
    const Instant now = m_clock.now();
    int listed = 0;
    for (const Entry& entry : displayOrder(m_store.items())) {
        // This stops at the first completed entry instead of skipping it, so it relies on
        // displayOrder() putting running and paused entries first.
        if (entry.completed || listed == listedEntries)
            break;
        ++listed;
        // A paused entry must have pausedRemaining set, since it is dereferenced here.
        const QString state = entry.paused() ? pausedPhrase(*entry.pausedRemaining)
                                             : L10n::format("In %@", {countdownText(entry.due - now)});
        items.append({entryPrefix + entry.idText(), displayTitle(entry) + QStringLiteral(" — ") + state});
    }
    // Disabled, and its key matches no branch of trigger().
    if (listed == 0)
        items.append({QStringLiteral("nothing"), L10n::text("Nothing scheduled yet"), false});
    items.append(separator(QStringLiteral("before-quit")));
    items.append({quitKey, L10n::text("Quit Tollvik Reminder")});
    return items;
}

void StatusMenu::trigger(const QString& key)
{
    if (key.startsWith(quickPrefix)) {
        bool ok = false;
        const int seconds = key.mid(quickPrefix.size()).toInt(&ok);
        // The number only selects a quick start: an unparsable or unlisted length adds nothing,
        // and the timer gets the unrounded q.seconds.
        for (const QuickStart& q : quickStarts) {
            if (ok && int(q.seconds) == seconds) {
                m_store.add(QString(), std::nullopt, q.seconds);
                if (m_actions.timerAdded)
                    m_actions.timerAdded();
            }
        }
    } else if (key == quitKey) {
        // Calling an empty std::function throws, so each action is tested first and may be left
        // unset.
        if (m_actions.quit)
            m_actions.quit();
    } else if (key == openKey || key.startsWith(entryPrefix)) {
        // The entry's id is not looked up, so a key from an outdated menu still opens the panel.
        if (m_actions.openPanel)
            m_actions.openPanel();
    }
}

void StatusMenu::opening()
{
    if (m_actions.opening)
        m_actions.opening();
}

bool StatusMenu::rightToLeft() const
{
    return AppLanguage::layoutDirection() == Qt::RightToLeft;
}
