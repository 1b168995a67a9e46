#!/usr/bin/env bash
# Benchmarks Alarm against a bare Qt 6 Widgets window (bench/bare.cpp) on this machine, in one run, and prints
# each figure as a median of repeated runs beside the bare window's, their ratio, and its target with PASS or
# MISS. Everything runs under Xvfb with openbox and a PulseAudio null sink, as the real-desktop tests do:
#   start-up     exec to the first window mapped, and to the main window mapped less the splash's 2 s;
#   memory       resident set (VmRSS) armed and idle;
#   CPU          user + system time over 60 s armed and idle, as % of one core;
#   wake-ups     context switches of all the program's threads over those 60 s, a second;
#   ringing      over 20 alarms on a clock shifted by libfaketime, from the alarm minute's start to the window
#                mapped, on top and painted ringing, and to the first sound samples at the null sink.
# Takes about six minutes. Usage: bench/run.sh
set -u
cd "$(dirname "$0")/.." || exit 1
ROOT=$(pwd)

STARTUP_RUNS=10
IDLE_INSTANCES=3   # of each program, side by side
IDLE_SETTLE=8      # seconds after start before memory and CPU are read
IDLE_SECONDS=60
RING_RUNS=20
# The program starts 4 to 5 s before the alarm minute on its clock: the 2 s splash and the start-up come before
# the time check begins, so that the alarm then waits armed, minimised, as a user's alarm does. The random
# fraction of a second varies where in its second each run starts, as on a desktop: with a fixed start, every run
# would reach the minute at the same moment of its own start-up.
RING_FAKE_START='2026-12-13 07:29:55'
RING_ON_SCREEN_BOUND=150
RING_SOUND_BOUND=250

scripts/deps.sh test || exit 1
echo "Building Alarm (build-bench) and the bare window (build-bench-tools)..."
build_log=$(mktemp)
{
    cmake -S . -B build-bench -DALARM_TESTS=OFF -DCMAKE_BUILD_TYPE=Release &&
        cmake --build build-bench -j"$(nproc)" &&
        cmake -S bench -B build-bench-tools -DCMAKE_BUILD_TYPE=Release &&
        cmake --build build-bench-tools -j"$(nproc)"
} >"$build_log" 2>&1 || { cat "$build_log"; exit 1; }
rm -f "$build_log"
WATCHER=$ROOT/build-bench-tools/watcher
BARE=$ROOT/build-bench-tools/bare

ALARM_PROGRAM=$ROOT/build-bench/bin/alarm
. tests/e2e/lib/common.sh
e2e_begin
IDLE_PIDS=()
bench_cleanup() {
    local pid
    for pid in "${IDLE_PIDS[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
    e2e_cleanup
}
trap bench_cleanup EXIT

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
maximum() { sort -g | tail -n 1; }

# line FIGURE OURS BARE UNIT TARGET CONDITION [NOTE]: one row of the table: our figure, the bare window's, the
# ratio, and the target with PASS when the awk condition holds, else MISS. "-" stands for no bare figure.
line() {
    local result=MISS
    awk "BEGIN {exit !($6)}" && result=PASS
    awk -v f="$1" -v a="$2" -v b="$3" -v u="$4" -v t="$5" -v r="$result" -v n="${7:-}" 'BEGIN {
        ratio = (b != "-" && b > 0) ? sprintf("%.2f", a / b) : "-"
        bare = (b == "-") ? sprintf("%12s", "-") : sprintf("%9.2f %-2s", b, u)
        printf "%-44s %9.2f %-2s %s %6s   %-22s %s %s\n", f, a, u, bare, ratio, t, r, n
    }'
}

# A program folder of its own for each Alarm instance that runs beside others.
alarm_folder() {
    local folder=$E2E_DIR/$1
    mkdir -p "$folder" && cp -p "$PROG"/* "$folder/" && echo "$folder"
}

# rss_kb PID and cpu_ticks PID: resident memory in kB, and user + system time in clock ticks.
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
# switches PID: context switches of all the process's threads, voluntary and not: each is a wake-up of a thread.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches:/ {n += $2} END {print n + 0}'; }

echo
echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)," \
    "$(awk '/^MemTotal:/ {printf "%.1f GB", $2 / 1048576}' /proc/meminfo) memory; $(uname -r);" \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"

# --- Start-up: the splash comes first, then, 2 s later, the main window (not armed, so shown normally).
write_settings "Bench" "07" "30" "Wake up" "No" "AlarmCal.wav" "No" "No" ""
startup_alarm() { (cd "$PROG" && "$WATCHER" startup "Not Set" -- "$PROG/alarm"); }
startup_bare() { "$WATCHER" startup Bare -- "$BARE"; }
# record_alarm and record_bare: one start-up of each, its figures added to the lists.
record_alarm() {
    startup_alarm | sed -n 's/^first=\([0-9.]*\) until=\([0-9.]*\)$/\1 \2/p' | while read -r first until; do
        echo "$first" >>"$E2E_DIR/first"
        awk -v t="$until" 'BEGIN {print t - 2000}' >>"$E2E_DIR/main"
    done
}
record_bare() { startup_bare | sed -n 's/^first=\([0-9.]*\) .*/\1/p' >>"$E2E_DIR/bare"; }
echo "Start-up: $STARTUP_RUNS runs of each, after one to warm the caches..."
startup_alarm >/dev/null && startup_bare >/dev/null || exit 1
: >"$E2E_DIR/first" && : >"$E2E_DIR/main" && : >"$E2E_DIR/bare"
# The two take turns at going first, so that whatever the order costs (the program before still ending, its
# window still being taken down) falls on both alike.
for i in $(seq "$STARTUP_RUNS"); do
    if [ $((i % 2)) -eq 1 ]; then
        record_alarm && record_bare
    else
        record_bare && record_alarm
    fi
done
startup_first=$(median <"$E2E_DIR/first")
startup_main=$(median <"$E2E_DIR/main")
startup_bare=$(median <"$E2E_DIR/bare")

# --- Memory and CPU, armed and idle: the alarm is set twelve hours away, the window waits minimised.
far_hour=$(printf '%02d' $(((10#$(date +%H) + 12) % 24)))
echo "Memory and CPU: $IDLE_INSTANCES of each program side by side, idle for $IDLE_SECONDS s..."
ALARM_IDLE=() BARE_IDLE=()
for i in $(seq "$IDLE_INSTANCES"); do
    folder=$(alarm_folder "idle$i")
    PROG=$folder write_settings "Bench" "$far_hour" "00" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
    (cd "$folder" && exec "$folder/alarm" >>"$E2E_DIR/alarm.log" 2>&1) &
    ALARM_IDLE+=($!)
    "$BARE" >>"$E2E_DIR/bare.log" 2>&1 &
    BARE_IDLE+=($!)
done
IDLE_PIDS=("${ALARM_IDLE[@]}" "${BARE_IDLE[@]}")
sleep "$IDLE_SETTLE"
declare -A ticks_before
declare -A switches_before
for pid in "${IDLE_PIDS[@]}"; do
    ticks_before[$pid]=$(cpu_ticks "$pid")
    switches_before[$pid]=$(switches "$pid")
done
sleep "$IDLE_SECONDS"
hz=$(getconf CLK_TCK)
# idle_figures PID...: "RSS_MB CPU_PERCENT WAKEUPS_PER_SECOND" of each.
idle_figures() {
    local pid
    for pid; do
        echo "$(rss_kb "$pid") $(( $(cpu_ticks "$pid") - ${ticks_before[$pid]} ))" \
            "$(( $(switches "$pid") - ${switches_before[$pid]} ))" |
            awk -v hz="$hz" -v s="$IDLE_SECONDS" '{printf "%.2f %.3f %.3f\n", $1 / 1024, 100 * $2 / hz / s, $3 / s}'
    done
}
idle_figures "${ALARM_IDLE[@]}" >"$E2E_DIR/idle_alarm"
idle_figures "${BARE_IDLE[@]}" >"$E2E_DIR/idle_bare"
for pid in "${IDLE_PIDS[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
IDLE_PIDS=()
rss_alarm=$(cut -d' ' -f1 "$E2E_DIR/idle_alarm" | median)
rss_bare=$(cut -d' ' -f1 "$E2E_DIR/idle_bare" | median)
cpu_alarm=$(cut -d' ' -f2 "$E2E_DIR/idle_alarm" | median)
cpu_bare=$(cut -d' ' -f2 "$E2E_DIR/idle_bare" | median)
wakeups_alarm=$(cut -d' ' -f3 "$E2E_DIR/idle_alarm" | median)
wakeups_bare=$(cut -d' ' -f3 "$E2E_DIR/idle_bare" | median)

# --- Ringing: each run starts the armed program 4 to 5 s before 07:30 on its clock and records the sink's monitor.
write_settings "Bench" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
echo "Ringing: $RING_RUNS alarms..."
: >"$E2E_DIR/ring"
for i in $(seq "$RING_RUNS"); do
    # Each run rings the same 07:30 on its clock: what the one before dealt with is forgotten.
    rm -f "$PROG/schedule.dat"
    parec -d e2e_sink.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=5 2>/dev/null |
        (cd "$PROG" && "$WATCHER" ring "07:30" "$RING_FAKE_START.$(printf '%03d' $((RANDOM % 1000)))" \
            "$FAKETIME_LIB" -- "$PROG/alarm") >>"$E2E_DIR/ring"
    echo "  run $i: $(tail -n 1 "$E2E_DIR/ring")"
done
# ring_figure NAME: that figure of every run, "none" where it was not seen.
ring_figure() { sed -n "s/.*\b$1=\(none\|[0-9.-]\+\).*/\1/p" "$E2E_DIR/ring"; }
# within BOUND: how many of the figures on stdin were seen and are at most BOUND.
within() { awk -v b="$1" '$1 != "none" && $1 <= b {n++} END {print n + 0}'; }
on_screen_median=$(ring_figure onscreen | grep -v none | median)
on_screen_max=$(ring_figure onscreen | grep -v none | maximum)
on_screen_within=$(ring_figure onscreen | within "$RING_ON_SCREEN_BOUND")
sound_median=$(ring_figure sound | grep -v none | median)
sound_max=$(ring_figure sound | grep -v none | maximum)
sound_within=$(ring_figure sound | within "$RING_SOUND_BOUND")

echo
printf '%-44s %12s %12s %6s   %-22s %s\n' "figure (median)" "Alarm" "bare window" "ratio" "target" "result"
line "start-up: exec to first window mapped" "$startup_first" "$startup_bare" ms "<= 1.2 x bare" \
    "$startup_first <= 1.2 * $startup_bare"
line "start-up: exec to main window mapped - 2 s" "$startup_main" "$startup_bare" ms "<= 1.2 x bare" \
    "$startup_main <= 1.2 * $startup_bare"
line "resident memory, armed and idle" "$rss_alarm" "$rss_bare" MB "<= bare + 10 MB" "$rss_alarm <= $rss_bare + 10"
line "CPU armed and idle, % of one core" "$cpu_alarm" "$cpu_bare" % "<= 0.3 %" "$cpu_alarm <= 0.3"
line "wake-ups armed and idle, per second" "$wakeups_alarm" "$wakeups_bare" /s "<= 0.2 /s" "$wakeups_alarm <= 0.2"
line "ringing on screen after the minute starts" "${on_screen_median:-0}" - ms \
    "<= $RING_ON_SCREEN_BOUND ms in all runs" "$on_screen_within == $RING_RUNS" \
    "($on_screen_within of $RING_RUNS; max ${on_screen_max:-none} ms)"
line "first sound at the sink after minute starts" "${sound_median:-0}" - ms \
    "<= $RING_SOUND_BOUND ms in all runs" "$sound_within == $RING_RUNS" \
    "($sound_within of $RING_RUNS; max ${sound_max:-none} ms)"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
