#!/usr/bin/env bash
# An alarm minute that no look of the time check fell in still rings: the clock set forward over it (as after a
# suspend, or a correction by NTP) rings at once, late; the clock set back over it then does not ring again. And
# a sound of 70 s played with Play Sound a few seconds before the alarm no longer holds the program through the
# minute: the alarm rings on time, and its sound takes over.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# The clock set forward from before 07:30 to 07:45: the alarm rings at once.
write_settings "Late" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
start_alarm_on_clock '2026-12-13 07:29:40'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
check "armed, it waits in the task bar" until_true 5 is_iconic "$wid"
set_clock '2026-12-13 07:45:00'
check "set forward over its minute, the alarm rings at once" until_true 3 is_normal "$wid"
check "on top" until_true 2 is_on_top "$wid"
check "with its sound" until_true 2 alarm_stream_playing
check "the caption stays the alarm time" caption_is "$wid" 07:30

# Its one sound ends; the clock set back over the minute does not make it ring again.
check "the sound ends" until_true 6 not alarm_stream_playing
set_clock '2026-12-13 07:29:58'
check "set back over 07:30, no second ring: no sound for 5 s" not until_true 5 alarm_stream_playing
xdotool windowactivate --sync "$wid" key ctrl+c
check "cancelled" until_true 3 caption_is "$wid" 'Not Set'
stop_alarm

# A sound of 70 s played half a minute before the alarm.
sox -q -n -r 22050 -c 1 "$PROG/long.wav" synth 70 sine 440 vol 0.5
write_settings "Late" "07" "30" "Wake up" "Yes" "$PROG/long.wav" "No" "No" ""
start_alarm '@2026-12-13 07:29:45'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
until_true 5 is_iconic "$wid"
xdotool windowactivate --sync "$wid" # restored from the task bar to reach its menu
until_true 5 is_normal "$wid"
menu_item alt+s p
check "Play Sound plays the long sound" until_true 3 alarm_stream_playing
# The program's streams are counted from before the alarm goes off until 2 s after: its own sound takes over
# from the one playing without the two ever playing together.
most_streams=0
on_top_since=
deadline=$((SECONDS + 40))
while [ "$SECONDS" -lt "$deadline" ]; do
    streams=$(alarm_streams)
    [ "$streams" -gt "$most_streams" ] && most_streams=$streams
    [ -z "$on_top_since" ] && is_on_top "$wid" && on_top_since=$SECONDS
    [ -n "$on_top_since" ] && [ $((SECONDS - on_top_since)) -ge 2 ] && break
    sleep 0.02
done
check "the alarm rings at 07:30 while it plays" test -n "$on_top_since"
check "and its own sound takes over, one at a time (at most $most_streams stream at once)" test "$most_streams" -le 1
check "its own sound plays" alarm_stream_playing
e2e_end
