#!/usr/bin/env bash
# An alarm that fell due while the program was not running, as after a reboot: started within ten minutes of the
# due time it rings at once, late; started hours later it does not ring, says which alarm was missed, and an alarm
# that rings once is then no longer set.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# due_at ISO_TIME: schedule.dat of an alarm that rings once, next due then.
due_at() { printf '"Once"\r\n"10"\r\n""\r\n"%s"\r\n' "$1" >"$PROG/schedule.dat"; }

write_settings "Missed" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
due_at "$(date -d '2026-12-14 07:30' +%Y-%m-%dT%H:%M:%S%:z)"
start_alarm_on_clock '2026-12-14 07:36:00'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
check "started six minutes after its time, the alarm rings at once" until_true 5 is_on_top "$wid"
check "with its sound" until_true 3 alarm_stream_playing
wmctrl -i -c "$wid"
wait_alarm_exit 10

write_settings "Missed" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
due_at "$(date -d '2026-12-14 07:30' +%Y-%m-%dT%H:%M:%S%:z)"
start_alarm_on_clock '2026-12-14 11:00:00'
wid=$(wait_window '^Not Set$' 10) || { check "the window is up, not set" false; e2e_end; }
check "started hours after its time, it does not ring" not until_true 4 alarm_stream_playing
check "nor comes on top" not is_on_top "$wid"
wmctrl -i -c "$wid"
wait_alarm_exit 10
check "the once alarm is saved as not set" test "$(field 5 "$PROG/alarm.dat")" = No
e2e_end
