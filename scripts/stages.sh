# Sourced by the scripts that run in stages. `stage NAME COMMAND...` runs the command and prints
# how long it took, so that a slow CI run shows which stage grew; when ZB_STAGE_LOG names a file
# the line is added there too, for a caller that sums up the stages of the scripts it runs.
stage() {
  local name=$1
  shift
  local start end status=0 line
  start=$(date +%s%N)
  "$@" || status=$?
  end=$(date +%s%N)
  line=$(awk -v name="$name" -v ns=$((end - start)) 'BEGIN { printf "%-12s %7.1f s", name, ns / 1e9 }')
  if [[ $status -ne 0 ]]; then line+="  (failed: exit $status)"; fi
  echo "== stage $line"
  if [[ -n "${ZB_STAGE_LOG:-}" ]]; then echo "$line" >>"$ZB_STAGE_LOG"; fi
  return $status
}

# Prints the stages logged so far and their sum.
stage_summary() {
  [[ -s "${ZB_STAGE_LOG:-}" ]] || return 0
  echo "== time of each stage"
  cat "$ZB_STAGE_LOG"
  awk '{ for (i = 2; i < NF; ++i) if ($(i + 1) == "s") { sum += $i; break } }
       END { printf "%-12s %7.1f s\n", "all", sum }' "$ZB_STAGE_LOG"
}
