#!/usr/bin/env bash
# On a Wayland session. With X11 at hand as well (XWayland) the program runs on X11, where it can put itself on
# top, unless the user chose a platform. With Wayland alone it runs as a Wayland client (here of a headless
# weston) and shows its main window there.
. "$(dirname "$0")/lib/common.sh"
e2e_begin
write_settings "Wayland" "07" "30" "" "No" "None" "No" "No" ""

# A Wayland display that no compositor serves: had the program chosen Wayland, it could not start.
WAYLAND_DISPLAY=alarm-e2e-nobody start_alarm
check "with X11 at hand it runs on X11" test -n "$(wait_window '^Not Set$' 15)"
stop_alarm

QT_QPA_PLATFORM=offscreen WAYLAND_DISPLAY=alarm-e2e-nobody start_alarm
# What is checked is that nothing happens: no end and no window in the time the splash and the main window take
# on X11 (about 2 s), so there is no state to wait for.
sleep 4
check "a platform the user chose is kept" kill -0 "$ALARM_PID"
check "and the window stays off the X display" test -z "$(xdotool search --name '^Not Set$' 2>/dev/null)"
stop_alarm

socket=alarm-e2e-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$E2E_DIR/weston.log" 2>&1 &
WESTON_PID=$!
trap 'kill $WESTON_PID 2>/dev/null; e2e_cleanup' EXIT
until_true 10 test -S "$XDG_RUNTIME_DIR/$socket"
# The Wayland protocol log shows the main window's title as the program gives it to the compositor.
(unset DISPLAY; export WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client; cd "$PROG" && exec "$PROG/alarm" \
    >"$E2E_DIR/wayland.log" 2>&1) &
ALARM_PID=$!
check "with Wayland alone it shows its main window" \
    until_true 15 grep -q 'xdg_toplevel@[0-9]*\.set_title("Not Set")' "$E2E_DIR/wayland.log"
check "named for its desktop entry, which holds its icon" \
    grep -q 'xdg_toplevel@[0-9]*\.set_app_id("net.halvane.Alarm")' "$E2E_DIR/wayland.log"
check "and keeps running" kill -0 "$ALARM_PID"
e2e_end
