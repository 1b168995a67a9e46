#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer on) and runs
# each for SECONDS (default 60), starting from the seed files in fuzz/corpus/. Prints the executions and time of
# each target; exits non-zero when one finds a crash, a leak or an input that hangs (the input is kept in the
# build folder, named crash-*, leak-* or timeout-*). Needs clang, libFuzzer, the sanitizer runtime and
# llvm-symbolizer (scripts/deps.sh test installs them); without the symbolizer it stops before fuzzing.
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=$(realpath -m "${2:-build-fuzz}")

# The sanitizers name a stack's frames through llvm-symbolizer. Without it a leak report holds bare addresses, the
# suppressions in lsan.supp (which match function names) match nothing, and the known leak in libsndfile would
# stop the sound target as if it were a finding.
symbolizer=${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-14/bin/llvm-symbolizer}
if ! "$symbolizer" --version >/dev/null 2>&1; then
    echo "fuzz.sh: not fuzzing: llvm-symbolizer is missing ($symbolizer does not run), and the sanitizers need it" \
        "to tell a leak from the known ones in scripts/lsan.supp. Install it with 'scripts/deps.sh test' (Debian" \
        "package llvm-14) or set ASAN_SYMBOLIZER_PATH to one." >&2
    exit 2
fi
export ASAN_SYMBOLIZER_PATH=$symbolizer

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
