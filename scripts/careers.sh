#!/usr/bin/env bash
# Long headless careers through the season transition: 40 seasons of every
# top division with seeds 1, 7 and 42, of a second and a third division, 10
# seasons as a national coach and 10 taking the first job offer. Each run must
# end every season with "check: ok". Prints one line per run and fails when any run failed.
# Usage: scripts/careers.sh [BUILD_DIR] [SEASONS]
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TALVORA_BUILD:-$here/build}}
seasons=${2:-40}
dev="$build/bin/talvora-dev"
# A missing developer command would list no league and pass with nothing run.
[ -x "$dev" ] || { echo "no developer command at $dev" >&2; exit 1; }
logs=$(mktemp -d)
failed=0

run() {
    local name=$1
    shift
    local log="$logs/$name.log"
    if "$dev" simulate "$@" >"$log" 2>"$log.err" && ! grep -q "^check: " <(grep -v "^check: ok$" "$log"); then
        echo "ok   $name ($(grep -c '^check: ok$' "$log") seasons)"
    else
        echo "FAIL $name (log $log)"
        grep "^check: \|the season did not" "$log" | grep -v "^check: ok$" | head -5
        tail -3 "$log.err"
        failed=1
    fi
}

tops=$("$dev" world "$build/bin" | awk '$1 ~ /^[a-z]+1$/ {print $1}')
for key in $tops; do
    for seed in 1 7 42; do
        run "$key-s$seed" --league "$key" --seed "$seed" --seasons "$seasons"
    done
done
run cze2-s1 --league cze2 --seed 1 --seasons "$seasons"
run eng3-s1 --league eng3 --seed 1 --seasons "$seasons"
run cze1-national --league cze1 --national --seed 1 --seasons 10
run eng1-national --league eng1 --national --seed 7 --seasons 10
run cze1-jobs --league cze1 --seed 1 --seasons 10 --jobs first
run ger3-jobs --league ger3 --seed 7 --seasons 10 --jobs first
exit $failed
