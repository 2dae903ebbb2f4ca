// Personal events on the sheets, on a device of 10 pixels per millimetre,
// left pages without offsets: the fixture calendar (read as a computer in
// Tokyo reads it) in 2026, and events made up for the cases of too many and
// too long.  The recording canvas sets a character `size` pixels wide and
// a text twice its size high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockSchedules.h"
#include "DayEvents.h"
#include "EventFile.h"
#include "MonthlySchedules.h"
#include "PrintSettings.h"
#include "RecordingCanvas.h"
#include "ScheduleSheetTest.h"
#include "TwoPageWeek.h"
#include "WeeklySchedules.h"
#include "YearCalendars.h"

namespace {

constexpr TColor EventInk = 0x00123456;

int Day(int y, int m, int d) { return daycount::EncodeDate(y, m, d); }
int IndexOf(int y, int m, int d) { return Day(y, m, d) - Day(calendar.ThisYear, 1, 1); }

class DayEventsTest : public ScheduleSheetTest {
protected:
    DayEventsTest() : ScheduleSheetTest(2026) {}

    void SetUp() override {
        ScheduleSheetTest::SetUp();
        settings.pageLR = "L";
        settings.eventColor = EventInk;
        const EventFileResult read = ReadEventFile(std::string(TEST_DATA_DIR) + "/events.ics",
                                                   FirstPrintedDay(2026), LastPrintedDay(2026));
        ASSERT_EQ(read.state, EventFileState::Read) << read.problem;
        printEvents = read.days;
    }
    void TearDown() override {
        printEvents.clear();
        settings.printRokuyo = false;
    }
};

// Weekly sheets begin on the day their context gives.
constexpr Draw JuneFirstHalf = [](const PageContext& c) { Canvas003(c, 5, 0); };
constexpr Draw JulySecondHalf = [](const PageContext& c) { Canvas003(c, 6, 16); };
constexpr Draw June = [](const PageContext& c) { Canvas004(c, 5); };
constexpr Draw JuneBlock = [](const PageContext& c) { Canvas012(c, 5); };
constexpr Draw JuneFacing = [](const PageContext& c) { Canvas018a(c, 5); };
constexpr Draw PlainWeekOfJune10 = [](const PageContext& c) { Canvas009(FromDay(c, IndexOf(2026, 6, 7))); };
constexpr Draw LinedWeekOfJune10 = [](const PageContext& c) { Canvas010(FromDay(c, IndexOf(2026, 6, 7))); };
constexpr Draw HourlyWeekOfJune10 = [](const PageContext& c) { Canvas023(FromDay(c, IndexOf(2026, 6, 7))); };
// Row 23 of calendar.ARWEEKS holds 8 to 14 June (row 0: 29 December to 4 January).
constexpr Draw TwoPageWeekOfJune10 = [](const PageContext& c) { Canvas021a(c, 23); };

struct EventCase {
    const char* what;
    Draw draw;
    const char* text;
    MmPoint at;   // top-left
    int size;
};

TEST_F(DayEventsTest, FixtureEventsInTheirDaysFreeArea) {
    const EventCase cases[] = {
        // Half a month: row 9 (the 10th) from y 10 + 108, 1 mm down, after the weekday column at 17.
        {"half month, first", JuneFirstHalf, "7:00 朝会", {19, 119}, 7},
        {"half month, second line", JuneFirstHalf, "8:30 Call with London", {19, 122.5}, 7},
        {"second half, the trip's first day (row 3)", JulySecondHalf, "京都旅行", {19, 47}, 7},
        // A whole month: rows of 6 mm, 0.6 mm down, lines 2.6 mm apart.
        {"month, first", June, "7:00 朝会", {18, 64.6}, 5},
        {"month, second line", June, "8:30 Call with London", {18, 67.2}, 5},
        // Block: Wednesday 10 June in week row 1, column 3 (x 54), 7.5 mm under the cell's top.
        {"block", JuneBlock, "7:00 朝会", {57.2, 55.5}, 5},
        {"block, second line", JuneBlock, "8:30 Call with London", {57.2, 57.9}, 5},
        // Facing block sheets, Monday first: Wednesday is the third column of 42 mm.
        {"facing block", JuneFacing, "7:00 朝会", {87.2, 55.5}, 6},
        {"facing block, second line", JuneFacing, "8:30 Call with London", {87.2, 58.3}, 6},
        // Weekly pages: Wednesday in row 3 of 27 mm from y 10.
        {"plain week", PlainWeekOfJune10, "7:00 朝会", {22, 92}, 7},
        {"plain week, second line", PlainWeekOfJune10, "8:30 Call with London", {22, 95.5}, 7},
        {"lined week, between the writing lines", LinedWeekOfJune10, "7:00 朝会", {11, 91.8}, 8},
        {"lined week, second space", LinedWeekOfJune10, "8:30 Call with London", {11, 97.2}, 8},
        {"hourly week, under the hour labels", HourlyWeekOfJune10, "7:00 朝会", {23, 96}, 6},
        {"hourly week, second line", HourlyWeekOfJune10, "8:30 Call with London", {23, 99}, 6},
        // Week on two pages: Wednesday in row 2 of 36 mm, in the to-do field after the boxes.
        {"two-page week", TwoPageWeekOfJune10, "7:00 朝会", {75, 83.2}, 7},
        {"two-page week, next line", TwoPageWeekOfJune10, "8:30 Call with London", {75, 89.2}, 7},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.what);
        DrawFresh(c.draw);
        EXPECT_TRUE(TextAt(canvas, c.text, c.at, Ink{c.size, EventInk}));
        // Nothing of the fixture lands on the day before.
        EXPECT_TRUE(canvas.FindTexts("10:00 週次会議").empty());
    }
}

TEST_F(DayEventsTest, TooManyAndTooLongOnAHoliday) {
    printEvents.clear();
    const int newYear = Day(2026, 1, 1);
    printEvents.Add(newYear, DayEvent{60, std::string(200, 'x')});
    for (int i = 2; i <= 5; ++i) printEvents.Add(newYear, DayEvent{60 * i, "e" + std::to_string(i)});
    DrawFresh([](const PageContext& c) { Canvas003(c, 0, 0); });
    // 元日 at size 8 ends at 128: 16 px wide; the events end 1.5 mm before it, at 124.9.
    // Room for three lines of 3.5 mm: the first cut to 150 characters and "…"
    // (151 × 7 px within 1059 px), the third with "+2" for the two left over.
    EXPECT_TRUE(TextAt(canvas, std::string(150, 'x') + "…", {19, 11}, Ink{7, EventInk}));
    EXPECT_TRUE(TextAt(canvas, "e2", {19, 14.5}, Ink{7, EventInk}));
    EXPECT_TRUE(TextAt(canvas, "e3", {19, 18}, Ink{7, EventInk}));
    EXPECT_TRUE(TextRightAt(canvas, "+2", {124.9, 18}, Ink{7, EventInk}));
    EXPECT_TRUE(canvas.FindTexts("e4").empty());
    EXPECT_TRUE(canvas.FindTexts("e5").empty());
}

// Every day full of long events, rokuyo on: no event text touches a text
// of the sheet (day number, weekday, holiday name, rokuyo, labels).
TEST_F(DayEventsTest, EventsNeverCoverTheSheetsOwnTexts) {
    settings.printRokuyo = true;
    printEvents.clear();
    for (int d = FirstPrintedDay(2026); d <= LastPrintedDay(2026); ++d) {
        for (int i = 0; i < 12; ++i)
            printEvents.Add(d, DayEvent{i * 60, "予定がとても長い名前の会議" + std::to_string(i)});
    }
    const struct {
        const char* what;
        Draw draw;
    } sheets[] = {
        // January with 元日, the second half with 成人の日's week, May with its holidays.
        // clang-format off
        {"3", [](const PageContext& c) { Canvas003(c, 0, 0); }},  {"3b", [](const PageContext& c) { Canvas003(c, 4, 0); }},
        {"4", [](const PageContext& c) { Canvas004(c, 4); }},     {"12", [](const PageContext& c) { Canvas012(c, 4); }},
        {"18a", [](const PageContext& c) { Canvas018a(c, 4); }},  {"18b", [](const PageContext& c) { Canvas018b(c, 4); }},
        // clang-format on
        {"9", [](const PageContext& c) { Canvas009(FromDay(c, IndexOf(2026, 5, 3))); }},
        {"10", [](const PageContext& c) { Canvas010(FromDay(c, IndexOf(2026, 5, 3))); }},
        {"23", [](const PageContext& c) { Canvas023(FromDay(c, IndexOf(2026, 5, 3))); }},
        {"21a", [](const PageContext& c) { Canvas021a(c, 18); }},
        {"21b", [](const PageContext& c) { Canvas021b(c, 18); }},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.what);
        DrawFresh(sheet.draw);
        int events = 0;
        for (const DrawOp* e : OpsOfKind(canvas, DrawOp::Text)) {
            if (e->font.Color != EventInk) continue;
            ++events;
            const TRect r{e->x, e->y, e->x + drawing_expect::Width(*e), e->y + drawing_expect::Height(*e)};
            for (const DrawOp* t : OpsOfKind(canvas, DrawOp::Text)) {
                if (t->font.Color == EventInk) continue;
                const TRect s{t->x, t->y, t->x + drawing_expect::Width(*t),
                              t->y + drawing_expect::Height(*t)};
                const bool overlap =
                    r.Left < s.Right && s.Left < r.Right && r.Top < s.Bottom && s.Top < r.Bottom;
                EXPECT_FALSE(overlap) << canvas.Describe(*e) << "\n  covers " << canvas.Describe(*t);
            }
        }
        EXPECT_GT(events, 0);
    }
}

TEST_F(DayEventsTest, YearCalendarsDotTheDaysWithEvents) {
    DrawFresh(Canvas001);
    std::vector<TRect> dots;
    for (const DrawOp* op : OpsOfKind(canvas, DrawOp::Fill)) {
        if (op->brush.Color == EventInk) dots.push_back(op->rect);
    }
    // 2026 in the fixture: 15 March; 5, 13 and 26 January, 2 February; 10
    // June; 20 to 22 July; 3 August; 1 and 15 September; 28 December.
    EXPECT_EQ(dots.size(), 13u) << canvas.Dump();
    // 10 June: the June box at x 4 + 86, y 30 + 43; the number centred on
    // (90 + 2.5 + 15, 73 + 2.5 + 10) and 1.4 mm high; the 0.6 mm dot
    // 0.2 mm under it.
    bool june10 = false;
    for (const TRect& r : dots)
        june10 |= r.Left == 1072 && r.Top == 864 && r.Right == 1078 && r.Bottom == 870;
    EXPECT_TRUE(june10) << canvas.Dump();
}

TEST_F(DayEventsTest, NothingIsDrawnWithoutEvents) {
    printEvents.clear();
    for (Draw draw : {JuneFirstHalf, June, JuneBlock, PlainWeekOfJune10, TwoPageWeekOfJune10,
                      static_cast<Draw>([](const PageContext& c) { Canvas001(c); })}) {
        DrawFresh(draw);
        for (const DrawOp& op : canvas.ops) {
            EXPECT_NE(op.font.Color, EventInk);
            EXPECT_NE(op.brush.Color, EventInk);
        }
    }
}

// A canvas whose characters have widths of their own and which counts the
// texts it measures: a letter 6 pixels, a capital 9, a space 3, any other
// character 12, and the combining acute accent -8 (as a font may draw "é"
// narrower than "e" and a loose accent).
class MeasuringCanvas : public RecordingCanvas {
public:
    int measured = 0;
    int TextWidth(std::string_view utf8) override {
        ++measured;
        int width = 0;
        for (std::size_t at = 0; at < utf8.size(); ++at) {
            const auto byte = static_cast<unsigned char>(utf8[at]);
            if ((byte & 0xC0) == 0x80) continue;   // inside a character
            if (utf8.substr(at, 2) == "\u0301")
                width -= 8;
            else if (byte >= 'a' && byte <= 'z')
                width += 6;
            else if (byte >= 'A' && byte <= 'Z')
                width += 9;
            else if (byte == ' ')
                width += 3;
            else
                width += 12;
        }
        return width;
    }
};

// Whole characters from the start while they and the ellipsis fit, the
// first prefix too wide ending the walk: the cut every width must give.
std::string WalkedCut(Canvas& canvas, std::string_view text, int width) {
    if (canvas.TextWidth(text) <= width) return std::string(text);
    std::size_t kept = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        if (canvas.TextWidth(std::string(text.substr(0, next)) + "…") > width) break;
        kept = at = next;
    }
    return std::string(text.substr(0, kept)) + "…";
}

TEST(EllipsizedText, CutsWhereTheTextAndTheEllipsisFit) {
    const struct {
        const char* text;
        int width;
        const char* cut;
    } cases[] = {
        {"定例会議", 48, "定例会議"},
        {"定例会議（第3会議室）", 60, "定例会議…"},
        {"定例会議（第3会議室）", 83, "定例会議（…"},
        {"定例会議（第3会議室）", 96, "定例会議（第3…"},
        {"Weekly sync", 40, "Week…"},
        {"長い", 5, "…"},   // not even the ellipsis fits
        {"", 0, ""},
    };
    MeasuringCanvas canvas;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(EllipsizedText(canvas, c.text, c.width), c.cut);
    }
}

// Every width from nothing to the whole text gives the walk's cut, also for
// a text a longer prefix of which is narrower than a shorter one.
TEST(EllipsizedText, EveryWidthGivesTheCutOfTheWalk) {
    MeasuringCanvas canvas;
    for (const std::string text : {"予定がとても長い名前の会議0123456789", "8:30 Board meeting in Room B",
                                   "Cafe\u0301 cre\u0300me Ole\u0301\u0301\u0301\u0301 brule\u0301e"}) {
        const int whole = canvas.TextWidth(text);
        for (int width = 0; width <= whole + 12; ++width)
            EXPECT_EQ(EllipsizedText(canvas, text, width), WalkedCut(canvas, text, width))
                << text << " in " << width;
    }
}

TEST(EllipsizedText, MeasuresAFewPrefixesOfALongSummary) {
    MeasuringCanvas canvas;
    std::string text;
    for (int i = 0; i < 6; ++i) text += "予定がとても長い名前の会議";   // 78 characters
    EXPECT_EQ(EllipsizedText(canvas, text, 300), text.substr(0, 24 * 3) + "…");
    // The whole text and the ellipsis, then the cut guessed from the whole
    // text's width and the prefix after it.
    EXPECT_LE(canvas.measured, 2 + 2);
}

}   // namespace
