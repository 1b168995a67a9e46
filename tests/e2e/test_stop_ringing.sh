#!/usr/bin/env bash
# Stop Ringing After on the real desktop: chosen in the Tools menu (5 minutes), kept in schedule.dat beside alarm.dat,
# whose nine fields stay as they were. The once alarm rings at 07:30 and, unanswered, rings on up to 07:35; then it
# goes quiet: silent, no longer flashing or on top, not set (caption and alarm.dat), and the window's description (as
# a screen reader reads it) and a desktop notification say "Rang 5 minutes at 07:30 without an answer."
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
. "$(dirname "$0")/lib/atspi.sh"
e2e_begin
dbus_start || exit 1
a11y_start || { check "the accessibility bus is up" false; e2e_end; }
dbus_background monitor dbus-monitor "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"
dbus_background dunst dunst
until_true 10 bus_name_owned org.freedesktop.Notifications || { check "dunst is on the bus" false; e2e_end; }

NOTE="Rang 5 minutes at 07:30 without an answer."
ringing() { is_on_top "$1" && alarm_stream_playing; }
# quiet WID: silent, off the top, and grey where it flashed (a point of the area below the menu bar).
quiet() { ! alarm_stream_playing && ! is_on_top "$1" && shows_colour "$1" 3 60 C0C0C0; }
stays_grey() { ! until_true 2 not shows_colour "$1" 3 60 C0C0C0; }
# two_menus_open: the Tools menu and its submenu on screen, each a popup window of the program's.
two_menus_open() {
    local id count=0
    for id in $(xdotool search --onlyvisible --maxdepth 1 --pid "$ALARM_PID" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && count=$((count + 1))
    done
    [ "$count" -ge 2 ]
}
notified() { grep -qF "$NOTE" "$DBUS_RUN/monitor.log"; }

write_settings "Unanswered" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "Five" "No" ""
cp "$PROG/alarm.dat" "$E2E_DIR/alarm.dat.before"
start_alarm_on_clock '2026-12-13 07:25:00' QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wid=$(wait_window '^07:30$' 15) || { check "the armed window is up" false; e2e_end; }
check "the set alarm's window comes up when asked" until_true 10 brought_up "$wid"
menu_item alt+t s && until_true 5 two_menus_open && xdotool key 5
check "Tools, Stop Ringing After, 5 Minutes is kept in schedule.dat's sixth field" \
    until_true 5 test "$(field 6 "$PROG/schedule.dat")" = 5
check "alarm.dat keeps its nine fields as they were" cmp -s "$PROG/alarm.dat" "$E2E_DIR/alarm.dat.before"
a11y_listen object:property-change:accessible-description || { check "a listener is on the bus" false; e2e_end; }

set_clock '2026-12-13 07:29:58'
check "at 07:30 the alarm rings, on top, with its sound" until_true 15 ringing "$wid"
set_clock '2026-12-13 07:34:30'
check "unanswered, it rings on at 07:34:30" is_on_top "$wid"
check "at 07:35 it goes quiet: silent, off the top, grey" until_true 60 quiet "$wid"
check "and stays grey: it no longer flashes" stays_grey "$wid"
check "the once alarm is no longer set: caption Not Set" until_true 5 caption_is "$wid" "Not Set"
check "alarm.dat says it is not set" test "$(field 5 "$PROG/alarm.dat")" = No
check "schedule.dat still stops ringing after 5 minutes" test "$(field 6 "$PROG/schedule.dat")" = 5
check "the window says it rang unanswered, as a screen reader reads it" \
    until_true 5 a11y_event_seen object:property-change:accessible-description 0 "*" frame "$NOTE" ||
    a11y_events | sed 's/^/    /'
check "a desktop notification says it" until_true 5 notified
wmctrl -i -c "$wid"
wait_alarm_exit 10
check "the program ended cleanly" test "$ALARM_STATUS" = 0
e2e_end
