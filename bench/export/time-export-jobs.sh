#!/usr/bin/env bash
# Times whole shiorigo-export processes writing every document of the print
# job of each page type, 1 up to the first number the tool refuses (both
# jobs where a type has two).
# Usage: bench/export/time-export-jobs.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/../.."
tool=${1:-build/release}/tools/export/shiorigo-export
[ -x "$tool" ] || { echo "no $tool: build it first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# No settings file: the settings of a first start, never the user's.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$out XDG_CONFIG_HOME=$out/config
printf '%-6s %-12s %9s %6s\n' type job seconds files
for ((type = 1; ; ++type)); do
  for mode in "" --continuous; do
    dir="$out/$type$mode"
    start=$(date +%s.%N)
    if ! "$tool" job "$type" $mode --year 2018 --dir "$dir" \
         >/dev/null 2>"$out/err"; then
      # Past the last row of the page-type table.
      [ "$type" -gt 1 ] && grep -q 'page type must be a number from' "$out/err" && exit 0
      cat "$out/err" >&2; exit 1
    fi
    end=$(date +%s.%N)
    printf '%-6s %-12s %9.3f %6d\n' "$type" "${mode:-sheets}" "$(awk "BEGIN { print $end - $start }")" \
      "$(ls "$dir" | wc -l)"
  done
done
