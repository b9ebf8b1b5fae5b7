# SPDX-License-Identifier: GPL-3.0-or-later
# Cinnamon 5.6 on X11, headless: Xvfb, the StatusNotifierItem bridge
# xapp-sn-watcher, and the Cinnamon shell (window manager, compositor and
# panel) with software rendering. Its panel runs along the bottom; its tray
# takes XEmbed icons, and its status applet shows StatusNotifierItems through
# the bridge. Sourced by scripts/test-session.

start_session() {
    export XDG_CURRENT_DESKTOP=X-Cinnamon XDG_SESSION_TYPE=x11 DESKTOP_SESSION=cinnamon
    start_xvfb || return 1
    started+=("$XVFB_PID")
    # The bridge takes the StatusNotifierWatcher name only once the shell's
    # status applet listens; its own name says it runs.
    /usr/libexec/xapps/sn-watcher/xapp-sn-watcher >"$TEST_DESKTOP_HOME/xapp-sn-watcher.log" 2>&1 &
    started+=($!)
    wait_until 20 bus_name_owned org.x.StatusNotifierWatcher ||
        { echo "xapp-sn-watcher did not start" >&2; return 1; }
    CINNAMON_SOFTWARE_RENDERING=1 LIBGL_ALWAYS_SOFTWARE=1 cinnamon --replace --sm-disable \
        >"$TEST_DESKTOP_HOME/cinnamon.log" 2>&1 &
    started+=($!)
    # The shell answers on the bus and owns the tray before its panel is
    # drawn; the panel is there once it reserves its room on the screen.
    if ! wait_until 60 bus_name_owned org.Cinnamon || ! wait_until 60 selection_owned _NET_SYSTEM_TRAY_S0 ||
        ! wait_until 60 panel_reserved; then
        echo "cinnamon did not start" >&2
        tail -n 40 "$TEST_DESKTOP_HOME/cinnamon.log" >&2
        return 1
    fi
}
