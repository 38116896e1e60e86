#!/usr/bin/env bash
# One season of every top division with seeds 1 and 7, day by day with the
# transfer log: each run must end with "ledger: ok" and "check: ok", hold at
# least one completed transfer between two of the league's computer clubs
# ("p") and world transfers ("z"), leave the world market empty after the
# last round, and print the same log again with the same seed.
# Usage: scripts/transfers.sh [BUILD_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TALVORA_BUILD:-$here/build}}
dev="$build/bin/talvora-dev"
# A missing developer command would list no league and pass with nothing run.
[ -x "$dev" ] || { echo "no developer command at $dev" >&2; exit 1; }
logs=$(mktemp -d)
failed=0

tops=$("$dev" world "$build/bin" | awk '$1 ~ /^[a-z]+1$/ {print $1}')
for key in $tops; do
    for seed in 1 7; do
        log="$logs/$key-s$seed.log"
        faults=()
        for pass in a b; do
            "$dev" simulate --league "$key" --seed "$seed" --season --transfers --root "$build/bin" >"$log.$pass" 2>&1 ||
                faults+=("exit $?")
        done
        # Day timings differ from run to run; everything else repeats.
        cmp -s <(grep -v ' ms$' "$log.a") <(grep -v ' ms$' "$log.b") || faults+=("another log with the same seed")
        grep -q '^ledger: ok$' "$log.a" || faults+=("ledger")
        grep -q '^check: ok$' "$log.a" || faults+=("check")
        grep -q '^world market: empty$' "$log.a" || faults+=("world market not empty")
        p=$(grep -c '^transfer: day [0-9]* p ' "$log.a")
        z=$(grep -c '^transfer: day [0-9]* z ' "$log.a")
        [ "$p" -gt 0 ] || faults+=("no transfer between computer clubs")
        [ "$z" -gt 0 ] || faults+=("no world transfer")
        if [ ${#faults[@]} -eq 0 ]; then
            echo "ok   $key-s$seed ($p in the league, $z in the world)"
        else
            echo "FAIL $key-s$seed: ${faults[*]} (log $log.a)"
            failed=1
        fi
    done
done
exit $failed
