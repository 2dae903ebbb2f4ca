// Reading and expanding a calendar file of 10,000 events for the days one
// year's sheets print: what the export tool and the window do once per year
// when an event file is set.  The file is made up here: single meetings
// through the year (some in UTC), weekly series without end and yearly
// birthdays begun decades back, in the mix a real calendar has.
#include <benchmark/benchmark.h>

#include <string>

#include "EventFile.h"
#include "ProcessMemory.h"

namespace {

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string GeneratedCalendar(int events) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//shiorigo//bench//EN\r\n";
    for (int i = 0; i < events; ++i) {
        const int month = 1 + i % 12;
        const int day = 1 + (i / 12) % 28;
        const int hour = 8 + i % 10;
        text += "BEGIN:VEVENT\r\nUID:bench-" + std::to_string(i) + "@shiorigo\r\n";
        switch (i % 10) {
        case 0:   // a birthday, every year since
            text += "DTSTART;VALUE=DATE:" + std::to_string(1950 + i % 60) + TwoDigits(month) +
                    TwoDigits(day) + "\r\nRRULE:FREQ=YEARLY\r\n";
            break;
        case 1:   // a weekly meeting, without end
            text += "DTSTART;TZID=Asia/Tokyo:2020" + TwoDigits(month) + TwoDigits(day) + "T" +
                    TwoDigits(hour) + "0000\r\nRRULE:FREQ=WEEKLY\r\n";
            break;
        case 2:   // a call at a UTC time
            text +=
                "DTSTART:2026" + TwoDigits(month) + TwoDigits(day) + "T" + TwoDigits(hour + 5) + "3000Z\r\n";
            break;
        default:
            text += "DTSTART:2026" + TwoDigits(month) + TwoDigits(day) + "T" + TwoDigits(hour) + "0000\r\n";
        }
        text += "SUMMARY:予定 " + std::to_string(i) + "\\, 会議室 " + std::to_string(i % 7) +
                "\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

// The argument is the threads the file is read on: 1, the file read whole,
// or 2, as the program reads a file this large where the computer has a
// second core (in pieces, a few a thread).  Each reading after the first
// finds the memory the one before gave back; the first in a process is
// slower (run with --benchmark_min_time=0 to see it alone).  The CPU time
// is the whole process's, every thread's together.
void BM_ReadTenThousandEventsForAYear(benchmark::State& state) {
    const std::string text = GeneratedCalendar(10'000);
    const int parts = static_cast<int>(state.range(0));
    std::size_t days = 0;
    for (auto _ : state) {
        const EventFileResult read = ReadEventText(text, FirstPrintedDay(2026), LastPrintedDay(2026), parts);
        days = read.days.DayCountWithEvents();
        benchmark::DoNotOptimize(days);
    }
    state.counters["days"] = static_cast<double>(days);
}
BENCHMARK(BM_ReadTenThousandEventsForAYear)
    ->ArgName("parts")
    ->Arg(1)
    ->Arg(2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}   // namespace

// The allocator set as the program and the export tool set it: what a
// reading frees stays in the process for the next one.
int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
