#!/usr/bin/env bash
# The window's start up to its first painted frame: the whole process
# (window_first_frame starts the program's windows as main() does and quits
# right after the first frame) and its phases since main() began, medians
# of ROUNDS runs.  Loading and relocating the libraries is the process's
# time minus "first-frame".  Runs off screen, or on Xvfb with --xvfb.
#
# Usage: bench/window/window-start.sh [BUILD_DIR] [ROUNDS] [--xvfb]
#        (default build/release, 20 rounds)
# Not run in CI: a benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
rounds=${2:-20}
bin=$build/bench/window/window_first_frame
[ -x "$bin" ] || { echo "no $bin: build it first (a Release build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A settings folder of its own: the run reads no user settings and, leaving
# its window open, writes none.
mkdir -p "$work/config"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
run=$bin
if [ "${3:-}" = --xvfb ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }
  # One X server for every run, so that its own start is not counted.
  Xvfb :77 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb; rm -rf "$work"' EXIT
  sleep 1
  export DISPLAY=:77
  unset QT_QPA_PLATFORM
  echo "on Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  echo "off screen (QT_QPA_PLATFORM=offscreen)"
fi

python3 bench/tools/sidebyside.py --rounds "$rounds" "window-to-first-frame=$run"
for _ in $(seq "$rounds"); do "$run" 2>/dev/null; done | python3 -c '
import statistics, sys
runs = [line.split() for line in sys.stdin if line.strip()]
names = runs[0][0:-1:2]
medians = [statistics.median(float(r[2 * i + 1]) for r in runs) for i in range(len(names))]
print("phases since main(), medians of", len(runs), "runs:",
      "  ".join(f"{n} {m:.1f}" for n, m in zip(names, medians)), "ms")'
