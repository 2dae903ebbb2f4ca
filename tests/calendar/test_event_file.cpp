// Reading a calendar file: the fixture's events land on the right local
// days with the right texts (the tests run with TZ=Asia/Tokyo), and bad
// files are read as far as they go without a crash or a hang.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#if __has_include(<sys/stat.h>)
#include <sys/stat.h>
#endif

#include "DayCount.h"
#include "EventFile.h"

namespace {

int Day(int y, int m, int d) { return daycount::EncodeDate(y, m, d); }

std::vector<std::string> Texts(const EventDays& days, int day) {
    std::vector<std::string> texts;
    for (const DayEvent& e : days.On(day)) texts.push_back(e.text);
    return texts;
}

std::string Fixture() { return std::string(TEST_DATA_DIR) + "/events.ics"; }

using Lines = std::vector<std::string>;

struct DayCase {
    int y, m, d;
    Lines texts;
};

class FixtureDays : public testing::TestWithParam<DayCase> {};

TEST_P(FixtureDays, EventsOfTheDayInStartTimeOrder) {
    static const EventFileResult read = ReadEventFile(Fixture(), FirstPrintedDay(2026), LastPrintedDay(2026));
    ASSERT_EQ(read.state, EventFileState::Read) << read.problem;
    const DayCase& c = GetParam();
    EXPECT_EQ(Texts(read.days, Day(c.y, c.m, c.d)), c.texts) << c.y << "-" << c.m << "-" << c.d;
}

INSTANTIATE_TEST_SUITE_P(Fixture, FixtureDays,
                         testing::Values(
                             // A yearly birthday begun in 1980, in the year printed.
                             DayCase{2026, 3, 15, {"母の誕生日"}}, DayCase{2026, 3, 14, {}},
                             // Weekly at 10:00 Tokyo until 2 February: the 19th left out by its
                             // EXDATE, the 12th moved to the 13th at 15:00 by its own component.
                             DayCase{2026, 1, 5, {"10:00 週次会議"}}, DayCase{2026, 1, 12, {}},
                             DayCase{2026, 1, 13, {"15:00 週次会議（変更）"}}, DayCase{2026, 1, 19, {}},
                             DayCase{2026, 1, 26, {"10:00 週次会議"}},
                             DayCase{2026, 2, 2, {"10:00 週次会議"}}, DayCase{2026, 2, 9, {}},
                             // 23:30 UTC on 9 June is 8:30 on 10 June in Tokyo, after the 7:00.
                             DayCase{2026, 6, 9, {}},
                             DayCase{2026, 6, 10, {"7:00 朝会", "8:30 Call with London"}},
                             // A trip from the 20th with DTEND the 23rd: three days.
                             DayCase{2026, 7, 19, {}}, DayCase{2026, 7, 20, {"京都旅行"}},
                             DayCase{2026, 7, 22, {"京都旅行"}}, DayCase{2026, 7, 23, {}},
                             // Cancelled: nothing.
                             DayCase{2026, 8, 1, {}},
                             // Escaped commas.
                             DayCase{2026, 8, 3, {"12:00 打ち合わせ, 資料, 昼食"}},
                             // DTSTART and an RDATE.
                             DayCase{2026, 9, 1, {"9:00 歯医者"}}, DayCase{2026, 9, 15, {"9:00 歯医者"}},
                             // A line folded inside a character of three bytes.
                             DayCase{2026, 12, 28, {"年末の大掃除と書類の整理"}},
                             // The birthday of the year before is outside the days printed.
                             DayCase{2025, 3, 15, {}}));

TEST(EventFile, AllDayEventsComeBeforeTimedOnesWithTheirTime) {
    const EventFileResult read = ReadEventFile(Fixture(), FirstPrintedDay(2026), LastPrintedDay(2026));
    const auto& june10 = read.days.On(Day(2026, 6, 10));
    ASSERT_EQ(june10.size(), 2u);
    EXPECT_EQ(june10[0].startMinute, 7 * 60);
    EXPECT_EQ(june10[1].startMinute, 8 * 60 + 30);
    EXPECT_EQ(read.days.On(Day(2026, 7, 20)).at(0).startMinute, -1);
}

// Plain events of March, April and October, enough of them to have a file
// cut into parts.
std::string Filler(int from, int count) {
    std::string body;
    for (int i = from; i < from + count; ++i) {
        const std::string day = std::to_string(10 + i % 18);
        body += "BEGIN:VEVENT\r\nUID:f" + std::to_string(i) + "\r\n" +
                (i % 5 == 0 ? "DTSTART;VALUE=DATE:2026" + std::string(i % 2 ? "03" : "10") + day
                            : "DTSTART:202604" + day + "T" + std::to_string(10 + i % 9) + "1500Z") +
                "\r\nSUMMARY:予定 " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    }
    return body;
}

// Every event read, by day, with its start and text.
std::vector<std::tuple<int, int, std::string>> Everything(const EventFileResult& read) {
    std::vector<std::tuple<int, int, std::string>> all;
    for (int d = FirstPrintedDay(2026); d <= LastPrintedDay(2026); ++d) {
        for (const DayEvent& e : read.days.On(d)) all.emplace_back(d, e.startMinute, e.text);
    }
    return all;
}

// Bad input: each case names what must still be read (or nothing) and how
// the file is judged.
struct BadCase {
    const char* name;
    std::string text;
    EventFileState state;
    int day;              // a day to look at, 0 for none
    std::size_t events;   // events on it
};

std::string Calendar(const std::string& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n" + body + "END:VCALENDAR\r\n";
}

std::string Event(const std::string& lines) {
    return "BEGIN:VEVENT\r\nUID:" + std::to_string(std::hash<std::string>{}(lines)) + "\r\n" + lines +
           "END:VEVENT\r\n";
}

const std::string Good = Event("DTSTART:20260505T090000\r\nSUMMARY:good\r\n");

class BadInput : public testing::TestWithParam<BadCase> {};

TEST_P(BadInput, ReadsWhatCanBeReadAndNamesTheFirstProblem) {
    const BadCase& c = GetParam();
    const auto begun = std::chrono::steady_clock::now();
    const EventFileResult read = ReadEventText(c.text, FirstPrintedDay(2026), LastPrintedDay(2026));
    const auto took = std::chrono::steady_clock::now() - begun;
    EXPECT_EQ(read.state, c.state) << c.name << ": " << read.problem;
    EXPECT_EQ(read.problem.empty(), c.state == EventFileState::Read) << c.name << ": " << read.problem;
    if (c.day != 0) {
        EXPECT_EQ(read.days.On(c.day).size(), c.events) << c.name;
    }
    // A hang is minutes; one contradictory rule costs libical a search of
    // up to seconds in a sanitizer build on a busy machine.
    EXPECT_LT(took, std::chrono::seconds(30)) << c.name;
}

// The same files amid a thousand good events on either side, read in one
// part and cut into parts read side by side: the same state, the same
// first problem, the same events (a file that is no calendar or is cut
// short is never cut, and still gives what one reading gives).
TEST_P(BadInput, ReadInPartsGivesWhatOneReadingGives) {
    const BadCase& c = GetParam();
    std::string text = c.text;
    const std::string begin = "BEGIN:VCALENDAR\r\n", end = "END:VCALENDAR\r\n";
    if (const std::size_t at = text.find(begin); at != std::string::npos)
        text.insert(at + begin.size(), Filler(0, 1000));
    if (const std::size_t at = text.rfind(end); at != std::string::npos) text.insert(at, Filler(1000, 1000));
    const EventFileResult whole = ReadEventText(text, FirstPrintedDay(2026), LastPrintedDay(2026), 1);
    EXPECT_EQ(whole.state, c.state) << c.name << ": " << whole.problem;
    for (int parts : {2, 3, 4, 0}) {
        const EventFileResult read = ReadEventText(text, FirstPrintedDay(2026), LastPrintedDay(2026), parts);
        EXPECT_EQ(read.state, whole.state) << c.name << ", " << parts << " parts";
        EXPECT_EQ(read.problem, whole.problem) << c.name << ", " << parts << " parts";
        EXPECT_EQ(Everything(read), Everything(whole)) << c.name << ", " << parts << " parts";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        BadCase{"empty", "", EventFileState::Unreadable, 0, 0},
        BadCase{"plain text", "hello\nworld\n", EventFileState::Unreadable, 0, 0},
        BadCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), EventFileState::Unreadable, 0, 0},
        BadCase{"no events", Calendar(""), EventFileState::Read, 0, 0},
        BadCase{"unterminated event",
                "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + Good +
                    "BEGIN:VEVENT\r\nDTSTART:20260506T090000\r\nSUMMARY:cut\r\n",
                EventFileState::PartlyRead, Day(2026, 5, 5), 1},
        BadCase{"bad date beside a good event",
                Calendar(Good + Event("DTSTART:2026-99-99\r\nSUMMARY:bad\r\n")), EventFileState::PartlyRead,
                Day(2026, 5, 5), 1},
        BadCase{"no start", Calendar(Good + Event("SUMMARY:nothing\r\n")), EventFileState::PartlyRead,
                Day(2026, 5, 5), 1},
        BadCase{"daily without end from 1900",
                Calendar(Event("DTSTART:19000101T080000\r\nRRULE:FREQ=DAILY\r\nSUMMARY:d\r\n")),
                EventFileState::Read, Day(2026, 8, 31), 1},
        BadCase{"daily with a count from 1900",
                Calendar(Event("DTSTART:19000101T080000\r\nRRULE:FREQ=DAILY;COUNT=100000\r\nSUMMARY:d\r\n")),
                EventFileState::Read, Day(2026, 8, 31), 1},
        BadCase{"every second",
                Calendar(Event("DTSTART:20260101T000000\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:s\r\n")),
                EventFileState::PartlyRead, Day(2026, 1, 1), 1},
        BadCase{
            "every hour, never matching",
            Calendar(
                Event(
                    "DTSTART:19000101T080000\r\nRRULE:FREQ=HOURLY;BYMONTH=2;BYMONTHDAY=30\r\nSUMMARY:x\r\n") +
                Good),
            EventFileState::PartlyRead, Day(2026, 5, 5), 1},
        BadCase{
            "a rule that never matches",
            Calendar(
                Event(
                    "DTSTART:19000101T080000\r\nRRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30\r\nSUMMARY:x\r\n") +
                Good),
            EventFileState::Read, Day(2026, 5, 5), 1},
        BadCase{
            "a rule that is nonsense",
            Calendar(Event("DTSTART:20260101T080000\r\nRRULE:FREQ=SOMETIMES;X=Y\r\nSUMMARY:x\r\n") + Good),
            EventFileState::PartlyRead, Day(2026, 5, 5), 1},
        BadCase{"unknown time zone",
                Calendar(Event("DTSTART;TZID=Mars/Olympus:20260505T100000\r\nSUMMARY:m\r\n")),
                EventFileState::PartlyRead, Day(2026, 5, 5), 1},
        BadCase{"time zone of nonsense",
                Calendar("BEGIN:VTIMEZONE\r\nTZID:Odd\r\nBEGIN:STANDARD\r\nDTSTART:99999999T999999\r\n"
                         "TZOFFSETFROM:+9999\r\nTZOFFSETTO:-9999\r\nRRULE:FREQ=YEARLY;BYMONTH=13\r\n"
                         "END:STANDARD\r\nEND:VTIMEZONE\r\n" +
                         Event("DTSTART;TZID=Odd:20260505T100000\r\nSUMMARY:o\r\n") + Good),
                EventFileState::PartlyRead, Day(2026, 5, 5), 2}),
    [](const testing::TestParamInfo<BadCase>& param) {
        std::string name = param.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// The days read for a planner year: from the month before its first month
// to the month after its last, as its sheets can show them.
TEST(EventFile, ThePrintedDaysRunFromTheMonthBeforeToTheMonthAfter) {
    struct Case {
        int startMonth;
        int first[3];
        int last[3];
    };
    const Case cases[] = {
        {1, {2026, 12, 1}, {2028, 1, 31}}, {4, {2027, 3, 1}, {2028, 4, 30}},
        {3, {2027, 2, 1}, {2028, 3, 31}},  {12, {2027, 11, 1}, {2028, 12, 31}},
        {2, {2027, 1, 1}, {2028, 2, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startMonth);
        EXPECT_EQ(FirstPrintedDay(2027, c.startMonth),
                  daycount::EncodeDate(c.first[0], c.first[1], c.first[2]));
        EXPECT_EQ(LastPrintedDay(2027, c.startMonth), daycount::EncodeDate(c.last[0], c.last[1], c.last[2]));
    }
    EXPECT_EQ(FirstPrintedDay(2027), FirstPrintedDay(2027, 1));
    EXPECT_EQ(LastPrintedDay(2027), LastPrintedDay(2027, 1));
}

TEST(EventFile, MissingOrUnreadableFilesCannotBeReadAtAll) {
    const auto dir = std::filesystem::temp_directory_path();
    for (const std::string& path : {(dir / "no-such-calendar-file.ics").string(), dir.string()}) {
        const EventFileResult read = ReadEventFile(path, FirstPrintedDay(2026), LastPrintedDay(2026));
        EXPECT_EQ(read.state, EventFileState::Unreadable) << path;
        EXPECT_FALSE(read.problem.empty()) << path;
        EXPECT_TRUE(read.days.empty()) << path;
    }
}

#if __has_include(<sys/stat.h>)
// A pipe would keep the reader waiting for a writer that never comes.
TEST(EventFile, APipeIsNotOpened) {
    const auto fifo = std::filesystem::temp_directory_path() / "shiorigo-events-fifo.ics";
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const EventFileResult read = ReadEventFile(fifo.string(), FirstPrintedDay(2026), LastPrintedDay(2026));
    std::filesystem::remove(fifo);
    EXPECT_EQ(read.state, EventFileState::Unreadable);
    EXPECT_EQ(read.problem, "not a regular file");
}
#endif

TEST(EventFile, AHundredThousandEventsAreAllRead) {
    std::string body;
    for (int i = 0; i < 100'000; ++i) {
        const int day = 1 + i % 28;
        body += "BEGIN:VEVENT\r\nUID:" + std::to_string(i) + "\r\nDTSTART:202605" + (day < 10 ? "0" : "") +
                std::to_string(day) + "T090000\r\nSUMMARY:e" + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    }
    const EventFileResult read = ReadEventText(Calendar(body), FirstPrintedDay(2026), LastPrintedDay(2026));
    EXPECT_EQ(read.state, EventFileState::Read) << read.problem;
    std::size_t total = 0;
    for (int d = 1; d <= 28; ++d) total += read.days.On(Day(2026, 5, d)).size();
    EXPECT_EQ(total, 100'000u);
}

// A large file is cut into parts read side by side; whatever the cut, the
// result is that of one reading: a series whose time zone is defined in
// another part and whose changed occurrence sits in a third, and problems
// of every kind in different parts (the file's first problem is the one a
// single reading names).
TEST(EventFile, AFileReadInPartsGivesWhatOneReadingGives) {
    const std::string text = Calendar(
        "BEGIN:VEVENT\r\nUID:series\r\nDTSTART;TZID=Home/Zone:20260105T100000\r\n"
        "RRULE:FREQ=WEEKLY;COUNT=8\r\nEXDATE;TZID=Home/"
        "Zone:20260119T100000\r\nSUMMARY:会議\r\nEND:VEVENT\r\n" +
        Filler(0, 1000) + Event("DTSTART;TZID=Mars/Olympus:20260505T100000\r\nSUMMARY:m\r\n") +
        Filler(1000, 1000) +
        "BEGIN:VTIMEZONE\r\nTZID:Home/Zone\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
        "TZOFFSETFROM:+0500\r\nTZOFFSETTO:+0500\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n" +
        Filler(2000, 1000) + Event("DTSTART:2026-99-99\r\nSUMMARY:bad\r\n") + Filler(3000, 500) +
        "BEGIN:VEVENT\r\nUID:series\r\nRECURRENCE-ID;TZID=Home/Zone:20260112T100000\r\n"
        "DTSTART;TZID=Home/Zone:20260113T150000\r\nSUMMARY:会議（変更）\r\nEND:VEVENT\r\n");
    const EventFileResult whole = ReadEventText(text, FirstPrintedDay(2026), LastPrintedDay(2026), 1);
    ASSERT_EQ(whole.state, EventFileState::PartlyRead);
    // 10:00 at +05:00 is 14:00 in Tokyo; the 12th moved, the 19th left out.
    EXPECT_EQ(Texts(whole.days, Day(2026, 1, 5)), Lines{"14:00 会議"});
    EXPECT_EQ(Texts(whole.days, Day(2026, 1, 12)), Lines{});
    EXPECT_EQ(Texts(whole.days, Day(2026, 1, 13)), Lines{"19:00 会議（変更）"});
    EXPECT_EQ(Texts(whole.days, Day(2026, 1, 19)), Lines{});
    for (int parts = 2; parts <= 4; ++parts) {
        const EventFileResult read = ReadEventText(text, FirstPrintedDay(2026), LastPrintedDay(2026), parts);
        EXPECT_EQ(read.state, whole.state) << parts << " parts";
        EXPECT_EQ(read.problem, whole.problem) << parts << " parts";
        EXPECT_EQ(Everything(read), Everything(whole)) << parts << " parts";
    }
    // A file is read in two parts on a computer of two cores or more.
    const auto file = std::filesystem::temp_directory_path() / "shiorigo-events-in-parts.ics";
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    const EventFileResult read = ReadEventFile(file.string(), FirstPrintedDay(2026), LastPrintedDay(2026));
    std::filesystem::remove(file);
    EXPECT_EQ(read.state, whole.state);
    EXPECT_EQ(read.problem, whole.problem);
    EXPECT_EQ(Everything(read), Everything(whole));
}

// A file large enough to be read in several pieces on each thread: a
// piece is expanded as soon as it is read only where no component can
// change an occurrence, however RECURRENCE-ID is written (in small letters,
// or folded across lines).  Each reading gives what one reading gives.
TEST(EventFile, AFileReadInPiecesGivesWhatOneReadingGives) {
    const std::string series =
        "BEGIN:VEVENT\r\nUID:series\r\nDTSTART:20260105T010000Z\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n"
        "SUMMARY:会議\r\nEND:VEVENT\r\n";
    const auto moved = [](const std::string& name) {
        return "BEGIN:VEVENT\r\nUID:series\r\n" + name +
               ":20260112T010000Z\r\nDTSTART:20260113T060000Z\r\nSUMMARY:会議（変更）\r\nEND:VEVENT\r\n";
    };
    const struct {
        const char* name;
        std::string change;   // the last event of the file
        Lines on12th, on13th;
    } cases[] = {
        {"no change", "", {"10:00 会議"}, {}},
        {"a change", moved("RECURRENCE-ID"), {}, {"15:00 会議（変更）"}},
        {"in small letters", moved("recurrence-id"), {}, {"15:00 会議（変更）"}},
        {"folded in its name", moved("RECURRE\r\n NCE-ID"), {}, {"15:00 会議（変更）"}},
    };
    for (const auto& c : cases) {
        // Two pieces a thread when read on two threads.
        const std::string text = Calendar(series + Filler(0, 7000) + c.change);
        ASSERT_GT(text.size(), 4 * 128 * 1024u);
        const EventFileResult whole = ReadEventText(text, FirstPrintedDay(2026), LastPrintedDay(2026), 1);
        ASSERT_EQ(whole.state, EventFileState::Read) << c.name << ": " << whole.problem;
        EXPECT_EQ(Texts(whole.days, Day(2026, 1, 12)), c.on12th) << c.name;
        EXPECT_EQ(Texts(whole.days, Day(2026, 1, 13)), c.on13th) << c.name;
        for (int parts = 2; parts <= 4; ++parts) {
            const EventFileResult read =
                ReadEventText(text, FirstPrintedDay(2026), LastPrintedDay(2026), parts);
            EXPECT_EQ(read.state, whole.state) << c.name << ", " << parts << " parts";
            EXPECT_EQ(Everything(read), Everything(whole)) << c.name << ", " << parts << " parts";
        }
    }
}

}   // namespace

namespace {

std::string NeverMatching(const std::string& rule, int count) {
    std::string body;
    for (int i = 0; i < count; ++i) {
        body += "BEGIN:VEVENT\r\nUID:n" + std::to_string(i) + "\r\nDTSTART:19000101T080000\r\nRRULE:" + rule +
                "\r\nSUMMARY:x\r\nEND:VEVENT\r\n";
    }
    return Calendar(body + Good);
}

// With a COUNT the occurrences are counted from the start, and each of these
// rules sends libical searching to its last year; together they would take
// minutes (an hour in a sanitizer build), and the reader gives up on them
// after its few seconds.
TEST(EventFile, ManyRulesThatNeverMatchStopInTime) {
    const auto begun = std::chrono::steady_clock::now();
    const EventFileResult read =
        ReadEventText(NeverMatching("FREQ=DAILY;COUNT=5;BYMONTH=2;BYMONTHDAY=30", 60), FirstPrintedDay(2026),
                      LastPrintedDay(2026));
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(30));
    EXPECT_EQ(read.state, EventFileState::PartlyRead);
    EXPECT_EQ(read.days.On(Day(2026, 5, 5)).size(), 1u);
}

// Without a COUNT libical is asked for nothing past the days printed, so
// even many such rules are all looked at, well within the reader's time.
TEST(EventFile, RulesWithoutCountAreSearchedOnlyOverTheDaysPrinted) {
    const EventFileResult read = ReadEventText(NeverMatching("FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30", 60),
                                               FirstPrintedDay(2026), LastPrintedDay(2026));
    EXPECT_EQ(read.state, EventFileState::Read) << read.problem;
    EXPECT_EQ(read.days.On(Day(2026, 5, 5)).size(), 1u);
}

}   // namespace

namespace {

// Plain rules (a frequency with INTERVAL, COUNT or UNTIL) are worked out
// without libical's iterator; each is checked against a rule libical must
// expand itself (a BY part that changes nothing) over the days printed.
struct PlainRuleCase {
    const char* start;   // DTSTART with its parameters
    const char* plain;
    const char* expanded;
};

class PlainRules : public testing::TestWithParam<PlainRuleCase> {};

std::vector<std::pair<int, std::string>> AllEvents(const std::string& start, const std::string& rule) {
    const std::string text = Calendar("BEGIN:VEVENT\r\nUID:r\r\nDTSTART" + start + "\r\nRRULE:" + rule +
                                      "\r\nSUMMARY:r\r\nEND:VEVENT\r\n");
    const EventFileResult read = ReadEventText(text, FirstPrintedDay(2026), LastPrintedDay(2026));
    EXPECT_EQ(read.state, EventFileState::Read) << rule << ": " << read.problem;
    std::vector<std::pair<int, std::string>> all;
    for (int d = FirstPrintedDay(2026); d <= LastPrintedDay(2026); ++d) {
        for (const DayEvent& e : read.days.On(d)) all.emplace_back(d, e.text);
    }
    return all;
}

TEST_P(PlainRules, GiveWhatLibicalGives) {
    const PlainRuleCase& c = GetParam();
    const auto plain = AllEvents(c.start, c.plain);
    EXPECT_FALSE(plain.empty()) << c.plain;
    EXPECT_EQ(plain, AllEvents(c.start, c.expanded)) << c.plain;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainRules,
    testing::Values(
        PlainRuleCase{";VALUE=DATE:19800315", "FREQ=YEARLY", "FREQ=YEARLY;BYMONTH=3"},
        // Two Februaries without a 29th on the way, not counted.
        PlainRuleCase{";VALUE=DATE:20240129", "FREQ=MONTHLY;COUNT=30", "FREQ=MONTHLY;COUNT=30;BYMONTHDAY=29"},
        PlainRuleCase{":19000101T080000", "FREQ=YEARLY;INTERVAL=3", "FREQ=YEARLY;INTERVAL=3;BYMONTH=1"},
        PlainRuleCase{":19500105T080000", "FREQ=YEARLY;COUNT=78", "FREQ=YEARLY;COUNT=78;BYMONTH=1"},
        PlainRuleCase{";TZID=Asia/Tokyo:20200105T100000", "FREQ=WEEKLY", "FREQ=WEEKLY;BYDAY=SU"},
        PlainRuleCase{":20250105T233000Z", "FREQ=WEEKLY;INTERVAL=2;UNTIL=20260601T000000Z",
                      "FREQ=WEEKLY;INTERVAL=2;UNTIL=20260601T000000Z;BYDAY=SU"},
        PlainRuleCase{";TZID=America/New_York:20260301T220000", "FREQ=DAILY;COUNT=300",
                      "FREQ=DAILY;COUNT=300;BYMONTH=1,2,3,4,5,6,7,8,9,10,11,12"},
        PlainRuleCase{":20000131T090000", "FREQ=MONTHLY", "FREQ=MONTHLY;BYMONTHDAY=31"},
        PlainRuleCase{":20251031T090000", "FREQ=MONTHLY;COUNT=10", "FREQ=MONTHLY;COUNT=10;BYMONTHDAY=31"},
        PlainRuleCase{";VALUE=DATE:20260110", "FREQ=MONTHLY;INTERVAL=5;UNTIL=20261231",
                      "FREQ=MONTHLY;INTERVAL=5;UNTIL=20261231;BYMONTHDAY=10"}));

}   // namespace
