# SPDX-License-Identifier: GPL-3.0-or-later
# MATE 1.27 on X11, headless: Xvfb, the window manager marco, the settings
# daemon and mate-panel in its default layout (a bar along the top with the
# notification area, which takes XEmbed icons, and one along the bottom).
# Sourced by scripts/test-session; sessions/mate_indicator.sh builds on it.
#
# The panel's applets are separate programs that the bus starts (and that
# then belong to init); test-session stops them with the bus's other clients.

start_mate_base() {
    export XDG_CURRENT_DESKTOP=MATE XDG_SESSION_TYPE=x11 DESKTOP_SESSION=mate
    start_xvfb || return 1
    started+=("$XVFB_PID")
    marco --replace >"$TEST_DESKTOP_HOME/marco.log" 2>&1 &
    started+=($!)
    wait_until 20 selection_owned WM_S0 || { echo "marco did not start" >&2; return 1; }
    mate-settings-daemon >"$TEST_DESKTOP_HOME/mate-settings-daemon.log" 2>&1 &
    started+=($!)
    wait_until 20 bus_name_owned org.mate.SettingsDaemon || { echo "mate-settings-daemon did not start" >&2; return 1; }
}

start_mate_panel() {
    mate-panel >"$TEST_DESKTOP_HOME/mate-panel.log" 2>&1 &
    started+=($!)
    wait_until 60 panel_reserved || { echo "mate-panel did not start" >&2; tail -n 40 "$TEST_DESKTOP_HOME/mate-panel.log" >&2; return 1; }
}

start_session() {
    start_mate_base || return 1
    start_mate_panel || return 1
    wait_until 60 selection_owned _NET_SYSTEM_TRAY_S0 || { echo "MATE's notification area did not start" >&2; return 1; }
}
