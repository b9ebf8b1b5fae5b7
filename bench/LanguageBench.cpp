// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a text lookup and of the panel's re-rendering after a change of
// interface language; see bench/CMakeLists.txt.
#include "ManualClock.h"
#include "TestSettings.h"
#include "l10n/L10n.h"
#include "panel/Panel.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes a copy, so sorting leaves the caller's samples in order. An even count gives the upper of
// the two middle values: with 200 samples, index 100. The list must not be empty, since index 0
// would then be read past its end.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Nanoseconds per call of `lookup`, over many calls.
template <class Lookup> double perCall(Lookup lookup)
{
    constexpr int calls = 200000;
    // Adding up the lengths uses every result, so the optimiser cannot drop the lookups.
    qsizetype sink = 0;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < calls; ++i)
        sink += lookup().size();
    const double ns = double(t.nsecsElapsed()) / calls;
    // Reading the sum keeps it alive. A lookup that returns the same text each time makes the sum
    // a multiple of 200,000, so nothing is printed.
    if (sink == 42)
        std::puts("");
    return ns;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestSettings settings;
    ManualClock clock;

    std::printf("%-52s %12s\n", "Text lookup", "per call");
    // Set outside the timed loop; the table load falls into the first timed call and is spread
    // over all of them, so a load of 200 us would add 1 ns per call.
    settings->set(Keys::uiLanguage, QStringLiteral("fr"));
    std::printf("%-52s %9.0f ns\n", "L10n::text, French table",
                perCall([] { return L10n::text("Delete expired reminders"); }));
    std::printf("%-52s %9.0f ns\n", "L10n::text, key missing from the table",
                perCall([] { return L10n::text("Not a key of the program"); }));
    std::printf("%-52s %9.0f ns\n", "L10n::format, \"In %@\"",
                perCall([] { return L10n::format("In %@", {QStringLiteral("5 min")}); }));
    settings->set(Keys::uiLanguage, QString());
    std::printf("%-52s %9.0f ns\n", "L10n::text, system default (desktop's table)",
                perCall([] { return L10n::text("Delete expired reminders"); }));
    {
        std::vector<double> loads;
        const QString codes[] = {QStringLiteral("ar"), QStringLiteral("bn")};
        for (int i = 0; i < 200; ++i) {
            // Alternating two codes makes each pass a real change. The timer starts only
            // afterwards, which leaves out the cost of storing the setting.
            settings->set(Keys::uiLanguage, codes[i % 2]);
            QElapsedTimer t;
            t.start();
            L10n::text("Settings");
            loads.push_back(double(t.nsecsElapsed()) / 1e3);
        }
        std::printf("%-52s %9.1f us  (median of %zu)\n", "first lookup after a change (loads the table)", median(loads),
                    loads.size());
    }

    Timers store(*settings, clock);
    // Lengths run from 600 s to 12,000 s in steps of ten minutes, so no two entries share a
    // deadline.
    for (int i = 0; i < 20; ++i)
        store.add(QStringLiteral("Reminder %1").arg(i), clock.now() + 600.0 * (i + 1), 600.0 * (i + 1));
    std::printf("\n%-52s %12s\n", "Panel re-rendered after a change of language", "per change");
    // Timed from the change's announcement (after the settings file is
    // written), which reaches this connection before the panel's.
    QElapsedTimer sinceChange;
    // Qt calls directly connected slots in the order they were connected, so this must stay ahead
    // of the Panel's construction.
    QObject::connect(&*settings, &Settings::changed, [&sinceChange] { sinceChange.start(); });
    for (const bool onSettings : {false, true}) {
        // The previous round ends on French; starting both from English gives them the same first
        // change.
        settings->set(Keys::uiLanguage, QStringLiteral("en"));
        Panel panel(store, *settings, clock);
        panel.show();
        if (onSettings)
            panel.toggleSettings();
        // Ends the opening animation and drains its events, so they don't count towards the first
        // sample.
        panel.finishAnimation();
        QCoreApplication::processEvents();
        std::vector<double> times;
        const QString codes[] = {QStringLiteral("ar"), QStringLiteral("zh-Hans"), QStringLiteral("bn"),
                                 QStringLiteral("fr")};
        for (int i = 0; i < 40; ++i) {
            // The handler above restarts sinceChange during this call. Forty passes over four
            // codes give ten samples per language, and the wrap from "fr" to "ar" is a change too.
            settings->set(Keys::uiLanguage, codes[i % 4]);
            // Until the new page has been laid out and painted.
            panel.repaint();
            QCoreApplication::processEvents();
            times.push_back(double(sinceChange.nsecsElapsed()) / 1e6);
        }
        std::printf("%-52s %9.1f ms  (median of %zu, 20 entries)\n", onSettings ? "settings page" : "reminders page",
                    median(times), times.size());
    }
    return 0;
}
