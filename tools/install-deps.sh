#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need.
set -euo pipefail
"$(dirname "$0")/install-packages.sh" g++ cmake ninja-build googletest libgtest-dev qt6-base-dev libgl-dev \
  fonts-liberation poppler-utils
