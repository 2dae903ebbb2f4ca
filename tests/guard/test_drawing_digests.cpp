// Every sheet that every print job of every page type prints, drawn on the
// recording canvas under a set of settings, reduced to a digest and compared
// with the table in data/drawing-digests.txt.  A change of any position,
// text, colour, font or pen on any sheet shows here with the sheet's whole
// drawing.  After a deliberate change of drawing, write the table anew:
//
//     SHIORIGO_UPDATE_DIGESTS=1 build/test/tests/guard/test_drawing_digests
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingTestState.h"
#include "PageTypes.h"
#include "PrintContext.h"
#include "RecordingCanvas.h"
#include "UnitKyureki.h"

namespace {

// 64-bit FNV-1a: stable across compilers and machines.
std::string Digest(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return buffer;
}

struct Sheet {
    std::string key;     // settings, job, document and page
    std::string title;   // the document's title
    std::string dump;    // the whole drawing
};

// A printer that keeps the drawing of every page it is given.
class SheetRecorder : public Printer {
public:
    explicit SheetRecorder(std::string prefix) : prefix_(std::move(prefix)) {}

    std::vector<Sheet> sheets;

    void SetA5Portrait() override {}
    void SetTitle(const std::string& title) override { title_ = title; }
    void BeginDoc() override {
        ++document_;
        page_ = 0;
        canvas_.ops.clear();
    }
    void NewPage() override {
        Flush();
        canvas_.ops.clear();
    }
    void EndDoc() override { Flush(); }
    Canvas& PageCanvas() override { return canvas_; }

private:
    void Flush() {
        char key[64];
        std::snprintf(key, sizeof key, " doc %03d page %02d", document_, ++page_);
        sheets.push_back({prefix_ + key, title_, canvas_.Dump()});
    }

    std::string prefix_;
    std::string title_;
    int document_ = 0;
    int page_ = 0;
    RecordingCanvas canvas_{10};
};

class AlwaysOk : public Prompter {
public:
    bool Confirm(const std::string&) override { return true; }
    void Inform(const std::string&) override {}
};

struct Settings {
    int year;
    const char* side;
    bool monday;
    const char* names;   // "J" or "E", for months and weekdays alike
};

// 2027, and 2012: a leap year that starts on a Sunday.  Each side, each
// first weekday and each language of names appears in every year.
constexpr Settings AllSettings[] = {
    {2027, "L", false, "J"}, {2027, "R", true, "E"}, {2027, "R", false, "J"}, {2027, "L", true, "E"},
    {2012, "L", false, "J"}, {2012, "R", true, "E"}, {2012, "R", false, "E"}, {2012, "L", true, "J"},
};

std::vector<Sheet> DrawEverySheet() {
    std::vector<Sheet> sheets;
    for (const Settings& s : AllSettings) {
        for (const PageType& type : PageTypes) {
            for (const bool continuous : {false, true}) {
                const PrintJob job = continuous ? type.continuous : type.sheets;
                if (!job) continue;
                UseDrawingTestState(s.year, s.side);
                settings.startMonday = s.monday;
                settings.monJE = s.names;
                settings.dayJE = s.names;
                settings.printRokuyo = true;
                char prefix[64];
                std::snprintf(prefix, sizeof prefix, "%d %s %s %s type %02d %s", s.year, s.side,
                              s.monday ? "mon" : "sun", s.names, type.number,
                              continuous ? "continuous" : "sheets");
                SheetRecorder printer(prefix);
                AlwaysOk prompter;
                PrintContext context{printer, prompter, [](int) {}, settings, calendar, printEvents};
                job(context);
                for (auto& sheet : printer.sheets) sheets.push_back(std::move(sheet));
            }
        }
    }
    return sheets;
}

// key -> "digest title"
std::map<std::string, std::string> ReadTable(const std::string& path) {
    std::map<std::string, std::string> table;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        table[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return table;
}

std::string Entry(const Sheet& sheet) { return Digest(sheet.dump) + " " + sheet.title; }

TEST(DrawingDigests, EverySheetOfEveryJobDrawsAsRecorded) {
    const std::string path = SHIORIGO_DIGEST_TABLE;
    const std::vector<Sheet> sheets = DrawEverySheet();
    ASSERT_GT(sheets.size(), 1000u);

    if (const char* update = std::getenv("SHIORIGO_UPDATE_DIGESTS"); update && *update) {
        std::ofstream out(path, std::ios::trunc);
        out << "# Digest and title of every sheet of every print job; written by\n"
               "# SHIORIGO_UPDATE_DIGESTS=1 build/test/tests/guard/test_drawing_digests\n";
        for (const Sheet& sheet : sheets) out << sheet.key << '\t' << Entry(sheet) << '\n';
        ASSERT_TRUE(out.flush()) << "could not write " << path;
        GTEST_SKIP() << "wrote " << sheets.size() << " digests to " << path;
    }

    std::map<std::string, std::string> expected = ReadTable(path);
    ASSERT_FALSE(expected.empty()) << "no digest table at " << path;
    int differing = 0;
    for (const Sheet& sheet : sheets) {
        const auto found = expected.find(sheet.key);
        if (found == expected.end()) {
            ADD_FAILURE() << "a sheet the table does not know: " << sheet.key << " (" << sheet.title << ")";
            continue;
        }
        if (found->second != Entry(sheet) && ++differing <= 3) {
            ADD_FAILURE() << "the sheet " << sheet.key << " draws otherwise than recorded\n"
                          << "recorded: " << found->second << "\nnow:      " << Entry(sheet)
                          << "\nits drawing now:\n"
                          << sheet.dump;
        }
        expected.erase(found);
    }
    EXPECT_EQ(differing, 0) << differing << " sheets draw otherwise than recorded (the first "
                            << "three are shown); after a deliberate change of drawing write the "
                            << "table anew: SHIORIGO_UPDATE_DIGESTS=1 "
                            << "build/test/tests/guard/"
                            << "test_drawing_digests";
    for (const auto& [key, entry] : expected)
        ADD_FAILURE() << "a recorded sheet no job prints any more: " << key << " (" << entry << ")";
}

}   // namespace
