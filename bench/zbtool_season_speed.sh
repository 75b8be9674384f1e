#!/usr/bin/env bash
# A whole season with the daily steps, 1 January to the champion, on one core: the major-league
# world and a 2x3x5 fictional world with its five lower levels. Each season is timed against
# the same number of games played back to back by "zbtool sim-games" in the same run, so that
# the ratio is the cost of the day around the games (goal for thirty clubs: ten seconds).
# usage: bench/zbtool_season_speed.sh [ZBTOOL]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
zbtool=${1:-$top/build/bench/zbtool}
work=$(mktemp -d "${TMPDIR:-/tmp}/zanthe-season-XXXXXX")
trap 'rm -rf "$work"' EXIT
one_core=()
command -v taskset >/dev/null && one_core=(taskset -c 0)

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >"$work/out" 2>/dev/null || true
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

season() {
  local title=$1
  shift
  local season_s games sim_s
  season_s=$(seconds "${one_core[@]}" "$zbtool" season "$@" --seed 1 --to-champion)
  games=$(awk '/^games regular/ {print $3 + $5}' "$work/out")
  printf '%-28s season %8.1f s  games %6s' "$title" "$season_s" "${games:-?}"
  if "$zbtool" help 2>&1 | grep -q "sim-games" && [ -n "${games:-}" ]; then
    sim_s=$(seconds "${one_core[@]}" "$zbtool" sim-games --games "$games" --seed 1)
    printf '  sim-games %8.1f s  ratio %6.2f' "$sim_s" "$(echo "$season_s / $sim_s" | bc -l)"
  fi
  printf '\n'
}

season "major league" --major-league
season "fictional 2x3x5, levels 2-6" --fictional 2x3x5 --levels 2,3,4,5,6
