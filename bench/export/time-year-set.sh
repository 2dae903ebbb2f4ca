#!/usr/bin/env bash
# The whole refill set of a year as one process: `shiorigo-export year
# --dir D` (every page type's sheet-by-sheet job; add --continuous as the
# third argument for the continuous ones), ROUNDS runs, medians; then the
# summary line of one run (page types, files, sheets, seconds).
# Target: at most 0.15 s on 2 cores.
#
# Usage: bench/export/time-year-set.sh [BUILD_DIR] [ROUNDS] [--continuous]
#        (default build/release, 10 rounds)
# Not run in CI: a benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
rounds=${2:-10}
mode=${3:-}
tool=$build/tools/export/shiorigo-export
[ -x "$tool" ] || { echo "no $tool: build it first (a Release build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No settings file: the settings of a first start, never the user's.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config
command="$tool year $mode --year 2027 --dir $work/set"
echo "year set of 2027 ${mode:-(sheet by sheet)}, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 bench/tools/sidebyside.py --rounds "$rounds" --warmup 1 "year-set=$command"
$command 2>&1 >/dev/null | tail -1
echo "target: at most 0.15 s on 2 cores"
