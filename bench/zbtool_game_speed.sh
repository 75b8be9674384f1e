#!/usr/bin/env bash
# The whole process against the floor of its bytes, for a generated game of N players (20,000 by
# default): "zbtool resave" against "cp -r" of the game folder plus a sync of the copy, and opening
# the game ("zbtool dump weather.dat --game") against "cat" of its record files. Each is run five
# times; the medians and their ratios are printed, and the start-up time of a small game command.
# usage: bench/zbtool_game_speed.sh [ZBTOOL] [PLAYERS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
zbtool=${1:-$top/build/bench/zbtool}
players=${2:-20000}
work=$(mktemp -d "${TMPDIR:-/tmp}/zanthe-speed-XXXXXX")
trap 'rm -rf "$work"' EXIT
game=$work/game.lg
"$zbtool" make-game "$game" --players "$players" --seed 1 >/dev/null

# Median wall time in seconds of a command run five times; $work/out is emptied before each run.
median() {
  local times=()
  for _ in 1 2 3 4 5; do
    rm -rf "$work/out"
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc -l)")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n 3p
}

copy_and_sync() { cp -r "$game" "$work/out" && sync "$work/out"/*.dat "$work/out"; }
cat_records() { cat "$game"/*.dat; }

resave=$(median "$zbtool" resave "$game" "$work/out/game.lg")
copy=$(median copy_and_sync)
open=$(median "$zbtool" dump "$game/weather.dat" --game "$game")
read=$(median cat_records)
start=$(median "$zbtool" rand --seed 1 --count 1)
printf 'players %d, game folder %s\n' "$players" "$(du -sh "$game" | cut -f1)"
printf 'resave %.3f s, cp -r + sync %.3f s, ratio %.2f\n' "$resave" "$copy" "$(echo "$resave / $copy" | bc -l)"
printf 'open (dump --game) %.3f s, cat %.3f s, ratio %.2f\n' "$open" "$read" "$(echo "$open / $read" | bc -l)"
printf 'start of a game command (zbtool rand) %.3f s\n' "$start"
