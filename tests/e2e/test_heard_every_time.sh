#!/usr/bin/env bash
# The alarm is heard, every time. A muted output, or one at 10 %, is raised while the alarm rings (the recorded
# monitor loud) and put back exactly as it was on Cancel, on Snooze, and at the next start after a kill -9; with
# Ring Even When Muted turned off it is left alone. A sound server stopped from a second before the alarm minute to
# four after (the sound started late and cut short) is followed by the sound played again, whole; with no output at
# all it keeps trying until one is there; an output that goes while it rings is followed by the one that is there.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/muted_sink.sh"
e2e_begin

# A steady 3 s tone, so that a sound played whole is one loud stretch of 3 s in the recording.
sox -q -n -r 44100 -c 1 "$PROG/tone.wav" synth 3 sine 660 vol 0.5

# longest_loud FILE: the longest stretch of the recording, in ms, whose sound never stays quiet 150 ms (a sound
# cut short and played again are 3 s apart; a busy machine's drop-out in the recording is shorter).
longest_loud() {
    sox "$1" -t dat -r 4410 -c 1 - 2>/dev/null | awk '
        /^;/ {next}
        { t = $1 * 1000; if ($2 > 0.05 || $2 < -0.05) { if (start < 0 || t - last > 150) start = t; last = t;
          if (last - start > most) most = last - start } }
        BEGIN { start = -1; most = 0 } END { printf "%d\n", most }'
}

muted_case "muted, cancelled" 1 60% cancel
muted_case "at 10 %, snoozed" 0 10% snooze
muted_case "muted at 10 %, killed" 1 10% kill

# Turned off, a muted output stays muted, and the monitor silent.
pactl set-sink-mute "$PA_SINK" 1
printf '"ringEvenWhenMuted=off"\r\n' >"$PROG/options.dat"
write_settings "Head" "07" "30" "Left muted" "Yes" "$PROG/tone.wav" "Five" "No" ""
rm -f "$PROG/schedule.dat" "$E2E_DIR/rec.wav"
record_sink 30 "$E2E_DIR/rec.wav"
start_alarm '@2026-12-13 07:29:57'
wid=$(wait_window '^07:30$' 10) && check "turned off: it rings" until_true 12 is_on_top "$wid"
check "turned off: its sound plays" until_true 5 alarm_stream_playing
check "turned off: the output stays muted" not until_true 3 sink_unmuted
stop_recording
check "turned off: the recorded monitor is silent" awk -v p="$(peak "$E2E_DIR/rec.wav")" 'BEGIN{exit !(p < 0.01)}'
check "turned off: the choice is kept" grep -q 'ringEvenWhenMuted=off' "$PROG/options.dat"
stop_alarm
rm -f "$PROG/options.dat"
pactl set-sink-mute "$PA_SINK" 0

# The server stopped from 07:29:59 to 07:30:04: the sound cut short is played again whole.
write_settings "Head" "07" "30" "Stopped server" "Yes" "$PROG/tone.wav" "No" "No" ""
rm -f "$PROG/schedule.dat"
: >"$E2E_DIR/alarm.log"
rm -f "$E2E_DIR/rec.wav"
record_sink 40 "$E2E_DIR/rec.wav"
start_alarm '@2026-12-13 07:29:57'
wid=$(wait_window '^07:30$' 10) || { check "stopped server: the window is up" false; e2e_end; }
pa_pid=$(cat "$PA_RUN/pulse/pid")
sleep 1.5
kill -STOP "$pa_pid"
sleep 5
kill -CONT "$pa_pid"
check "stopped server: it rings" until_true 12 is_on_top "$wid"
check "stopped server: a failure is said" until_true 10 grep -q 'Sound not played' "$E2E_DIR/alarm.log"
sleep 12
stop_recording
loud=$(longest_loud "$E2E_DIR/rec.wav")
check "stopped server: the sound is then played whole (${loud} ms loud at a stretch)" test "$loud" -ge 2800
check "stopped server: each failure is one line" \
    test "$(grep -c 'Sound not played' "$E2E_DIR/alarm.log")" -le 3
stop_alarm

# No output at all when it goes off: it keeps trying, and plays once an output is there.
pactl unload-module module-null-sink
write_settings "Head" "07" "30" "No output" "Yes" "$PROG/tone.wav" "No" "No" ""
rm -f "$PROG/schedule.dat" "$E2E_DIR/rec.wav"
: >"$E2E_DIR/alarm.log"
start_alarm '@2026-12-13 07:29:57'
wid=$(wait_window '^07:30$' 10) && check "no output: it rings" until_true 12 is_on_top "$wid"
tries() { [ "$(grep -c 'Sound not played' "$E2E_DIR/alarm.log")" -ge "$1" ]; }
check "no output: it keeps trying" until_true 20 tries 2
pactl load-module module-null-sink sink_name="$PA_SINK" rate=44100 channels=2 >/dev/null
record_sink 20 "$E2E_DIR/rec.wav"
check "no output: once one is there, the sound plays" until_true 10 alarm_stream_playing
sleep 5
stop_recording
check "no output: and is heard" heard "$E2E_DIR/rec.wav"
stop_alarm

# The output it plays on goes while it rings (headphones unplugged, a Bluetooth speaker out of range): its sound
# goes on on the output that is there (the sound server moves the stream; a sound cut short instead would be
# played again, as above). Played once, as the alarm plays by default, and long enough to be cut.
sox -q -n -r 44100 -c 1 "$PROG/long.wav" synth 10 sine 660 vol 0.5
pactl load-module module-null-sink sink_name=e2e_headphones rate=44100 channels=2 >/dev/null
pactl set-default-sink e2e_headphones
sink_index() { pactl list short sinks | awk -v name="$1" '$2 == name {print $1}'; }
plays_on() { pactl list short sink-inputs | grep -q "^[0-9]*[[:space:]]$(sink_index "$1")[[:space:]]"; }
write_settings "Head" "07" "30" "Unplugged" "Yes" "$PROG/long.wav" "No" "No" ""
rm -f "$PROG/schedule.dat" "$E2E_DIR/rec.wav"
record_sink 40 "$E2E_DIR/rec.wav"
start_alarm '@2026-12-13 07:29:57'
wid=$(wait_window '^07:30$' 10) && check "unplugged: it rings" until_true 12 is_on_top "$wid"
check "unplugged: its sound plays on the headphones" until_true 10 plays_on e2e_headphones
pactl unload-module "$(pactl list short modules | awk '/sink_name=e2e_headphones/ {print $1}')"
check "unplugged: the sound goes on on the output that is there" until_true 5 plays_on "$PA_SINK"
sleep 3
stop_recording
check "unplugged: where it is heard" heard "$E2E_DIR/rec.wav"
check "unplugged: it still rings" is_on_top "$wid"
stop_alarm
e2e_end
