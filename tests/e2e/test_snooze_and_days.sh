#!/usr/bin/env bash
# Snooze and days on the real desktop. A ringing alarm snoozed with its button goes back to the task bar with the
# snooze in its caption, silent, and rings again when the clock reaches the end of the snooze. An alarm for Monday
# to Friday rings on Friday, stays set when cancelled, says nothing over the weekend and rings again on Monday.
# Once set, File, Cancel Alarm turns it off, while Ctrl+C in the message box does not.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# schedule DAYS: the alarm's days as schedule.dat keeps them, a ten-minute snooze, none running.
schedule() { printf '"%s"\r\n"10"\r\n""\r\n""\r\n' "$1" >"$PROG/schedule.dat"; }
# ringing WID: on top, restored, with its sound.
ringing() { is_on_top "$1" && is_normal "$1" && alarm_stream_playing; }
put_away() { is_iconic "$1" && ! is_on_top "$1"; }

# Friday 18 December 2026.
write_settings "Snooze" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "Five" "No" ""
schedule "Mon Tue Wed Thu Fri"
start_alarm_on_clock '2026-12-18 07:29:56'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
check "at 07:30 on a Friday the weekday alarm rings" until_true 10 ringing "$wid"
xdotool windowactivate --sync "$wid" key alt+n
check "Snooze: the caption says until when" until_true 5 caption_is "$wid" "07:30 (snoozed to 07:40)"
check "snoozed: back in the task bar, not on top" until_true 5 put_away "$wid"
check "snoozed: silent" until_true 5 not alarm_stream_playing
check "snoozed: it stays silent for 5 s" not until_true 5 alarm_stream_playing
set_clock '2026-12-18 07:39:58'
check "at the end of the snooze it rings again" until_true 10 ringing "$wid"
check "the caption is the alarm time again" caption_is "$wid" "07:30"

# Cancelled, it stays set for its next day.
xdotool windowactivate --sync "$wid" key ctrl+c
check "cancelled, the weekday alarm stays set: caption 07:30" until_true 5 caption_is "$wid" "07:30"
check "and waits in the task bar" until_true 5 is_iconic "$wid"
check "silent" until_true 5 not alarm_stream_playing
set_clock '2026-12-19 07:29:58'
check "Saturday 07:30 passes without a ring" not until_true 5 is_on_top "$wid"
set_clock '2026-12-20 07:29:58'
check "Sunday 07:30 passes without a ring" not until_true 5 is_on_top "$wid"
set_clock '2026-12-21 07:29:58'
check "on Monday at 07:30 it rings" until_true 10 ringing "$wid"
xdotool windowactivate --sync "$wid" key ctrl+c
check "cancelled on Monday, set for Tuesday" until_true 5 caption_is "$wid" "07:30"

# Turned off while merely set: Ctrl+C in the message box (which copies) leaves it set, File, Cancel Alarm turns
# it off.
check "the set alarm's window comes up when asked" until_true 10 brought_up "$wid"
geometry=($(window_geometry "$wid"))
xdotool mousemove $((geometry[0] + 200)) $((geometry[1] + 70)) click 1 key ctrl+a ctrl+c
check "Ctrl+C in the message box leaves the alarm set" not until_true 2 not caption_is "$wid" "07:30"
menu_item alt+f c
check "File, Cancel Alarm turns it off: caption Not Set" until_true 5 caption_is "$wid" "Not Set"
set_clock '2026-12-22 07:29:58'
check "Tuesday 07:30 passes without a ring" not until_true 5 is_on_top "$wid"
wmctrl -i -c "$wid"
wait_alarm_exit 10
check "schedule.dat keeps the days" grep -q '^"Mon Tue Wed Thu Fri"' "$PROG/schedule.dat"
e2e_end
