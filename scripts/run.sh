#!/usr/bin/env bash
# Builds Alarm (installing the Debian packages it needs when they are missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALARM_TESTS=OFF >/dev/null
cmake --build build
exec build/bin/alarm
