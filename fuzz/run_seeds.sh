#!/usr/bin/env bash
# Writes each fuzz target's seeds from the generated world and runs the
# target over them.  run_seeds.sh BIN SEEDS TARGET...
set -euo pipefail
bin=$1 seeds=$2
shift 2
for t in "$@"; do
  rm -rf "$seeds/$t"
  "$bin/fuzz_$t" --seeds "$seeds/$t"
  "$bin/fuzz_$t" --accepted "$seeds/$t"
done
