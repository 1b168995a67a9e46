#!/usr/bin/env bash
# The nights the clock changes, in Berlin. Summer time begins: the clock jumps from 02:00 to 03:00, and an alarm
# for 02:30, a minute it never shows, rings as it jumps. Summer time ends: the clock reads 02:00 to 02:59 twice;
# armed at 02:10 in the second pass for 02:15, a suspend from 02:12 until 02:20 over it rings at once, late.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

write_settings "Summer" "02" "30" "Night shift" "Yes" "AlarmCal.wav" "No" "No" ""
start_alarm_on_clock '2026-03-29 01:59:50 CET' TZ=Europe/Berlin
wid=$(wait_window '^02:30$' 10) || { check "the armed window is up" false; e2e_end; }
check "armed, it waits in the task bar" until_true 5 is_iconic "$wid"
check "as the clock jumps from 02:00 over 02:30 to 03:00, the alarm rings" until_true 20 is_on_top "$wid"
check "restored" until_true 2 is_normal "$wid"
check "with its sound" until_true 2 alarm_stream_playing
xdotool windowactivate --sync "$wid" key ctrl+c
check "cancelled" until_true 3 caption_is "$wid" 'Not Set'
stop_alarm

write_settings "Winter" "02" "15" "Night shift" "Yes" "AlarmCal.wav" "No" "No" ""
start_alarm_on_clock '2026-10-25 02:10:00 CET' TZ=Europe/Berlin
wid=$(wait_window '^02:15$' 10) || { check "the armed window is up" false; e2e_end; }
check "armed in the repeated hour, it waits in the task bar" until_true 5 is_iconic "$wid"
set_clock '2026-10-25 02:20:00 CET'
check "woken after 02:15 of the second pass, the alarm rings at once" until_true 3 is_on_top "$wid"
check "restored" until_true 2 is_normal "$wid"
e2e_end
