#!/usr/bin/env bash
# Plays N seeded matches watched with animations (talvora-dev match --watch
# --animations, each with its own screens' seed) and fails unless every one
# ends and changes the game exactly as its silent replay. Usage:
#   scripts/watch_seeds.sh [N] [HOME] [AWAY]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVORA_BUILD:-$here/build}
n=${1:-100}
home=${2:-dolec}
away=${3:-zdouna}
dev="$build/bin/talvora-dev"
export QT_QPA_PLATFORM=offscreen
failed=0
for seed in $(seq 1 "$n"); do
    last=$(timeout 120 "$dev" match --home "$home" --away "$away" --seed "$seed" --show-seed $((seed * 7)) --watch --animations 2>/dev/null | tail -n 1) || true
    if [ "$last" != "same as silent: yes" ]; then
        echo "seed $seed: ${last:-did not end}"
        failed=$((failed + 1))
    fi
done
echo "$((n - failed)) of $n watched matches ended as their silent replays"
[ "$failed" -eq 0 ]
