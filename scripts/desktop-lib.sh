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
    cat >"$XDG_CONFIG_HOME/dunst/dunstrc" <<'EOF'
[global]
    monitor = 0
    follow = none
    font = DejaVu Sans 10
    dmenu = /bin/cat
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

write_lxqt_panel_config() {
    mkdir -p "$XDG_CONFIG_HOME/lxqt"
    cat >"$XDG_CONFIG_HOME/lxqt/panel.conf" <<'EOF'
[General]
__userfile__=true
panels=panel1

[panel1]
plugins=statusnotifier
position=Bottom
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

# start_tray_host trayer|lxqt-panel: starts the host in the background, waits
# until it serves, and leaves its process id in TRAY_HOST_PID.
start_tray_host() {
    case "$1" in
    trayer)
        trayer --edge top --align right --widthtype request --height 24 --transparent true --alpha 0 \
            --tint 0x2b2b2b --SetDockType true --SetPartialStrut false --expand true \
            >"$TEST_DESKTOP_HOME/trayer.log" 2>&1 &
        TRAY_HOST_PID=$!
        wait_until 20 selection_owned _NET_SYSTEM_TRAY_S0 || { echo "trayer did not start" >&2; return 1; }
        ;;
    lxqt-panel)
        write_lxqt_panel_config
        lxqt-panel >"$TEST_DESKTOP_HOME/lxqt-panel.log" 2>&1 &
        TRAY_HOST_PID=$!
        wait_until 20 bus_name_owned org.kde.StatusNotifierWatcher ||
            { echo "lxqt-panel did not start" >&2; cat "$TEST_DESKTOP_HOME/lxqt-panel.log" >&2; return 1; }
        ;;
    *)
        echo "unknown tray host: $1" >&2
        return 1
        ;;
    esac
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
