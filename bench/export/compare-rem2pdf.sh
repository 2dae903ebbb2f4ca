#!/usr/bin/env bash
# Twelve monthly sheets as PDF, side by side with Remind's rem2pdf (Cairo and
# Pango): `shiorigo-export job 4 --year 2027 --dir D` (12 PDF files, one a
# month) against `remind -p12 FILE 1 Jan 2027 | rem2pdf` (12 pages), whole
# processes, round after round; then the peak memory of each with
# /usr/bin/time -v.  Qt's floor (bench/export/qt_start_floor, where built)
# runs beside.  While page type 4 has no print job yet, job 1 stands in
# and the script says so.
#
# Usage: bench/export/compare-rem2pdf.sh [BUILD_DIR] [ROUNDS] [OTHER_TOOL]
#        (default build/release, 20 rounds); OTHER_TOOL, another build of
#        shiorigo-export (the one before a change), runs in the same rounds.
# Needs: the Debian package remind (rem2pdf); /usr/bin/time for the memory.
# The files go to a temporary folder under $TMPDIR (TMPDIR=/dev/shm: a
# memory file system, where syncing a written file to disk costs nothing).
# Not run in CI: a benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
rounds=${2:-20}
tool=$build/tools/export/shiorigo-export
if ! command -v remind >/dev/null || ! command -v rem2pdf >/dev/null; then
  echo "remind (with rem2pdf) is not installed: skipping the comparison." \
       "Install the Debian package remind to run it." >&2
  exit 0
fi
[ -x "$tool" ] || { echo "no $tool: build it first (a Release build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No settings file: the settings of a first start, never the user's.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config
cat >"$work/year.rem" <<'REM'
REM 1 Jan MSG 元日
REM 11 Jan 2027 MSG 成人の日
REM 11 Feb MSG 建国記念の日
REM 29 Apr MSG 昭和の日
REM 3 May MSG 憲法記念日
REM 3 Nov MSG 文化の日
REM

type=4
if ! "$tool" job 4 --year 2027 --dir "$work/probe" \
     >/dev/null 2>"$work/err"; then
  grep -q 'no print job' "$work/err" || { cat "$work/err" >&2; exit 1; }
  type=1
  echo "page type 4 has no print job yet: job 1 (one year-calendar sheet) stands in"
fi

ours="$tool job $type --year 2027 --dir $work/out"
peer="remind -p12 $work/year.rem 1 Jan 2027 | rem2pdf > $work/rem.pdf"
commands=("rem2pdf=$peer" "shiorigo-export=$ours")
names=(rem2pdf shiorigo-export)
if [ -n "${3:-}" ]; then
  [ -x "$3" ] || { echo "no $3" >&2; exit 1; }
  commands+=("other=$3 job $type --year 2027 --dir $work/other")
  names+=(other)
fi
echo "shiorigo-export job $type against rem2pdf, 12 months of 2027, $(nproc) cores," \
     "load $(cut -d' ' -f1-3 /proc/loadavg)"
# Qt's floor beside, where built: loading Qt Gui; and a QGuiApplication
# that measures one text.
floor=$build/bench/export/qt_start_floor
if [ -x "$floor" ]; then
  commands+=("qt-loaded=$floor 0" "qt-app+font=$floor 2")
  names+=(qt-loaded qt-app+font)
fi
python3 bench/tools/sidebyside.py --rounds "$rounds" "${commands[@]}"
echo "target: shiorigo-export / rem2pdf at most 0.40; load now $(cut -d' ' -f1-3 /proc/loadavg)"

if [ -x /usr/bin/time ]; then
  echo "one more run of each under /usr/bin/time -v (wall, user + system CPU, maximum resident set size):"
  for i in "${!names[@]}"; do
    command=${commands[$i]#*=}
    /usr/bin/time -v sh -c "$command" 2>&1 >/dev/null |
      awk -v name="${names[$i]}" -F': ' '
        /Elapsed \(wall clock\)/ { wall = $2 }
        /User time/ { user = $2 } /System time/ { sys = $2 }
        /Maximum resident set size/ { kb = $2 }
        END { printf "  %-16s wall %s  cpu %.3f s  %6d kB\n", name, wall, user + sys, kb }'
  done
fi
