#!/usr/bin/env bash
# The alarm's own volume, on the recorded monitor of a sink at full volume: the alarm rings at 100 %; Sounds >
# Alarm Volume > 50 % is kept in options.dat, Test Alarm Sound then plays at half the level, and so does the alarm
# at the next start. With Gentle Start the alarm's first second is at least 10 dB under its thirtieth.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# A steady 3 s tone: its peak in a recording is the level it was played at.
sox -q -n -r 44100 -c 1 "$PROG/tone.wav" synth 3 sine 660 vol 0.5
pactl set-sink-mute "$PA_SINK" 0
pactl set-sink-volume "$PA_SINK" 100%

# ratio_near_half A B: whether A / B is a half, within what a recording of a null sink's monitor keeps.
ratio_near_half() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(b > 0 && a / b > 0.4 && a / b < 0.6) }'; }

# recorded NAME ACTION...: records the monitor while the action makes the program play the tone once, waiting for
# its stream to come and to go; sets PEAK to the recording's peak.
recorded() {
    local name=$1
    shift
    rm -f "$E2E_DIR/rec.wav"
    record_sink 40 "$E2E_DIR/rec.wav"
    "$@"
    check "$name: the sound plays" until_true 15 alarm_stream_playing
    check "$name: and ends" until_true 15 not alarm_stream_playing
    stop_recording
    check "$name: it is heard" heard "$E2E_DIR/rec.wav"
    PEAK=$(peak "$E2E_DIR/rec.wav")
}

ring_at() { start_alarm '@2026-12-13 07:29:57'; }

# 100 %, the default: no options.dat.
write_settings "Head" "07" "30" "Full" "Yes" "$PROG/tone.wav" "No" "No" ""
recorded "100 %" ring_at
full=$PEAK
wid=$(wait_window '^07:30$' 10) && check "100 %: it rings" is_on_top "$wid"
check "100 %: the tone is heard at its own level (peak $full)" \
    awk -v p="$full" 'BEGIN { exit !(p > 0.35 && p < 0.65) }'
stop_alarm

# 50 %, through the menu, with the alarm not set.
write_settings "Head" "07" "30" "Half" "No" "$PROG/tone.wav" "No" "No" ""
rm -f "$PROG/schedule.dat"
launch_alarm
wid=$(wait_window '^Not Set$' 10) || { check "the main window is up" false; e2e_end; }
xdotool windowactivate --sync "$wid"
until_true 5 is_active "$wid"
xdotool key alt+s
menu_item alt+s v
until_true 5 popups_open 2 && xdotool key 5
check "50 %: chosen, it is kept in options.dat" until_true 5 grep -q 'alarmVolume=50' "$PROG/options.dat"
check "50 %: alarm.dat keeps nine fields" test "$(awk 'BEGIN{RS="\r\n"} END{print NR}' "$PROG/alarm.dat")" = 9
until_true 5 not popup_open
test_sound() { menu_item alt+s t; }
recorded "Test Alarm Sound" test_sound
half=$PEAK
check "Test Alarm Sound plays at half the level (peak $half of $full)" ratio_near_half "$half" "$full"
stop_alarm

# The next start reads it: the alarm rings at half the level.
write_settings "Head" "07" "30" "Half" "Yes" "$PROG/tone.wav" "No" "No" ""
recorded "50 % after a restart" ring_at
half=$PEAK
check "50 %: the alarm rings at half the level (peak $half of $full)" ratio_near_half "$half" "$full"
stop_alarm

# Gentle Start: a steady tone long enough to be heard past the rise, recorded at a rate that is enough for it. The
# level is compared over the tone's first second and the second from 29.5 s, where the rise is over.
sox -q -n -r 8000 -c 1 "$PROG/long.wav" synth 33 sine 660 vol 0.5
write_settings "Head" "07" "30" "Gentle" "Yes" "$PROG/long.wav" "No" "No" ""
printf '"gentleStart=on"\r\n' >"$PROG/options.dat"
rm -f "$PROG/schedule.dat" # the 07:30 before has rung
# level_db FILE FROM: the RMS level in dB of the second of the recording FROM seconds after its sound begins.
level_db() {
    sox "$1" -n silence 1 0.001 -70d trim "$2" 1 stat 2>&1 |
        awk '/^RMS +amplitude/ { print ($3 > 0 ? 20 * log($3) / log(10) : -200) }'
}
record_sink 90 "$E2E_DIR/gentle.wav" --rate=8000 --channels=1
ring_at
check "Gentle Start: the sound plays" until_true 15 alarm_stream_playing
check "Gentle Start: and ends" until_true 60 not alarm_stream_playing
stop_recording
first=$(level_db "$E2E_DIR/gentle.wav" 0)
thirtieth=$(level_db "$E2E_DIR/gentle.wav" 29.5)
check "Gentle Start: the first second ($first dB) is at least 10 dB under the thirtieth ($thirtieth dB)" \
    awk -v a="$first" -v b="$thirtieth" 'BEGIN { exit !(a != "" && b != "" && b - a >= 10) }'
check "Gentle Start: the thirtieth second is at the alarm's level" \
    awk -v b="$thirtieth" 'BEGIN { exit !(b > -12) }'
stop_alarm
e2e_end
