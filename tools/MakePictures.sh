#!/usr/bin/env bash
# Draws the pictures compiled into the Qt backend: the splash picture (425 x 250)
# and the About box picture (96 x 96), into src/qt/resources/.
#   tools/MakePictures.sh [output folder]
set -euo pipefail
out=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src/qt/resources"}
command -v convert >/dev/null || { echo "ImageMagick's convert is needed" >&2; exit 1; }
bold=Liberation-Sans-Bold
plain=Liberation-Sans
convert -list font | grep -q "Font: $bold\$" || { bold=DejaVu-Sans-Bold; plain=DejaVu-Sans; }

# The splash: a deep blue gradient, a ledger-ruled band and the product's name.
convert -size 425x250 gradient:'#173f7a'-'#4f8fd0' \
  -fill '#ffffff22' -draw 'rectangle 0,168 425,212' \
  -stroke '#ffffff33' -strokewidth 1 \
  -draw 'line 0,179 425,179' -draw 'line 0,190 425,190' -draw 'line 0,201 425,201' \
  -stroke none -fill '#ffffff' -font "$bold" -pointsize 40 -gravity north -annotate +0+52 'Quorvane' \
  -fill '#dfe9f7' -font "$plain" -pointsize 18 -annotate +0+104 'Invoicing and inventory' \
  -fill '#ffffff' -font "$bold" -pointsize 15 -gravity southeast -annotate +14+12 'v3.0' \
  -fill '#dfe9f7' -font "$plain" -pointsize 13 -gravity southwest -annotate +14+12 'Zyq Software' \
  -strip "PNG24:$out/splash.png"

# The About picture: a ruled invoice sheet with a "Q" seal.
convert -size 96x96 xc:'#2d5f9e' \
  -fill '#ffffff' -stroke '#173f7a' -draw 'roundrectangle 18,10 78,86 4,4' \
  -stroke '#9db8dc' -draw 'line 26,30 70,30' -draw 'line 26,40 70,40' -draw 'line 26,50 70,50' \
  -draw 'line 26,60 56,60' \
  -stroke none -fill '#d9822b' -draw 'circle 66,72 66,58' \
  -fill '#ffffff' -font "$bold" -pointsize 18 -gravity center -annotate +18+24 'Q' \
  -strip "PNG24:$out/about.png"

echo "Pictures written to $out"
