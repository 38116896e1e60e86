#!/usr/bin/env bash
# The real-window walk: a player's first weeks in the game's real X11 window,
# on a display of its own (Xvfb) and with a scratch home, driven by mouse
# clicks and keys through the display:
#   title -> "Nová hra" -> the chooser's first club -> "Vybrat" -> the main
#   menu -> "Pokračovat" day by day through every day screen the first weeks
#   bring (friendlies, both European cups, the super cup, the league), the
#   user's league match watched in the live window to its end -> "HRA" /
#   "Uložit hru" -> quit ("Ano", then "Ne" to saving) -> start again ->
#   "Nahrát hru" -> the same main menu -> quit.
# It checks the save (written, loads headless, untouched by the second run),
# that no crash report was written and that both runs end with exit code 0.
# The game, started with TALVORA_SCREEN_REPORT, keeps a file saying which
# screens and popups are showing and where their captioned controls are; the
# walk waits for the screen it expects and clicks the places each screen has
# in the fixed 640 x 502 window, or a control by its caption.
#
#   bash scripts/walk-x11.sh [PROGRAM_FOLDER [OUTPUT_FOLDER]]
#
# PROGRAM_FOLDER is build/bin (the game and the generated world), OUTPUT_FOLDER
# build/window-walk; a failed walk leaves its screenshots and logs there.
# ctest runs it as window_walk; the test command's set-up installs what it
# needs (Xvfb, xdotool, x11-utils, imagemagick). The walk plays day by day
# until the user's first league match has been watched and every kind of day
# below has shown its screen, at most TALVORA_WALK_DAYS days (20).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-${TALVORA_BUILD:-$here/build}/bin}" && pwd)
out=${2:-$(dirname "$bin")/window-walk}
days=${TALVORA_WALK_DAYS:-20}
# The walk gives up after this many seconds, before ctest's own limit would
# kill it without its clean-up.
deadline=$((SECONDS + ${TALVORA_WALK_SECONDS:-240}))
# The day screens the first weeks of the first league bring, by their titles.
expected_days=("Přátelská utkání" "Liga mistrů" "Evropská liga" "superpohár" "Česká liga")

say() { echo "walk-x11: $*"; }
for tool in Xvfb xdotool xdpyinfo import; do
  command -v "$tool" >/dev/null || { say "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
if [ ! -x "$bin/talvora" ] || [ ! -x "$bin/talvora-dev" ]; then say "no game in $bin" >&2; exit 1; fi

rm -rf "$out"
mkdir -p "$out/home" "$out/runtime" "$out/config" "$out/data" "$out/cache" "$out/tmp" "$out/shots"
chmod 700 "$out/runtime"
export HOME=$out/home XDG_RUNTIME_DIR=$out/runtime XDG_CONFIG_HOME=$out/config XDG_DATA_HOME=$out/data \
  XDG_CACHE_HOME=$out/cache TMPDIR=$out/tmp
report=$out/screens.txt
export TALVORA_SCREEN_REPORT=$report
unset QT_QPA_PLATFORM  # the real window (ctest runs the other tests offscreen)
savegames=$HOME/Documents/TLV/savegames
save=$savegames/walk.svc

xvfb='' game=''
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

step=0
shot() {
  step=$((step + 1))
  import -window root "$out/shots/$(printf %03d "$step")-$1.png" 2>/dev/null || true
}
fail() {
  shot failed
  say "FAILED: $*" >&2
  { echo "--- screens:"; cat "$report" 2>/dev/null; echo "--- game log:"; tail -20 "$out/game.log" 2>/dev/null; } >&2
  say "screenshots and logs in $out" >&2
  exit 1
}

# Xvfb picks a free display itself and tells its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || fail "Xvfb did not start"
DISPLAY=:$(head -1 "$out/display")
export DISPLAY
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

in_time() { [ "$SECONDS" -lt "$deadline" ] || fail "the walk ran out of time"; }

# The report: the screen on top, the shows and hides so far, a control by caption.
top() { awk '$1 == "form" { f = $2 } END { print f }' "$report" 2>/dev/null; }
changes() { awk '$1 == "changes" { print $2 }' "$report" 2>/dev/null; }
has_caption() { grep -qF -- " $1" "$report" 2>/dev/null && awk -v c="$1" '$1 == "control" { $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); if ($0 == c) found = 1 } END { exit !found }' "$report"; }
caption_at() {  # the centre of the first enabled control with this caption
  awk -v c="$1" '$1 == "control" && $4 == 1 { x = $2; y = $3; $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); if ($0 == c) { print x, y; exit } }' "$report"
}
first_caption() { awk '$1 == "control" { $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); print; exit }' "$report"; }
# The first button of a message box: the leftmost control of its lowest row.
first_button() { awk '$1 == "control" && $4 == 1 { if ($3 > y || ($3 == y && $2 < x)) { y = $3; x = $2 } } END { if (y) print x, y }' "$report"; }

click() {  # x y in the game's window
  sleep 0.3  # the screen just shown takes its first events
  xdotool mousemove --window "$win" "$1" "$2" click 1
}
click_caption() {
  local at
  at=$(caption_at "$1")
  [ -n "$at" ] || fail "no control \"$1\" on $(top)"
  # shellcheck disable=SC2086
  click $at
}
wait_top() {  # FORM SECONDS
  for _ in $(seq $(($2 * 10))); do [ "$(top)" = "$1" ] && return 0; in_time; sleep 0.1; done
  fail "waited $2 s for $1, $(top) is showing"
}
wait_caption() {  # CAPTION SECONDS
  for _ in $(seq $(($2 * 10))); do has_caption "$1" && return 0; in_time; sleep 0.1; done
  fail "waited $2 s for \"$1\" on $(top)"
}
wait_change() {  # CHANGES_BEFORE SECONDS WHAT
  for _ in $(seq $(($2 * 10))); do [ "$(changes)" != "$1" ] && return 0; in_time; sleep 0.1; done
  fail "nothing happened in $2 s after $3 on $(top)"
}
start_game() {
  rm -f "$report"
  (cd "$bin" && exec ./talvora) >>"$out/game.log" 2>&1 &
  game=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^TALVORA$' | head -1) || fail "no game window"
  wait_top Tmf 30
}
menu_command() {  # the "HRA" menu's entry at y
  local before
  before=$(changes)
  click 61 75 && sleep 0.7 && click 50 "$1"
  wait_change "$before" 30 "the HRA menu's entry at $1"
}
quit_game() {  # "Konec", "Ano", "Ne" (no save), then the program's end
  menu_command 163
  wait_caption "Opravdu chcete ukončit hru?" 20
  shot quit
  click_caption Ano
  wait_caption "Chcete hru před ukončením uložit?" 20
  shot savefirst
  click_caption Ne
  local code=0
  for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "the program has not ended"
  wait "$game" || code=$?
  game=
  [ "$code" = 0 ] || fail "the program ended with exit code $code"
}

# ---- the first run: a new game, the first weeks, save, quit
start_game
shot title
click 317 232  # "Nová hra"
wait_top Tvybligf 30
shot chooser
click 81 465  # "Vybrat": the first league's first club
wait_top Thlmenuf 90
shot mainmenu
club=$(first_caption)  # the main menu's title: the user's club
say "a new game with $club"

day=0 live=0 watched=0 stats=0 seen="" steps=0
while :; do
  steps=$((steps + 1))
  in_time
  [ "$steps" -le 400 ] || fail "the walk took more than 400 steps"
  form=$(top) before=$(changes)
  echo "$SECONDS s, day $day, changes $before: $(awk '$1 == "form" { printf "%s ", $2 }' "$report")" >>"$out/walk.log"
  case $form in
    Thlmenuf)
      if [ "$watched" = 1 ]; then
        done_kinds=1
        for kind in "${expected_days[@]}"; do case $seen in *"$kind"*) ;; *) done_kinds=0;; esac; done
        [ "$done_kinds" = 1 ] && break
      fi
      [ "$day" -lt "$days" ] || break
      day=$((day + 1))
      click 543 451  # "POKRAČOVAT"
      wait_change "$before" 120 "the main menu's Continue (day $day)";;
    Tpoharyf | Trozlosf)  # a day's fixtures, then its results
      title=$(first_caption)
      case $seen in *"|$title|"*) ;; *) seen="$seen|$title|"; shot "day$day"; say "day $day: $title";; esac
      click 591 482  # "Pokračovat"
      wait_change "$before" 120 "Continue on \"$title\"";;
    Tsestf)  # the line-up check before the user's match
      click 542 481  # "Pokračovat"
      wait_change "$before" 60 "the team screen's Continue";;
    Tzpravaf)  # a message: an offer for a player is turned down, others get their first button
      title=$(first_caption)
      say "message: $title"
      at=$(first_button)
      [ "$title" = "Nabídka na hráče" ] && has_caption Ne && at=$(caption_at Ne)
      [ -n "$at" ] || fail "the message \"$title\" has no button"
      # shellcheck disable=SC2086
      click $at
      wait_change "$before" 60 "the message's first button";;
    Tzappf)  # the live window: start, go on after the breaks; it closes at the whistle
      if at=$(caption_at "POKRAČOVAT") && [ -n "$at" ]; then
        [ "$live" = 0 ] && say "the live window opens"
        live=1
        # shellcheck disable=SC2086
        click $at
        sleep 1
      elif at=$(caption_at "Pokračovat") && [ -n "$at" ]; then
        # shellcheck disable=SC2086
        click $at  # the window waits at the end when its commentary is kept
        sleep 1
      else
        [ "$live" = 1 ] && [ ! -e "$out/shots/live" ] && { shot live; touch "$out/shots/live"; }
        sleep 0.5
      fi;;
    Tdetailyf)  # the match screen after the live window
      if [ "$live" = 1 ]; then
        watched=1 live=0
        shot matchend
        say "the match was played out in the live window"
      fi
      if [ "$watched" = 1 ] && [ "$stats" = 0 ]; then
        stats=1
        click 257 476  # "Statistiky"
        wait_top Tstatsf 30
        shot stats
        continue
      fi
      click 380 476  # "Pokračovat"
      wait_change "$before" 60 "the match screen's Continue";;
    Tstatsf)
      click 324 457  # "Zpět"
      wait_change "$before" 30 "the statistics' Back";;
    "")
      sleep 0.2;;  # between two screens
    *)
      fail "a screen the walk does not know: $form";;
  esac
done
[ "$watched" = 1 ] || fail "no match was watched in the live window in $day days"
for kind in "${expected_days[@]}"; do
  case $seen in *"$kind"*) ;; *) fail "no day screen of \"$kind\" in $day days (seen: $seen)";; esac
done
next=$(awk '$1 == "control" { $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); if (p) { print; exit } if ($0 == "Příští kolo:") p = 1 }' "$report")

menu_command 142  # "Uložit hru"
wait_top QFileDialog 20
shot savedialog
xdotool type --delay 30 walk && xdotool key Return
for _ in $(seq 100); do [ -s "$save" ] && [ "$(top)" = Thlmenuf ] && break; sleep 0.2; done
[ -s "$save" ] || fail "no save at $save"
[ "$(top)" = Thlmenuf ] || fail "the save dialog did not close"
shot saved
sum=$(md5sum <"$save")
quit_game
say "played $day days, saved, quit"

# ---- the second run: load the save, quit
start_game
click 317 276  # "Nahrát hru"
wait_top QFileDialog 20
shot loaddialog
xdotool type --delay 30 walk.svc && xdotool key Return
wait_top Thlmenuf 90
shot loaded
has_caption "$club" || fail "the loaded game is not $club's"
has_caption "$next" || fail "the loaded game's next match is not \"$next\""
quit_game
[ "$(md5sum <"$save")" = "$sum" ] || fail "the save changed in the second run"
[ -z "$(find "$HOME" -iname 'tlv_chyba_log.txt')" ] || fail "a crash report was written"

"$bin/talvora-dev" simulate --load "$save" --seasons 0 --root "$bin" >"$out/load.log" 2>&1 ||
  fail "the save does not load headless (load.log)"
rm -rf "$out/shots"
say "passed: a new game with $club, $day days, a match watched live, saved, quit, loaded, quit"
