#!/usr/bin/env bash
# A window left open over the alarm minute takes no alarm with it. The Information window at start-up (the
# program started while its user is away) keeps the alarm from going off while it is open; when it closes, the
# alarm rings at once. The report of a save that failed says the alarm is still set; left open over the minute,
# the alarm rings as it closes.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

write_settings "Open" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "Yes" ""
start_alarm_on_clock '2026-12-13 07:29:50'
info=$(wait_window '^Information$' 10) || { check "the Information window is up" false; e2e_end; }
set_clock '2026-12-13 07:31:00'
check "while the Information window is open past 07:30, nothing rings" not until_true 2 alarm_stream_playing
xdotool windowactivate --sync "$info" key Return
wid=$(wait_window '^07:30$' 10)
check "when it closes, the alarm rings at once" until_true 3 is_on_top "$wid"
check "restored" until_true 2 is_normal "$wid"
check "with its sound" until_true 2 alarm_stream_playing
stop_alarm

# Writes beyond 1000 bytes fail with "File too large" (the signal a full disk never sends is ignored): a long
# message makes every save fail.
long_message=$(printf 'Remember the long meeting. %.0s' $(seq 40))
write_settings "Open" "07" "30" "$long_message" "No" "AlarmCal.wav" "No" "No" ""
start_alarm_on_clock '2026-12-13 07:29:50' bash -c 'trap "" XFSZ; exec prlimit --fsize=1000 -- "$@"' limited
wid=$(wait_window '^Not Set$' 10) || { check "the main window is up" false; e2e_end; }
xdotool windowactivate --sync "$wid" key ctrl+s
report=$(wait_window '^Alarm$' 10)
check "the failed save is reported" test -n "$report"
set_clock '2026-12-13 07:31:00'
sleep 1
xdotool windowactivate --sync "$report" key Return
check "the report, left open past 07:30, closes and the alarm rings at once" until_true 3 is_on_top "$wid"
check "restored" until_true 2 is_normal "$wid"
e2e_end
