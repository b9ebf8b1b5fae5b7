// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's one name towards the desktop: its D-Bus name, the name of its
// desktop entry and of its icon in the theme. The install rules use the same.
inline constexpr const char* applicationId = "org.tollvik.Reminder";
