# SPDX-License-Identifier: GPL-3.0-or-later
# sway 1.7 with waybar 0.9.17, headless: wlroots' headless backend with the
# pixman renderer, one 1280x800 output, XWayland for the program (an X11
# client), and waybar along the top with its tray, which is the
# StatusNotifierWatcher and host. Sourced by scripts/test-session.
#
# sway refuses to run as root: it runs as nobody with a runtime folder of its
# own, and lets root's X clients in (XWayland refuses them otherwise). The
# headless seat has no pointer until a client makes a virtual one
# ($TOLLVIK_VIRTUAL_POINTER, built with the tests); from then on
# `swaymsg seat seat0 cursor set X Y` and `cursor press|release button1`
# are the person's hand. waybar, the program and the tests run as root on
# the session's private bus and reach the compositor through absolute
# WAYLAND_DISPLAY and SWAYSOCK paths. Screenshots: grim.

sway_env() {
    [ -s "$SWAY_RUNTIME/env" ] && grep -q '^SWAYSOCK=' "$SWAY_RUNTIME/env" && grep -q '^DISPLAY=' "$SWAY_RUNTIME/env"
}

sway_answers() {
    swaymsg -s "$SWAYSOCK" -t get_version >/dev/null
}

virtual_pointer_ready() {
    grep -q ready "$TEST_DESKTOP_HOME/virtual-pointer.log"
}

waybar_tray_shown() {
    swaymsg -s "$SWAYSOCK" -t get_tree | grep -q '"type": "output"' && bus_name_owned org.kde.StatusNotifierWatcher
}

start_session() {
    SWAY_RUNTIME="$TEST_DESKTOP_HOME/sway-runtime"
    mkdir -p "$SWAY_RUNTIME" "$TEST_DESKTOP_HOME/sway-home"
    chown nobody:nogroup "$SWAY_RUNTIME" "$TEST_DESKTOP_HOME/sway-home"
    chmod 700 "$SWAY_RUNTIME"
    cat >"$TEST_DESKTOP_HOME/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x800 position 0 0
xwayland force
default_border none
focus_follows_mouse no
exec sh -c 'xhost +si:localuser:root >/dev/null; env > "$SWAY_RUNTIME/env.tmp" && mv "$SWAY_RUNTIME/env.tmp" "$SWAY_RUNTIME/env"'
CONF
    env -i PATH=/usr/bin:/bin HOME="$TEST_DESKTOP_HOME/sway-home" XDG_RUNTIME_DIR="$SWAY_RUNTIME" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
        setpriv --reuid=nobody --regid=nogroup --clear-groups \
        sway --unsupported-gpu -c "$TEST_DESKTOP_HOME/sway.conf" >"$TEST_DESKTOP_HOME/sway.log" 2>&1 &
    started+=($!)
    if ! wait_until 30 sway_env; then
        echo "sway did not start" >&2
        tail -n 30 "$TEST_DESKTOP_HOME/sway.log" >&2
        return 1
    fi
    export SWAYSOCK DISPLAY
    SWAYSOCK=$(sed -n 's/^SWAYSOCK=//p' "$SWAY_RUNTIME/env")
    DISPLAY=$(sed -n 's/^DISPLAY=//p' "$SWAY_RUNTIME/env")
    export WAYLAND_DISPLAY="$SWAY_RUNTIME/$(sed -n 's/^WAYLAND_DISPLAY=//p' "$SWAY_RUNTIME/env")"
    export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland SWAY_RUNTIME
    unset XAUTHORITY
    wait_until 20 sway_answers || { echo "sway does not answer on $SWAYSOCK" >&2; return 1; }
    # The bus starts services (notifications) for the desktop: they need its displays.
    dbus-update-activation-environment DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE SWAYSOCK 2>/dev/null

    if [ -n "${TOLLVIK_VIRTUAL_POINTER:-}" ]; then
        "$TOLLVIK_VIRTUAL_POINTER" >"$TEST_DESKTOP_HOME/virtual-pointer.log" 2>&1 &
        started+=($!)
        wait_until 10 virtual_pointer_ready || { echo "no virtual pointer" >&2; cat "$TEST_DESKTOP_HOME/virtual-pointer.log" >&2; return 1; }
    fi

    mkdir -p "$XDG_CONFIG_HOME/waybar"
    cat >"$XDG_CONFIG_HOME/waybar/config" <<'CONF'
{
    "layer": "top",
    "position": "top",
    "height": 30,
    "modules-left": [],
    "modules-center": [],
    "modules-right": ["tray"],
    "tray": { "icon-size": 20, "spacing": 8 }
}
CONF
    waybar >"$TEST_DESKTOP_HOME/waybar.log" 2>&1 &
    started+=($!)
    wait_until 30 waybar_tray_shown || { echo "waybar did not start" >&2; tail -n 30 "$TEST_DESKTOP_HOME/waybar.log" >&2; return 1; }
    # XWayland answers root's clients.
    wait_until 20 xdpyinfo >/dev/null || { echo "XWayland does not let root in" >&2; return 1; }
}
