// Sheets drawn at the same time: each sheet reads only its own context
// (canvas, settings, calendar, events), so two sheets of different page
// types drawn on two threads come out exactly as when drawn one after the
// other, on the recording canvas and on the Qt canvas of the preview.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EventDays.h"
#include "MonthlySchedules.h"
#include "PageContext.h"
#include "PageFrame.h"
#include "PreviewSurface.h"
#include "PrintSettings.h"
#include "RecordingCanvas.h"
#include "UnitCalendar.h"
#include "WeeklySchedules.h"
#include "YearCalendars.h"

namespace {

// Everything one sheet is drawn from, owned by the test, not the program.
struct SheetInputs {
    PrintSettings settings;
    YearCalendar calendar;
    EventDays events;
};

SheetInputs Inputs(int year, const char* side, bool startMonday, const char* names) {
    SheetInputs in;
    in.settings.pageLR = side;
    in.settings.monJE = names;
    in.settings.dayJE = names;
    in.settings.startMonday = startMonday;
    in.settings.fontName = "IPAexGothic";
    in.settings.printRokuyo = true;
    in.settings.pageOffsetXL = 3;
    in.settings.pageOffsetXR = -2;
    in.settings.pageOffsetY = 1;
    in.calendar = BuildCalendar(year, CalendarRules::Current);
    // An event in the week and the month drawn below.
    const int day = daycount::WholeDay(in.calendar.ARMONTHS2[5][9].Day);
    in.events.Add(day, DayEvent{9 * 60, "9:00 打ち合わせ"});
    in.events.Add(day, DayEvent{-1, "出張"});
    in.events.Sort();
    return in;
}

using DrawOn = std::function<void(Canvas& canvas)>;

// A weekly sheet from the week of 10 June, and the June page of the month
// on one sheet, and the year calendar: different page types, different
// settings and different years.
DrawOn WeeklySheet(const SheetInputs& in) {
    return [&in](Canvas& canvas) {
        SetDrawingTools(canvas, in.settings);
        const int june7 = in.calendar.ARMONTHS2[5][6].Index;
        Canvas010(PageContext(canvas, in.settings.pageLR, in.settings, in.calendar, in.events, june7));
    };
}
DrawOn MonthlySheet(const SheetInputs& in) {
    return [&in](Canvas& canvas) {
        SetDrawingTools(canvas, in.settings);
        Canvas004(PageContext(canvas, in.settings.pageLR, in.settings, in.calendar, in.events), 5);
    };
}
DrawOn YearSheet(const SheetInputs& in) {
    return [&in](Canvas& canvas) {
        SetDrawingTools(canvas, in.settings);
        Canvas001(PageContext(canvas, in.settings.pageLR, in.settings, in.calendar, in.events));
    };
}

constexpr int Rounds = 8;

// Each sheet drawn Rounds times on a thread of its own, both threads at
// once, every drawing given to `check` with the sheet's number.
template <class Draw, class Check>
void DrawTogether(const std::vector<DrawOn>& sheets, Draw draw, Check check) {
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        threads.emplace_back([&, k] {
            for (int round = 0; round < Rounds; ++round) check(k, draw(sheets[k]));
        });
    }
    for (std::thread& thread : threads) thread.join();
}

TEST(ConcurrentSheets, TwoSheetsOnTwoThreadsDrawAsOneAfterTheOther) {
    const SheetInputs first = Inputs(2027, "L", false, "J");
    const SheetInputs second = Inputs(2012, "R", true, "E");
    for (const std::vector<DrawOn>& sheets : {std::vector<DrawOn>{WeeklySheet(first), MonthlySheet(second)},
                                              std::vector<DrawOn>{YearSheet(second), WeeklySheet(first)}}) {
        const auto record = [](const DrawOn& draw) {
            RecordingCanvas canvas(10);
            draw(canvas);
            return canvas.Dump();
        };
        std::vector<std::string> alone;
        for (const DrawOn& draw : sheets) alone.push_back(record(draw));
        ASSERT_NE(alone[0], alone[1]);
        std::vector<std::vector<std::string>> together(sheets.size());
        std::vector<std::mutex> guards(sheets.size());
        DrawTogether(sheets, record, [&](std::size_t k, std::string dump) {
            const std::lock_guard<std::mutex> lock(guards[k]);
            together[k].push_back(std::move(dump));
        });
        for (std::size_t k = 0; k < sheets.size(); ++k) {
            ASSERT_EQ(together[k].size(), static_cast<std::size_t>(Rounds));
            for (const std::string& dump : together[k]) EXPECT_EQ(dump, alone[k]) << "sheet " << k;
        }
    }
}

TEST(ConcurrentSheets, TwoPreviewPicturesOnTwoThreadsAreThoseDrawnOneAfterTheOther) {
    const SheetInputs first = Inputs(2027, "L", false, "J");
    const SheetInputs second = Inputs(2012, "R", true, "E");
    const std::vector<DrawOn> sheets{WeeklySheet(first), MonthlySheet(second)};
    const auto picture = [](const DrawOn& draw) {
        PreviewSurface surface;
        ClearCanvas(surface.canvas());
        draw(surface.canvas());
        return surface.image().copy();
    };
    std::vector<QImage> alone;
    for (const DrawOn& draw : sheets) alone.push_back(picture(draw));
    ASSERT_NE(alone[0], alone[1]);
    std::vector<int> differing(sheets.size(), 0);
    DrawTogether(sheets, picture, [&](std::size_t k, const QImage& image) {
        if (image != alone[k]) ++differing[k];   // each k is counted by its own thread only
    });
    EXPECT_EQ(differing, std::vector<int>(sheets.size(), 0));
}

}   // namespace
