#!/usr/bin/env bash
# Runs the fuzz targets long: tools/fuzz.sh [seconds-each] [build-dir] [target...]
# (defaults: 600 seconds, build/, every target). Each keeps its corpus in
# <build>/fuzz/corpus/<target>, so a later run goes on where this one stopped;
# a crash leaves its input as <build>/fuzz/crash-* for the target to replay.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
build=${2:-build}
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(RecordFuzz ReportFileFuzz SetupListFuzz RtfFuzz TarFuzz ProductCsvFuzz)
tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" --target fuzz_targets
seeds="$PWD/tests/fuzz/seeds"
cd "$build/fuzz"
for target in "${targets[@]}"; do
  mkdir -p "corpus/$target"
  echo "== $target for ${seconds}s"
  "./$target" "corpus/$target" "$seeds/$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048
done
