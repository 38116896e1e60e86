#!/usr/bin/env bash
# Sets up, builds, generates the world and starts the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVORA_BUILD:-$here/build}
bash "$here/scripts/setup.sh"
exec "$build/bin/talvora" "$@"
