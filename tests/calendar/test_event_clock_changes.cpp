// Reading a calendar file on a computer whose clock changes for summer time
// (the test runs with TZ=Europe/Berlin): times of a zone of their own and
// UTC times land on the local day and minute of their moment, on the days
// the clocks change here or in the event's zone and on the days between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DayCount.h"
#include "EventFile.h"

namespace {

int Day(int y, int m, int d) { return daycount::EncodeDate(y, m, d); }

const std::string Text =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
    // Every evening at 22:30 UTC: 23:30 in winter, 0:30 the next day in summer.
    "BEGIN:VEVENT\r\nUID:utc\r\nDTSTART:20260326T223000Z\r\nRRULE:FREQ=DAILY;COUNT=5\r\n"
    "SUMMARY:utc\r\nEND:VEVENT\r\n"
    // Weekly at 20:00 in New York, whose clocks change three weeks before
    // Berlin's: 2:00 the next day, then 1:00 for three weeks, then 2:00.
    "BEGIN:VEVENT\r\nUID:ny\r\nDTSTART;TZID=America/New_York:20260301T200000\r\n"
    "RRULE:FREQ=WEEKLY;COUNT=6\r\nSUMMARY:ny\r\nEND:VEVENT\r\n"
    // Around the changes themselves.
    "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260329T005900Z\r\nSUMMARY:a\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260329T010000Z\r\nSUMMARY:b\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:c\r\nDTSTART:20261025T003000Z\r\nSUMMARY:c\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:d\r\nDTSTART:20261025T013000Z\r\nSUMMARY:d\r\nEND:VEVENT\r\n"
    // A Tokyo time (no summer time there) on the day Berlin's clocks go back.
    "BEGIN:VEVENT\r\nUID:t\r\nDTSTART;TZID=Asia/Tokyo:20261025T120000\r\nSUMMARY:tokyo\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

struct DayCase {
    int y, m, d;
    std::vector<std::string> texts;
};

class ClockChanges : public testing::TestWithParam<DayCase> {};

TEST_P(ClockChanges, EachTimeOnItsLocalDayAndMinute) {
    static const EventFileResult read = ReadEventText(Text, FirstPrintedDay(2026), LastPrintedDay(2026));
    ASSERT_EQ(read.state, EventFileState::Read) << read.problem;
    const DayCase& c = GetParam();
    std::vector<std::string> texts;
    for (const DayEvent& e : read.days.On(Day(c.y, c.m, c.d))) texts.push_back(e.text);
    EXPECT_EQ(texts, c.texts) << c.y << "-" << c.m << "-" << c.d;
}

INSTANTIATE_TEST_SUITE_P(
    Days, ClockChanges,
    testing::Values(DayCase{2026, 3, 1, {}}, DayCase{2026, 3, 2, {"2:00 ny"}},
                    DayCase{2026, 3, 9, {"1:00 ny"}}, DayCase{2026, 3, 16, {"1:00 ny"}},
                    DayCase{2026, 3, 23, {"1:00 ny"}}, DayCase{2026, 3, 26, {"23:30 utc"}},
                    DayCase{2026, 3, 27, {"23:30 utc"}}, DayCase{2026, 3, 28, {"23:30 utc"}},
                    DayCase{2026, 3, 29, {"1:59 a", "3:00 b"}}, DayCase{2026, 3, 30, {"0:30 utc", "2:00 ny"}},
                    DayCase{2026, 3, 31, {"0:30 utc"}}, DayCase{2026, 4, 6, {"2:00 ny"}},
                    DayCase{2026, 4, 13, {}}, DayCase{2026, 10, 25, {"2:30 c", "2:30 d", "4:00 tokyo"}}));

}   // namespace
