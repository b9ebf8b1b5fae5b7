#include "app/Delegate.h"

#include "app/StatusImages.h"
#include "l10n/L10n.h"
#include "platform/NotificationCenter.h"
#include "platform/OutsidePressMonitor.h"
#include "platform/TrayItem.h"
#include "reminders/Clock.h"
#include "reminders/TimeText.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"
#include "shell/AnchoredPanel.h"
#include "shell/NotificationBridge.h"
#include "shell/PointerSource.h"
#include "shell/TetherOverlay.h"

Delegate::Delegate(Settings& settings, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_store(std::make_unique<Timers>(settings, clock))
    , m_notificationBridge(std::make_unique<NotificationBridge>())
    , m_pointer(PointerSource::system())
{
}

Delegate::~Delegate() = default;

void Delegate::applicationDidFinishLaunching(std::unique_ptr<TrayItem> statusItem)
{
    m_status = std::move(statusItem);
    applyStatusContent();
    connectStatusItem();
    configurePanel();
    installOutsideClickMonitor();
    installLocalMonitor();
    // A click on a notification's body opens the panel's main content.
    if (!m_panelOpener)
        m_panelOpener = [this] { showPanel(); };
    m_notificationBridge->setOwner(this);
    if (NotificationCenter* center = m_store->center())
        center->setDelegate(m_notificationBridge.get());
    registerNotificationActions();
    // The snooze titles and the tool tip follow the interface language.
    connect(&m_settings, &Settings::changed, this, [this](const QString& key) {
        if (key == QLatin1String(Keys::uiLanguage.name)) {
            applyStatusContent();
            registerNotificationActions();
        }
    });
    reportStartupProblems();
    prepareReminderServices();
    refreshStatus();
    // The one-second clock: the only timer that runs while nothing moves.
    m_clockTimer.setInterval(1000);
    m_clockTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_clockTimer, &QTimer::timeout, this, &Delegate::refreshStatus);
    m_clockTimer.start();
}

void Delegate::reportStartupProblems()
{
    // What was unreadable on disk has been kept aside; say where, in the panel,
    // since people never see the program's standard error.
    if (const QString kept = m_store->unreadableEntriesBackup(); !kept.isEmpty())
        m_store->setMessage(L10n::format("Your saved reminders could not be read. They were kept in %@.", {kept}));
    else if (const QString moved = m_settings.movedAsidePath(); !moved.isEmpty())
        m_store->setMessage(L10n::format(
            "The settings could not be read and the defaults are used. The old file was kept as %@.", {moved}));
    else if (!m_settings.loadProblem().isEmpty())
        m_store->setMessage(m_settings.loadProblem());
}

void Delegate::prepareReminderServices()
{
    if (m_reminderServicesPrepared)
        return;
    m_reminderServicesPrepared = true;
    NotificationCenter* center = m_store->center();
    if (!center)
        return;
    center->requestAuthorization([self = QPointer<Delegate>(this)](bool granted) {
        if (!self)
            return;
        if (!granted)
            self->m_store->setMessage(
                L10n::text("Turn on notifications for Tollvik Reminder in your desktop's settings to receive alerts."));
        // The requests live in this process, not in the desktop: plan them
        // even when refused, so they are there once a notification service runs.
        self->m_store->rescheduleAfterAuth();
    });
    // Nothing else would tell about a deadline that passed while the program
    // was not running; this comes before the first completeExpired.
    m_store->notifyMissedDeadlines();
}

void Delegate::setNotificationCenter(NotificationCenter* center)
{
    m_store->setNotificationCenter(center);
}

void Delegate::refreshStatus()
{
    // Shows what fell due by the wall clock, also after a suspend or a
    // change of the clock, before the entries are marked expired.
    if (NotificationCenter* center = m_store->center())
        center->recheckDue();
    m_store->completeExpired();
    const std::optional<Instant> next = m_store->nextDeadline();
    if (m_settings.value(Keys::countdown) && next) {
        const QString text = countdownText(*next - m_clock.now());
        if (m_currentCountdownLabel == text)
            return;
        m_currentCountdownLabel = text;
    } else {
        if (!m_currentCountdownLabel)
            return;
        m_currentCountdownLabel.reset();
    }
    applyStatusContent();
}

void Delegate::applyStatusContent()
{
    if (!m_status)
        return;
    TrayContent content;
    content.toolTip = L10n::text("Click to view reminders · Drag down to set a timer");
    content.accessibleName = QStringLiteral("Tollvik Reminder");
    if (m_currentCountdownLabel) {
        const QString text = *m_currentCountdownLabel;
        const int width = StatusImages::badgeWidth(text);
        content.preferredAspect = width / 22.0;
        content.label = text;
        content.accessibleName = QStringLiteral("Tollvik Reminder: ") + text;
        // The host's tool tip carries the full countdown too, for square icons.
        content.toolTip = content.accessibleName + QLatin1Char('\n') + content.toolTip;
        content.paint = [text](QSize box, qreal dpr) { return StatusImages::badgeForBox(text, box, dpr); };
    } else {
        content.isTemplate = true;
        content.paint = [](QSize box, qreal dpr) { return StatusImages::bellIcon(box, dpr); };
    }
    m_status->setContent(content);
}
