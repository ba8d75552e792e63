#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshot script need.
# Runs apt-get only for what is missing, so a prepared machine starts at once.
set -euo pipefail
packages=(g++ cmake ninja-build googletest libgtest-dev qt6-base-dev libgl-dev
          fonts-liberation xvfb xauth openbox xdotool poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
