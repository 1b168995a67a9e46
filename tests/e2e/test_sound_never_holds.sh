#!/usr/bin/env bash
# A long sound never holds the program: ringing with a 20 s sound repeated every five seconds, Ctrl+C three
# seconds in cancels at once and the sound stops with it (it took two whole sounds, 37 s, when the sound held the
# program); the window flashes while the sound plays, and a repeat never plays over the sound. Play Sound of a
# 60 s sound leaves the window answering, and Exit, or closing the window, ends the program and its sound at once.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

sox -q -n -r 22050 -c 1 "$PROG/twenty.wav" synth 20 sine 660 vol 0.5
sox -q -n -r 22050 -c 1 "$PROG/sixty.wav" synth 60 sine 550 vol 0.5
# ms_until COMMAND...: milliseconds until the command holds (polled every 10 ms, at most 10 s).
ms_until() {
    local start=$(date +%s%N)
    for _ in $(seq 1000); do "$@" && break; sleep 0.01; done
    echo $((($(date +%s%N) - start) / 1000000))
}

write_settings "Holds" "07" "30" "Long sound" "Yes" "$PROG/twenty.wav" "Five" "No" ""
start_alarm '@2026-12-13 07:29:56'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
check "it rings" until_true 12 is_on_top "$wid"
check "its sound plays" until_true 3 alarm_stream_playing
seen=""
for _ in $(seq 30); do seen+=" $(pixel_colour "$wid" 3 60)"; sleep 0.1; done
check "it flashes while the sound plays" grep -q FFFF00 <<<"$seen"
most=0
for _ in $(seq 20); do n=$(alarm_streams); [ "$n" -gt "$most" ] && most=$n; sleep 0.1; done
check "the five-second repeat does not play over the sound (at most $most stream)" test "$most" -le 1
xdotool windowactivate --sync "$wid" key ctrl+c
took=$(ms_until caption_is "$wid" 'Not Set')
check "Ctrl+C cancels at once, not after the sound ($took ms)" test "$took" -lt 1500
took=$(ms_until not alarm_stream_playing)
check "and the sound stops with it ($took ms)" test "$took" -lt 1500
check "no repeat comes after" not until_true 6 alarm_stream_playing
stop_alarm

write_settings "Holds" "07" "30" "Long sound" "No" "$PROG/sixty.wav" "No" "No" ""
start_alarm '@2026-12-13 07:00:00'
wid=$(wait_window '^Not Set$' 10) || { check "the main window is up" false; e2e_end; }
xdotool windowactivate --sync "$wid"
menu_item alt+s p
check "Play Sound plays the 60 s sound" until_true 3 alarm_stream_playing
xdotool windowactivate --sync "$wid" key ctrl+d
picker=$(wait_window '^Standard Messages$' 3)
check "the window answers while it plays (Ctrl+D opens the standard messages)" test -n "$picker"
[ -n "$picker" ] && xdotool windowactivate --sync "$picker" key Escape
until_true 3 not window_shown '^Standard Messages$'
xdotool windowactivate --sync "$wid" key ctrl+e
took=$(ms_until not kill -0 "$ALARM_PID")
check "Exit ends the program at once ($took ms)" test "$took" -lt 1500
check "and its sound with it" until_true 2 not alarm_stream_playing
wait_alarm_exit 2
check "with status 0" test "$ALARM_STATUS" = 0

start_alarm '@2026-12-13 07:00:00'
wid=$(wait_window '^Not Set$' 10) || { check "the main window is up again" false; e2e_end; }
xdotool windowactivate --sync "$wid"
menu_item alt+s p
check "Play Sound plays again" until_true 3 alarm_stream_playing
wmctrl -c 'Not Set'
took=$(ms_until not kill -0 "$ALARM_PID")
check "closing the window ends the program at once ($took ms)" test "$took" -lt 1500
check "and its sound with it" until_true 2 not alarm_stream_playing
e2e_end
