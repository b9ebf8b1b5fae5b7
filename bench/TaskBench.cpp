// SPDX-License-Identifier: GPL-3.0-or-later
// Mirroring into the desktop's task lists against the real Evolution Data
// Server: 1,000 timers added with mirroring on (how long the adds take, when
// the last task is written, and the longest the event loop was held up
// meanwhile), and a pull of the lists into the store with 1,000 mirrored
// entries. Runs in the private test desktop with the task service (`make bench`).
#include "ManualClock.h"
#include "TestSettings.h"
#include "platform/tasks/DesktopTaskDatabase.h"
#include "reminders/Timers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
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
    DesktopTaskDatabase tasks;
    waitFor([&] { return tasks.serviceKnown(); }, 10);
    if (!tasks.unavailableReason().isEmpty()) {
        std::fprintf(stderr, "task-bench: %s (run it in scripts/test-desktop --tasks)\n",
                     qPrintable(tasks.unavailableReason()));
        return 1;
    }
    ManualClock clock(Instant::fromDateTime(QDateTime::currentDateTime()));
    constexpr int count = 1000;
    // The same adds without mirroring: each one saves the entries (a file
    // written, synced and renamed), which the store does for every change.
    double offMs = 0;
    {
        TestSettings settings;
        Timers store(*settings, clock);
        QElapsedTimer writing;
        writing.start();
        for (int i = 0; i < count; ++i)
            store.add(QStringLiteral("Entry %1").arg(i), std::nullopt, 3600.0 + i);
        offMs = double(writing.nsecsElapsed()) / 1e6;
    }
    TestSettings settings;
    Timers store(*settings, clock);
    store.setTaskDatabase(&tasks);
    store.setSyncEnabled(true);
    if (!waitFor([&] { return store.syncing(); }, 60)) {
        std::fprintf(stderr, "task-bench: no access to the task lists: %s\n", qPrintable(store.message()));
        return 1;
    }
    auto mirroredCount = [&] {
        return std::count_if(store.items().begin(), store.items().end(),
                             [](const Entry& e) { return bool(e.reminderID); });
    };
    // How long the event loop is held up: a timer that wants to run every
    // 5 ms notes the longest wait between two of its turns.
    QElapsedTimer sinceTurn;
    qint64 longestTurnNs = 0;
    QTimer turns;
    turns.setInterval(5);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longestTurnNs = std::max(longestTurnNs, sinceTurn.nsecsElapsed());
        sinceTurn.start();
    });
    QElapsedTimer writing;
    writing.start();
    for (int i = 0; i < count; ++i)
        store.add(QStringLiteral("Entry %1").arg(i), std::nullopt, 3600.0 + i);
    const double addMs = double(writing.nsecsElapsed()) / 1e6;
    sinceTurn.start();
    turns.start();
    const bool all = waitFor([&] { return mirroredCount() == count; }, 120);
    const double mirroredMs = double(writing.nsecsElapsed()) / 1e6;
    turns.stop();
    const qsizetype mirrored = mirroredCount();

    std::vector<double> pulls;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer t;
        t.start();
        store.pullFromReminders();
        pulls.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(pulls.begin(), pulls.end());
    const double median = pulls[pulls.size() / 2];
    std::printf("\n%-52s %12s\n", "Desktop tasks (Evolution Data Server)", "");
    std::printf("%-52s %9.1f ms\n", "1,000 timers added with mirroring off", offMs);
    std::printf("%-52s %9.1f ms\n", "1,000 timers added with mirroring on (the adds)", addMs);
    std::printf("%-52s %9.1f ms\n", "  until the last one's task is written", mirroredMs);
    std::printf("%-52s %9.1f ms  (goal: under 1 s)\n", "  mirroring's share (on - off)", mirroredMs - offMs);
    std::printf("%-52s %9.1f ms\n", "  longest the event loop was held up meanwhile", double(longestTurnNs) / 1e6);
    std::printf("%-52s %9.2f ms\n", "pull with 1,000 mirrored entries, median of 21", median);
    std::printf("%-52s %9.2f ms\n", "  slowest of 21", pulls.back());
    if (!all || mirrored != count || store.items().size() != count) {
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
