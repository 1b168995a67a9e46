#!/usr/bin/env bash
# Builds Alarm with its tests (installing the Debian packages they need when they are missing) and runs them.
#   scripts/test.sh          everything: the unit and widget tests, and the real-desktop tests under Xvfb, openbox
#                            and a PulseAudio null sink; also the unit and widget tests under AddressSanitizer and
#                            UndefinedBehaviorSanitizer, the sound tests under ThreadSanitizer, and the fuzzers
#                            for 20 s each
#   scripts/test.sh quick    one build and the unit and widget tests, for the edit-build-test loop
set -euo pipefail
started=$SECONDS
cd "$(dirname "$0")/.."
mode=${1:-full}
case $mode in full | quick) ;; *) echo "usage: scripts/test.sh [quick]" >&2; exit 2 ;; esac
scripts/deps.sh test
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALARM_TESTS=ON >/dev/null
cmake --build build-tests
if [ "$mode" = quick ]; then
    cd build-tests
    exec ctest --output-on-failure -j2 -LE e2e
fi
# The unit and widget tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzzing
# run; they go first so that the last lines printed are the summary of the whole suite below. The random walk of
# the alarm's rules takes a fifth of its sequences there: ten times slower under the sanitizers, it would take four
# minutes for what the normal build's 2000 sequences cover.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALARM_SANITIZE=ON >/dev/null
cmake --build build-asan
status=0
scripts/fuzz.sh 20 || status=1
(cd build-asan && ALARM_MODEL_RUNS=400 LSAN_OPTIONS=suppressions=$PWD/../scripts/lsan.supp:print_suppressions=0 \
    ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer ctest --output-on-failure -j2 -LE e2e) || status=1
# The sound player's tests again under ThreadSanitizer, in a build of their own that makes only their test program:
# the player's worker, its requests and its reports to the program's thread. A report fails the run (exit status
# 66). Not the tests against a real sound server: Qt 6.4 starts a child process (QProcess) with a clone() that
# ThreadSanitizer does not see, after which it misses the test thread's locks and reports races that are none.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALARM_TSAN=ON >/dev/null
cmake --build build-tsan --target alarm_sound_tests
build-tsan/tests/alarm_sound_tests --gtest_filter='Wave*' || status=1
cd build-tests
ctest --output-on-failure -j2 || status=1
# After ctest's summary: what the whole run took, builds included, against CI's limit of 90 minutes.
elapsed=$((SECONDS - started))
echo "scripts/test.sh took $((elapsed / 60)) min $((elapsed % 60)) s"
exit $status
