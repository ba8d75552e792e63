#!/usr/bin/env bash
# Builds the Debian package of Quorvane: an optimised build in build-release/
# (the tests keep their debug build in build/), packed by cpack into
# build-release/quorvane_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target Quorvane
cd build-release
cpack
