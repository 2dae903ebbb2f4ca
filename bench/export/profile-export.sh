#!/usr/bin/env bash
# Where a whole shiorigo-export process spends its time, by library: RUNS
# runs of one command under `perf record` (10 kHz, frame-pointer call
# chains), each sample put down to the library it was spent in
# (bench/tools/profile-by-library.py).  The loader's share is loading and
# relocating the libraries; "kernel" is page faults and system calls.
#
# Usage: bench/export/profile-export.sh TOOL RUNS WORDS...
#   e.g. bench/export/profile-export.sh build/release/tools/export/shiorigo-export 30 job 4 --year 2027
# Needs: perf (Debian package linux-perf).  Not run in CI.
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v perf >/dev/null || { echo "perf is not installed (Debian package linux-perf): skipping" >&2; exit 0; }
tool=$1 runs=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config
perf record -q -F 10000 -g -o "$work/perf.data" -- \
  bash -c 'for _ in $(seq "$1"); do "$2" "${@:3}" --dir "$0/out" >/dev/null; done' \
  "$work" "$runs" "$tool" "$@" 2>/dev/null
perf script -i "$work/perf.data" --comm "$(basename "$tool" | cut -c1-15)" -F ip,sym,dso 2>/dev/null |
  python3 bench/tools/profile-by-library.py "$runs"
