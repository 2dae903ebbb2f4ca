#!/usr/bin/env bash
# The window's start up to its first painted frame, beside Qt's floor: a
# bare main window with one menu bar (minimal_window_first_frame), built by
# the same toolchain.  Both quit right after their first frame; the whole
# processes run side by side, then the phases of the program's window since
# main() began, medians of ROUNDS runs.  Loading and relocating the
# libraries is the process's time minus "first-frame".  The program's
# window runs from a folder holding the page-type libraries the program
# would find beside it.  Runs off screen, or on Xvfb with --xvfb.
#
# Usage: bench/window/window-start.sh [BUILD_DIR] [ROUNDS] [--xvfb]
#        (default build/release, 20 rounds)
# Not run in CI: a benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
rounds=${2:-20}
bin=$build/bench/window/window_first_frame
floor=$build/bench/window/minimal_window_first_frame
for b in "$bin" "$floor"; do
  [ -x "$b" ] || { echo "no $b: build it first (a Release build)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A settings folder of its own: the run reads no user settings and, leaving
# its window open, writes none.
mkdir -p "$work/config" "$work/program"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
chmod 700 "$work"
cp "$bin" "$work/program/"
[ -d "$build/program/plugins" ] && cp -r "$build/program/plugins" "$work/program/"
run=$work/program/window_first_frame
if [ "${3:-}" = --xvfb ]; then
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed (package xvfb)" >&2; exit 1; }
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

python3 bench/tools/sidebyside.py --rounds "$rounds" "qt-floor=$floor" "window-to-first-frame=$run"
for _ in $(seq "$rounds"); do "$run" 2>/dev/null; "$floor" 2>/dev/null | sed 's/^/floor /'; done | python3 -c '
import statistics, sys
def medians(runs):
    names = runs[0][0:-1:2]
    return [(n, statistics.median(float(r[2 * i + 1]) for r in runs)) for i, n in enumerate(names)]
lines = [line.split() for line in sys.stdin if line.strip()]
window = [l for l in lines if l[0] != "floor"]
floor = [l[1:] for l in lines if l[0] == "floor"]
print("since main(), medians of", len(window), "runs (ms):")
print("  window:  ", "  ".join(f"{n} {m:.1f}" for n, m in medians(window)))
print("  qt-floor:", "  ".join(f"{n} {m:.1f}" for n, m in medians(floor)))'
