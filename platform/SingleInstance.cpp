// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"

#include "reminders/Clock.h"
#include "reminders/EntryLookup.h"
#include "reminders/PhraseReader.h"
#include "reminders/PhraseText.h"
#include "reminders/RecurrenceText.h"
#include "reminders/TimeText.h"
#include "reminders/TimerControl.h"
#include "reminders/TimerLength.h"
#include "reminders/Timers.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <cmath>

// Exports this object on the bus so that other processes can show the panel and add, steer or list
// the entries of the timer store. claim() settles which process owns the name; a later one passes
// its request to the owner and learns that it is second. The calls that change entries check their
// input, report a failure through refuse() and return an empty string, or else return the entry's
// id and emit a signal. While m_store is null, the calls that need it are refused.
SingleInstance::SingleInstance(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    // QtDBus can send List()'s answer only once this type is registered, so it is done before
    // claim() exports the object.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

// Without a bus the answer is Alone, and with the name acquired it is First. Second covers both a
// running program that answered and one that could not be reached; a failed call leaves its error
// text in m_problem.
SingleInstance::Role SingleInstance::claim()
{
    if (!m_bus.isConnected())
        return Role::Alone;
    const QString service = QString::fromLatin1(serviceName);
    const QString path = QString::fromLatin1(objectPath);
    // A running program that quits between our request for the name and our
    // call leaves the call unanswered and the name free: then take its
    // place rather than leave the user with no program at all.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The object is there before the name, so a second process that sees
        // the name can always reach it.
        m_bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots);
        if (m_bus.registerService(service)) {
            m_problem.clear();
            return Role::First;
        }
        // registerObject() fails on a path that is already taken, so the path is freed for the
        // next attempt.
        m_bus.unregisterObject(path);
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, QString::fromLatin1(serviceName),
                                                           QStringLiteral("ShowPanel"));
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ErrorMessage)
            return Role::Second;
        m_problem = reply.errorMessage();
        QDBusConnectionInterface* names = m_bus.interface();
        // Another attempt makes sense only if the name has become free. If it is still owned, the
        // owner is there but did not answer properly, and trying again could block for another
        // five seconds.
        if (!names || names->isServiceRegistered(service).value())
            break;
    }
    return Role::Second;
}

void SingleInstance::ShowPanel()
{
    Q_EMIT showPanelRequested();
}

// An error reply is possible only while a D-Bus call is being handled; for a direct C++ call the
// empty return value is the only sign of refusal. Once the error is sent, QtDBus does not send the
// slot's return value as well.
void SingleInstance::refuse(const QString& name, const QString& message)
{
    if (calledFromDBus())
        sendErrorReply(name, message);
}

// The checks shared by AddTimer() and AddRepeating(). After false the error has already been sent,
// so the caller just returns; after true m_store may be used without a further check.
bool SingleInstance::acceptTimer(double seconds, const QString& title)
{
    const QString invalid = QDBusError::errorString(QDBusError::InvalidArgs);
    // isfinite() is needed because NaN makes both comparisons false and would pass as a valid
    // length. Both bounds are included: 1 is accepted, 0.5 is not.
    if (!std::isfinite(seconds) || seconds < 1.0 || seconds > double(TimerLength::maximumSeconds)) {
        refuse(invalid, QStringLiteral("seconds must be between 1 and %1").arg(TimerLength::maximumSeconds));
        return false;
    }
    if (!TimerLength::titleFits(title)) {
        refuse(invalid, QStringLiteral("the title is longer than %1 characters").arg(TimerLength::maximumTitleLength));
        return false;
    }
    if (!m_store) {
        refuse(QDBusError::errorString(QDBusError::Failed), QStringLiteral("the program is still starting"));
        return false;
    }
    return true;
}

QString SingleInstance::AddTimer(double seconds, const QString& given)
{
    // A title is one line, as the panel's fields show it: breaks become
    // spaces and escapes go, so nothing a script sends can split the list
    // or drive the terminal of whoever reads it.
    const QString title = TimerLength::plainTitle(given);
    if (!acceptTimer(seconds, title))
        return {};
    const Entry entry = m_store->add(title, std::nullopt, seconds);
    Q_EMIT timerAdded();
    return entry.idText();
}

QString SingleInstance::AddText(const QString& text)
{
    if (!m_store) {
        refuse(QDBusError::errorString(QDBusError::Failed), QStringLiteral("the program is still starting"));
        return {};
    }
    // The phrase is read against the store's own clock, which is why the store has to be there
    // before any text is looked at.
    const PhraseReader reader(m_store->clock(), PhraseText::languages());
    const PhraseReader::Reading reading = reader.read(text);
    if (reading.problem != PhraseReader::Problem::None) {
        refuse(QDBusError::errorString(QDBusError::InvalidArgs), PhraseText::problem(reading));
        return {};
    }
    // A phrase that gave a length goes in without a due instant, with its seconds alone; otherwise
    // the instant that was read goes along.
    const Entry entry =
        m_store->add(reading.title, reading.length ? std::nullopt : std::optional(reading.due), reading.seconds);
    Q_EMIT timerAdded();
    return entry.idText();
}

QString SingleInstance::AddRepeating(double seconds, const QString& given, const QString& every)
{
    const QString title = TimerLength::plainTitle(given);
    if (!acceptTimer(seconds, title))
        return {};
    // The first due instant is fixed once and used both to read the recurrence and to add the
    // entry, so the two agree. At 12:00 with 3600 seconds, `every` is read relative to 13:00 local
    // time.
    const Instant due = m_store->clock().now() + seconds;
    const std::optional<Recurrence> rule = RecurrenceText::parse(every, due.toDateTime().toLocalTime());
    // Checked before anything is added, so a recurrence that cannot be read leaves no entry
    // behind.
    if (!rule) {
        refuse(QDBusError::errorString(QDBusError::InvalidArgs),
               QStringLiteral("\"%1\" is not a recurrence: write %2").arg(every, QLatin1String(RecurrenceText::forms)));
        return {};
    }
    const Entry entry = m_store->add(title, due, seconds);
    // A null id means there is no entry to attach the rule to, so the call ends without a signal
    // and answers an empty string.
    if (entry.id.isNull())
        return {};
    m_store->setRecurrence(entry.id, rule);
    Q_EMIT timerAdded();
    return entry.idText();
}

namespace {
// "6F9619FF-…  Tea  (Paused · 5m)": one candidate of an ambiguous name.
QString candidateLine(const Entry& e, Instant now)
{
    // Completion is tested first, so an entry that is both completed and paused reads as expired.
    // pausedRemaining is dereferenced only where paused() holds.
    QString state = e.completed  ? QStringLiteral("expired")
                    : e.paused() ? pausedPhrase(*e.pausedRemaining)
                                 : countdownText(e.due - now);
    if (e.recurrence)
        state += QStringLiteral(", ") + RecurrenceText::describe(*e.recurrence);
    // The three texts are filled in by a single arg() call, so a title that itself contains "%3"
    // is not taken for a placeholder.
    return QStringLiteral("  %1  %2  (%3)").arg(e.idText(), TimerLength::plainTitle(displayTitle(e)), state);
}
} // namespace

// Resolves a name or id to one entry, or sends an error and returns nothing. `applies` only
// settles ambiguity: with two entries called "Tea" of which one is paused, Resume() gets the
// paused one. A sole match is returned even when it does not fit, so that steer() can say why the
// action is refused.
std::optional<Entry> SingleInstance::target(const QString& nameOrId, const std::function<bool(const Entry&)>& applies)
{
    if (!m_store) {
        refuse(QDBusError::errorString(QDBusError::Failed), QStringLiteral("the program is still starting"));
        return std::nullopt;
    }
    const QList<Entry> found = EntryLookup::find(m_store->items(), nameOrId);
    QList<Entry> fitting;
    std::copy_if(found.begin(), found.end(), std::back_inserter(fitting), applies);
    if (found.size() == 1)
        return found.first();
    if (fitting.size() == 1)
        return fitting.first();
    const QString invalid = QDBusError::errorString(QDBusError::InvalidArgs);
    const QString name = TimerLength::plainTitle(nameOrId);
    if (found.isEmpty()) {
        refuse(invalid, QStringLiteral("no entry is called \"%1\"").arg(name));
        return std::nullopt;
    }
    // If no match fits, all of them are listed with their states; otherwise only the fitting ones
    // are worth choosing from.
    const QList<Entry>& candidates = fitting.isEmpty() ? found : fitting;
    QStringList lines{QStringLiteral("\"%1\" names %2 entries; give the id of one:").arg(name).arg(candidates.size())};
    const Instant now = m_store->clock().now();
    for (const Entry& e : candidates)
        lines << candidateLine(e, now);
    refuse(invalid, lines.join(QLatin1Char('\n')));
    return std::nullopt;
}

// The common path of Pause(), Resume() and Extend(): find the entry, test it, change it, announce
// it. `refusal` is the end of a sentence that starts with the quoted title, as in "Tea" is not
// paused.
QString SingleInstance::steer(const QString& nameOrId, const std::function<bool(const Entry&)>& applies,
                              const std::function<bool(const Entry&)>& change, const char* refusal)
{
    const std::optional<Entry> entry = target(nameOrId, applies);
    if (!entry)
        return {};
    // `applies` is asked again because target() also returns a sole match that does not fit.
    // `change` runs only after it agrees, and a change the store declines gets the same refusal.
    if (!applies(*entry) || !change(*entry)) {
        refuse(QDBusError::errorString(QDBusError::InvalidArgs),
               QStringLiteral("\"%1\" %2").arg(TimerLength::plainTitle(displayTitle(*entry)), QLatin1String(refusal)));
        return {};
    }
    Q_EMIT entryChanged();
    return entry->idText();
}

QString SingleInstance::Pause(const QString& nameOrId)
{
    // The lambdas use m_store unchecked, which holds because target() refuses a null store before
    // either of them is called.
    return steer(
        nameOrId, [this](const Entry& e) { return TimerControl::paused(e, m_store->clock().now()).has_value(); },
        [this](const Entry& e) { return m_store->pause(e.id); },
        "cannot be paused: only a running timer that does not repeat can");
}

QString SingleInstance::Resume(const QString& nameOrId)
{
    // An entry that has completed is refused even if it still counts as paused.
    return steer(
        nameOrId, [](const Entry& e) { return e.paused() && !e.completed; },
        [this](const Entry& e) { return m_store->resume(e.id); }, "is not paused");
}

QString SingleInstance::Extend(const QString& nameOrId, double seconds)
{
    // The same range as in acceptTimer(), tested before the entry is looked up. It bounds the time
    // being added, not the total the entry ends up with.
    if (!std::isfinite(seconds) || seconds < 1.0 || seconds > double(TimerLength::maximumSeconds)) {
        refuse(QDBusError::errorString(QDBusError::InvalidArgs),
               QStringLiteral("seconds must be between 1 and %1").arg(TimerLength::maximumSeconds));
        return {};
    }
    return steer(
        nameOrId, [](const Entry& e) { return !e.completed; },
        [this, seconds](const Entry& e) { return m_store->extend(e.id, seconds); },
        "has expired: only a running or paused entry gets more time");
}

QList<QVariantMap> SingleInstance::List()
{
    QList<QVariantMap> entries;
    if (!m_store) {
        refuse(QDBusError::errorString(QDBusError::Failed), QStringLiteral("the program is still starting"));
        return entries;
    }
    // Taken once, so the remaining times of all entries refer to the same moment.
    const Instant now = m_store->clock().now();
    for (const Entry& entry : m_store->items()) {
        // Every entry carries the same keys: one without a recurrence has an empty "repeats"
        // rather than none. "title" is the stored text, while "label" is what displayTitle() makes
        // of the entry.
        entries.append({
            {QStringLiteral("id"), entry.idText()},
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("label"), displayTitle(entry)},
            {QStringLiteral("due"), entry.due.unixSeconds()},
            {QStringLiteral("remaining"), TimerControl::remaining(entry, now)},
            {QStringLiteral("completed"), entry.completed},
            {QStringLiteral("paused"), entry.paused()},
            {QStringLiteral("repeats"), entry.recurrence ? RecurrenceText::describe(*entry.recurrence) : QString()},
        });
    }
    return entries;
}
