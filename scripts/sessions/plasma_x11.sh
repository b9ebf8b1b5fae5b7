# SPDX-License-Identifier: GPL-3.0-or-later
# KDE Plasma 5.27 on X11, headless: Xvfb, kwin_x11, kded5 (the
# StatusNotifierWatcher), plasmashell (its panel at the bottom holds the
# system tray, the StatusNotifierHost) and xembedsniproxy (it owns the X tray
# selection and shows XEmbed icons as StatusNotifierItems). Sourced by
# scripts/test-session.

# shellcheck source=plasma-common.sh
. "$(dirname "${BASH_SOURCE[0]}")/plasma-common.sh"

start_session() {
    plasma_environment
    export XDG_SESSION_TYPE=x11
    # A compositor's XWayland started beside (another test's desktop) may
    # take the display from under a fresh Xvfb; kwin_x11 then finds none:
    # once more on another display.
    local attempt
    for attempt in 1 2; do
        start_xvfb || return 1
        started+=("$XVFB_PID")
        dbus-update-activation-environment XDG_SESSION_TYPE KDE_FULL_SESSION KDE_SESSION_VERSION \
            XDG_RUNTIME_DIR 2>/dev/null
        KWIN_COMPOSE=N kwin_x11 >"$TEST_DESKTOP_HOME/kwin.log" 2>&1 &
        started+=($!)
        wait_until 20 selection_owned WM_S0 && break
        echo "kwin_x11 did not start on $DISPLAY" >&2
        cat "$TEST_DESKTOP_HOME/kwin.log" >&2
        [ "$attempt" = 2 ] && return 1
        stop_pid "${started[-1]}"
        stop_pid "$XVFB_PID"
    done
    start_plasma_shell || return 1
    xembedsniproxy >"$TEST_DESKTOP_HOME/xembedsniproxy.log" 2>&1 &
    started+=($!)
    wait_until 20 selection_owned _NET_SYSTEM_TRAY_S0 || { echo "xembedsniproxy did not start" >&2; return 1; }
}
