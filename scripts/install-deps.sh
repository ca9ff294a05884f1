#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Safe to run again: when everything is present it does nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-dev lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libshp-dev pxlib-dev libjpeg-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  fonts-liberation xvfb xauth
  poppler-utils
  qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
