#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (clang and its
# runtime build the fuzz targets; dpkg-dev finds the package's libraries,
# desktop-file-utils and appstream validate its desktop entry and metainfo).
set -euo pipefail
"$(dirname "$0")/install-packages.sh" g++ cmake ninja-build googletest libgtest-dev qt6-base-dev libgl-dev \
  fonts-liberation poppler-utils clang libclang-rt-14-dev dpkg-dev desktop-file-utils appstream
