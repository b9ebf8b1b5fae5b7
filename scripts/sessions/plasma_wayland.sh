# SPDX-License-Identifier: GPL-3.0-or-later
# KDE Plasma 5.27 on Wayland, headless: kwin_wayland on its virtual backend
# with XWayland, kded5 (the StatusNotifierWatcher), plasmashell (its panel at
# the bottom holds the system tray) and xembedsniproxy on XWayland. Qt
# programs of the session are Wayland clients; ours runs on XWayland, as it
# does on every Wayland desktop. Sourced by scripts/test-session.
#
# Exported for the test: WAYLAND_DISPLAY, and DISPLAY and XAUTHORITY of
# XWayland. Input goes through KWin's fake input protocol (tests/e2e/
# kwin_input.py), screenshots through org.kde.KWin.ScreenShot2.

# shellcheck source=plasma-common.sh
. "$(dirname "${BASH_SOURCE[0]}")/plasma-common.sh"

# The compositor's binary: Debian's carries a file capability (cap_sys_resource)
# that a container may refuse to grant, so exec fails with EPERM; a copy
# without the capability runs the same.
kwin_wayland_binary() {
    if /usr/bin/kwin_wayland --help >/dev/null 2>&1; then
        echo /usr/bin/kwin_wayland
        return
    fi
    cp /usr/bin/kwin_wayland "$TEST_DESKTOP_HOME/kwin_wayland" && echo "$TEST_DESKTOP_HOME/kwin_wayland"
}

start_session() {
    plasma_environment
    export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=tollvik-wayland
    local kwin envfile="$TEST_DESKTOP_HOME/xwayland.env"
    kwin=$(kwin_wayland_binary) || return 1
    # KWin starts this once XWayland is up: it learns XWayland's display.
    cat >"$TEST_DESKTOP_HOME/record-environment" <<SCRIPT
#!/bin/sh
env | grep -E '^(DISPLAY|XAUTHORITY)=' >"$envfile.part" && mv "$envfile.part" "$envfile"
SCRIPT
    chmod +x "$TEST_DESKTOP_HOME/record-environment"
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 QT_QPA_PLATFORM=wayland \
        "$kwin" --virtual --xwayland --no-lockscreen --width 1280 --height 800 --socket "$WAYLAND_DISPLAY" \
        "$TEST_DESKTOP_HOME/record-environment" >"$TEST_DESKTOP_HOME/kwin.log" 2>&1 &
    started+=($!)
    wait_until 30 test -s "$envfile" || {
        echo "kwin_wayland did not start" >&2
        tail -n 30 "$TEST_DESKTOP_HOME/kwin.log" >&2
        return 1
    }
    export DISPLAY XAUTHORITY
    DISPLAY=$(sed -n 's/^DISPLAY=//p' "$envfile")
    XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' "$envfile")
    # What the bus starts for the desktop (kactivitymanagerd aborts without
    # a display, and plasmashell then stops loading) must find the session.
    dbus-update-activation-environment WAYLAND_DISPLAY DISPLAY XAUTHORITY XDG_RUNTIME_DIR XDG_SESSION_TYPE \
        XDG_CURRENT_DESKTOP KDE_FULL_SESSION KDE_SESSION_VERSION QT_QPA_PLATFORM=wayland || return 1
    start_plasma_shell QT_QPA_PLATFORM=wayland || return 1
    QT_QPA_PLATFORM=xcb xembedsniproxy >"$TEST_DESKTOP_HOME/xembedsniproxy.log" 2>&1 &
    started+=($!)
    wait_until 20 selection_owned _NET_SYSTEM_TRAY_S0 || { echo "xembedsniproxy did not start" >&2; return 1; }
}
