# Source me beside common.sh:  . dbus.sh ; e2e_begin ; dbus_start ; ...  (dbus_stop runs on exit)
# A private session bus for one test, exported in DBUS_SESSION_BUS_ADDRESS, configured by session-bus.conf: it
# starts no service on demand, so that the only servers on it are those the test starts itself, and it lets
# dbus-monitor watch every message.
DBUS_BACKGROUND=()

dbus_start() {
    DBUS_RUN=$E2E_DIR/dbus
    mkdir -p "$DBUS_RUN"
    dbus-daemon --config-file="$E2E_LIB/session-bus.conf" --address="unix:dir=$DBUS_RUN" --nofork \
        --print-address=3 3>"$DBUS_RUN/address" >"$DBUS_RUN/daemon.log" 2>&1 &
    echo $! >"$DBUS_RUN/daemon.pid"
    until_true 5 test -s "$DBUS_RUN/address" || { echo "dbus-daemon failed: $(cat "$DBUS_RUN/daemon.log")"; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$DBUS_RUN/address")
    export DBUS_SESSION_BUS_ADDRESS
    trap 'dbus_stop; e2e_cleanup' EXIT
}

# dbus_background NAME command...: runs a program that talks on the bus in the background, its output in
# $DBUS_RUN/NAME.log; it is ended with the bus. Sets LAST_PID.
dbus_background() {
    local name=$1
    shift
    "$@" >"$DBUS_RUN/$name.log" 2>&1 &
    LAST_PID=$!
    DBUS_BACKGROUND+=("$LAST_PID")
}

# end_pid PID: ends a process started here and waits until it has gone.
end_pid() {
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# dbus_pause, dbus_resume: stops the bus daemon as a hung desktop session would (SIGSTOP: its socket still takes
# connections, and nothing is answered or passed on), and lets it go on.
dbus_pause() { kill -STOP "$(cat "$DBUS_RUN/daemon.pid")"; }
dbus_resume() { kill -CONT "$(cat "$DBUS_RUN/daemon.pid")"; }

dbus_stop() {
    local pid
    for pid in "${DBUS_BACKGROUND[@]}"; do end_pid "$pid"; done
    DBUS_BACKGROUND=()
    # A stopped daemon would keep the signal to end until it goes on.
    [ -f "$DBUS_RUN/daemon.pid" ] && dbus_resume && end_pid "$(cat "$DBUS_RUN/daemon.pid")"
    rm -f "$DBUS_RUN/daemon.pid"
}

# bus_name_owned NAME: whether a program on the bus owns the name.
bus_name_owned() {
    dbus-send --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true
}
