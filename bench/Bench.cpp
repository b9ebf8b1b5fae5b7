// Prints a small table of figures; see bench/CMakeLists.txt.
#include "ManualClock.h"
#include "app/Delegate.h"
#include "platform/TrayFactory.h"
#include "platform/X11.h"
#include "platform/X11DesktopGeometry.h"
#include "platform/X11PointerSource.h"
#include "platform/XInputPressMonitor.h"
#include "reminders/EntryCodec.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

struct Startup {
    double dockedMs = -1;
    long rss = -1;
};

Startup measureStartup(const QString& program)
{
    QTemporaryDir home;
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
    QThread::msleep(1000);
    result.rss = rssKiB(pid);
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

void startupRow(const char* name, const QString& program)
{
    std::vector<double> times;
    std::vector<double> rss;
    for (int run = 0; run < 5; ++run) {
        const Startup s = measureStartup(program);
        if (s.dockedMs >= 0)
            times.push_back(s.dockedMs);
        if (s.rss >= 0)
            rss.push_back(double(s.rss));
    }
    std::printf("%-44s %10.0f ms %10.1f MB  (median of %zu)\n", name, median(times), median(rss) / 1024.0,
                times.size());
}

template <typename F> double microsecondsPerCall(int calls, F&& call)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        call(i);
    return double(timer.nsecsElapsed()) / 1e3 / calls;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (!X11::available()) {
        std::fprintf(stderr, "tollvik-bench needs an X11 display with a tray (run it through `make bench`).\n");
        return 1;
    }

    std::printf("%-44s %13s %13s\n", "Start-up to a docked icon", "time", "RSS");
    startupRow("tollvik-reminder", QStringLiteral(TOLLVIK_PROGRAM));
    startupRow("minimal Qt tray program (QSystemTrayIcon)", QStringLiteral(MINIMAL_TRAY_PROGRAM));

    // A store of 10,000 entries, the nearest a day away, so ticks expire nothing.
    QTemporaryDir dir;
    Settings settings(dir.path() + QStringLiteral("/settings.json"));
    Settings::setStandard(&settings);
    ManualClock clock;
    QList<Entry> entries;
    for (int i = 0; i < entryCount; ++i) {
        Entry e;
        e.id = QUuid::createUuid();
        e.title = QStringLiteral("Entry %1").arg(i);
        e.duration = 86400.0 + i * 60.0;
        e.due = clock.now() + e.duration;
        entries.append(e);
    }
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
    qint64 saveNs = 0;
    constexpr int saves = 20;
    for (int i = 0; i < saves; ++i) {
        // Drop the saved value first (untimed) so every save really writes the file.
        settings.remove(QLatin1String(Keys::entries.name));
        QElapsedTimer timer;
        timer.start();
        delegate.store().save();
        saveNs += timer.nsecsElapsed();
    }
    std::printf("%-44s %10.1f us\n", "Timers::save (encode and write the file)", double(saveNs) / 1e3 / saves);
    std::printf("\nTray backend: %s; settings file %lld bytes.\n",
                delegate.status() ? qPrintable(delegate.status()->backendName()) : "none",
                QFileInfo(settings.filePath()).size());
    Settings::setStandard(nullptr);
    return 0;
}
