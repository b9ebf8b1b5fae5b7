// The cost of reading the desktop's task lists back into the store: a pull
// with 1,000 mirrored entries against the real Evolution Data Server. Runs in
// the private test desktop with the task service (`make bench`).
#include "ManualClock.h"
#include "TestSettings.h"
#include "platform/EdsTaskDatabase.h"
#include "reminders/Timers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Runs the event loop until `done` holds; false after `seconds`.
template <class Done> bool waitFor(Done done, int seconds)
{
    QDeadlineTimer deadline(seconds * 1000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!EdsTaskDatabase::installed()) {
        std::fprintf(stderr, "task-bench: the task service is not running (scripts/test-desktop --tasks)\n");
        return 1;
    }
    TestSettings settings;
    ManualClock clock(Instant::fromDateTime(QDateTime::currentDateTime()));
    EdsTaskDatabase tasks;
    Timers store(*settings, clock);
    store.setTaskDatabase(&tasks);
    constexpr int count = 1000;
    store.setSyncEnabled(true);
    if (!waitFor([&] { return store.syncing(); }, 60)) {
        std::fprintf(stderr, "task-bench: no access to the task lists: %s\n", qPrintable(store.message()));
        return 1;
    }
    QElapsedTimer writing;
    writing.start();
    for (int i = 0; i < count; ++i)
        store.add(QStringLiteral("Entry %1").arg(i), std::nullopt, 3600.0 + i);
    const double writeMs = double(writing.nsecsElapsed()) / 1e6;
    // Every task the program wrote has come back through the lists' views.
    QCoreApplication::processEvents();
    const qsizetype mirrored =
        std::count_if(store.items().begin(), store.items().end(), [](const Entry& e) { return bool(e.reminderID); });

    std::vector<double> pulls;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer t;
        t.start();
        store.pullFromReminders();
        pulls.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(pulls.begin(), pulls.end());
    const double median = pulls[pulls.size() / 2];
    std::printf("%-52s %12s\n", "Desktop tasks (Evolution Data Server)", "");
    std::printf("%-52s %9.1f ms\n", "1,000 entries added and mirrored, in all", writeMs);
    std::printf("%-52s %9.2f ms\n", "pull with 1,000 mirrored entries, median of 21", median);
    std::printf("%-52s %9.2f ms\n", "  slowest of 21", pulls.back());
    if (mirrored != count || store.items().size() != count) {
        std::fprintf(stderr, "task-bench: %lld of %d entries mirrored, %lld kept\n", (long long)mirrored, count,
                     (long long)store.items().size());
        return 1;
    }
    if (median >= 100.0) {
        std::fprintf(stderr, "task-bench: a pull takes %.1f ms, more than a tenth of a second\n", median);
        return 1;
    }
    return 0;
}
