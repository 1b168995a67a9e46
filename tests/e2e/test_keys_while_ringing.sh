#!/usr/bin/env bash
# A half-awake hand on a ringing alarm: the Down key, the wheel over the hour and minute boxes and Escape leave the
# alarm's time as it is (caption and alarm.dat), and Escape does not cancel it; the focus is on Snooze, so Enter
# snoozes it. (The arrow keys move the focus between the buttons, as they do among any buttons.)
. "$(dirname "$0")/lib/common.sh"
e2e_begin

ringing() { is_on_top "$1" && is_normal "$1"; }

write_settings "Keys" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "Five" "No" ""
printf '"Once"\r\n"10"\r\n""\r\n""\r\n' >"$PROG/schedule.dat" # once, a ten-minute snooze
start_alarm_on_clock '2026-12-18 07:29:56'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
check "at 07:30 it rings" until_true 10 ringing "$wid"
until_true 5 is_active "$wid"
xdotool key Return
check "Enter presses Snooze, which has the focus" until_true 5 caption_is "$wid" "07:30 (snoozed to 07:40)"
set_clock '2026-12-18 07:39:58'
check "at the end of the snooze it rings again" until_true 10 ringing "$wid"
until_true 5 is_active "$wid"
xdotool key Down Up Down Escape
xdotool mousemove --window "$wid" 150 40 click 5 click 5 # the wheel over the hour box
xdotool mousemove --window "$wid" 265 40 click 4         # and over the minute box
check "keys and the wheel leave the caption at 07:30" not until_true 2 not caption_is "$wid" 07:30
check "and alarm.dat's time" test "$(field 2 "$PROG/alarm.dat") $(field 3 "$PROG/alarm.dat")" = "07 30"
check "Escape did not cancel it: still on top" is_on_top "$wid"
e2e_end
