# SPDX-License-Identifier: GPL-3.0-or-later
# What the KDE Plasma sessions (plasma_x11.sh, plasma_wayland.sh) share.

# plasma_environment: the variables a Plasma session sets, and a quiet,
# quick desktop (no splash, no lock screen, no start-up sounds or tips).
plasma_environment() {
    export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 DESKTOP_SESSION=plasma
    mkdir -p "$XDG_CONFIG_HOME"
    cat >"$XDG_CONFIG_HOME/kscreenlockerrc" <<'CONF'
[Daemon]
Autolock=false
LockOnResume=false
CONF
    cat >"$XDG_CONFIG_HOME/ksplashrc" <<'CONF'
[KSplash]
Engine=none
Theme=None
CONF
    # The light Breeze look people get out of the box; the panel opaque, as
    # it is without a compositor, rather than see-through over the wallpaper.
    cat >"$XDG_CONFIG_HOME/plasmarc" <<'CONF'
[Theme]
name=default
CONF
    # Of kded5's modules only the StatusNotifierWatcher: the others (touchpad,
    # keyboard, free space, automounter...) have nothing to do here, and one
    # that waits for a service on the bus holds kded5 up, watcher and all.
    local module
    for module in /usr/lib/*/qt5/plugins/kf5/kded/*.so; do
        module=$(basename "$module" .so)
        [ "$module" = statusnotifierwatcher ] && continue
        printf '[Module-%s]\nautoload=false\n\n' "$module"
    done >"$XDG_CONFIG_HOME/kded5rc"
    cat >"$XDG_CONFIG_HOME/plasmashellrc" <<'CONF'
[PlasmaViews][Panel 2]
panelOpacity=1
CONF
}

# plasma_host_registered: plasmashell's system tray serves as a StatusNotifierHost.
plasma_host_registered() {
    dbus-send --session --print-reply --reply-timeout=2000 --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:IsStatusNotifierHostRegistered 2>/dev/null | grep -q 'boolean true'
}

# start_plasma_shell [ENV=VALUE...]: kded5 (the StatusNotifierWatcher), then
# plasmashell, waited for until its tray has registered as the host.
start_plasma_shell() {
    env "$@" kded5 >"$TEST_DESKTOP_HOME/kded5.log" 2>&1 &
    started+=($!)
    wait_until 30 bus_name_owned org.kde.StatusNotifierWatcher || {
        echo "kded5 did not start" >&2
        cat "$TEST_DESKTOP_HOME/kded5.log" >&2
        return 1
    }
    env "$@" plasmashell --no-respawn >"$TEST_DESKTOP_HOME/plasmashell.log" 2>&1 &
    started+=($!)
    wait_until 60 plasma_host_registered || {
        echo "plasmashell did not start" >&2
        tail -n 40 "$TEST_DESKTOP_HOME/plasmashell.log" >&2
        return 1
    }
}
