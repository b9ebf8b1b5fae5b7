# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers of the private test desktop (sourced by test-desktop and
# run-program). They poll for readiness instead of sleeping a fixed time.

# wait_until SECONDS command...: runs the command every 50 ms until it succeeds.
wait_until() {
    local limit=$1 i
    shift
    for ((i = 0; i < limit * 20; i++)); do
        "$@" 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

# selection_owned NAME: some client owns the X selection NAME on $DISPLAY.
selection_owned() {
    /usr/bin/python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(2)
owner = x.XGetSelectionOwner(d, x.XInternAtom(d, sys.argv[1].encode(), 0))
sys.exit(0 if owner else 1)
EOF
}

# start_xvfb: starts Xvfb on a free display (TEST_SCREEN, 1280x800x24 by
# default), exports DISPLAY once it accepts connections and leaves its
# process id in XVFB_PID.
start_xvfb() {
    local dispfile="$TEST_DESKTOP_HOME/display"
    Xvfb -displayfd 3 -screen 0 "${TEST_SCREEN:-1280x800x24}" -nolisten tcp 3>"$dispfile" \
        2>"$TEST_DESKTOP_HOME/xvfb.log" &
    XVFB_PID=$!
    # -displayfd writes the number once the server accepts connections.
    wait_until 10 grep -q '[0-9]' "$dispfile" ||
        { echo "Xvfb did not start" >&2; cat "$TEST_DESKTOP_HOME/xvfb.log" >&2; stop_pid "$XVFB_PID"; return 1; }
    export DISPLAY=":$(tr -dc 0-9 <"$dispfile")"
    # What the bus starts (a panel's applets, settings daemons) draws there too.
    dbus-update-activation-environment DISPLAY ${XDG_CURRENT_DESKTOP:+XDG_CURRENT_DESKTOP} 2>/dev/null
}

# start_system_bus: a private bus that stands in for the system bus (a
# desktop's applets that subscribe to system services fail to load without
# one); exports DBUS_SYSTEM_BUS_ADDRESS and leaves its process id in
# SYSTEM_BUS_PID.
start_system_bus() {
    local conf="$TEST_DESKTOP_HOME/system-bus.conf" socket="$XDG_RUNTIME_DIR/system_bus_socket"
    sed 's|<type>session</type>|<type>system</type>|' /usr/share/dbus-1/session.conf >"$conf"
    dbus-daemon --config-file="$conf" --nofork --nopidfile --address="unix:path=$socket" \
        >"$TEST_DESKTOP_HOME/system-bus.log" 2>&1 &
    SYSTEM_BUS_PID=$!
    wait_until 10 test -S "$socket" || { echo "the system bus did not start" >&2; return 1; }
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$socket"
}

# panel_reserved: some bar reserves room on the screen: the work area the
# window manager publishes is smaller than the screen (the bar is mapped).
panel_reserved() {
    local area screen
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | cut -d, -f1-4 | tr -d ' ')
    screen=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ { print $2; exit }')
    [ -n "$area" ] && [ -n "$screen" ] && [ "$(echo "$area" | awk -F, '{ print $3 "x" $4 }')" != "$screen" ]
}

# bus_name_owned NAME: NAME has an owner on the session bus.
bus_name_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# stop_pid PID: ends one process we started, firmly if it does not listen.
stop_pid() {
    local pid=$1
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    wait_until 5 eval "! kill -0 $pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

write_dunst_config() {
    mkdir -p "$XDG_CONFIG_HOME/dunst"
    # dunst's context menu (dunstctl context) hands the actions to this menu
    # program: it picks the action named in dunst-choice, as a person picks
    # one (dunst 1.9 lists each as "#Title (summary) [id,action]").
    cat >"$TEST_DESKTOP_HOME/dunst-menu" <<'EOF'
#!/bin/sh
choice=$(cat "$TEST_DESKTOP_HOME/dunst-choice" 2>/dev/null) || exec cat
grep -m1 -F ",$choice]" || true
EOF
    chmod +x "$TEST_DESKTOP_HOME/dunst-menu"
    cat >"$XDG_CONFIG_HOME/dunst/dunstrc" <<EOF
[global]
    monitor = 0
    follow = none
    font = DejaVu Sans 10
    dmenu = $TEST_DESKTOP_HOME/dunst-menu
    browser = /bin/true
    mouse_left_click = do_action, close_current
    show_indicators = yes
[urgency_low]
    timeout = 0
[urgency_normal]
    timeout = 0
[urgency_critical]
    timeout = 0
EOF
}

# start_sound_server: PipeWire, its session manager and its PulseAudio
# server in $XDG_RUNTIME_DIR, with a null sink as the only speakers. Sets
# SOUND_SERVER_PIDS.
start_sound_server() {
    SOUND_SERVER_PIDS=()
    pipewire >"$TEST_DESKTOP_HOME/pipewire.log" 2>&1 &
    SOUND_SERVER_PIDS+=($!)
    wait_until 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" || { echo "pipewire did not start" >&2; return 1; }
    # Local files only: the bus would start GVfs's daemon for it otherwise.
    GIO_USE_VFS=local wireplumber >"$TEST_DESKTOP_HOME/wireplumber.log" 2>&1 &
    SOUND_SERVER_PIDS+=($!)
    pipewire-pulse >"$TEST_DESKTOP_HOME/pipewire-pulse.log" 2>&1 &
    SOUND_SERVER_PIDS+=($!)
    wait_until 10 test -S "$XDG_RUNTIME_DIR/pulse/native" || { echo "pipewire-pulse did not start" >&2; return 1; }
    pactl load-module module-null-sink sink_name=test-speakers >/dev/null &&
        pactl set-default-sink test-speakers
}

# write_lxqt_panel_config [Bottom|Top]: where the bar goes (the bottom by default).
write_lxqt_panel_config() {
    mkdir -p "$XDG_CONFIG_HOME/lxqt"
    cat >"$XDG_CONFIG_HOME/lxqt/panel.conf" <<EOF
[General]
__userfile__=true
panels=panel1

[panel1]
plugins=statusnotifier
position=${1:-Bottom}
alignment=1
panelSize=32
iconSize=22
width=100
width-percent=true
desktop=0

[statusnotifier]
alignment=Right
type=statusnotifier
EOF
}

# The bar colour of the hosts whose colours we choose: a dark grey, and a
# blue one for polybar (a coloured bar, not only a grey one).
TEST_BAR_DARK=2b2b2b
TEST_BAR_BLUE=1f4e8c

write_xfce4_panel_config() {
    local dir="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    mkdir -p "$dir"
    # One panel along the top edge holding one plugin: the system tray.
    cat >"$dir/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="28"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
EOF
}

# write_tint2_config top|bottom
write_tint2_config() {
    mkdir -p "$XDG_CONFIG_HOME/tint2"
    cat >"$XDG_CONFIG_HOME/tint2/tint2-$1.rc" <<EOF
rounded = 0
border_width = 0
background_color = #$TEST_BAR_DARK 100
border_color = #000000 0
panel_items = S
panel_position = $1 center horizontal
panel_size = 100% 28
panel_margin = 0 0
panel_padding = 2 0 2
panel_background_id = 1
panel_dock = 0
wm_menu = 0
strut_policy = follow_size
systray_padding = 2 2 4
systray_background_id = 0
systray_icon_size = 22
systray_sort = ascending
EOF
}

write_polybar_config() {
    mkdir -p "$XDG_CONFIG_HOME/polybar"
    cat >"$XDG_CONFIG_HOME/polybar/config.ini" <<EOF
[bar/test]
width = 100%
height = 28
background = #$TEST_BAR_BLUE
foreground = #ffffff
font-0 = DejaVu Sans:size=10;2
modules-left = title
tray-position = right
tray-maxsize = 22
tray-padding = 2

[module/title]
type = custom/text
content = " bar "
EOF
}

# host_needs_window_manager HOST: the host only works beside one.
host_needs_window_manager() {
    case "$1" in
    tint2 | tint2-bottom | polybar | wmsystemtray) return 0 ;;
    *) return 1 ;;
    esac
}

# start_window_manager: starts openbox and leaves its process id in
# WINDOW_MANAGER_PID.
start_window_manager() {
    openbox --sm-disable >"$TEST_DESKTOP_HOME/openbox.log" 2>&1 &
    WINDOW_MANAGER_PID=$!
    wait_until 10 selection_owned WM_S0 || { echo "openbox did not start" >&2; return 1; }
}

# start_host_helpers HOST: the services a host needs beside it (xfce4-panel's
# settings daemon); their process ids go to HOST_HELPER_PIDS.
HOST_HELPER_PIDS=()
start_host_helpers() {
    case "$1" in
    xfce4-panel)
        write_xfce4_panel_config
        /usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd >"$TEST_DESKTOP_HOME/xfconfd.log" 2>&1 &
        HOST_HELPER_PIDS+=($!)
        wait_until 10 bus_name_owned org.xfce.Xfconf || { echo "xfconfd did not start" >&2; return 1; }
        ;;
    esac
    return 0
}

# start_tray_host HOST: starts the host in the background, waits until it
# serves, and leaves its process id in TRAY_HOST_PID. HOST is trayer,
# lxqt-panel (a bar at the bottom), lxqt-panel-top, xfce4-panel, tint2 (a bar
# at the top), tint2-bottom, polybar or wmsystemtray. Called again, it starts
# the host anew; its helpers and the window manager keep running.
start_tray_host() {
    local log="$TEST_DESKTOP_HOME/$1.log"
    case "$1" in
    trayer)
        trayer --edge top --align right --widthtype request --height 24 --transparent true --alpha 0 \
            --tint 0x$TEST_BAR_DARK --SetDockType true --SetPartialStrut false --expand true \
            >"$log" 2>&1 &
        ;;
    lxqt-panel | lxqt-panel-top)
        write_lxqt_panel_config "$([ "$1" = lxqt-panel-top ] && echo Top || echo Bottom)"
        lxqt-panel >"$log" 2>&1 &
        ;;
    xfce4-panel)
        write_xfce4_panel_config
        # Without the accessibility bridge, which D-Bus would start for it.
        NO_AT_BRIDGE=1 xfce4-panel --disable-wm-check >"$log" 2>&1 &
        ;;
    tint2 | tint2-bottom)
        local edge=top
        [ "$1" = tint2-bottom ] && edge=bottom
        write_tint2_config $edge
        tint2 -c "$XDG_CONFIG_HOME/tint2/tint2-$edge.rc" >"$log" 2>&1 &
        ;;
    polybar)
        write_polybar_config
        polybar --config="$XDG_CONFIG_HOME/polybar/config.ini" test >"$log" 2>&1 &
        ;;
    wmsystemtray)
        wmsystemtray --non-wmaker --bgcolor "#$TEST_BAR_DARK" -geometry +1180+0 >"$log" 2>&1 &
        ;;
    *)
        echo "unknown tray host: $1" >&2
        return 1
        ;;
    esac
    TRAY_HOST_PID=$!
    if [ "${1%-top}" = lxqt-panel ]; then
        # StatusNotifierItem only, with its own watcher.
        wait_until 20 bus_name_owned org.kde.StatusNotifierWatcher && return 0
    else
        wait_until 20 selection_owned _NET_SYSTEM_TRAY_S0 && return 0
    fi
    echo "$1 did not start" >&2
    cat "$log" >&2
    return 1
}

# start_task_service: starts Evolution Data Server's source registry, then its
# calendar factory (which asks for the registry, so the bus would start a
# second one if it came first), each waited for on the session bus. Their
# process ids are appended to the array TASK_SERVICE_PIDS. Settings stay in
# memory, so nothing else (dconf) is started. Uses $HOME and the XDG folders
# as they are: call it with throw-away ones.
TASK_SERVICE_DIR=/usr/libexec
start_task_service() {
    export GSETTINGS_BACKEND=memory
    local name program
    for name in Sources5:evolution-source-registry Calendar8:evolution-calendar-factory; do
        program=${name#*:}
        name=org.gnome.evolution.dataserver.${name%%:*}
        [ -x "$TASK_SERVICE_DIR/$program" ] || { echo "$program is not installed" >&2; return 1; }
        "$TASK_SERVICE_DIR/$program" >>"$HOME/task-service.log" 2>&1 &
        TASK_SERVICE_PIDS+=($!)
        wait_until 20 bus_name_owned "$name" || { echo "$program did not start" >&2; return 1; }
    done
}

# stop_task_service: stops what start_task_service started, and whatever the
# bus started meanwhile in their place (a test may kill one on purpose).
stop_task_service() {
    local name pid
    for name in Calendar8 Sources5; do
        pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:org.gnome.evolution.dataserver.$name" 2>/dev/null |
            awk '/uint32/ { print $2 }')
        [ -n "$pid" ] && stop_pid "$pid"
    done
    for pid in "${TASK_SERVICE_PIDS[@]}"; do stop_pid "$pid"; done
}

# bus_client_pids: the process ids of every client of the session bus but
# the bus itself.
bus_client_pids() {
    local name
    for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames 2>/dev/null | awk -F'"' '/string ":/ { print $2 }'); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ { print $2 }'
    done | sort -u
}
