#!/usr/bin/env bash
# A player's first minutes in a real X11 window (Xvfb), with a scratch home:
# title -> "Nová hra" -> the first club -> "Vybrat" -> "Pokračovat" x 3 ->
# "HRA" / "Uložit hru" -> a name -> "HRA" / "Konec" -> "Ano" -> "Ne" (no save
# before quitting). Checks that the save was written where the load dialog
# lists it, that it loads again, and that the program has ended. Screenshots
# of every step are kept in the output folder. Run by hand (not by CI):
#
#   bash scripts/smoke-x11.sh [OUTPUT_FOLDER]     (default build/smoke-x11)
#
# The clicks are at the places of the game's fixed 640 x 502 window.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVORA_BUILD:-$here/build}
out=${1:-$build/smoke-x11}
TALVORA_SETUP_ONLY=1 TALVORA_EXTRA_PACKAGES="xvfb xdotool x11-utils imagemagick" bash "$here/scripts/setup.sh"
[ -x "$build/bin/talvora" ] || { cmake -S "$here" -B "$build" -G Ninja && cmake --build "$build" --target talvora talvora-dev generated_world; }
rm -rf "$out"
mkdir -p "$out/home" "$out/runtime"
chmod 700 "$out/runtime"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display HOME=$out/home XDG_RUNTIME_DIR=$out/runtime
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done

step=0
shot() {
  step=$((step + 1))
  import -window root "$out/$(printf %02d "$step")-$1.png"
}
click() {  # x y (inside the game's window)
  xdotool mousemove --window "$win" "$1" "$2" click 1
}
fail() {
  shot failed
  echo "smoke-x11: $*" >&2
  exit 1
}

(cd "$build/bin" && exec ./talvora) >"$out/game.log" 2>&1 &
game=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^TALVORA$' | head -1) || fail "no game window"
sleep 2
shot title

click 317 232 && sleep 3 && shot chooser     # "Nová hra"
click 81 465 && sleep 10 && shot mainmenu    # "Vybrat": the first league's first club
for n in 1 2 3; do
  click 543 451 && sleep 6 && shot "continue$n"  # "Pokračovat"
done

click 61 75 && sleep 1 && click 50 142 && sleep 3 && shot savedialog  # "HRA" / "Uložit hru"
xdotool type --delay 40 smoke && xdotool key Return
save=$HOME/Documents/TLV/savegames/smoke.svc
for _ in $(seq 100); do [ -s "$save" ] && break; sleep 0.2; done
[ -s "$save" ] || fail "no save at $save"
sleep 2
shot saved

click 61 75 && sleep 1 && click 50 163 && sleep 2 && shot quit  # "HRA" / "Konec"
click 266 307 && sleep 3 && shot savefirst                      # "Ano": really quit
click 373 307                                                   # "Ne": no save before quitting
for _ in $(seq 75); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$game" 2>/dev/null; then fail "the program has not ended"; fi
wait "$game" || fail "the program ended with exit code $?"
game=

"$build/bin/talvora-dev" simulate --load "$save" --seasons 0 --root "$build/bin" >"$out/load.log" 2>&1 ||
  { cat "$out/load.log" >&2; fail "the save does not load"; }
echo "smoke-x11: the game started, played three days, saved ($save), quit; screenshots in $out"
