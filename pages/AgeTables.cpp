#include "AgeTables.h"

#include <span>
#include <string>
#include <string_view>

#include "UnitPrint.h"

namespace {

// Millimetres from the page origin.
constexpr int MarginY = 0;
constexpr double TitleX = 1;
constexpr double TitleTop = 2;
constexpr int TextSize = 8;   // points: title, headings and rows
constexpr int MarkSize = 7;   // points: unlucky years and celebrations

// Three column groups side by side with 3 mm gaps; x positions inside a
// group are measured from its left edge.
constexpr double GroupLefts[] = {0, 42, 84};
constexpr double GroupWidth = 39;
constexpr int RowsPerGroup = 40;
constexpr int OldestAge = 120;   // first row of the first group; the last row of the last is 1

constexpr double HeaderRule = 8;     // the header row runs from here
constexpr double HeaderHeight = 5;   // down to the first age row
constexpr double RowTop = 13;        // top of the first age row
constexpr double RowPitch = 4.6;
constexpr double TextDrop = 0.7;   // headings and row texts below their rule
constexpr double MarkDrop = 0.7;   // marks below the row's other texts

// The age on row `row` of group `group` (both from 0).
int AgeAt(int group, int row) { return OldestAge - RowsPerGroup * group - row; }

PageOrigin GroupOrigin(PageOrigin origin, int group) {
    return origin.At(origin.X(GroupLefts[group]), origin.baseYpix);
}

struct Heading {
    std::string_view text;
    double x;
    TColor colour;
};

enum class Align { Left, Right };

// One kind of text on every row, from the row's age.
struct RowText {
    Align align;
    double x;
    std::string (*text)(const YearCalendar& yearCalendar, int age);
};

struct Design {
    std::span<const Heading> headings;
    std::span<const RowText> rowTexts;   // each kind in all three groups before the next
};

int BirthYear(const YearCalendar& yearCalendar, int age) { return yearCalendar.ThisYear - age; }

// The era year as GetGengo writes it without the closing " 年": "平成 30".
std::string EraYearText(int year, CalendarRules rules) {
    constexpr std::string_view YearWord = " 年";
    std::string text = GetGengo(year, rules);
    if (text.ends_with(YearWord)) text.resize(text.size() - YearWord.size());
    return text;
}

std::string AgeText(const YearCalendar&, int age) { return std::to_string(age); }
std::string BirthYearText(const YearCalendar& yearCalendar, int age) {
    return std::to_string(BirthYear(yearCalendar, age));
}
std::string EraText(const YearCalendar& yearCalendar, int age) {
    return EraYearText(BirthYear(yearCalendar, age), yearCalendar.rules);
}
// The era's letter and the year ("H30"), or the name written out where the
// era has no letter.
std::string ShortEraOfAge(const YearCalendar& yearCalendar, int age) {
    return GetGengoShort(BirthYear(yearCalendar, age), yearCalendar.rules);
}

void DrawTitle(const PageContext& page, PageOrigin origin, const std::string& title) {
    Canvas& canvas = page.canvas;
    canvas.Pen.Color = clBlack;
    canvas.Font.Color = clBlack;
    canvas.Font.Size = TextSize;
    TextAt(canvas, origin.X(TitleX), origin.Y(TitleTop), title);
}

void RuleAcrossGroups(const PageContext& page, PageOrigin origin, int y, bool heavy) {
    Canvas& canvas = page.canvas;
    for (double left : GroupLefts) {
        const int x1 = origin.X(left);
        const int x2 = origin.X(left + GroupWidth);
        if (heavy)
            HeavyLine(canvas, x1, y, x2, y);
        else
            Line(canvas, x1, y, x2, y);
    }
}

void DrawRow(const PageContext& page, PageOrigin origin, const Design& design, int row) {
    Canvas& canvas = page.canvas;
    RuleAcrossGroups(page, origin, origin.Y(RowTop, RowPitch * row), row == 0);
    canvas.Font.Size = TextSize;
    const int y = origin.Y(RowTop, RowPitch * row, TextDrop);
    for (const RowText& kind : design.rowTexts)
        for (int group = 0; group < 3; ++group) {
            const int x = GroupOrigin(origin, group).X(kind.x);
            const std::string text = kind.text(page.calendar, AgeAt(group, row));
            if (kind.align == Align::Right)
                TextRight(canvas, x, y, text);
            else
                TextAt(canvas, x, y, text);
        }
}

// Header rule, headings, the forty rows, bottom rule and the groups' sides.
void DrawGrid(const PageContext& page, PageOrigin origin, const Design& design) {
    Canvas& canvas = page.canvas;
    RuleAcrossGroups(page, origin, origin.Y(HeaderRule), true);
    for (int group = 0; group < 3; ++group)
        for (const Heading& heading : design.headings) {
            canvas.Font.Color = heading.colour;
            TextAt(canvas, GroupOrigin(origin, group).X(heading.x), origin.Y(HeaderRule, TextDrop),
                   heading.text);
        }
    canvas.Font.Color = clBlack;

    for (int row = 0; row < RowsPerGroup; ++row) DrawRow(page, origin, design, row);

    const int bottom = origin.Y(RowTop, RowPitch * RowsPerGroup);
    RuleAcrossGroups(page, origin, bottom, true);
    const int top = origin.Y(HeaderRule);
    for (double left : GroupLefts)
        for (double x : {left, left + GroupWidth}) HeavyLine(canvas, origin.X(x), top, origin.X(x), bottom);
}

// ---------------------------------------------------------------------------
// Page type 024: Western year, era year, age.

constexpr Heading WesternHeadings[] = {
    {"西暦", 2, clBlack},
    {"和暦", 16, clBlack},
    {"年齢", 30, clBlack},
};
constexpr RowText WesternRow[] = {
    {Align::Right, 36, AgeText},
    {Align::Left, 2, BirthYearText},
    {Align::Left, 15, EraText},
};

// ---------------------------------------------------------------------------
// Page type 025: short era year, age, and the marks.

constexpr TColor MenColour = 0x00CD0000;
constexpr TColor WomenColour = clPurple;
constexpr TColor CelebrationColour = 0x00006400;

constexpr Heading MarkHeadings[] = {
    {"元号", 1.1, clBlack},
    {"年齢", 9.1, clBlack},
    {"男", 18.1, MenColour},
    {"女", 25.9, WomenColour},
    {"賀寿", 31.9, CelebrationColour},
};
constexpr RowText MarkRow[] = {
    {Align::Right, 15, AgeText},
    {Align::Left, 2, ShortEraOfAge},
};

// Dotted lines between the columns era, age, men, women, celebrations.
constexpr double ColumnSeparators[] = {8.9, 16.3, 23.8, 31.3};

// x of the marks in their columns.
constexpr double MenX = 17.5;
constexpr double WomenX = 25;
constexpr double CelebrationX = 32.5;
constexpr double WideCelebrationX = 30.5;   // a three-character name

struct Mark {
    std::string_view text;
    int age;   // the age reached during calendar.ThisYear: one below the traditional count
    double x;
    TColor colour;
};

// Drawn in this order.
constexpr Mark Marks[] = {
    // Men's unlucky years.
    {"前厄", 59, MenX, MenColour},
    {"本厄", 60, MenX, MenColour},
    {"後厄", 61, MenX, MenColour},
    {"前厄", 40, MenX, MenColour},
    {"本厄", 41, MenX, MenColour},
    {"後厄", 42, MenX, MenColour},
    {"前厄", 23, MenX, MenColour},
    {"本厄", 24, MenX, MenColour},
    {"後厄", 25, MenX, MenColour},
    // Women's unlucky years.
    {"前厄", 59, WomenX, WomenColour},
    {"本厄", 60, WomenX, WomenColour},
    {"後厄", 61, WomenX, WomenColour},
    {"前厄", 35, WomenX, WomenColour},
    {"本厄", 36, WomenX, WomenColour},
    {"後厄", 37, WomenX, WomenColour},
    {"前厄", 31, WomenX, WomenColour},
    {"本厄", 32, WomenX, WomenColour},
    {"後厄", 33, WomenX, WomenColour},
    {"前厄", 17, WomenX, WomenColour},
    {"本厄", 18, WomenX, WomenColour},
    {"後厄", 19, WomenX, WomenColour},
    // Longevity celebrations.
    {"還暦", 60, CelebrationX, CelebrationColour},
    {"緑寿", 65, CelebrationX, CelebrationColour},
    {"古希", 69, CelebrationX, CelebrationColour},
    {"喜寿", 76, CelebrationX, CelebrationColour},
    {"傘寿", 79, CelebrationX, CelebrationColour},
    {"米寿", 87, CelebrationX, CelebrationColour},
    {"卒寿", 89, CelebrationX, CelebrationColour},
    {"白寿", 98, CelebrationX, CelebrationColour},
    {"百寿", 99, CelebrationX, CelebrationColour},
    {"茶寿", 107, CelebrationX, CelebrationColour},
    {"珍寿", 109, CelebrationX, CelebrationColour},
    {"皇寿", 110, CelebrationX, CelebrationColour},
    {"大還暦", 119, WideCelebrationX, CelebrationColour},
};

constexpr bool MarksOnListedAges() {
    for (const Mark& mark : Marks)
        if (mark.age < 1 || mark.age > OldestAge) return false;
    return true;
}
static_assert(MarksOnListedAges(), "every mark stands on a listed age");

void DrawColumnSeparators(const PageContext& page, PageOrigin origin) {
    Canvas& canvas = page.canvas;
    const int top = origin.Y(HeaderRule, HeaderHeight);
    const int bottom = origin.Y(RowTop, RowPitch * RowsPerGroup);
    for (int group = 0; group < 3; ++group)
        for (double x : ColumnSeparators) {
            const int at = GroupOrigin(origin, group).X(x);
            DottedLine(canvas, at, top, at, bottom);
        }
}

void DrawMarks(const PageContext& page, PageOrigin origin) {
    Canvas& canvas = page.canvas;
    canvas.Font.Size = MarkSize;
    for (const Mark& mark : Marks) {
        const int group = (OldestAge - mark.age) / RowsPerGroup;
        const int row = (OldestAge - mark.age) % RowsPerGroup;
        canvas.Font.Color = mark.colour;
        TextAt(canvas, GroupOrigin(origin, group).X(mark.x),
               origin.Y(RowTop, TextDrop, RowPitch * row, MarkDrop), mark.text);
    }
    canvas.Font.Color = clBlack;
}

}   // namespace

void Canvas024(const PageContext& page) {
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    DrawTitle(page, origin, "年齢早見表 (" + std::to_string(page.calendar.ThisYear) + ")");
    DrawGrid(page, origin, Design{WesternHeadings, WesternRow});
}

void Canvas025(const PageContext& page) {
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    DrawTitle(page, origin, "年齢早見表 (" + GetGengo(page.calendar.ThisYear, page.calendar.rules) + ")");
    DrawGrid(page, origin, Design{MarkHeadings, MarkRow});
    DrawColumnSeparators(page, origin);
    DrawMarks(page, origin);
}
