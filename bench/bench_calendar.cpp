// Building a year and looking up rokuyo: the work every calendar sheet does.
#include <benchmark/benchmark.h>

#include "UnitCalendar.h"
#include "UnitKyureki.h"

static void BM_MakeCalendar(benchmark::State& state) {
    calendar.ThisYear = 2024;
    for (auto _ : state) {
        MakeCalendar();
        benchmark::DoNotOptimize(calendar.ARDAYS.data());
    }
}
BENCHMARK(BM_MakeCalendar)->Unit(benchmark::kMicrosecond);

// One iteration looks up every day of 2000 to 2099; time per call is the
// reported time divided by the items processed.
static void BM_GetRokuyoEveryDay(benchmark::State& state) {
    const int first = daycount::EncodeDate(2000, 1, 1);
    const int last = daycount::EncodeDate(2099, 12, 31);
    for (auto _ : state) {
        for (int d = first; d <= last; ++d) benchmark::DoNotOptimize(GetRokuyo(d));
    }
    state.SetItemsProcessed(state.iterations() * (last - first + 1));
}
BENCHMARK(BM_GetRokuyoEveryDay)->Unit(benchmark::kMillisecond);
