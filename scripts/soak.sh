#!/usr/bin/env bash
# A long run of the real program: armed for 07:30, ringing from then on and playing Beeps.wav every five
# seconds, under Xvfb, openbox and a PulseAudio null sink like the real-desktop tests. Samples its resident
# memory, counts the sound streams it opens and the longest gap between two of them (a stalled timer shows as a
# long gap), and checks that the clock label still changes. Prints the figures; exits non-zero when the program
# died, a gap was far longer than the repeat interval, or the clock stopped.
#   scripts/soak.sh [MINUTES] (default 10, real time)
# FAKETIME_SPEED=N runs the program's clock N times faster (libfaketime); the sounds still play in real time.
set -u
MINUTES=${1:-10}
SPEED=${FAKETIME_SPEED:-1}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export ALARM_PROGRAM=${ALARM_PROGRAM:-$ROOT/build/bin/alarm}
[ -x "$ALARM_PROGRAM" ] || { echo "build the program first (scripts/run.sh): $ALARM_PROGRAM"; exit 1; }
. "$ROOT/tests/e2e/lib/common.sh"
e2e_begin

write_settings "Soak" "07" "30" "Soak run" "Yes" "Beeps.wav" "Five" "No" ""
rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$ALARM_PID/status" 2>/dev/null; }

# The moment each new sound stream reaches the server.
pactl subscribe > >(while read -r line; do
    case $line in *"'new' on sink-input"*) date +%s.%N ;; esac
done >"$E2E_DIR/streams") 2>/dev/null &
SUBSCRIBE_PID=$!
trap 'kill $SUBSCRIBE_PID 2>/dev/null; e2e_cleanup' EXIT

faketime_spec='@2026-12-13 07:29:55'
[ "$SPEED" != 1 ] && faketime_spec="$faketime_spec x$SPEED"
start_alarm "$faketime_spec"
wid=$(wait_window '^07:30$' 10)
check "the armed program is up" test -n "$wid"
check "it rings" until_true 15 is_normal "$wid"
sleep 5
rss_start=$(rss_kb)
clocks=$(clock_face "$wid")
started=$(date +%s)
end=$((started + MINUTES * 60))
echo "soaking for $MINUTES minutes (program clock x$SPEED); RSS at start $rss_start kB"
while [ "$(date +%s)" -lt "$end" ] && kill -0 "$ALARM_PID" 2>/dev/null; do
    sleep 60
    echo "  $((($(date +%s) - started) / 60)) min: RSS $(rss_kb) kB, $(wc -l <"$E2E_DIR/streams") streams"
    clocks="$clocks"$'\n'"$(clock_face "$wid")"
done
rss_end=$(rss_kb)
check "the program is still running" kill -0 "$ALARM_PID"
check "it is still ringing (window on top)" is_on_top "$wid"

streams=$(wc -l <"$E2E_DIR/streams")
max_gap=$(awk 'NR > 1 { g = $1 - prev; if (g > max) max = g } { prev = $1 } END { printf "%.1f", max }' "$E2E_DIR/streams")
# Five seconds of program time between two sounds, in real seconds.
interval=$(awk -v s="$SPEED" 'BEGIN{printf "%.2f", 5 / s}')
distinct_clocks=$(sort -u <<<"$clocks" | wc -l)
program_minutes=$(awk -v m="$MINUTES" -v s="$SPEED" 'BEGIN{printf "%.1f", m * s}')
echo "soak: $MINUTES min real, $program_minutes min program time; RSS $rss_start kB at start, $rss_end kB at end;" \
    "$streams sound streams, longest gap ${max_gap} s (repeat interval ${interval} s, sound 1.5 s);" \
    "clock label showed $distinct_clocks different faces"
check "sounds kept coming (longest gap $max_gap s)" awk -v g="$max_gap" -v i="$interval" 'BEGIN{exit !(g < i + 3)}'
check "the clock label kept changing" test "$distinct_clocks" -gt 1
check "resident memory stayed flat (grew by less than 2 MB)" test $((rss_end - rss_start)) -lt 2048
e2e_end
