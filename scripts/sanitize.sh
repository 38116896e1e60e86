#!/usr/bin/env bash
# Builds everything with clang++ under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs the whole test suite and a headless
# season. Run by hand (it is slow); CI does not run it.
#
#   bash scripts/sanitize.sh        (builds into build-sanitize/, or $TALVORA_SANITIZE_BUILD)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVORA_SANITIZE_BUILD:-$here/build-sanitize}
TALVORA_SETUP_ONLY=1 TALVORA_EXTRA_PACKAGES=clang bash "$here/scripts/setup.sh"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
# Qt and the font library keep some memory to the end of the program on
# purpose: leaks are not what this run looks for. (The build runs the world
# generator, so this holds for the build too.)
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
"$build/bin/talvora-dev" simulate --league cze1 --club 1 --season --seed 1 --root "$build/bin" >/dev/null
echo "sanitized build: all tests and a season passed"
