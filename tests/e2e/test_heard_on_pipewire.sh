#!/usr/bin/env bash
# The alarm is heard through PipeWire's PulseAudio service too: its output muted before the alarm is raised while
# the alarm rings (the recorded monitor loud) and muted again afterwards, on Cancel and at the next start after a
# kill -9. Skipped (77) where PipeWire is not installed.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
. "$(dirname "$0")/lib/pipewire.sh"
. "$(dirname "$0")/lib/muted_sink.sh"
for program in pipewire wireplumber pipewire-pulse; do
    command -v "$program" >/dev/null || { echo "skipped: $program is not installed"; exit 77; }
done
e2e_begin
dbus_start || exit 1
pw_start || { check "PipeWire's pulse service is up" false; e2e_end; }

sox -q -n -r 44100 -c 1 "$PROG/tone.wav" synth 3 sine 660 vol 0.5
muted_case "PipeWire, muted, cancelled" 1 60% cancel
muted_case "PipeWire, muted at 10 %, killed" 1 10% kill
e2e_end
