#!/usr/bin/env bash
# Sets up, builds everything (benchmarks included) and runs all tests, with
# screens on Qt's offscreen platform.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVORA_BUILD:-$here/build}
bash "$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
