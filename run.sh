#!/usr/bin/env bash
# Builds Quorvane and starts it with its data folder (default ~/Quorvane) as the current folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
# An optimised build of its own: the tests keep their debug build in build/.
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$here/build-release" --target Quorvane
data="${1:-$HOME/Quorvane}"
mkdir -p "$data"
# The help document is read from the data folder; an installed one is kept.
[ -e "$data/Quorhelp.rtf" ] || cp "$here/src/help/Quorhelp.rtf" "$data/Quorhelp.rtf"
cd "$data"
exec "$here/build-release/Quorvane"
