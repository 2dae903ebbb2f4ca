// Runs the real shiorigo-export binary and reads what it prints.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ToolRun.h"

namespace {

// Passes `args` on as one string and hands back the exit status, standard output and standard
// error, which the tests check separately. Runs within one test share that test's folder, so a
// test that loops calls the tool there repeatedly.
ToolRun Export(const std::string& args) {
    // A folder per test: ctest runs the tests of this file side by side.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    return RunTool(SHIORIGO_EXPORT,
                   std::filesystem::path(testing::TempDir()) / ("shiorigo-export-days-" + test), args);
}

// The newline that ends the last line adds no empty entry, and empty text gives an empty list, so
// the size is the exact number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits at each comma without any handling of quotes. The rest after the last comma is added even
// when empty, so "2100-01-01,5,元日,1,," still gives six fields, the last two empty.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

}   // namespace

TEST(ExportDays, HeaderAndOneLinePerDay) {
    const ToolRun run = Export("days --year 2020");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    // One header, then the 366 days of the leap year 2020 and the 31 days after it: 366 + 31 =
    // 397. With the header at index 0, a day's number in the year is its index: 23 May is 31 + 29
    // + 31 + 30 + 23 = 144.
    ASSERT_EQ(lines.size(), 1u + 397u);
    EXPECT_EQ(lines[0], "date,weekday,holiday,is_holiday,lunisolar,rokuyo");
    EXPECT_EQ(lines[1], "2020-01-01,3,元日,1,2019/12/07,赤口");
    EXPECT_EQ(lines[2], "2020-01-02,4,,0,2019/12/08,先勝");
    EXPECT_EQ(lines[144], "2020-05-23,6,,0,2020/04/01,仏滅");
    EXPECT_EQ(lines[397], "2021-01-31,0,,0,2020/12/19,赤口");
}

TEST(ExportDays, DaysPastTheTableHaveNoLunisolarDate) {
    // The last year offered runs into January 2100, past the table's end.
    const ToolRun run = Export("days --year 2099");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u + 396u);
    EXPECT_EQ(lines[365], "2099-12-31,4,,0,2099/11/20,赤口");
    // The date, weekday and holiday are still given here; only the last two fields are empty, with
    // their commas kept.
    EXPECT_EQ(lines[366], "2100-01-01,5,元日,1,,");
}

TEST(ExportDays, WithoutYearUsesNextYear) {
    const ToolRun run = Export("days");
    ASSERT_EQ(run.status, 0) << run.err;
    const time_t now = time(nullptr);
    const tm local = *std::localtime(&now);
    const auto lines = Lines(run.out);
    ASSERT_GT(lines.size(), 1u);
    // `tm_year` counts from 1900, so the second + 1 is the step to next year.
    EXPECT_EQ(lines[1].substr(0, 10), std::to_string(local.tm_year + 1900 + 1) + "-01-01");
}

TEST(ExportDays, BadArgumentsExitWithStatusTwo) {
    for (const char* args :
         {"days --year", "days --year 20x0", "days --year ''", "days --month 3", "days 2020", "nosuchcommand",
          "", "days --year 99999999999", "days --year 2020 --year 2021", "days --calendar-rules",
          "days --calendar-rules law", "days --calendar-rules 2018 --calendar-rules current",
          // Years the program does not offer, the crashing ones first.
          "days --year 2147483647", "days --year 100000000", "days --year 99999999", "days --year -1",
          "days --year 0", "days --year 1999", "days --year 2100"}) {
        const ToolRun run = Export(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_TRUE(run.out.empty()) << args;
        // Exactly one line of error text is required, so a usage text of several lines would fail
        // here.
        EXPECT_EQ(Lines(run.err).size(), 1u) << args << ": " << run.err;
    }
}

// The holidays printed for 2016 to 2018 are the official list of those years.
TEST(ExportDays, HolidaysOf2016To2018AreTheOfficialOnes) {
    std::ifstream fixture(std::string(TEST_DATA_DIR) + "/holidays-2016-2018.csv");
    std::vector<std::string> official;
    for (std::string line; std::getline(fixture, line);) official.push_back(line);
    // A fixture that cannot be opened leaves the list empty and stops the test here.
    ASSERT_EQ(official.size(), 54u);

    std::vector<std::string> printed;
    for (int year : {2016, 2017, 2018}) {
        const ToolRun run = Export("days --year " + std::to_string(year));
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = Lines(run.out);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto f = Fields(lines[i]);
            ASSERT_EQ(f.size(), 6u);
            // Each run goes on through January of the next year. Without the year check,
            // 2017-01-01 would be collected from both the 2016 and the 2017 run, and January 2019
            // would slip in.
            if (f[0].substr(0, 4) == std::to_string(year) && f[3] == "1")
                printed.push_back(f[0] + "," + f[2]);
        }
    }
    // Compares order as well as content, so the fixture must hold "date,name" lines in date order.
    EXPECT_EQ(printed, official);
}

// The holidays of 2027 that differ between the current law (the default)
// and the rules of 2018.
TEST(ExportDays, CalendarRulesChooseTheHolidays) {
    struct Case {
        const char* rules;
        const char* feb23;
        const char* oct11;
        const char* dec23;
    };
    // The first two rows expect the same days, which ties the default to `current`. Each option
    // starts with a space because it is appended directly to the year.
    const Case cases[] = {
        {"", "2027-02-23,2,天皇誕生日,1", "2027-10-11,1,スポーツの日,1", "2027-12-23,4,,0"},
        {" --calendar-rules current", "2027-02-23,2,天皇誕生日,1", "2027-10-11,1,スポーツの日,1",
         "2027-12-23,4,,0"},
        {" --calendar-rules 2018", "2027-02-23,2,,0", "2027-10-11,1,体育の日,1", "2027-12-23,4,天皇誕生日,1"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Export(std::string("days --year 2027") + c.rules);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 1u + 396u) << c.rules;
        const auto day = [&](int index) {   // the first four fields of a day of 2027
            const auto f = Fields(lines[1 + index]);
            return f[0] + "," + f[1] + "," + f[2] + "," + f[3];
        };
        // The index counts from 0 at 1 January: 31 days of January + 22 is 23 February. In the 365
        // days of 2027, 273 + 10 = 283 is 11 October and 334 + 22 = 356 is 23 December.
        EXPECT_EQ(day(31 + 22), c.feb23) << c.rules;
        EXPECT_EQ(day(283), c.oct11) << c.rules;
        EXPECT_EQ(day(356), c.dec23) << c.rules;
    }
}
