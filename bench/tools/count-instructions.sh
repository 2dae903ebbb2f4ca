#!/usr/bin/env bash
# Counts the instructions of every benchmark case and of whole export
# processes under callgrind, for comparing two builds on a loaded machine
# (instruction counts do not change with the load, times do).
#
# Usage: bench/tools/count-instructions.sh BUILD_DIR OUT_DIR [bench|proc|all]
#   then: bench/tools/instruction-table.py OUT_DIR_BEFORE OUT_DIR_AFTER
#
# Each benchmark runs one iteration per repetition (--benchmark_min_time=0);
# callgrind dumps its counts at every entry to (and, where it sees the return,
# every exit from) the function a case repeats, so each call's count is kept
# on its own. Needs valgrind; a Release build with SHIORIGO_BENCH=ON.
set -uo pipefail
build=$1 out=$2 what=${3:-all}
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# No settings file: the settings of a first start, never the user's.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config
count() {   # NAME FUNCTION COMMAND...  (FUNCTION empty: the whole process)
  local name=$1 fn=$2; shift 2
  rm -f "$out/$name.cg"*
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.cg" \
    ${fn:+--dump-before="$fn" --dump-after="$fn"} "$@" >"$out/$name.log" 2>&1 ||
    { echo "$name failed: see $out/$name.log" >&2; return 1; }
  echo "$name"
}
once='--benchmark_min_time=0 --benchmark_repetitions=5'
if [[ $what == all || $what == bench ]]; then
  # BM_Preview repeats 5 times of its own, each repetition a warm-up and one preview.
  count preview 'PreviewPage(int, Canvas&)' "$build/bench/preview/bench_preview" --benchmark_min_time=0
  count sheet 'WriteSheetPdf(*' "$build/bench/export/bench_export" --benchmark_filter=BM_SheetPdf $once
  count jobdocs 'WriteJobDocuments(*' "$build/bench/export/bench_export" --benchmark_filter=BM_JobDocuments $once
  count makecal 'BM_MakeCalendar(*' "$build/bench/bench_calendar" --benchmark_filter=BM_MakeCalendar $once
  count rokuyo 'BM_GetRokuyoEveryDay(*' "$build/bench/bench_calendar" --benchmark_filter=BM_GetRokuyo $once
fi
if [[ $what == all || $what == proc ]]; then
  tool=$build/tools/export/shiorigo-export
  for args in "job 1" "job 3" "job 4" "job 7" "job 8" "job 9" "job 12" "job 13" "job 21" "job 24" \
              "job 21 --continuous" "year" "year --continuous"; do
    name=process-${args// /-}
    rm -rf "$scratch/files"
    count "${name//--/}" '' "$tool" $args --year 2027 --dir "$scratch/files"
  done
fi
