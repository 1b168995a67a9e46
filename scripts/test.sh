#!/usr/bin/env bash
# Builds Alarm with its tests (installing the Debian packages they need when they are missing) and runs them
# all: the unit and widget tests, and the real-desktop tests under Xvfb, openbox and a PulseAudio null sink.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALARM_TESTS=ON >/dev/null
cmake --build build-tests
cd build-tests
exec ctest --output-on-failure -j2
