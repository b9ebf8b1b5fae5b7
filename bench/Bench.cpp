// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a small table of figures; see bench/CMakeLists.txt.
#include "ManualClock.h"
#include "app/Delegate.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/TrayFactory.h"
#include "platform/X11.h"
#include "platform/X11DesktopGeometry.h"
#include "platform/X11PointerSource.h"
#include "platform/XInputPressMonitor.h"
#include "reminders/EntryCodec.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int entryCount = 10000;

std::vector<xcb_window_t> children(xcb_window_t window)
{
    xcb_connection_t* c = X11::connection();
    std::vector<xcb_window_t> result;
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!reply)
        return result;
    const xcb_window_t* list = xcb_query_tree_children(reply);
    result.assign(list, list + xcb_query_tree_children_length(reply));
    std::free(reply);
    return result;
}

uint32_t pidOf(xcb_window_t window)
{
    xcb_connection_t* c = X11::connection();
    static const xcb_atom_t pidAtom = X11::atom("_NET_WM_PID");
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    uint32_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

bool viewable(xcb_window_t window)
{
    xcb_connection_t* c = X11::connection();
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return result;
}

// Docked: a viewable window of the process hangs below a tray (not on the root).
bool dockedWindowOf(uint32_t pid, xcb_window_t window, int depth)
{
    for (xcb_window_t child : children(window)) {
        if (depth > 0 && pidOf(child) == pid && viewable(child))
            return true;
        if (dockedWindowOf(pid, child, depth + 1))
            return true;
    }
    return false;
}

long rssKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The shared libraries a process has mapped.
int mappedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QByteArray path = line.mid(line.indexOf('/'));
        if (line.contains('/') && path.contains(".so"))
            libraries.insert(path);
    }
    return int(libraries.size());
}

struct Startup {
    double dockedMs = -1;
    long rss = -1;
    bool taskLibraries = false; // the task service's libraries are mapped
    int libraries = -1;
};

bool mapsTaskLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libecal");
}

// `settings`: the settings file the program starts with ("" for none).
Startup measureStartup(const QString& program, const QByteArray& settings = {})
{
    QTemporaryDir home;
    if (!settings.isEmpty()) {
        QDir(home.path()).mkpath(QStringLiteral("tollvik-reminder"));
        QFile file(home.filePath(QStringLiteral("tollvik-reminder/settings.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(settings);
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    Startup result;
    if (!process.waitForStarted(5000))
        return result;
    const auto pid = uint32_t(process.processId());
    while (clock.elapsed() < 10000) {
        if (dockedWindowOf(pid, X11::root(), 0)) {
            result.dockedMs = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::usleep(1000);
    }
    // Let it settle (first paint, lazy loads) before reading its memory.
    QThread::msleep(3000);
    result.rss = rssKiB(pid);
    result.taskLibraries = mapsTaskLibraries(pid);
    result.libraries = mappedLibraries(pid);
    process.terminate();
    process.waitForFinished(5000);
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct StartupRow {
    std::vector<double> times;
    std::vector<double> rss;
    int libraries = -1;
    bool taskLibraries = false;

    void add(const Startup& s)
    {
        if (s.dockedMs >= 0)
            times.push_back(s.dockedMs);
        if (s.rss >= 0)
            rss.push_back(double(s.rss));
        libraries = s.libraries;
        taskLibraries = taskLibraries || s.taskLibraries;
    }
    void print(const char* name) const
    {
        std::printf("%-44s %10.0f ms %10.1f MB  (median of %zu; %d libraries mapped, task libraries %s)\n", name,
                    median(times), median(rss) / 1024.0, times.size(), libraries,
                    taskLibraries ? "loaded" : "not loaded");
    }
};

// The program (mirroring off, and on from an earlier run: the task module is
// loaded and the lists opened at start, with the task service of
// `scripts/test-desktop --tasks`) and the minimal tray started in turn, seven
// times each, so a busy moment of the machine falls on all alike; memory 3 s
// after docking.
void startupRows(const QString& programPath)
{
    StartupRow off;
    StartupRow on;
    StartupRow minimal;
    for (int run = 0; run < 7; ++run) {
        off.add(measureStartup(programPath));
        on.add(measureStartup(programPath, "{\"sync\": true}"));
        minimal.add(measureStartup(QStringLiteral(MINIMAL_TRAY_PROGRAM)));
    }
    off.print("tollvik-reminder, mirroring off");
    on.print("tollvik-reminder, mirroring on");
    minimal.print("minimal Qt tray program (QSystemTrayIcon)");
    std::printf("%-44s %10.2fx %10.2fx  (goal 1.25x and 1.10x)\n", "mirroring off / minimal tray",
                median(off.times) / median(minimal.times), median(off.rss) / median(minimal.rss));
}

template <typename F> double microsecondsPerCall(int calls, F&& call)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        call(i);
    return double(timer.nsecsElapsed()) / 1e3 / calls;
}

QList<Entry> sampleEntries(const Clock& clock)
{
    // The nearest a day away, so nothing expires while measuring.
    QList<Entry> entries;
    for (int i = 0; i < entryCount; ++i) {
        Entry e;
        e.id = QUuid::createUuid();
        e.title = QStringLiteral("Entry %1").arg(i);
        e.duration = 86400.0 + i * 60.0;
        e.due = clock.now() + e.duration;
        entries.append(e);
    }
    return entries;
}

// What start-up cannot do without: read the settings file and decode the
// entries, with the program's own readers. Run in a process of its own
// (this program started again with --read-and-decode), so that it starts from
// a fresh heap, as the program does; a file of one entry is read first, as
// the share it is compared with leaves out what one entry costs.
double readAndDecodeMs(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    Settings settings(path);
    const std::optional<QByteArray> bytes = settings.value(Keys::entries);
    const auto entries = bytes ? EntryCodec::decode(*bytes) : std::nullopt;
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return entries && entries->size() == entryCount ? ms : -1;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Wall and processor time of reading and decoding, in a fresh process.
struct ReadTimes {
    double wallMs = -1;
    double cpuMs = -1;
};

ReadTimes readAndDecodeInFreshProcess(const QString& path, const QString& onePath)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-and-decode"), onePath, path});
    if (!process.waitForFinished(60000))
        return {};
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    bool wallOk = false;
    bool cpuOk = false;
    const ReadTimes times{figures.value(0).toDouble(&wallOk), figures.value(1).toDouble(&cpuOk)};
    return wallOk && cpuOk ? times : ReadTimes{};
}

// From the start of the program to its first answer on the session bus (an
// introspection, answered on the main thread), and to the first answer
// within 20 ms of asking: before that the program is busy.
struct Answers {
    double firstMs = -1;
    double promptMs = -1;
    // Time the program's main thread had run on a processor by its first
    // answer: steadier than the wall clock on a busy machine.
    double firstCpuMs = -1;
};

// Processor time of a process's main thread so far.
double mainThreadCpuMs(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const double ns = file.readAll().split(' ').value(0).toDouble(&ok);
    return ok ? ns / 1e6 : -1;
}

Answers measureAnswers(const QString& program, const QString& configHome)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.tollvik.Reminder"), QStringLiteral("/org/tollvik/Reminder"),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    Answers result;
    while (clock.elapsed() < 60000 && result.promptMs < 0) {
        const qint64 asked = clock.nsecsElapsed();
        const QDBusMessage reply = bus.call(ask, QDBus::Block, 30000);
        const qint64 answered = clock.nsecsElapsed();
        if (reply.type() == QDBusMessage::ReplyMessage) {
            if (result.firstMs < 0) {
                result.firstMs = double(answered) / 1e6;
                result.firstCpuMs = mainThreadCpuMs(process.processId());
            }
            if (answered - asked < 20000000)
                result.promptMs = double(answered) / 1e6;
        }
        QThread::usleep(2000);
    }
    process.terminate();
    process.waitForFinished(5000);
    return result;
}

QString savedHome(const QList<Entry>& entries, QTemporaryDir& home)
{
    const QString path = home.path() + QStringLiteral("/tollvik-reminder/settings.json");
    QDir().mkpath(QFileInfo(path).absolutePath());
    Settings file(path);
    file.set(Keys::entries, EntryCodec::encode(entries).value());
    return path;
}

void startupWithEntries(const QList<Entry>& entries)
{
    QTemporaryDir home;
    const QString path = savedHome(entries, home);
    // The same program with one saved entry: what Qt's own start-up (the
    // application, the platform plugin, fonts, the tray) and the first
    // countdown in the tray cost, before the list's length counts.
    QTemporaryDir oneHome;
    const QString onePath = savedHome(entries.mid(0, 1), oneHome);
    // The least of several runs for each: another process or the disk only
    // ever adds time, and the share is a difference of two times of about
    // 200 ms each, where a median still moves by more than the share.
    constexpr int runs = 11;
    std::vector<double> reads, readsCpu, firsts, firstsCpu, prompts, floors, floorsCpu;
    for (int run = 0; run < runs; ++run) {
        const ReadTimes r = readAndDecodeInFreshProcess(path, onePath);
        if (r.wallMs >= 0) {
            reads.push_back(r.wallMs);
            readsCpu.push_back(r.cpuMs);
        }
        const Answers a = measureAnswers(QStringLiteral(TOLLVIK_PROGRAM), home.path());
        if (a.firstMs >= 0) {
            firsts.push_back(a.firstMs);
            firstsCpu.push_back(a.firstCpuMs);
        }
        if (a.promptMs >= 0)
            prompts.push_back(a.promptMs);
        const Answers one = measureAnswers(QStringLiteral(TOLLVIK_PROGRAM), oneHome.path());
        if (one.firstMs >= 0) {
            floors.push_back(one.firstMs);
            floorsCpu.push_back(one.firstCpuMs);
        }
    }
    const auto least = [](const std::vector<double>& v) {
        return v.empty() ? -1.0 : *std::min_element(v.begin(), v.end());
    };
    const double read = least(reads);
    const double share = least(firsts) - least(floors);
    const double readCpu = least(readsCpu);
    const double shareCpu = least(firstsCpu) - least(floorsCpu);
    std::printf("\n%-44s %13s\n", "Start-up with 10,000 entries", "least of 11");
    std::printf("%-44s %10.1f ms\n", "read and decode the file (a fresh process)", read);
    std::printf("%-44s %10.0f ms  (%.2fx the file; median %.0f ms)\n", "start to first answer on the session bus",
                least(firsts), least(firsts) / read, median(firsts));
    std::printf("%-44s %10.0f ms\n", "start to an answer within 20 ms", least(prompts));
    std::printf("%-44s %10.0f ms  (median %.0f ms)\n", "the same with one entry (Qt's own start-up)", least(floors),
                median(floors));
    std::printf("%-44s %10.1f ms  (%.2fx the file, goal 1.5x)\n", "the entries' share (first answer - one entry)",
                share, share / read);
    std::printf("%-44s %10.1f ms  (%.2fx the file's %.1f ms, goal 1.5x)\n",
                "  the same in the main thread's processor time", shareCpu, shareCpu / readCpu, readCpu);
}

// Planning the notifications at start-up, as the program does before its
// first answer, and the queued replies that follows it.
double planningMs(const QList<Entry>& entries, ManualClock& clock)
{
    QTemporaryDir dir;
    Settings settings(dir.path() + QStringLiteral("/settings.json"));
    settings.set(Keys::entries, EntryCodec::encode(entries).value());
    DesktopNotificationCenter center(clock, QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
    Timers store(settings, clock);
    store.setNotificationCenter(&center);
    QElapsedTimer timer;
    timer.start();
    store.rescheduleAfterAuth();
    store.notifyMissedDeadlines();
    QCoreApplication::sendPostedEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

void planningRows(ManualClock& clock)
{
    const QList<Entry> far = sampleEntries(clock);
    // The same entries all due within the hour: every one is planned at once.
    QList<Entry> near = far;
    for (qsizetype i = 0; i < near.size(); ++i) {
        near[i].duration = 60.0 + double(i) * 0.3;
        near[i].due = clock.now() + near[i].duration;
    }
    std::vector<double> farMs;
    std::vector<double> nearMs;
    for (int run = 0; run < 5; ++run) {
        farMs.push_back(planningMs(far, clock));
        nearMs.push_back(planningMs(near, clock));
    }
    std::printf("%-44s %10.1f ms\n", "planning at start-up, entries days away", median(farMs));
    std::printf("%-44s %10.1f ms\n", "planning at start-up, all due within the hour", median(nearMs));
}

// Writing the same bytes as a save: write, sync, rename.
double rawWriteUs(const QString& dir, const QByteArray& bytes)
{
    const QByteArray temporary = QFile::encodeName(dir + QStringLiteral("/raw.json.tmp"));
    const QByteArray target = QFile::encodeName(dir + QStringLiteral("/raw.json"));
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return -1;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.constData(), target.constData());
    return double(timer.nsecsElapsed()) / 1e3;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--read-and-decode") == 0) {
        if (const auto one = Settings(QString::fromLocal8Bit(argv[2])).value(Keys::entries))
            (void)EntryCodec::decode(*one);
        const double cpu = threadCpuMs();
        const double wall = readAndDecodeMs(QString::fromLocal8Bit(argv[3]));
        std::printf("%.3f %.3f\n", wall, threadCpuMs() - cpu);
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (!X11::available()) {
        std::fprintf(stderr, "tollvik-bench needs an X11 display with a tray (run it through `make bench`).\n");
        return 1;
    }

    std::printf("%-44s %13s %13s\n", "Start-up to a docked icon", "time", "RSS");
    // `tollvik-bench --startup [PROGRAM]`: this table alone, for this build's
    // program or another one (an older build, say).
    const QStringList arguments = QCoreApplication::arguments();
    const bool startupOnly = arguments.value(1) == QLatin1String("--startup");
    startupRows(startupOnly && arguments.size() > 2 ? arguments.at(2) : QStringLiteral(TOLLVIK_PROGRAM));
    if (startupOnly)
        return 0;

    // A store of 10,000 entries, the nearest a day away, so ticks expire nothing.
    ManualClock clock;
    const QList<Entry> entries = sampleEntries(clock);
    startupWithEntries(entries);
    planningRows(clock);

    QTemporaryDir dir;
    Settings settings(dir.path() + QStringLiteral("/settings.json"));
    Settings::setStandard(&settings);
    settings.set(Keys::entries, EntryCodec::encode(entries).value());
    X11PointerSource pointer;
    X11DesktopGeometry desktop;
    XInputPressMonitor outside;
    Delegate delegate(settings, clock, {pointer, desktop, outside});
    delegate.applicationDidFinishLaunching(createTrayItem());
    QElapsedTimer waited;
    waited.start();
    while (delegate.status() && !delegate.status()->isDocked() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();

    std::printf("\n%-44s %13s\n", "With 10,000 entries", "per call");
    const double same = microsecondsPerCall(500, [&](int) { delegate.refreshStatus(); });
    std::printf("%-44s %10.1f us\n", "clock tick, countdown text unchanged", same);
    // Each tick a minute later: the text changes, the icon is drawn again and repainted.
    const double redraw = microsecondsPerCall(100, [&](int) {
        clock.advance(60);
        delegate.refreshStatus();
        QCoreApplication::processEvents();
    });
    std::printf("%-44s %10.1f us\n", "clock tick, new text (redraw and repaint)", redraw);
    // Medians on both sides: one slow sync must not tilt the ratio either way.
    std::vector<double> saveTimes;
    constexpr int saves = 20;
    for (int i = 0; i < saves; ++i) {
        // Drop the saved value first (untimed) so every save really writes the file.
        settings.remove(QLatin1String(Keys::entries.name));
        QElapsedTimer timer;
        timer.start();
        delegate.store().save();
        saveTimes.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    const double saveUs = median(saveTimes);
    std::printf("%-44s %10.1f us\n", "Timers::save (encode and write the file)", saveUs);
    QFile saved(settings.filePath());
    saved.open(QIODevice::ReadOnly);
    const QByteArray bytes = saved.readAll();
    std::vector<double> raw;
    for (int i = 0; i < saves; ++i)
        raw.push_back(rawWriteUs(dir.path(), bytes));
    const double rawUs = median(raw);
    std::printf("%-44s %10.1f us\n", "the same bytes: write, sync and rename", rawUs);
    std::printf("%-44s %10.2fx  (goal 3x)\n", "save / raw write", saveUs / rawUs);
    std::printf("\nTray backend: %s; settings file %lld bytes.\n",
                delegate.status() ? qPrintable(delegate.status()->backendName()) : "none",
                QFileInfo(settings.filePath()).size());
    Settings::setStandard(nullptr);
    return 0;
}
