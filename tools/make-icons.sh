#!/usr/bin/env bash
# Renders the program's icon, src/qt/resources/icon/quorvane.svg, to the PNG
# sizes the window icon and the desktop's icon theme use. The PNGs are kept
# in the repository, so a build needs no SVG renderer; run this after a
# change to the SVG.
set -euo pipefail
cd "$(dirname "$0")"
./install-packages.sh librsvg2-bin
cd ../src/qt/resources/icon
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" quorvane.svg --output "quorvane-$size.png"
done
