#!/usr/bin/env bash
# Takes a picture of a program's window on a virtual screen.
#   tools/screenshot.sh <out.png> <program> [args...]
# The program runs in the current folder under Xvfb (1280 x 1024, 24 bits, 96
# dots per inch) with openbox as window manager. Once its first window is
# mapped the screen is taken as a PNG and the program is ended.
#   SCREENSHOT_KEYS   keys sent one by one before the picture, e.g.
#                     "Return alt+F4 Return" answers a message box, closes a
#                     window and answers the next box
#   SCREENSHOT_SETTLE seconds to wait before the picture (default 2)
#   SCREENSHOT_SCREEN the screen's size (default 1280x1024), e.g. 1366x768
#   SCREENSHOT_FONT   the desktop's font, as a desktop's settings name it, e.g.
#                     "Liberation Sans 16" (Qt takes it from the GTK settings
#                     of a home of its own); unset, Qt's own default
#   SCREENSHOT_ACTIVE if 1, only the active window (with its frame) is taken,
#                     e.g. a window the keys opened: "Return Escape Return
#                     Return F10 Right Return" opens the information index
#                     from a fresh start (Escape closes the splash window,
#                     F10 opens the settings window's first menu)
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 <out.png> <program> [args...]" >&2
  exit 2
fi

# What this script needs, installed only when missing.
"$(dirname "$0")/install-packages.sh" xvfb xauth openbox imagemagick x11-utils xdotool

out=$(realpath -m "$1")
shift
program=$(command -v "$1" || true)
[ -n "$program" ] || { echo "$0: no program $1" >&2; exit 2; }
shift
mkdir -p "$(dirname "$out")"

export SHOT_OUT="$out" SHOT_KEYS="${SCREENSHOT_KEYS:-}" SHOT_SETTLE="${SCREENSHOT_SETTLE:-2}"
export SHOT_ACTIVE="${SCREENSHOT_ACTIVE:-0}"
if [ -n "${SCREENSHOT_FONT:-}" ]; then
  "$(dirname "$0")/install-packages.sh" qt6-gtk-platformtheme
  settings=$(mktemp -d)
  trap 'rm -rf "$settings"' EXIT
  mkdir -p "$settings/gtk-3.0"
  printf '[Settings]\ngtk-font-name=%s\n' "$SCREENSHOT_FONT" > "$settings/gtk-3.0/settings.ini"
  export XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORMTHEME=gtk3
fi
xvfb-run -a -s "-screen 0 ${SCREENSHOT_SCREEN:-1280x1024}x24 -dpi 96" bash -c '
  set -u
  openbox >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  # openbox names itself before it handles map requests: a window mapped in
  # between would stay unmapped.
  sleep 1
  "$@" &
  app=$!
  window=""
  for _ in $(seq 300); do
    kill -0 "$app" 2>/dev/null || break
    window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  status=0
  if [ -z "$window" ]; then
    echo "screenshot: the program showed no window" >&2
    status=1
  else
    for key in $SHOT_KEYS; do
      sleep 1
      xdotool key --clearmodifiers "$key"
    done
    sleep "$SHOT_SETTLE"
    target=root
    if [ "$SHOT_ACTIVE" = 1 ]; then
      active=$(xdotool getactivewindow 2>/dev/null || true)
      # The frame openbox draws around it, so the title shows too.
      [ -n "$active" ] && target=$(xwininfo -id "$active" -children 2>/dev/null | sed -n "s/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p")
      [ -n "$target" ] && [ "$target" != "$(xwininfo -root | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")" ] || target=${active:-root}
    fi
    import -window "$target" "$SHOT_OUT" && echo "screenshot: $SHOT_OUT" || status=1
  fi
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
  kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null
  exit $status
' screenshot "$program" "$@"
