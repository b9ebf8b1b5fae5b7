# SPDX-License-Identifier: GPL-3.0-or-later
# Cinnamon 5.6 on X11, headless: Xvfb, the StatusNotifierItem bridge
# xapp-sn-watcher, and the Cinnamon shell (window manager, compositor and
# panel) with software rendering. Its panel runs along the bottom; its tray
# takes XEmbed icons, and its status applet shows StatusNotifierItems through
# the bridge. Sourced by scripts/test-session.

cinnamon_eval() {
    gdbus call --session --dest org.Cinnamon --object-path /org/Cinnamon --method org.Cinnamon.Eval "$1" 2>/dev/null
}

cinnamon_running() {
    [ "$(cinnamon_eval 'Main.runState == Main.RunState.RUNNING && !Main.xlet_startup_error')" = "(true, 'true')" ]
}

start_session() {
    export XDG_CURRENT_DESKTOP=X-Cinnamon XDG_SESSION_TYPE=x11 DESKTOP_SESSION=cinnamon
    # Without a system bus the printers applet fails to load, and the shell
    # says so in a notice a few seconds later, which moves the tray's icons.
    start_system_bus || return 1
    started+=("$SYSTEM_BUS_PID")
    start_xvfb || return 1
    started+=("$XVFB_PID")
    # The bridge takes the StatusNotifierWatcher name only once the shell's
    # status applet listens; its own name says it runs.
    /usr/libexec/xapps/sn-watcher/xapp-sn-watcher >"$TEST_DESKTOP_HOME/xapp-sn-watcher.log" 2>&1 &
    started+=($!)
    wait_until 20 bus_name_owned org.x.StatusNotifierWatcher ||
        { echo "xapp-sn-watcher did not start" >&2; return 1; }
    # Windows appear at once, without the shell's map animation, so that
    # what a test sees on the screen has settled.
    gsettings set org.cinnamon desktop-effects false && gsettings set org.cinnamon startup-animation false ||
        { echo "Cinnamon's settings could not be written" >&2; return 1; }
    CINNAMON_SOFTWARE_RENDERING=1 LIBGL_ALWAYS_SOFTWARE=1 cinnamon --replace --sm-disable \
        >"$TEST_DESKTOP_HOME/cinnamon.log" 2>&1 &
    started+=($!)
    # The shell answers on the bus and owns the tray before its panel is
    # drawn; the panel is there once it reserves its room on the screen.
    # Once it runs, every applet is in the panel (and the notice of a failed
    # one would be out).
    if ! wait_until 60 bus_name_owned org.Cinnamon || ! wait_until 60 selection_owned _NET_SYSTEM_TRAY_S0 ||
        ! wait_until 60 panel_reserved || ! wait_until 60 cinnamon_running; then
        echo "cinnamon did not start" >&2
        tail -n 40 "$TEST_DESKTOP_HOME/cinnamon.log" >&2
        return 1
    fi
}
