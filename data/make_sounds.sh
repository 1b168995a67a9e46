#!/bin/bash
# Remakes the program's three sounds beside this script:
#   AlarmCal.wav  the alarm call: three rising and falling two-tone rings, 3 s
#   Beeps.wav     five short beeps, 1.5 s
#   OHO.wav       an "oh-oh": two falling chime notes, 1 s
# Each is mono 16-bit PCM at 22050 Hz with its peak at -3 dBFS. Needs sox.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v sox >/dev/null || { echo "make_sounds.sh: sox is needed (Debian package sox)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"; rm -f "$here"/.*.wav.new' EXIT

format=(-D -r 22050 -c 1 -b 16)   # -D: no dither, so that pauses stay digital silence

# piece NAME SECONDS FUNDAMENTAL OVERTONE EFFECTS...: a tone made by sox's synth from a sine and, softer,
# a sine an octave above it (a frequency may be a sweep, F1/F2), shaped by the effects.
piece() {
    local name=$1 seconds=$2 fundamental=$3 overtone=$4
    shift 4
    sox -r 22050 -c 2 -n "${format[@]}" "$work/$name.wav" synth "$seconds" sine "$fundamental" sine "$overtone" \
        "$@" remix 1v0.75,2v0.25
}

# pause NAME SECONDS: digital silence.
pause() {
    sox "${format[@]}" -n "$work/$1.wav" trim 0 "$2"
}

# sound FILE PIECE...: the pieces one after another, peak set to -3 dBFS, put in place whole or not at all.
sound() {
    local file=$1 name inputs=()
    shift
    for name; do inputs+=("$work/$name.wav"); done
    sox "${inputs[@]}" "${format[@]}" -t wav "$here/.$file.new" gain -n -3
    mv -f "$here/.$file.new" "$here/$file"
}

# The alarm call: a tone sweeping up a fifth and back, with a fast tremolo that makes it ring like a bell.
piece rise 0.4 700/1050 1400/2100 synth sine amod 16 35 fade q 0.02 0.4 0.01
piece fall 0.4 1050/700 2100/1400 synth sine amod 16 35 fade q 0.01 0.4 0.03
pause ring_gap 0.2
sound AlarmCal.wav rise fall ring_gap rise fall ring_gap rise fall ring_gap

# The beeps: 1 kHz, 0.12 s on and 0.18 s off, with 5 ms edges so they do not click.
piece beep 0.12 1000 2000 fade q 0.005 0.12 0.005
pause beep_gap 0.18
sound Beeps.wav beep beep_gap beep beep_gap beep beep_gap beep beep_gap beep beep_gap

# The oh-oh: G5 then E5, each struck and dying away like a chime.
piece oh_high 0.4 784 1568 fade l 0.004 0.4 0.36
piece oh_low 0.6 659 1318 fade l 0.004 0.6 0.56
sound OHO.wav oh_high oh_low
