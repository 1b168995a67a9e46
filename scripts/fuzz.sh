#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer on) and runs
# each for SECONDS (default 60), starting from the seed files in fuzz/corpus/. Prints the executions and time of
# each target; exits non-zero when one finds a crash, a leak or an input that hangs (the input is kept in the
# build folder, named crash-*, leak-* or timeout-*).
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=$(realpath -m "${2:-build-fuzz}")

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" >/dev/null

export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
status=0
for target in record_file:record sound_decode:sound; do
    name=fuzz_${target%%:*}
    seeds=fuzz/corpus/${target#*:}
    # New inputs go to a scratch corpus, so a run never changes the seeds in the repository.
    scratch=$build/corpus-${target#*:}
    mkdir -p "$scratch"
    log=$build/$name.log
    # One input may take at most 10 s (an alarm sound is at most ten minutes long, decoded in well under that).
    if "$build/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/" "$scratch" "$seeds" >"$log" 2>&1; then
        result=ok
    else
        result="FAILED (see $log)"
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
    echo "$name: ${runs:-?} executions in ${time:-?} s, $(ls "$scratch" | wc -l) inputs in its corpus: $result"
done
exit $status
