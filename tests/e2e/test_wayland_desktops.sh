#!/usr/bin/env bash
# The ringing alarm on the compositors of GNOME (mutter) and Plasma (kwin_wayland), each run headless with XWayland,
# while the window of another program (xmessage) has the keyboard: once as the program runs there by default
# (through XWayland) and once as a native Wayland client (QT_QPA_PLATFORM=wayland). Through XWayland the armed
# window goes to the task bar on both (mutter too: it minimises no window that says it cannot be, and a window
# without a minimise button must not say so), comes back on top with the keyboard when it rings, and goes back to
# the task bar when snoozed. As a Wayland client the compositor lets no program come forward
# without a token: the alarm rings with its sound and critical notification, and the other window keeps the
# keyboard. A compositor that cannot run here skips its runs, saying why; with neither the test is skipped (77).
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
e2e_begin
dbus_start || exit 1
MONITOR_LOG=$DBUS_RUN/monitor.log
dbus_background monitor dbus-monitor "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"
# The desktop's notification server, drawing on the openbox display.
dbus_background dunst dunst
until_true 10 bus_name_owned org.freedesktop.Notifications || { check "dunst is on the bus" false; e2e_end; }
SOCKET=alarm-e2e-wl
SKIPPED=()
COMPOSITOR_PID=

# start_mutter, start_kwin: start the compositor on $SOCKET, and once its XWayland takes clients set DISPLAY and
# XAUTHORITY to it. Where it cannot, each sets SKIP_REASON and fails.
# ready_or_ended command...: whether the command says the compositor is ready, or the compositor has ended.
ready_or_ended() { "$@" || ! kill -0 "$COMPOSITOR_PID" 2>/dev/null; }

start_mutter() {
    command -v mutter >/dev/null || { SKIP_REASON="mutter is not installed"; return 1; }
    dbus_background mutter mutter --headless --wayland --virtual-monitor 1280x800 --wayland-display="$SOCKET"
    COMPOSITOR_PID=$LAST_PID
    local log=$DBUS_RUN/mutter.log
    until_true 60 ready_or_ended grep -q 'Using public X11 display' "$log"
    grep -q 'Using public X11 display' "$log" || { SKIP_REASON="mutter did not start: $(tail -3 "$log")"; return 1; }
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log")
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
}

start_kwin() {
    command -v kwin_wayland >/dev/null || { SKIP_REASON="kwin_wayland is not installed"; return 1; }
    # The installed binary carries a file capability (CAP_SYS_RESOURCE) that a process without it in its bounding
    # set may not exec (EPERM, as in a container); a copy carries none, and kwin runs without it.
    cp /usr/bin/kwin_wayland "$E2E_DIR/kwin_wayland"
    # KWin gives its session the XWayland display: the session's one job here is to say which.
    printf '#!/bin/sh\necho "$DISPLAY $XAUTHORITY" >"%s/kwin-x"\nexec sleep 600\n' "$E2E_DIR" >"$E2E_DIR/kwin-session"
    chmod +x "$E2E_DIR/kwin-session"
    dbus_background kwin "$E2E_DIR/kwin_wayland" --virtual --xwayland --socket "$SOCKET" --no-lockscreen \
        --no-global-shortcuts --no-kactivities --exit-with-session "$E2E_DIR/kwin-session"
    COMPOSITOR_PID=$LAST_PID
    until_true 60 ready_or_ended test -s "$E2E_DIR/kwin-x"
    test -s "$E2E_DIR/kwin-x" || { SKIP_REASON="kwin did not start: $(grep -v '^ ' "$DBUS_RUN/kwin.log" | tail -3)"; return 1; }
    read -r DISPLAY XAUTHORITY <"$E2E_DIR/kwin-x"
}

stop_compositor() {
    stop_alarm
    [ -n "${RIVAL_PID:-}" ] && end_pid "$RIVAL_PID"
    [ -n "$COMPOSITOR_PID" ] && end_pid "$COMPOSITOR_PID"
    COMPOSITOR_PID=
    until_true 10 not test -S "$XDG_RUNTIME_DIR/$SOCKET"
}

active_window() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'; }
has_keyboard() { [ "$(($(active_window)))" = "$(($1))" ]; }
# Whether the window is above the other one in the compositor's stacking of X11 windows (bottom first).
stacked_above() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | while read -r w; do echo $(($w)); done |
        awk -v a=$(($1)) -v b=$(($2)) '$1 == a {ia = NR} $1 == b {ib = NR} END {exit !(ia > ib && ib > 0)}'
}
notifications() { grep -c 'member=Notify' "$MONITOR_LOG"; }
notified_after() { [ "$(notifications)" -gt "$1" ]; }

# cover_with_rival: another program's window opens over the alarm's and takes the keyboard, as a person's would.
cover_with_rival() {
    xmessage -name rival -title rival "another program" >/dev/null 2>&1 &
    RIVAL_PID=$!
    RIVAL=$(wait_window '^rival$' 20) && until_true 20 has_keyboard "$RIVAL"
}

# run_through_xwayland NAME: the program on the compositor's XWayland display, as it starts on a Wayland session.
run_through_xwayland() {
    write_settings "Wayland" "07" "30" "Wake up" "Yes" "None" "No" "No" ""
    rm -f "$PROG/schedule.dat" # 07:30 not yet dealt with
    start_alarm_on_clock '2026-12-13 07:20:00' WAYLAND_DISPLAY="$SOCKET"
    local wid
    wid=$(wait_window '^07:30$' 30) || { check "$1, XWayland: the armed window is up" false; return; }
    check "$1, XWayland: the armed window goes to the task bar" until_true 30 is_iconic "$wid"
    cover_with_rival || { check "$1, XWayland: the other window takes the keyboard" false; return; }
    set_clock '2026-12-13 07:29:58'
    check "$1, XWayland: the ringing window comes back" until_true 70 is_normal "$wid"
    check "$1, XWayland: it takes the keyboard" until_true 10 has_keyboard "$wid"
    check "$1, XWayland: above the other window" until_true 10 stacked_above "$wid" "$RIVAL"
    check "$1, XWayland: marked on top" is_on_top "$wid"
    x_state "$wid" | sed "s/^/  $1, XWayland: /"
    xdotool key alt+n
    check "$1, XWayland: snoozed, back in the task bar" until_true 30 is_iconic "$wid"
    stop_alarm
    end_pid "$RIVAL_PID"
}

armed_and_minimised() {
    grep -q 'xdg_toplevel@[0-9]*\.set_title("07:30")' "$E2E_DIR/alarm.log" &&
        grep -q 'xdg_toplevel@[0-9]*\.set_minimized()' "$E2E_DIR/alarm.log"
}

# run_natively NAME: the program as a Wayland client of the compositor, with no X11 display.
run_natively() {
    write_settings "Wayland" "07" "30" "Wake up" "Yes" "None" "No" "No" ""
    rm -f "$PROG/schedule.dat" # 07:30 not yet dealt with
    local before
    before=$(notifications)
    # The protocol log shows what the program asks of the compositor for its main window.
    start_alarm_on_clock '2026-12-13 07:20:00' QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$SOCKET" DISPLAY= \
        WAYLAND_DEBUG=client
    check "$1, Wayland: the armed window is up and minimised" until_true 30 armed_and_minimised || return
    cover_with_rival || { check "$1, Wayland: the other window takes the keyboard" false; return; }
    set_clock '2026-12-13 07:29:58'
    check "$1, Wayland: rings with its critical notification" until_true 70 notified_after "$before"
    check "$1, Wayland: the other window keeps the keyboard" has_keyboard "$RIVAL"
    stop_alarm
    end_pid "$RIVAL_PID"
}

OPENBOX_DISPLAY=$DISPLAY
for compositor in mutter kwin; do
    if ! "start_$compositor"; then
        echo "skipped: $compositor: $SKIP_REASON"
        SKIPPED+=("$compositor")
        stop_compositor
        continue
    fi
    export DISPLAY XAUTHORITY
    run_through_xwayland "$compositor"
    run_natively "$compositor"
    stop_compositor
    DISPLAY=$OPENBOX_DISPLAY
done
[ "${#SKIPPED[@]}" -eq 2 ] && { echo "skipped: neither compositor runs here"; exit 77; }
e2e_end
