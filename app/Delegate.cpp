#include "app/Delegate.h"

#include "app/StatusImages.h"
#include "l10n/L10n.h"
#include "platform/TrayItem.h"
#include "reminders/Clock.h"
#include "reminders/TimeText.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"
#include "platform/OutsidePressMonitor.h"
#include "shell/AnchoredPanel.h"
#include "shell/PointerSource.h"
#include "shell/TetherOverlay.h"

Delegate::Delegate(Settings& settings, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_store(std::make_unique<Timers>(settings, clock))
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
    prepareReminderServices();
    refreshStatus();
    // The one-second clock: the only timer that runs while nothing moves.
    m_clockTimer.setInterval(1000);
    m_clockTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_clockTimer, &QTimer::timeout, this, &Delegate::refreshStatus);
    m_clockTimer.start();
}

void Delegate::prepareReminderServices()
{
    if (m_reminderServicesPrepared)
        return;
    m_reminderServicesPrepared = true;
}

void Delegate::refreshStatus()
{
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
        content.paint = [](QSize box, qreal dpr) { return StatusImages::bellIcon(box, dpr); };
    }
    m_status->setContent(content);
}
