#!/usr/bin/env bash
# The road of one alarm on a real desktop: armed at start-up, it goes off at its minute, comes back from the
# task bar on top of every window, shows the ringing state while its first sound plays, flashes yellow and
# green, is cancelled with Ctrl+C, and the window's close saves all nine settings.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

write_settings "Road test" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
record_sink 60 "$E2E_DIR/sink.wav"
start_alarm '@2026-12-13 07:29:54'

wid=$(wait_window '^07:30$' 10)
check "the armed window is captioned with the alarm time" test -n "$wid"
check "the armed window waits minimised in the task bar" until_true 3 is_iconic "$wid"
check "it is not on top while armed" not is_on_top "$wid"

check "at the alarm minute the window comes back" until_true 12 is_normal "$wid"
check "and is on top" until_true 2 is_on_top "$wid"
# The ringing state (Cancel button beside Set) is on screen while the first sound still plays.
check "the first sound is playing" until_true 2 alarm_stream_playing
# Painted, not black, with the sound playing before and after the look: the window is drawn while the sound plays.
painted_grey_while_playing() { alarm_stream_playing && shows_colour "$wid" 3 60 C0C0C0 && alarm_stream_playing; }
check "the ringing window is painted grey while the first sound plays" until_true 10 painted_grey_while_playing
screenshot "$wid" "$E2E_DIR/ringing.png"
check "the caption is still the alarm time" caption_is "$wid" 07:30

# After the sound the background flashes: yellow and green both appear.
seen=""
seen_both_colours() {
    seen+=" $(pixel_colour "$wid" 3 60)"
    grep -q FFFF00 <<<"$seen" && grep -q 00FF00 <<<"$seen"
}
until_true 20 seen_both_colours
check "the background flashes yellow" grep -q FFFF00 <<<"$seen"
check "the background flashes green" grep -q 00FF00 <<<"$seen"
stop_recording
check "the null sink heard the alarm" heard "$E2E_DIR/sink.wav"

xdotool key --window "$wid" ctrl+c
check "Ctrl+C cancels: caption Not Set" until_true 3 caption_is "$wid" 'Not Set'
check "cancelled: not on top" until_true 2 not is_on_top "$wid"
check "cancelled: background grey" until_true 2 shows_colour "$wid" 3 60 C0C0C0

wmctrl -i -c "$wid"
wait_alarm_exit 10
check "closing the window ends the program normally" test "$ALARM_STATUS" = 0
printf '"Road test"\r\n"07"\r\n"30"\r\n"Wake up"\r\n"No"\r\n"AlarmCal.wav"\r\n"No"\r\n"No"\r\n""\r\n' >"$E2E_DIR/expected.dat"
check "closing saved the nine fields" cmp "$E2E_DIR/expected.dat" "$PROG/alarm.dat"
e2e_end
