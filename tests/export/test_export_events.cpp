// shiorigo-export with a calendar file: --events or the settings' file, a
// file that cannot be read at all stopping the command with one line, a
// file read in part printing what it can after one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ToolRun.h"

namespace {

namespace fs = std::filesystem;

fs::path TestFile(const std::string& name) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string safe = test;
    for (char& c : safe) {
        if (c == '/') c = '_';
    }
    return fs::temp_directory_path() / ("shiorigo-export-events-" + safe + "-" + name);
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The tool with a configuration folder of its own and TZ=Asia/Tokyo.
ToolRun Export(const std::string& words) {
    return RunTool(SHIORIGO_EXPORT, TestFile("run"), words, "TZ=Asia/Tokyo");
}

// The tool's own lines (Qt may add a note of its own about the platform).
int Lines(const std::string& text) {
    int lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines += line.starts_with("shiorigo-export:");
    return lines;
}

const std::string GoodCalendar = std::string(TEST_DATA_DIR) + "/events.ics";

struct FileCase {
    const char* name;
    const char* contents;   // nullptr: no file at all
    int status;
    int errLines;
    bool written;
};

class EventFiles : public testing::TestWithParam<FileCase> {};

TEST_P(EventFiles, UnreadableStopsWithOneLinePartlyReadPrints) {
    const FileCase& c = GetParam();
    const fs::path ics = TestFile("calendar.ics");
    const fs::path png = TestFile("page.png");
    fs::remove(png);
    if (c.contents) Write(ics, c.contents);
    const ToolRun run = Export("page 4 --year 2026 --out " + png.string() + " --events " + ics.string());
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_EQ(Lines(run.err), c.errLines) << c.name << ": " << run.err;
    EXPECT_EQ(fs::exists(png), c.written) << c.name;
    if (c.errLines > 0) {
        EXPECT_NE(run.err.find(ics.string()), std::string::npos) << c.name << ": " << run.err;
    }
    fs::remove(ics);
    fs::remove(png);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventFiles,
    testing::Values(FileCase{"missing", nullptr, 2, 1, false},
                    FileCase{"not a calendar", "just some text\n", 2, 1, false},
                    FileCase{
                        "read in part",
                        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:2026-13-45\r\n"
                        "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260105T090000\r\nSUMMARY:ok\r\n"
                        "END:VEVENT\r\nEND:VCALENDAR\r\n",
                        0, 1, true},
                    FileCase{"good", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", 0, 0, true}),
    [](const testing::TestParamInfo<FileCase>& param) {
        std::string name = param.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// The settings' file is read unless --events names another.
TEST(ExportEvents, TheOptionWinsOverTheSetting) {
    const fs::path ini = TestFile("settings.ini");
    const fs::path png = TestFile("page.png");
    Write(ini, "[CONFIG]\nPageLR=L\n[EVENTS]\nFile=" + TestFile("no-such.ics").string() + "\n");
    const ToolRun fromSetting =
        Export("page 4 --year 2026 --out " + png.string() + " --settings " + ini.string());
    EXPECT_EQ(fromSetting.status, 2) << fromSetting.err;
    const ToolRun fromOption = Export("page 4 --year 2026 --out " + png.string() + " --settings " +
                                      ini.string() + " --events " + GoodCalendar);
    EXPECT_EQ(fromOption.status, 0) << fromOption.err;
    EXPECT_TRUE(fs::exists(png));
    fs::remove(ini);
    fs::remove(png);
}

}   // namespace
