#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, then configures and builds
# everything (which also generates the world). Used by run.sh and test.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVORA_BUILD:-$here/build}

packages=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev
  fonts-liberation fonts-dejavu-core qt6-translations-l10n
  xvfb xdotool x11-utils imagemagick)  # the real-window walk (scripts/walk-x11.sh)
# TALVORA_EXTRA_PACKAGES: more packages a script needs (the sanitizer build's clang).
# shellcheck disable=SC2206
packages+=(${TALVORA_EXTRA_PACKAGES:-})
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# TALVORA_SETUP_ONLY=1: the packages only (a script that builds its own way).
[ "${TALVORA_SETUP_ONLY:-0}" = 1 ] && exit 0
# A warning in our code stops this build (TALVORA_WERROR).
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORA_WERROR=ON
cmake --build "$build" --parallel "$(nproc)"
