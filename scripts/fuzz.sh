#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (and the address and
# undefined-behaviour sanitizers), writes their seeds from the generated world
# and runs each target for a while. Run by hand; CI runs only the targets'
# seeds (ctest fuzz_seeds).
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
#     SECONDS  per target (default 60); TARGET  names of fuzz/ (default all)
# Builds into build-fuzz/ (or $TALVORA_FUZZ_BUILD); findings land in
# build-fuzz/findings/TARGET/ as crash-*, leak-* or timeout-* files.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVORA_FUZZ_BUILD:-$here/build-fuzz}
seconds=${1:-60}
[ $# -gt 0 ] && shift
TALVORA_SETUP_ONLY=1 TALVORA_EXTRA_PACKAGES="clang libclang-rt-14-dev" bash "$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORA_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
# Qt keeps some memory to the end of the program on purpose: leaks are not
# what these runs look for (the build runs the world generator too).
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen TALVORA_FUZZ_WORLD="$build/bin"
cmake --build "$build" --parallel "$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(scrambled datafile teamfile savegame scenario completed career package menufile pictures)
fi
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t" findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  [ -n "$(ls -A "$corpus")" ] || "$build/bin/fuzz_$t" --seeds "$corpus"
  echo "== $t ($seconds s)"
  "$build/bin/fuzz_${t}_libfuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" "$corpus"
done
echo "fuzzing done: no finding"
