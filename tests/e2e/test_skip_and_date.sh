#!/usr/bin/env bash
# Skip Next and On a Date on the real desktop, each across a restart. A weekday alarm whose Monday is skipped with
# Tools, Alarm Days, Skip Next keeps the skip in schedule.dat, stays silent on Monday after a restart, rings on
# Tuesday and then skips nothing. An alarm put on Friday 18 December with the calendar window, by keyboard, names
# its date in its caption while it is more than a day ahead, keeps it over a restart, rings on that day at its
# time, and is not set once cancelled.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# schedule DAYS: the alarm's days as schedule.dat keeps them, a ten-minute snooze, none running.
schedule() { printf '"%s"\r\n"10"\r\n""\r\n""\r\n' "$1" >"$PROG/schedule.dat"; }
ringing() { is_on_top "$1" && is_normal "$1"; }
# days_item KEY: Tools, Alarm Days, then the item with that access key.
days_item() { menu_item alt+t a && until_true 5 popups_open 2 && xdotool key "$1"; }

# Monday 14 December 2026, before the alarm: Monday is skipped.
write_settings "Skip" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
schedule "Mon Tue Wed Thu Fri"
start_alarm_on_clock '2026-12-14 06:00:00'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
check "the set alarm's window comes up when asked" until_true 10 brought_up "$wid"
days_item n
check "Skip Next keeps Monday skipped in schedule.dat" until_true 5 test "$(field 7 "$PROG/schedule.dat")" = 2026-12-14
check "alarm.dat keeps its nine fields" test "$(awk 'BEGIN{RS="\r\n"} END{print NR}' "$PROG/alarm.dat")" = 9
stop_alarm
check "the skip is still there after leaving" test "$(field 7 "$PROG/schedule.dat")" = 2026-12-14

start_alarm_on_clock '2026-12-14 07:29:56'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up again" false; e2e_end; }
check "started again, Monday 07:30 passes without a ring" not until_true 8 is_on_top "$wid"
set_clock '2026-12-15 07:29:56'
check "Tuesday 07:30 rings" until_true 15 ringing "$wid"
check "once Monday is over it is skipped no longer" until_true 5 test -z "$(field 8 "$PROG/schedule.dat")"
xdotool windowactivate --sync "$wid" key ctrl+c
check "cancelled, the weekday alarm waits for Wednesday" until_true 5 caption_is "$wid" "07:30"
stop_alarm

# Monday 14 December at noon, the alarm not set: On a Date, four days on with the arrow key, Enter.
write_settings "On a date" "07" "30" "Train" "No" "AlarmCal.wav" "No" "No" ""
schedule "Once"
start_alarm_on_clock '2026-12-14 12:00:00'
wid=$(wait_window '^Not Set$' 10) || { check "the window is up" false; e2e_end; }
check "the window has the keyboard" until_true 10 brought_up "$wid"
days_item e
picker=$(wait_window '^Alarm on a Date$' 10)
check "On a Date opens the calendar window" test -n "$picker"
[ -n "$picker" ] && xdotool windowactivate --sync "$picker" key Right Right Right Right Return
check "the caption names the date: Fri 18 Dec 07:30" until_true 5 caption_is "$wid" "Fri 18 Dec 07:30"
check "schedule.dat keeps the date" until_true 5 test "$(field 8 "$PROG/schedule.dat")" = 2026-12-18
check "alarm.dat says it is set" test "$(field 5 "$PROG/alarm.dat")" = Yes
stop_alarm

start_alarm_on_clock '2026-12-16 09:00:00'
wid=$(wait_window '^Fri 18 Dec 07:30$' 10)
check "started again on Wednesday, the caption still names the date" test -n "$wid"
set_clock '2026-12-17 07:29:56'
check "Thursday 07:30 passes without a ring" not until_true 8 is_on_top "$wid"
check "within a day of it, the caption is the time alone" until_true 90 caption_is "$wid" "07:30"
set_clock '2026-12-18 07:29:56'
check "Friday 18 December 07:30 rings" until_true 15 ringing "$wid"
xdotool windowactivate --sync "$wid" key ctrl+c
check "cancelled, it is not set afterwards" until_true 5 caption_is "$wid" "Not Set"
check "schedule.dat no longer holds the date" until_true 5 test -z "$(field 8 "$PROG/schedule.dat")"
set_clock '2026-12-19 07:29:56'
check "the next morning passes without a ring" not until_true 8 is_on_top "$wid"
stop_alarm
e2e_end
