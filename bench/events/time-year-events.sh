#!/usr/bin/env bash
# The refill set of a year with and without a calendar file: `shiorigo-export
# year --year 2026` side by side with the same run given `--events` and the
# 10,000-event calendar bench_events reads (make-calendar.py writes it), ROUNDS
# runs, medians.  That calendar puts well over a hundred events on every day,
# so every day's area is filled: the most the events can cost.
# Target: the run with events at most 1.5 × the one without.
#
# Usage: bench/events/time-year-events.sh [BUILD_DIR] [ROUNDS]
#        (default build/release, 10 rounds)
# Not run in CI: a benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
rounds=${2:-10}
tool=$build/tools/export/shiorigo-export
[ -x "$tool" ] || { echo "no $tool: build it first (a Release build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No settings file: the settings of a first start, never the user's.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config TZ=${TZ:-Asia/Tokyo}
python3 bench/events/make-calendar.py "$work/events.ics"
echo "year set of 2026 with and without events, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 bench/tools/sidebyside.py --rounds "$rounds" --warmup 1 \
    "without=$tool year --year 2026 --dir $work/plain" \
    "events=$tool year --year 2026 --dir $work/events --events $work/events.ics"
echo "target: events at most 1.5 × without"
