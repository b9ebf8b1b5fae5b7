// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tasks/DesktopTaskDatabase.h"

#include "l10n/L10n.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>

namespace {

// The registry of task lists and the calendar factory that serves them.
const QStringList serviceNames = {QStringLiteral("org.gnome.evolution.dataserver.Sources5"),
                                  QStringLiteral("org.gnome.evolution.dataserver.Calendar8")};
// The bus itself answers at once; this only keeps a broken one from
// leaving the question open.
constexpr int busTimeout = 5000;

// Text for a write that has no service to go to, or whose `Written` comes back flagged
// `unreachable`.
QString unreachable()
{
    return L10n::text("The desktop's task service could not be reached.");
}

} // namespace

DesktopTaskDatabase::DesktopTaskDatabase(const QString& module, QObject* parent)
    : TaskDatabase(parent)
    , m_module(module)
{
    // Without a module the bus is not asked and m_presence stays unknown for good. This is why
    // requestAccess() and follow() test m_module as well before they queue anything: a request
    // queued then would never be answered.
    if (!m_module.isEmpty())
        askBus();
}

// m_service is the last member declared, so it is destroyed first, while the rest of the listener
// it refers to still exists.
DesktopTaskDatabase::~DesktopTaskDatabase() = default;

void DesktopTaskDatabase::askBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // No session bus counts as an answer with no names, which makes the service absent.
    if (!bus.isConnected()) {
        busAnswered({});
        return;
    }
    // Running, or startable by the bus.
    for (const char* method : {"ListNames", "ListActivatableNames"}) {
        const QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QLatin1String(method));
        // The watcher is a child of this object, so an answer that comes after its destruction
        // calls nothing.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, busTimeout), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<QStringList> reply = *w;
            // A failed or timed-out call adds no names but is still counted below, so the other
            // call's names can settle the question alone.
            if (!reply.isError())
                m_names += reply.value();
            // The 2 is the number of methods in the loop above; the two must change together, or
            // the presence is settled too early or not at all.
            if (++m_busAnswers == 2)
                busAnswered(m_names);
        });
    }
}

// Settles the presence, then replays what was asked meanwhile. m_presence has to be set before the
// replay, since follow() and requestAccess() queue again while it is unknown.
void DesktopTaskDatabase::busAnswered(const QStringList& names)
{
    // Both names are needed: a bus that lists only Sources5 gives absent. A name found in both
    // answers appears twice in `names`, which does not matter here.
    bool present = true;
    for (const QString& name : serviceNames)
        present = present && names.contains(name);
    m_presence = present ? Presence::present : Presence::absent;
    m_names.clear();
    if (std::exchange(m_followWanted, false))
        follow();
    // The queue is moved out before the loop, so nothing a request sets off can change the vector
    // being walked.
    for (AccessReply& reply : std::exchange(m_waiting, {}))
        requestAccess(std::move(reply));
}

TaskService* DesktopTaskDatabase::service()
{
    // Returns what there is, possibly null, when loading is done, not yet allowed or pointless. A
    // load error is kept in m_loadError, so a module that failed is not tried again by this
    // object.
    if (m_service || m_presence != Presence::present || m_module.isEmpty() || !m_loadError.isEmpty())
        return m_service.get();
    const TaskModule::Loaded loaded = TaskModule::load(m_module);
    if (!loaded.factory) {
        m_loadError = loaded.error;
        return nullptr;
    }
    m_service = loaded.factory->create(*this);
    return m_service.get();
}

void DesktopTaskDatabase::later(std::function<void()> answer)
{
    // With this object as the context, the queued call is dropped if the object is destroyed
    // first. Callers can therefore capture `this`.
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

void DesktopTaskDatabase::requestAccess(AccessReply reply)
{
    if (m_presence == Presence::unknown && !m_module.isEmpty()) {
        m_waiting.push_back(std::move(reply));
        return;
    }
    if (TaskService* s = service()) {
        s->requestAccess(std::move(reply));
        return;
    }
    // The reason is read when the queued call runs. It is one of unavailableReason()'s texts, as
    // the bus has answered or there is no module by now.
    later([this, reply = std::move(reply)] { reply(false, unavailableReason()); });
}

void DesktopTaskDatabase::follow()
{
    // One flag is enough however often this is called before the bus answers: busAnswered() then
    // follows once.
    if (m_presence == Presence::unknown && !m_module.isEmpty()) {
        m_followWanted = true;
        return;
    }
    if (TaskService* s = service()) {
        s->follow();
        return;
    }
    // Mirroring was on in an earlier run: say once why it stopped.
    if (const QString reason = unavailableReason(); !reason.isEmpty())
        later([this, reason] { Q_EMIT lost(reason); });
}

QString DesktopTaskDatabase::unavailableReason() const
{
    // The missing module is tested first because the bus is not asked in that case. An empty
    // result means that nothing is known to stand in the way, which includes the time before the
    // bus has answered.
    if (m_module.isEmpty())
        return L10n::text("Desktop tasks need this program's task module, which is not installed.");
    if (!m_loadError.isEmpty())
        return L10n::format("This program's task module could not be loaded: %@", {m_loadError});
    if (m_presence == Presence::absent)
        return L10n::text("Needs Evolution Data Server, the desktop's task service, which is not installed.");
    return QString();
}

bool DesktopTaskDatabase::hasFullAccess() const
{
    return m_service && m_service->hasFullAccess();
}

QList<TaskList> DesktopTaskDatabase::lists() const
{
    // Without a service the answer is empty for now, and follow() is queued rather than called, so
    // that this const getter does not load the module itself. The lists are announced through
    // listsChanged() once the service reports them.
    if (m_service)
        return m_service->lists();
    // Asked for the lists before mirroring: they are read once the module
    // has opened them.
    if (unavailableReason().isEmpty())
        QMetaObject::invokeMethod(const_cast<DesktopTaskDatabase*>(this), &DesktopTaskDatabase::follow,
                                  Qt::QueuedConnection);
    return {};
}

QString DesktopTaskDatabase::defaultListIdentifier() const
{
    return m_service ? m_service->defaultListIdentifier() : QString();
}

std::optional<Task> DesktopTaskDatabase::task(const QString& identifier) const
{
    return m_service ? m_service->task(identifier) : std::nullopt;
}

bool DesktopTaskDatabase::taskAway(const QString& identifier) const
{
    return m_service && m_service->taskAway(identifier);
}

QString DesktopTaskDatabase::create(const QString& list, const QString& title, const QDateTime& due, CreateReply reply)
{
    // The caller gets an empty identifier at once, and the reply with the error follows from the
    // event loop.
    if (!m_service) {
        later([reply = std::move(reply)] { reply(QString(), unreachable()); });
        return QString();
    }
    // Turns the service's `Written` into the store's reply. `unreachable` wins over the service's
    // own words, and an empty error means the write was done.
    return m_service->create(list, title, due, [reply = std::move(reply)](const TaskService::Written& written) {
        reply(written.identifier, written.unreachable ? unreachable() : written.error);
    });
}

void DesktopTaskDatabase::update(const QString& identifier, const QString& title, const QDateTime& due,
                                 WriteReply reply)
{
    if (!m_service) {
        later([reply = std::move(reply)] { reply(unreachable()); });
        return;
    }
    m_service->update(identifier, title, due, [reply = std::move(reply)](const TaskService::Written& written) {
        reply(written.unreachable ? unreachable() : written.error);
    });
}

void DesktopTaskDatabase::remove(const QString& identifier, WriteReply reply)
{
    if (!m_service) {
        later([reply = std::move(reply)] { reply(QString()); });
        return;
    }
    m_service->remove(identifier, [reply = std::move(reply)](const TaskService::Written& written) {
        reply(written.unreachable ? unreachable() : written.error);
    });
}

void DesktopTaskDatabase::tasksChanged()
{
    Q_EMIT changed();
}

void DesktopTaskDatabase::serviceLost(const QString& error)
{
    // EdsTaskService sends an empty error when a running service goes away, and words when opening
    // it failed.
    Q_EMIT lost(error.isEmpty() ? L10n::text("The desktop's task service stopped. Your reminders are kept and "
                                             "mirrored again once it is back.")
                                : error);
}
