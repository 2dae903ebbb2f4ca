#include "RecordSheets.h"

#include <span>
#include <string_view>

#include "UnitPrint.h"

namespace {

// Millimetres from the page origin.  Every sheet is a table as wide as the
// frame under a title in the top-left corner.
constexpr int MarginY = 0;
constexpr double TableLeft = 0;
constexpr double TitleX = 1;
constexpr int TitleSize = 8;      // points
constexpr int TextSize = 7;       // points: labels and every other text
constexpr double LabelDrop = 1;   // a block's label below the top of its row

// The record-sheet colour for every line and text, titles included.
void UseSheetColour(const PageContext& page) {
    Canvas& canvas = page.canvas;
    canvas.Pen.Color = page.settings.userColor2;
    canvas.Font.Color = page.settings.userColor2;
}

void StyledLine(const PageContext& page, PenStyle style, int x1, int y1, int x2, int y2) {
    Canvas& canvas = page.canvas;
    if (style == PenStyle::Dot)
        DottedLine(canvas, x1, y1, x2, y2);
    else
        Line(canvas, x1, y1, x2, y2);
}

// ---------------------------------------------------------------------------
// The block sheets: a title, a heavy top rule, then identical blocks stacked
// without gaps, one record each, in rows of a fixed pitch.

// A vertical line inside a block, from the top of `firstRow` to the bottom
// of `lastRow` (rows count from 1).  A dotted line at a small x closes the
// label column of a row; a solid one splits a row into two fields.
struct BlockLine {
    double x;
    PenStyle style;
    int firstRow;
    int lastRow;
};

// A small printed label 1 mm below the top of its row.
struct BlockLabel {
    std::string_view text;
    double x;
    int row;
};

struct BlockSheet {
    std::string_view title;
    int marginX;   // page origin from the binder-adjusted offset
    double titleTop;
    double top;   // the heavy top rule: where the run of blocks starts
    int blocks;
    double blockHeight;
    int rows;                             // rows of one block
    double pitch;                         // height of a row
    std::span<const BlockLine> lines;     // drawn in this order
    std::span<const BlockLabel> labels;   // drawn in this order
};

constexpr PenStyle Dot = PenStyle::Dot;
constexpr PenStyle Solid = PenStyle::Solid;

constexpr double LabelX = 1.7;   // labels of the left-hand fields

constexpr BlockLine AccountLines[] = {
    {12, Dot, 1, 2}, {20, Dot, 3, 3}, {63, Solid, 3, 3}, {83, Dot, 3, 3}, {12, Dot, 4, 4},
};
constexpr BlockLabel AccountLabels[] = {
    // clang-format off
    {"サイト", LabelX, 1},      {"ＵＲＬ", LabelX, 2},      {"ユーザーＩＤ", LabelX, 3},
    {"パスワード", 64.7, 3},    {"備考", LabelX, 4},
    // clang-format on
};

constexpr BlockLine ApplicationLines[] = {
    {22, Dot, 1, 4},
    {63, Solid, 3, 3},
    {85, Dot, 3, 3},
};
constexpr BlockLabel ApplicationLabels[] = {
    // clang-format off
    {"アプリ名", LabelX, 1},     {"プロダクトＩＤ", LabelX, 2}, {"ユーザーＩＤ", LabelX, 3},
    {"パスワード", 64.7, 3},     {"備考", LabelX, 4},
    // clang-format on
};

constexpr BlockLine AddressLines[] = {
    // clang-format off
    {52, Solid, 1, 1}, {10, Dot, 1, 3},   {14, Dot, 4, 4},   {42, Solid, 3, 3}, {84, Solid, 3, 3},
    {52, Dot, 3, 3},   {94, Dot, 3, 3},   {63, Solid, 4, 4}, {77, Dot, 4, 4},
    // clang-format on
};
constexpr BlockLabel AddressLabels[] = {
    // clang-format off
    {"氏名", LabelX, 1},     {"住所", LabelX, 2},     {"Tel 1", LabelX, 3}, {"Tel 2", 43.7, 3},
    {"Fax", 85.7, 3},        {"e-mail 1", LabelX, 4}, {"e-mail 2", 64.7, 4},
    // clang-format on
};

constexpr BlockLine CardLines[] = {
    {15, Dot, 1, 5},
    {50, Solid, 1, 1},
    {80, Solid, 2, 3},
    {95, Dot, 3, 3},
};
constexpr BlockLabel CardLabels[] = {
    {"種別", LabelX, 1},
    {"番号", LabelX, 2},
    // Between the four groups of the card number.
    {"-", 31.7, 2},
    {"-", 46.7, 2},
    {"-", 61.7, 2},
    {"名義", LabelX, 3},
    {"有効期限", 81.7, 3},
    {"/", 108.7, 3},   // between month and year of the expiry date
    {"連絡先 1", LabelX, 4},
    {"連絡先 2", LabelX, 5},
};

// Each run of blocks ends 202 mm below the origin.
constexpr BlockSheet Accounts{"ユーザーアカウント", FrameMarginX, 5, 10, 8, 24, 4, 6,
                              AccountLines,         AccountLabels};
constexpr BlockSheet Applications{"アプリケーション", FrameMarginX,     5, 10, 8, 24, 4, 6,
                                  ApplicationLines,   ApplicationLabels};
constexpr BlockSheet Addresses{"アドレス帳", FrameMarginX, 5, 10, 8, 24, 4, 6, AddressLines, AddressLabels};
constexpr BlockSheet Cards{"クレジットカード管理", 1, 1, 6, 7, 28, 5, 5.6, CardLines, CardLabels};

// A y inside the run of blocks: the run's top and the offset within the
// run are converted as two terms.
int RunY(PageOrigin origin, const BlockSheet& sheet, double offsetMm) {
    return origin.Y(sheet.top, offsetMm);
}

void DrawBlock(const PageContext& page, PageOrigin origin, const BlockSheet& sheet, int i) {
    Canvas& canvas = page.canvas;
    const double blockTop = i * sheet.blockHeight;
    const auto rowTop = [&](int row) { return RunY(origin, sheet, blockTop + (row - 1) * sheet.pitch); };
    const int left = origin.X(TableLeft);
    const int right = origin.X(FrameWidth);
    const int top = RunY(origin, sheet, blockTop);
    const int bottom = RunY(origin, sheet, blockTop + sheet.blockHeight);

    for (int j = 1; j < sheet.rows; ++j) {
        const int y = RunY(origin, sheet, blockTop + j * sheet.pitch);
        Line(canvas, left, y, right, y);
    }
    HeavyLine(canvas, left, bottom, right, bottom);
    HeavyLine(canvas, left, top, left, bottom);
    HeavyLine(canvas, right, top, right, bottom);

    for (const BlockLine& line : sheet.lines) {
        const int x = origin.X(line.x);
        StyledLine(page, line.style, x, rowTop(line.firstRow), x, rowTop(line.lastRow + 1));
    }
    for (const BlockLabel& label : sheet.labels)
        TextAt(canvas, origin.X(label.x),
               RunY(origin, sheet, blockTop + (label.row - 1) * sheet.pitch + LabelDrop), label.text);
}

void DrawBlockSheet(const PageContext& page, const BlockSheet& sheet) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(sheet.marginX, MarginY);
    UseSheetColour(page);
    canvas.Font.Size = TitleSize;
    TextAt(canvas, origin.X(TitleX), origin.Y(sheet.titleTop), sheet.title);
    canvas.Font.Size = TextSize;
    const int top = origin.Y(sheet.top);
    HeavyLine(canvas, origin.X(TableLeft), top, origin.X(FrameWidth), top);
    for (int i = 0; i < sheet.blocks; ++i) DrawBlock(page, origin, sheet, i);
}

// ---------------------------------------------------------------------------
// Meeting minutes: one form.  Every position is a single term.

constexpr double MinutesTitleTop = 5;
constexpr double FrameTop = 10;
constexpr double FrameBottom = 190;
constexpr double DateRule = 16;     // under the meeting's name and date
constexpr double AgendaTop = 22;    // agenda (left) and attendees (right)
constexpr double BodyTop = 58;      // the minutes themselves
constexpr double IssuesTop = 154;   // open issues
constexpr double AgendaSplitX = 63;
constexpr double AgendaHeadingRight = 61;
constexpr double HeadingRight = 124;   // right-aligned headings and the date
constexpr double HeadingDrop = 0.4;    // headings below the rule above them
constexpr double WritingPitch = 6;     // dotted writing lines
constexpr int AgendaLines = 5;
constexpr int BodyLines = 15;
constexpr int IssueLines = 5;
// Each issue line is drawn in two pieces with a gap between them.
constexpr double IssueGapLeft = 30;
constexpr double IssueGapRight = 33;

void RuleAcross(const PageContext& page, PageOrigin origin, double yMm, PenStyle style = Solid) {
    const int y = origin.Y(yMm);
    StyledLine(page, style, origin.X(TableLeft), y, origin.X(FrameWidth), y);
}

// Dotted writing lines one pitch apart below the rule at `aboveMm`.
void WritingLines(const PageContext& page, PageOrigin origin, double aboveMm, int count) {
    for (int i = 1; i <= count; ++i) RuleAcross(page, origin, aboveMm + WritingPitch * i, Dot);
}

}   // namespace

void Canvas014(const PageContext& page) { DrawBlockSheet(page, Accounts); }

void Canvas015(const PageContext& page) { DrawBlockSheet(page, Applications); }

void Canvas016(const PageContext& page) { DrawBlockSheet(page, Addresses); }

void Canvas022(const PageContext& page) { DrawBlockSheet(page, Cards); }

void Canvas017(const PageContext& page) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    UseSheetColour(page);
    canvas.Font.Size = TitleSize;
    TextAt(canvas, origin.X(TitleX), origin.Y(MinutesTitleTop), "会議録");
    canvas.Font.Size = TextSize;

    const int left = origin.X(TableLeft);
    const int right = origin.X(FrameWidth);
    const int top = origin.Y(FrameTop);
    const int bottom = origin.Y(FrameBottom);
    HeavyLine(canvas, left, top, right, top);
    HeavyLine(canvas, left, bottom, right, bottom);
    HeavyLine(canvas, left, top, left, bottom);
    HeavyLine(canvas, right, top, right, bottom);

    RuleAcross(page, origin, DateRule);
    TextAt(canvas, origin.X(LabelX), origin.Y(FrameTop + HeadingDrop), "会議");
    TextRight(canvas, origin.X(HeadingRight), origin.Y(FrameTop + HeadingDrop), DateBlanks);

    RuleAcross(page, origin, AgendaTop);
    WritingLines(page, origin, AgendaTop, AgendaLines);
    RuleAcross(page, origin, BodyTop);
    const int split = origin.X(AgendaSplitX);
    Line(canvas, split, origin.Y(AgendaTop), split, origin.Y(BodyTop));
    TextRight(canvas, origin.X(AgendaHeadingRight), origin.Y(AgendaTop + HeadingDrop), "議題");
    TextRight(canvas, origin.X(HeadingRight), origin.Y(AgendaTop + HeadingDrop), "出席者");

    WritingLines(page, origin, BodyTop, BodyLines);

    RuleAcross(page, origin, IssuesTop);
    for (int i = 1; i <= IssueLines; ++i) {
        const int y = origin.Y(IssuesTop + WritingPitch * i);
        DottedLine(canvas, left, y, origin.X(IssueGapLeft), y);
        DottedLine(canvas, origin.X(IssueGapRight), y, right, y);
    }
    TextRight(canvas, origin.X(HeadingRight), origin.Y(IssuesTop + HeadingDrop), "課題");
}
