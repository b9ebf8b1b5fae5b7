#include "reminders/Timers.h"

#include "reminders/Clock.h"
#include "reminders/EntryCodec.h"
#include "settings/Settings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

Timers::Timers(Settings& settings, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
{
    m_syncing = m_settings.value(Keys::sync);
    load();
}

void Timers::load()
{
    const std::optional<QByteArray> bytes = m_settings.value(Keys::entries);
    if (!bytes)
        return;
    if (auto decoded = EntryCodec::decode(*bytes)) {
        m_items = std::move(*decoded);
        return;
    }
    // The store starts empty, and the next save replaces the saved value. Keep
    // the bytes in a file beside the settings first, so nothing the user had is lost.
    const QString base = QFileInfo(m_settings.filePath()).absolutePath() + QStringLiteral("/entries-unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = base + QStringLiteral(".json");
    for (int n = 2; QFile::exists(path); ++n)
        path = base + QStringLiteral("-%1.json").arg(n);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit()) {
        m_backupPath = path;
        std::fprintf(stderr, "tollvik-reminder: the saved entries could not be read; they were kept in %s\n",
                     qPrintable(path));
    } else {
        std::fprintf(stderr, "tollvik-reminder: the saved entries could not be read nor kept aside (%s)\n",
                     qPrintable(file.errorString()));
    }
}

void Timers::setMessage(const QString& message)
{
    if (m_message == message)
        return;
    m_message = message;
    Q_EMIT messageChanged();
}

void Timers::setSyncing(bool syncing)
{
    if (m_syncing == syncing)
        return;
    m_syncing = syncing;
    Q_EMIT syncingChanged();
}

qsizetype Timers::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].id == id)
            return i;
    return -1;
}

void Timers::save()
{
    if (!m_settings.set(Keys::entries, EntryCodec::encode(m_items)))
        setMessage(m_settings.writeProblem());
}

Entry Timers::add(const QString& title, std::optional<Instant> due, double duration)
{
    Entry entry;
    entry.id = QUuid::createUuid();
    entry.title = title;
    entry.duration = duration;
    entry.due = due ? *due : m_clock.now() + duration;
    m_items.append(entry);
    Q_EMIT itemsChanged();
    save();
    scheduleNotifications(entry);
    syncEntry(entry.id);
    return entry;
}

void Timers::rename(const QUuid& id, const QString& title)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    m_items[i].title = title.trimmed();
    Q_EMIT itemsChanged();
    save();
    if (!m_items[i].completed)
        scheduleNotifications(m_items[i]);
    syncEntry(id);
}

void Timers::remove(const QSet<QUuid>& ids)
{
    // Notifications and mirrored tasks of the removed entries go with them
    // once those services exist.
    const qsizetype before = m_items.size();
    m_items.removeIf([&](const Entry& e) { return ids.contains(e.id); });
    if (m_items.size() != before)
        Q_EMIT itemsChanged();
    save();
}

void Timers::completeExpired()
{
    const Instant now = m_clock.now();
    bool changed = false;
    for (Entry& e : m_items) {
        if (!e.completed && e.due <= now) {
            e.completed = true;
            changed = true;
        }
    }
    if (changed) {
        Q_EMIT itemsChanged();
        save();
    }
}

std::optional<Instant> Timers::nextDeadline() const
{
    std::optional<Instant> next;
    for (const Entry& e : m_items)
        if (!e.completed && (!next || e.due < *next))
            next = e.due;
    return next;
}

void Timers::scheduleNotifications(const Entry&) {}

void Timers::rescheduleAll() {}

void Timers::syncEntry(const QUuid&) {}
