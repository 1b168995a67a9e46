#!/usr/bin/env bash
# A hung desktop session: the session bus daemon stopped (SIGSTOP), its socket still taking connections and
# nothing answered. Stopped just before the alarm minute, the ringing window keeps flashing and Ctrl+C cancels
# within two seconds (the window's thread waited 25 s for the bus, frozen), and closing the window ends the
# program at once. Stopped before the program starts, start-up is held only by the program's bounded look at the
# bus (Qt's accessibility bridge and menu bar waited minutes for it): the window is up within 15 s, and one line
# says the bus was set aside.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
e2e_begin
dbus_start || exit 1

background() { pixel_colour "$wid" 3 60; }
# flashes SECONDS: whether the background shows both yellow and green within that many seconds.
flashes() {
    local seen="" i
    for i in $(seq $(($1 * 10))); do
        seen+=" $(background)"
        grep -q FFFF00 <<<"$seen" && grep -q 00FF00 <<<"$seen" && return 0
        sleep 0.1
    done
    echo "  background seen: $seen"
    return 1
}
# ends_within SECONDS: whether the program ends by itself within that many seconds, with status 0.
ends_within() {
    wait_alarm_exit "$1"
    [ "$ALARM_STATUS" = 0 ]
}

write_settings "Hung bus" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "Five" "No" ""
start_alarm '@2026-12-13 07:29:50'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
# Qt has spoken to the bus by the time the window shows (its accessibility bridge, the menu bar's global menu).
dbus_pause
check "the bus stopped before the alarm went off" not is_on_top "$wid"
check "at the alarm minute the window comes on top" until_true 12 is_on_top "$wid"
check "it flashes in its first three seconds" flashes 3
sleep 1
check "and still flashes three seconds on" flashes 3
xdotool windowactivate --sync "$wid" key ctrl+c
check "Ctrl+C cancels within two seconds" until_true 2 caption_is "$wid" "Not Set"
check "cancelled: not on top" until_true 2 not is_on_top "$wid"
wmctrl -i -c "$wid"
check "closing the window ends the program within three seconds, bus still stopped" ends_within 3
sed 's/^/  alarm: /' "$E2E_DIR/alarm.log"
check "no line said more than that no notification shows" \
    test "$(grep -vc 'Alarm shows no desktop notification' "$E2E_DIR/alarm.log")" = 0

# Started with the bus stopped from the start.
: >"$E2E_DIR/alarm.log"
write_settings "Hung bus" "07" "30" "Wake up" "No" "AlarmCal.wav" "No" "No" ""
start_alarm '@2026-12-13 07:00:00'
wid=$(wait_window '^Not Set$' 15)
check "the window is up within 15 s" test -n "$wid"
sed 's/^/  alarm: /' "$E2E_DIR/alarm.log"
check "one line says the bus did not answer and was set aside" \
    test "$(grep -c "the session bus at $DBUS_SESSION_BUS_ADDRESS did not answer within" "$E2E_DIR/alarm.log")" = 1
[ -n "$wid" ] && wmctrl -i -c "$wid"
check "closing the window ends the program within three seconds" ends_within 3
e2e_end
