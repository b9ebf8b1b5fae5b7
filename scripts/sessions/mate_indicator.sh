# SPDX-License-Identifier: GPL-3.0-or-later
# MATE with the indicator applet and no notification area: one bar along the
# top holding mate-indicator-applet, which shows StatusNotifierItems through
# ayatana-indicator-application (the StatusNotifierWatcher). No client owns
# the XEmbed tray, so an item can only show as a StatusNotifierItem.
# Sourced by scripts/test-session.

# shellcheck source=mate.sh
. "$(dirname "${BASH_SOURCE[0]}")/mate.sh"

# The panel's layout in its settings (dconf), read when mate-panel starts:
# a bar along the top with the indicator applet at its right end.
write_indicator_layout() {
    local object=org.mate.panel.object:/org/mate/panel/objects/indicator/
    local toplevel=org.mate.panel.toplevel:/org/mate/panel/toplevels/top/
    gsettings set org.mate.panel toplevel-id-list "['top']" &&
        gsettings set "$toplevel" orientation top &&
        gsettings set "$toplevel" expand true &&
        gsettings set "$toplevel" size 24 &&
        gsettings set "$object" object-type applet &&
        gsettings set "$object" applet-iid IndicatorAppletFactory::IndicatorApplet &&
        gsettings set "$object" toplevel-id top &&
        gsettings set "$object" position 10 &&
        gsettings set "$object" relative-to-edge end &&
        gsettings set "$object" locked true &&
        gsettings set org.mate.panel object-id-list "['indicator']"
}

start_session() {
    start_mate_base || return 1
    write_indicator_layout || { echo "the panel's layout could not be written" >&2; return 1; }
    /usr/libexec/ayatana-indicator-application/ayatana-indicator-application-service \
        >"$TEST_DESKTOP_HOME/ayatana-indicator-application.log" 2>&1 &
    started+=($!)
    wait_until 20 bus_name_owned org.kde.StatusNotifierWatcher ||
        { echo "ayatana-indicator-application did not start" >&2; return 1; }
    start_mate_panel || return 1
    wait_until 60 bus_name_owned org.mate.panel.applet.IndicatorAppletFactory ||
        { echo "the indicator applet did not start" >&2; return 1; }
    if selection_owned _NET_SYSTEM_TRAY_S0; then
        echo "an XEmbed tray runs beside the indicator applet" >&2
        return 1
    fi
}
