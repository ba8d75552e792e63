#!/usr/bin/env bash
# Runs the crash test long: tools/crash-test.sh [kills] [build-dir]
# (defaults: 20000 kills, build/). The suite runs a few hundred.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-20000}
build=${2:-build}
tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" --target crash_tests
QUORVANE_CRASH_KILLS="$kills" "$build/tests/crash_tests"
