// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>

// A timer offered with one click, in the panel and in the tray item's menu:
// its caption (an L10n key) and its length in seconds.
struct QuickStart {
    const char* caption;
    double seconds;
};

inline constexpr std::array<QuickStart, 3> quickStarts{{{QT_TRANSLATE_NOOP("L10n", "5 min"), 300},
                                                        {QT_TRANSLATE_NOOP("L10n", "15 min"), 900},
                                                        {QT_TRANSLATE_NOOP("L10n", "1 hour"), 3600}}};
