// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Delegate.h"

#include "app/ReminderUpdates.h"

#include "l10n/L10n.h"
#include "panel/Panel.h"
#include "panel/QuickTitle.h"
#include "platform/LoginItem.h"
#include "platform/PointerSource.h"
#include "platform/TrayItem.h"
#include "reminders/Clock.h"
#include "reminders/NotificationCenter.h"
#include "reminders/TimeText.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"
#include "shell/AnchoredPanel.h"
#include "shell/Gesture.h"
#include "shell/PanelPresenter.h"
#include "shell/PullTarget.h"
#include "shell/SnoozeResponder.h"
#include "shell/StatusImages.h"
#include "shell/StatusMenu.h"
#include "shell/TetherController.h"
#include "shell/TrayPresence.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>

Delegate::Delegate(Settings& settings, const Clock& clock, ShellServices services, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_services(services)
    , m_store(std::make_unique<Timers>(settings, clock))
    , m_gesture(std::make_unique<Gesture>(settings, clock, services.pointer))
    , m_tether(std::make_unique<TetherController>(settings, clock, services.desktop))
    , m_presenter(std::make_unique<PanelPresenter>(services.desktop))
    , m_snooze(std::make_unique<SnoozeResponder>(*m_store, settings, clock))
    , m_statusMenu(std::make_unique<StatusMenu>(
          *m_store, settings, clock,
          StatusMenu::Actions{[this] { openPanelFromMenu(); },
                              [this] { m_menuOpenedAt = m_services.pointer.read().position; },
                              [this] { refreshStatus(); }, [] { QCoreApplication::quit(); }}))
    , m_trayPresence(std::make_unique<TrayPresence>())
    , m_loginItem(LoginItem::forThisSession())
{
    connectShell();
    makePanelContent();
}

Delegate::~Delegate() = default;

void Delegate::setNotificationCenter(NotificationCenter* center)
{
    m_store->setNotificationCenter(center);
}

void Delegate::setTaskDatabase(TaskDatabase* tasks)
{
    m_store->setTaskDatabase(tasks);
}

void Delegate::applicationDidFinishLaunching(std::unique_ptr<TrayItem> statusItem)
{
    // Before the status item, as the updater may show its window at once.
    ReminderUpdates::shared().startUpdater();
    m_status = std::move(statusItem);
    m_iconThemePath = StatusImages::symbolicIconThemePath();
    applyStatusContent();
    if (m_status)
        m_status->setMenu(m_statusMenu.get());
    // The presenter first: it notes where the host activated the item
    // before the gesture acts on that activation.
    m_presenter->setStatusItem(m_status.get());
    m_gesture->setStatusItem(m_status.get());
    m_presenter->configurePanel();
    m_presenter->installOutsideClickMonitor(m_services.outsidePresses);
    m_gesture->installLocalMonitor();
    m_snooze->start();
    connect(m_trayPresence.get(), &TrayPresence::absentChanged, this, &Delegate::trayAbsenceChanged);
    m_trayPresence->watch(m_status.get());
    // The tool tip follows the interface language.
    connect(&m_settings, &Settings::changed, this, [this](const QString& key) {
        if (key == QLatin1String(Keys::uiLanguage.name))
            applyStatusContent();
    });
    reportStartupProblems();
    prepareReminderServices();
    refreshStatus();
    // The one-second clock: the only timer that runs while nothing moves.
    m_clockTimer.setInterval(1000);
    m_clockTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_clockTimer, &QTimer::timeout, this, &Delegate::tick);
    m_clockTimer.start();
}

void Delegate::connectShell()
{
    Gesture* gesture = m_gesture.get();
    TetherController* tether = m_tether.get();
    PanelPresenter* presenter = m_presenter.get();
    connect(gesture, &Gesture::pressBegan, tether, &TetherController::start);
    connect(gesture, &Gesture::pressBegan, presenter, &PanelPresenter::pressBegan);
    connect(gesture, &Gesture::dragStarted, presenter, &PanelPresenter::dragStarted);
    connect(gesture, &Gesture::dragMoved, tether, &TetherController::updateTether);
    connect(gesture, &Gesture::dragWithdrawn, tether, &TetherController::hideTether);
    connect(gesture, &Gesture::clicked, presenter, &PanelPresenter::clicked);
    connect(gesture, &Gesture::pressEnded, tether, &TetherController::discardTether);
    connect(gesture, &Gesture::pressEnded, presenter, &PanelPresenter::pressEnded);
    connect(gesture, &Gesture::panelRequested, presenter, &PanelPresenter::requestPanel);
    // A drop adds an untitled timer; once the tether has sprung back the
    // panel asks for its title, unless another press began meanwhile.
    connect(gesture, &Gesture::dropped, this, [this](double length) {
        const Entry entry = m_store->add(QString(), std::nullopt, length);
        refreshStatus();
        const int n = m_gesture->gestureNumber();
        QPointer<Delegate> self(this);
        m_tether->retractTether([self, n, entry] {
            if (!self || self->m_gesture->gestureNumber() != n)
                return;
            // A refused timer gets no title prompt; the panel says why.
            if (entry.id.isNull())
                self->m_presenter->showPanel();
            else
                self->m_presenter->showPanel(entry);
        });
    });
    connect(m_snooze.get(), &SnoozeResponder::snoozed, this, &Delegate::refreshStatus);
    connect(m_snooze.get(), &SnoozeResponder::panelRequested, presenter, &PanelPresenter::requestPanel);
}

void Delegate::openPanelFromMenu()
{
    // Hosts that show the menu at a click on the bell (MATE's indicator
    // applet, GNOME's AppIndicator extension) tell nothing else of where the
    // bell is: the pointer was on it when the menu opened. The choice counts
    // as a click there, so the panel hangs from the bell.
    const std::optional<QPoint> at = std::exchange(m_menuOpenedAt, std::nullopt);
    if (at && !m_presenter->panel().isVisible())
        m_gesture->activated(*at);
    else
        m_presenter->requestPanel();
}

void Delegate::makePanelContent()
{
    // The presenter that calls these belongs to this delegate; the callbacks
    // given to the views may outlive it in a content deleted later.
    QPointer<Delegate> self(this);
    m_presenter->setMainContentFactory([this, self]() -> QWidget* {
        // Someone looks at the list: what changed on a phone since the task
        // service's last round (an hour apart for some accounts) is fetched,
        // and shows in the open list as it arrives.
        m_store->fetchRemoteChanges();
        auto pullPressed = [self](QPoint p) {
            if (self)
                self->m_gesture->beginPress(true, p);
        };
        auto* main = new Panel(*m_store, m_settings, m_clock, panelServices(),
                               [pullPressed](QWidget* card) { return PullTarget::over(card, pullPressed); });
        connect(main, &Panel::quitRequested, QCoreApplication::instance(), &QCoreApplication::quit);
        connect(this, &Delegate::ticked, main, &Panel::tick);
        connect(main, &Panel::closeRequested, m_presenter.get(), &PanelPresenter::hidePanel);
        return main;
    });
    // The prompt's answer names the new timer; closed empty, it removes it.
    m_presenter->setTitlePromptFactory([this, self](const Entry& entry) -> QWidget* {
        const QUuid id = entry.id;
        auto finish = [self, id](std::optional<QString> title) {
            if (!self)
                return;
            if (title)
                self->m_store->rename(id, *title);
            else
                self->m_store->remove({id});
            self->refreshStatus();
            self->m_presenter->hidePanel();
        };
        return new QuickTitle(entry, finish, m_settings);
    });
}

PanelServices Delegate::panelServices()
{
    QPointer<Delegate> self(this);
    PanelServices services;
    services.openAtLogin = [self] { return self && self->m_loginItem->status() == LoginItem::Status::Enabled; };
    services.setOpenAtLogin = [self](bool enabled) {
        if (self)
            setOpenAtLogin(*self->m_loginItem, *self->m_store, enabled);
    };
    TaskDatabase* database = m_store->taskDatabase();
    if (database)
        services.syncUnavailable = database->unavailableReason();
    if (database && services.syncUnavailable.isEmpty()) {
        services.setSyncEnabled = [self](bool on) {
            if (self)
                self->m_store->setSyncEnabled(on);
        };
        services.writableTaskLists = [self] {
            QList<TaskList> writable;
            if (TaskDatabase* tasks = self ? self->m_store->taskDatabase() : nullptr)
                for (const TaskList& list : tasks->lists())
                    if (list.writable)
                        writable << list;
            return writable;
        };
    }
    services.updatesConfigured = [] { return ReminderUpdates::shared().isConfigured(); };
    services.checkForUpdates = [] { ReminderUpdates::shared().checkForUpdates(); };
    // Asked when the panel is built: a tray learns only at the first click
    // that it passes no drag (a click forwarded after the fact).
    services.bellTakesDrag = [self] {
        return self && self->m_status && !self->m_trayPresence->absent() && self->m_status->reportsDrag();
    };
    return services;
}

void Delegate::reportStartupProblems()
{
    // What was unreadable on disk has been kept aside; say where, in the panel,
    // since people never see the program's standard error.
    if (m_store->unreadableEntriesUnkept())
        m_store->setMessage(
            L10n::text("Your saved reminders could not be read nor kept aside, so changes are not saved yet."));
    else if (const QString kept = m_store->unreadableEntriesBackup(); !kept.isEmpty())
        m_store->setMessage(L10n::format("Your saved reminders could not be read. They were kept in %@.", {kept}));
    else if (const QString moved = m_settings.movedAsidePath(); !moved.isEmpty())
        m_store->setMessage(L10n::format(
            "The settings could not be read and the defaults are used. The old file was kept as %@.", {moved}));
    else if (!m_settings.loadProblem().isEmpty())
        m_store->setMessage(m_settings.loadProblem());
}

namespace {
QString noTrayNotice()
{
    return SnoozeResponder::noticePrefix + QStringLiteral("noTray");
}
} // namespace

void Delegate::trayAbsenceChanged(bool absent)
{
    // Without a tray the program must not run unseen: the panel becomes an
    // ordinary window that a second start (or the notice) opens, and the
    // notice says, once in this run, why there is no bell and how to get one.
    m_presenter->setStandalone(absent);
    NotificationCenter* center = m_store->center();
    if (!absent) {
        if (center)
            center->removeDelivered({noTrayNotice()});
        return;
    }
    if (m_noTrayNoticeGiven || !center)
        return;
    m_noTrayNoticeGiven = true;
    NotificationRequest notice;
    notice.identifier = noTrayNotice();
    notice.title = L10n::text("Tollvik Reminder has no tray icon here");
    notice.body = L10n::text("This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the "
                             "AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. "
                             "Until then, start Tollvik Reminder again to open its window.");
    notice.categoryIdentifier = SnoozeResponder::noticeCategory;
    notice.interruptionLevel = InterruptionLevel::active;
    center->add(notice, [](const QString&) {});
}

void Delegate::prepareReminderServices()
{
    if (m_reminderServicesPrepared)
        return;
    m_reminderServicesPrepared = true;
    // Later changes of the mirrored tasks reach the store by themselves.
    m_store->pullFromReminders();
    NotificationCenter* center = m_store->center();
    if (!center)
        return;
    // The requests live in this process, not in the desktop: they are planned
    // now, before the service answers (it may be started on demand, or hang
    // until the call times out), so a deadline that comes meanwhile is
    // still shown. The answer only decides the message.
    m_store->rescheduleAfterAuth();
    center->requestAuthorization([self = QPointer<Delegate>(this)](bool granted) {
        if (self && !granted)
            self->m_store->setMessage(
                L10n::text("Turn on notifications for Tollvik Reminder in your desktop's settings to receive alerts."));
    });
    // Nothing else would tell about a deadline that passed while the program
    // was not running; this comes before the first completeExpired.
    m_store->notifyMissedDeadlines();
}

void Delegate::refreshStatus()
{
    // Shows what fell due by the wall clock, also after a suspend or a
    // change of the clock, before the entries are marked expired; the
    // entries coming near are planned first.
    m_store->planAhead();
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
    m_presenter->setCountdown(m_currentCountdownLabel.value_or(QString()));
    applyStatusContent();
}

void Delegate::tick()
{
    refreshStatus();
    m_statusMenu->tick();
    Q_EMIT ticked();
}

void Delegate::applyStatusContent()
{
    if (!m_status)
        return;
    TrayContent content;
    content.toolTip = L10n::text("Click to view reminders · Drag down to set a timer");
    content.accessibleName = QStringLiteral("Tollvik Reminder");
    content.iconName = StatusImages::symbolicIconName;
    content.iconThemePath = m_iconThemePath;
    if (m_currentCountdownLabel) {
        const QString text = *m_currentCountdownLabel;
        const int width = StatusImages::badgeWidth(text);
        content.preferredAspect = width / 22.0;
        content.label = text;
        content.accessibleName = QStringLiteral("Tollvik Reminder: ") + text;
        // The host's tool tip carries the full countdown too, for square icons.
        content.toolTip = content.accessibleName + QLatin1Char('\n') + content.toolTip;
        content.paint = [text](QSize box, qreal dpr) { return StatusImages::badgeForBox(text, box, dpr); };
        // Hosts that draw only named icons show the bell with the countdown beside it.
        content.pictureOverName = true;
    } else {
        content.isTemplate = true;
        content.paint = [](QSize box, qreal dpr) { return StatusImages::bellIcon(box, dpr); };
    }
    m_status->setContent(content);
}
