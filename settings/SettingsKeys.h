// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every persisted key with its type and its default. Readers go through
// Settings::value(key), which yields the default when the key is absent or
// holds a value of another type; nobody repeats a key literal or a default.

struct BoolKey {
    const char* name;
    bool defaultValue;
};
struct DoubleKey {
    const char* name;
    double defaultValue;
};
struct StringKey {
    const char* name;
    const char* defaultValue;
};
struct DataKey {
    const char* name; // absent means "no value"
};

namespace Keys {
// Colour scheme of the panel: "automatic", "light" or "dark".
inline constexpr StringKey appearance{"reminder.appearance", "automatic"};
// Show the live countdown to the nearest deadline in the tray.
inline constexpr BoolKey countdown{"countdown", true};
// Drag sensitivity on top of the duration curve (0.7, 1.0 or 1.4 in the settings).
inline constexpr DoubleKey dragScale{"dragScale", 1.0};
// Task list that receives new mirrored entries; "" is the default list.
inline constexpr StringKey reminderList{"reminderList", ""};
// Interface language code; "" follows the desktop's language.
inline constexpr StringKey uiLanguage{"uiLanguage", ""};
// Also notify 5 minutes before each deadline.
inline constexpr BoolKey advanceAlert{"advanceAlert", true};
// Mirror entries into the desktop's task lists.
inline constexpr BoolKey sync{"sync", false};
// Keyboard shortcuts for the whole desktop, as portable key sequence texts
// ("Meta+Alt+T"); "" turns one off. One opens or closes the panel, the other
// starts the last timer again.
inline constexpr StringKey panelShortcut{"shortcut.panel", "Meta+Alt+T"};
inline constexpr StringKey repeatShortcut{"shortcut.repeatTimer", ""};
// The saved entries: UTF-8 JSON bytes.
inline constexpr DataKey entries{"entries"};
} // namespace Keys
