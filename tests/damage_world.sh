#!/usr/bin/env bash
# Damages the generated world's data files one at a time (cut at a random
# point, or one byte flipped) and plays a new game on each damaged world:
# every run must either end cleanly or stop with an error that names the
# damaged file. A crash, a hang or an error about something else fails.
#
#   tests/damage_world.sh TALVORA_DEV PROGRAM_FOLDER [--all] [--seed S] [--jobs N]
#
# Without --all one file of every kind is damaged (the kind is the file's
# folder and name without its league or country code and numbers); with --all
# every file is.
set -euo pipefail
dev=$(realpath "$1")
world=$(realpath "$2")
shift 2
all=0 seed=1 jobs=$(nproc)
while (($#)); do
  case $1 in
    --all) all=1 ;;
    --seed) seed=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files, and one of each kind unless --all.
# The league played is cze1: its country's files stand first, so that they
# are the ones chosen for their kinds.
mapfile -t files < <(cd "$world" && { find data update -type f -name '*cze*'; find data update -type f ! -name '*cze*'; } | LC_ALL=C sort -s -t/ -k1,1 | awk '!seen[$0]++')
declare -A seen
chosen=()
for f in "${files[@]}"; do
  base=$(basename "$f")
  case $(dirname "$f") in
    update/ligy | update/tymy | update/dresy | update/znaky | update/jmena | update/motivy | update/stadiony) base=$(sed -E 's/^(jine|[a-z]{3})//' <<<"$base") ;;
  esac
  kind=$(dirname "$f")/$(sed -E 's/[0-9]+//g' <<<"$base")
  if ((all)) || [[ -z ${seen[$kind]:-} ]]; then
    seen[$kind]=1
    chosen+=("$f")
  fi
done

# One damaged world: a copy of links with the damaged file a real copy.
run_one() {
  local dev=$1 world=$2 work=$3 file=$4 mode=$5 n=$6 seed=$7
  local root=$work/w$n
  cp -al "$world" "$root"
  rm -f "$root/$file"
  local size
  size=$(stat -c %s "$world/$file")
  if ((size == 0)); then
    : >"$root/$file"
  elif [[ $mode == cut ]]; then
    head -c $(((seed * 7919 + n * 104729) % size)) "$world/$file" >"$root/$file"
  else
    cp "$world/$file" "$root/$file"
    local at=$(((seed * 6271 + n * 15485863) % size))
    local byte
    byte=$(od -An -tu1 -j "$at" -N1 "$root/$file" | tr -d ' ')
    printf "$(printf '\\%03o' $(((byte ^ (1 << (n % 8))) & 255)))" |
      dd of="$root/$file" bs=1 seek="$at" conv=notrunc status=none
  fi
  local out rc=0
  out=$(cd "$root" && timeout 120 "$dev" play --league cze1 --club 1 --days 30 --seed "$seed" --root "$root" 2>&1) || rc=$?
  rm -rf "$root"
  local name
  name=$(basename "$file")
  if ((rc == 0)); then
    echo "ok   $mode $file: clean run"
  elif ((rc >= 124)); then
    echo "FAIL $mode $file: exit $rc (crash or hang)"
  elif grep -qiF "${name%.*}" <<<"$out"; then
    echo "ok   $mode $file: refused, naming it"
  else
    echo "FAIL $mode $file: error does not name the file: $(tail -n 2 <<<"$out" | tr '\n' ' ')"
  fi
}
export -f run_one

n=0
for f in "${chosen[@]}"; do
  for mode in cut flip; do
    n=$((n + 1))
    printf '%s\0%s\0%s\0' "$f" "$mode" "$n"
  done
done | xargs -0 -n 3 -P "$jobs" bash -c 'run_one "$0" "$1" "$2" "$4" "$5" "$6" "$3"' "$dev" "$world" "$work" "$seed" >"$work/results" || true
sort "$work/results"
failed=$(grep -c '^FAIL' "$work/results" || true)
total=$(wc -l <"$work/results")
echo "$total damaged worlds, $failed failed"
((total > 0 && failed == 0))
