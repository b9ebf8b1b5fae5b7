# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME Shell 43 headless on Wayland, as Debian and Ubuntu run it: the
# AppIndicator extension shows tray icons (StatusNotifierItems and, through
# its legacy tray, XEmbed icons), X11 programs run in XWayland. Sourced by
# scripts/test-session; gnome_no_extension.sh runs it with the extension off.
#
# What the shell needs here: a system bus (its login manager proxy fails
# without one; a second private bus stands in), pipewire and wireplumber (the
# remote desktop and screen cast the tests drive the pointer through), and
# its settings in the throw-away home. A small test extension turns on the
# shell's unsafe mode, in which org.gnome.Shell.Eval and Screenshot answer:
# the tests read the top bar's actors and take screenshots through them.

GNOME_APPINDICATOR=${GNOME_APPINDICATOR:-1}
GNOME_TEST_EXTENSION=tollvik-test@tollvik.example.org
GNOME_WIDTH=1280
GNOME_HEIGHT=800

# gnome_eval CODE: runs JavaScript in the shell; prints its result (JSON) on success.
gnome_eval() {
    local reply
    reply=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
    case "$reply" in
    "(true, '"*) reply=${reply#"(true, '"}; printf '%s\n' "${reply%"')"}" ;;
    *) return 1 ;;
    esac
}

gnome_write_test_extension() {
    local dir="$XDG_DATA_HOME/gnome-shell/extensions/$GNOME_TEST_EXTENSION"
    mkdir -p "$dir"
    cat >"$dir/metadata.json" <<EOF
{"uuid": "$GNOME_TEST_EXTENSION", "name": "Test access", "description": "Eval and Screenshot for tests", "shell-version": ["43"]}
EOF
    cat >"$dir/extension.js" <<'EOF'
// Version 43 has no --unsafe-mode: Eval and Screenshot answer only in it.
function init() {
    return {
        enable() { global.context.unsafe_mode = true; },
        disable() { global.context.unsafe_mode = false; },
    };
}
EOF
}

gnome_write_settings() {
    local extensions="'$GNOME_TEST_EXTENSION'"
    [ "$GNOME_APPINDICATOR" = 1 ] && extensions="$extensions, 'ubuntu-appindicators@ubuntu.com'"
    gsettings set org.gnome.shell disable-user-extensions false &&
        gsettings set org.gnome.shell enabled-extensions "[$extensions]" &&
        gsettings set org.gnome.shell welcome-dialog-last-shown-version '999' &&
        gsettings set org.gnome.desktop.interface enable-animations false &&
        gsettings set org.gnome.desktop.screensaver lock-enabled false &&
        gsettings set org.gnome.desktop.session idle-delay 0 &&
        gsettings set org.gnome.desktop.notifications show-banners true
}

gnome_answers() {
    [ "$(gnome_eval '1+1')" = 2 ]
}

# The shell has started up and shows the bare desktop: without windows it
# opens the overview at start, and its start-up notices (unsafe mode, a
# privileged user) would cover the top of the screen.
gnome_desktop_shown() {
    [ "$(gnome_eval 'Main.layoutManager._startingUp')" = false ] || return 1
    gnome_eval 'Main.overview.hide(); Main.messageTray.getSources().forEach(s => s.destroy()); true' >/dev/null
    [ "$(gnome_eval 'Main.overview.visible || Main.overview.animationInProgress || Main.messageTray.getSources().length > 0')" = false ]
}

start_session() {
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome
    # The shell only needs a system bus to be there (login manager and
    # accounts calls fail softly).
    start_system_bus || return 1
    started+=("$SYSTEM_BUS_PID")
    pipewire >"$TEST_DESKTOP_HOME/pipewire.log" 2>&1 &
    started+=($!)
    wait_until 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" || { echo "pipewire did not start" >&2; return 1; }
    wireplumber >"$TEST_DESKTOP_HOME/wireplumber.log" 2>&1 &
    started+=($!)
    gnome_write_test_extension
    gnome_write_settings || { echo "the shell's settings could not be written" >&2; return 1; }
    gnome-shell --headless --wayland --virtual-monitor "${GNOME_WIDTH}x${GNOME_HEIGHT}" \
        >"$TEST_DESKTOP_HOME/gnome-shell.log" 2>&1 &
    GNOME_SHELL_PID=$!
    started+=("$GNOME_SHELL_PID")
    wait_until 60 gnome_answers || { echo "gnome-shell did not answer" >&2; return 1; }
    wait_until 30 gnome_desktop_shown || { echo "gnome-shell did not show the desktop" >&2; return 1; }
    # The shell's notification service (gjs) owns the freedesktop name;
    # were it missing, the bus would start another daemon on demand.
    wait_until 30 bus_name_owned org.freedesktop.Notifications ||
        { echo "the shell's notification service did not start" >&2; return 1; }
    # XWayland's display and its authority file are the shell's choice.
    local display xauthority
    wait_until 30 eval 'display=$(gnome_eval "imports.gi.GLib.getenv(\"DISPLAY\")") && [ "$display" != null ]' ||
        { echo "XWayland did not start" >&2; return 1; }
    xauthority=$(gnome_eval 'imports.gi.GLib.getenv("XAUTHORITY")')
    DISPLAY=$(printf '%s' "$display" | tr -d '"')
    XAUTHORITY=$(printf '%s' "$xauthority" | tr -d '"')
    [ "$XAUTHORITY" = null ] && XAUTHORITY=
    export DISPLAY XAUTHORITY WAYLAND_DISPLAY=wayland-0
    if [ "$GNOME_APPINDICATOR" = 1 ]; then
        wait_until 30 bus_name_owned org.kde.StatusNotifierWatcher ||
            { echo "the AppIndicator extension did not start" >&2; return 1; }
        wait_until 30 selection_owned _NET_SYSTEM_TRAY_S0 ||
            { echo "the legacy tray did not start" >&2; return 1; }
    fi
    export GNOME_SHELL_PID
    return 0
}

stop_session() {
    [ -n "${GNOME_SHELL_PID:-}" ] || return 0
    stop_pid "$GNOME_SHELL_PID"
    # Mutter leaves XWayland's lock file and socket behind: remove only the
    # ones of the display it held.
    local lock n
    for lock in /tmp/.X*-lock; do
        [ -f "$lock" ] || continue
        if [ "$(tr -d ' \n\0' <"$lock")" = "$GNOME_SHELL_PID" ]; then
            n=${lock#/tmp/.X}
            n=${n%-lock}
            rm -f "$lock" "/tmp/.X11-unix/X$n"
        fi
    done
}
