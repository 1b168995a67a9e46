#!/usr/bin/env bash
# Days with nobody at the computer, and the session's end. An every-day alarm that nobody answers on Monday rings
# again on Tuesday. A once alarm turned off with File, Cancel Alarm and then ended by SIGTERM (what a logout and a
# shutdown send) stays off at the next start: every change is in the files as it happens, and SIGTERM leaves as
# Exit does. A once alarm missed while the program was off does not come back when the Information window closes.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# The earlier four fields of schedule.dat: days, a ten-minute snooze, none running, no next due time.
schedule() { printf '"%s"\r\n"10"\r\n""\r\n"%s"\r\n' "$1" "${2:-}" >"$PROG/schedule.dat"; }
ringing() { is_on_top "$1" && is_normal "$1"; }

# Monday 14 December 2026: an every-day alarm rings and nobody answers.
write_settings "Days over" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
schedule "Mon Tue Wed Thu Fri Sat Sun"
start_alarm_on_clock '2026-12-14 07:29:56'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
check "Monday 07:30: it rings" until_true 10 ringing "$wid"
check "Monday: its sound plays" until_true 10 alarm_stream_playing
check "the sound, played once, ends while the window still rings" until_true 15 not alarm_stream_playing
check "still ringing" ringing "$wid"
set_clock '2026-12-15 07:29:58'
check "Tuesday 07:30, unanswered since Monday: its sound plays anew" until_true 15 alarm_stream_playing
check "and the window still rings, on top" ringing "$wid"
xdotool windowactivate --sync "$wid" key ctrl+c
check "cancelled, it waits for Wednesday" until_true 5 caption_is "$wid" "07:30"
stop_alarm

# A once alarm turned off, then SIGTERM.
write_settings "Days over" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
schedule "Once"
start_alarm_on_clock '2026-12-16 07:00:00'
wid=$(wait_window '^07:30$' 10) || { check "the armed once alarm is up" false; e2e_end; }
check "the set alarm's window comes up when asked" until_true 10 brought_up "$wid"
menu_item alt+f c
check "File, Cancel Alarm turns it off" until_true 5 caption_is "$wid" "Not Set"
check "alarm.dat says so at once" until_true 5 test "$(field 5 "$PROG/alarm.dat")" = No
kill -TERM "$ALARM_PID"
wait_alarm_exit 10
check "SIGTERM ends the program cleanly (status $ALARM_STATUS)" test "$ALARM_STATUS" = 0
check "alarm.dat still says it is off" test "$(field 5 "$PROG/alarm.dat")" = No
start_alarm_on_clock '2026-12-16 07:29:56'
wid=$(wait_window '^Not Set$' 10)
check "started again: Not Set" test -n "$wid"
check "07:30 passes without a ring" not until_true 8 is_on_top "$wid"
stop_alarm

# A once alarm due at 07:30 while the program was off, started at 09:00 with the Information window.
write_settings "Days over" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "Yes" ""
schedule "Once" "2026-12-17T07:30:00+01:00"
TZ=Europe/Berlin start_alarm_on_clock '2026-12-17 09:00:00 CET' TZ=Europe/Berlin
info=$(wait_window '^Information$' 10)
check "the Information window shows at the start" test -n "$info"
check "alarm.dat says the missed once alarm is off" until_true 5 test "$(field 5 "$PROG/alarm.dat")" = No
[ -n "$info" ] && xdotool windowactivate --sync "$info" key Return
wid=$(wait_window '^Not Set$' 10)
check "the Information window closed: Not Set" test -n "$wid"
set_clock '2026-12-18 07:29:56 CET'
check "the next morning's 07:30 passes without a ring" not until_true 8 is_on_top "$wid"
stop_alarm
e2e_end
