#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build
cd build
# One job per core; every test has its own timeout.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
