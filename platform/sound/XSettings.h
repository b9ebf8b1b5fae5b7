// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

// The desktop-wide settings a settings daemon (GNOME's, Xfce's, MATE's,
// Cinnamon's, xsettingsd) publishes on the X server: the XSETTINGS
// protocol's _XSETTINGS_SETTINGS property of the owner of _XSETTINGS_S<n>.
namespace XSettings {
// The integer setting `name` in the property's bytes; none when it is not
// there, is not an integer, or the bytes do not hold settings.
std::optional<int> integer(const QByteArray& settings, const QByteArray& name);
// The same, read from the X server now; none without X or a settings daemon.
std::optional<int> integer(const QByteArray& name);
} // namespace XSettings
