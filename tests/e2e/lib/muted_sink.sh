# Source me beside common.sh:  . muted_sink.sh ; e2e_begin ; ... ; muted_case NAME MUTE VOLUME END
# The alarm rung on a muted or quiet sink: the output raised while it rings, the recorded monitor loud, and the
# output put back exactly as it was. Plays $PROG/tone.wav, a steady tone the test makes.

sink_state() { echo "$(pactl get-sink-mute "$PA_SINK") $(pactl get-sink-volume "$PA_SINK" | head -1)"; }
sink_is() { [ "$(sink_state)" = "$1" ]; }
sink_unmuted() { pactl get-sink-mute "$PA_SINK" | grep -q 'Mute: no'; }
sink_raised() { sink_unmuted && pactl get-sink-volume "$PA_SINK" | head -1 | grep -q ' 100% .* 100% '; }
# muted_case NAME MUTE VOLUME END: the sink set so before the alarm, the alarm rung and ended by END
# (cancel, snooze or kill).
muted_case() {
    local name=$1 mute=$2 volume=$3 end=$4 before wid loud
    pactl set-sink-mute "$PA_SINK" "$mute"
    pactl set-sink-volume "$PA_SINK" "$volume"
    before=$(sink_state)
    write_settings "Head" "07" "30" "Muted $name" "Yes" "$PROG/tone.wav" "Five" "No" ""
    rm -f "$PROG/schedule.dat"
    rm -f "$E2E_DIR/rec.wav"
    record_sink 30 "$E2E_DIR/rec.wav"
    start_alarm '@2026-12-13 07:29:57'
    wid=$(wait_window '^07:30$' 10) || { check "$name: the window is up" false; return; }
    check "$name: it rings" until_true 12 is_on_top "$wid"
    check "$name: the output is unmuted at full volume while it rings" until_true 5 sink_raised
    check "$name: output.dat keeps what was changed" until_true 3 test -s "$PROG/output.dat"
    sleep 4
    stop_recording
    check "$name: the recorded monitor is loud" awk -v p="$(peak "$E2E_DIR/rec.wav")" 'BEGIN{exit !(p > 0.3)}'
    case $end in
    cancel) xdotool windowactivate --sync "$wid" key ctrl+c ;;
    snooze) xdotool windowactivate --sync "$wid" key ctrl+n ;;
    kill)
        kill -9 "$ALARM_PID"
        wait "$ALARM_PID" 2>/dev/null
        ALARM_PID=
        check "$name: killed, the output stays raised" sink_raised
        start_alarm '@2026-12-13 07:45:00'
        ;;
    esac
    check "$name: the output is put back exactly as it was ($before)" until_true 10 sink_is "$before"
    check "$name: and output.dat is gone" until_true 5 not test -e "$PROG/output.dat"
    check "$name: alarm.dat keeps nine fields" test "$(awk 'BEGIN{RS="\r\n"} END{print NR}' "$PROG/alarm.dat")" = 9
    stop_alarm
}
