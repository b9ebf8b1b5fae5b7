// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Delegate.h"

#include "app/ReminderUpdates.h"

#include "l10n/L10n.h"
#include "panel/Panel.h"
#include "panel/QuickTitle.h"
#include "platform/LoginItem.h"
#include "platform/PointerSource.h"
#include "platform/SessionLock.h"
#include "platform/TrayItem.h"
#include "platform/shortcuts/GlobalShortcuts.h"
#include "reminders/Clock.h"
#include "reminders/LoadFailureText.h"
#include "reminders/MissedSummary.h"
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
    , m_missed(std::make_unique<MissedSummary>(*m_store, clock))
    , m_loginItem(LoginItem::forThisSession())
{
    connectShell();
    makePanelContent();
}

Delegate::~Delegate() = default;

void Delegate::setNotificationCenter(NotificationCenter* center)
{
    m_store->setNotificationCenter(center);
    if (center)
        center->setDueGate([missed = QPointer<MissedSummary>(m_missed.get())](const QList<NotificationRequest>& due) {
            return missed ? missed->admit(due) : due;
        });
}

void Delegate::setSessionLock(SessionLock* lock)
{
    m_sessionLock = lock;
}

void Delegate::setGlobalShortcuts(GlobalShortcuts* shortcuts)
{
    m_shortcuts = shortcuts;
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
    if (m_status) {
        m_status->setMenu(m_statusMenu.get());
        // A tray tells whether it passes a drag on once the icon is in it,
        // some only at the first click: the tool tip follows.
        auto followDrag = [this] {
            if (m_status && m_status->reportsDrag() != m_toolTipTellsDrag)
                applyStatusContent();
        };
        connect(m_status.get(), &TrayItem::dockedChanged, this, followDrag);
        connect(m_status.get(), &TrayItem::released, this, followDrag);
        connect(m_status.get(), &TrayItem::activated, this, followDrag);
    }
    // The presenter first: it notes where the host activated the item
    // before the gesture acts on that activation.
    m_presenter->setStatusItem(m_status.get());
    m_gesture->setStatusItem(m_status.get());
    m_presenter->configurePanel();
    m_presenter->installOutsideClickMonitor(m_services.outsidePresses);
    m_gesture->installLocalMonitor();
    m_snooze->start();
    if (NotificationCenter* center = m_store->center())
        connect(center, &NotificationCenter::responded, m_missed.get(), &MissedSummary::handleResponse,
                Qt::QueuedConnection);
    connect(m_missed.get(), &MissedSummary::snoozed, this, &Delegate::refreshStatus);
    connect(m_missed.get(), &MissedSummary::panelRequested, m_presenter.get(), &PanelPresenter::requestPanel);
    // The missed entries are marked in the list until a panel showing it closes.
    connect(&m_presenter->panel(), &AnchoredPanel::hidden, m_missed.get(), [this] {
        if (!m_presenter->lastActiveTitle())
            m_missed->markSeen();
    });
    if (m_sessionLock) {
        connect(m_sessionLock, &SessionLock::lockedChanged, m_missed.get(), &MissedSummary::setLocked);
        m_sessionLock->start();
    }
    if (m_shortcuts) {
        connect(m_shortcuts, &GlobalShortcuts::activated, this, &Delegate::shortcutActivated);
        applyShortcuts();
    }
    connect(m_trayPresence.get(), &TrayPresence::absentChanged, this, &Delegate::trayAbsenceChanged);
    m_trayPresence->watch(m_status.get());
    // The tool tip follows the interface language.
    connect(&m_settings, &Settings::changed, this, [this](const QString& key) {
        if (key == QLatin1String(Keys::uiLanguage.name))
            applyStatusContent();
        if (key == QLatin1String(Keys::panelShortcut.name) || key == QLatin1String(Keys::repeatShortcut.name))
            applyShortcuts();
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
    services.missed = [self](const QUuid& id) { return self && self->m_missed->isUnseen(id); };
    if (m_shortcuts)
        services.shortcutProblem = [self](const QString& id) {
            return self && self->m_shortcuts ? self->m_shortcuts->problem(id) : QString();
        };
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
    else if (const QString problem = loadFailureText(m_settings.loadFailure()); !problem.isEmpty())
        m_store->setMessage(problem);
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
    // What fell due while nobody was there goes out together.
    m_missed->release();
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
    // Where the tray passes no drag from the bell, the panel's quick timers
    // and its pull card are the way to a timer.
    m_toolTipTellsDrag = m_status->reportsDrag();
    content.toolTip = m_toolTipTellsDrag ? L10n::text("Click to view reminders · Drag down to set a timer")
                                         : L10n::text("Click to view reminders or set a timer");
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

void Delegate::applyShortcuts()
{
    if (!m_shortcuts)
        return;
    m_shortcuts->bind(GlobalShortcuts::panelShortcut, L10n::text("Open or close the panel"),
                      m_settings.value(Keys::panelShortcut));
    m_shortcuts->bind(GlobalShortcuts::repeatShortcut, L10n::text("Start the last timer again"),
                      m_settings.value(Keys::repeatShortcut));
}

void Delegate::shortcutActivated(const QString& id)
{
    if (id == GlobalShortcuts::panelShortcut)
        togglePanel();
    else if (id == GlobalShortcuts::repeatShortcut)
        repeatLastTimer();
}

void Delegate::togglePanel()
{
    if (m_presenter->panel().isVisible())
        m_presenter->hidePanel();
    else
        m_presenter->showPanel();
}

void Delegate::repeatLastTimer()
{
    if (m_store->items().isEmpty())
        return;
    const Entry last = m_store->items().constLast();
    m_store->add(last.title, std::nullopt, last.duration);
    refreshStatus();
}
