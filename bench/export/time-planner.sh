#!/usr/bin/env bash
# The default planner of a year as one process: `shiorigo-export planner
# --year 2027 --out F.pdf` (year calendar, a month on one page, the week on
# two pages, ruled and graph paper), ROUNDS runs, medians; then the file's
# pages and size.  Targets: at most 0.5 s and 3 MB.
#
# Usage: bench/export/time-planner.sh [BUILD_DIR] [ROUNDS] [--types LIST]
#        (default build/release, 10 rounds)
# Not run in CI: a benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
rounds=${2:-10}
shift $(( $# > 2 ? 2 : $# ))
tool=$build/tools/export/shiorigo-export
[ -x "$tool" ] || { echo "no $tool: build it first (a Release build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No settings file: the settings of a first start, never the user's.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config
command="$tool planner --year 2027 --out $work/planner.pdf $*"
echo "planner of 2027 $*, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 bench/tools/sidebyside.py --rounds "$rounds" --warmup 1 "planner=$command"
$command
echo "pages: $(pdfinfo "$work/planner.pdf" | sed -n 's/^Pages: *//p'), size: $(stat -c %s "$work/planner.pdf") bytes"
echo "targets: at most 0.5 s, at most 3 MB"
