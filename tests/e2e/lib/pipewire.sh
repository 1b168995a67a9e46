# Source me beside common.sh and dbus.sh:  . pipewire.sh ; e2e_begin ; dbus_start ; pw_start ; ...
# PipeWire with its PulseAudio service in place of the test's PulseAudio daemon, at the same socket
# ($PA_RUN/pulse/native) and with the same null sink, $PA_SINK, as the default output. PipeWire and WirePlumber
# (which keeps the default output) need the session bus; they are ended with it.

# pw_start: returns once the pulse service answers and the sink is the default output.
pw_start() {
    pa_stop
    local program
    for program in pipewire wireplumber pipewire-pulse; do
        dbus_background "$program" "$program"
        [ "$program" = pipewire ] && until_true 5 test -S "$XDG_RUNTIME_DIR/pipewire-0"
    done
    until_true 10 pw_pulse_answers || { echo "pipewire-pulse did not answer: $(tail -3 "$DBUS_RUN/pipewire-pulse.log")"; return 1; }
    pactl load-module module-null-sink "sink_name=$PA_SINK" rate=44100 channels=2 >/dev/null || return 1
    until_true 10 pw_sink_default || { echo "the null sink is not the default output: $(pactl get-default-sink)"; return 1; }
}
pw_pulse_answers() { pactl info 2>/dev/null | grep -q '^Server Name: .*PipeWire'; }
pw_sink_default() { pactl set-default-sink "$PA_SINK" 2>/dev/null && [ "$(pactl get-default-sink)" = "$PA_SINK" ]; }
