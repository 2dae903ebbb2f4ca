// The record sheets on a device of 10 pixels per millimetre, offsets 0, so a
// position is the sheet's own millimetres plus its margin (2 mm, credit
// cards 1 mm) plus 10 mm on a right page.  The block sheets stack identical
// blocks under a heavy top rule; a label stands 1 mm below the top of its
// row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "RecordSheets.h"
#include "RecordingCanvas.h"

namespace {

using Layout = void (*)(const PageContext&);

constexpr TColor SheetColour = 0x00336699;

class RecordSheetTest : public testing::Test {
protected:
    void SetUp() override {
        UseDrawingTestState(2027);
        settings.userColor2 = SheetColour;
        SetDrawingTools(canvas, settings);
    }

    RecordingCanvas canvas{10};
};

// The stacked-block sheets: where the run of blocks starts and how it is cut.
struct BlockSheetCase {
    const char* name;
    Layout draw;
    double margin;   // left edge of the table on a left page
    double top;      // heavy rule above the first block
    int blocks;
    double height;   // of one block
    int lines;       // every line of the sheet
};

const BlockSheetCase BlockSheets[] = {
    // 1 top rule + per block 3 row rules, bottom, two sides and its own lines.
    {"accounts", Canvas014, 2, 10, 8, 24, 1 + 8 * (3 + 3 + 5)},
    {"applications", Canvas015, 2, 10, 8, 24, 1 + 8 * (3 + 3 + 3)},
    {"addresses", Canvas016, 2, 10, 8, 24, 1 + 8 * (3 + 3 + 9)},
    {"credit cards", Canvas022, 1, 6, 7, 28, 1 + 7 * (4 + 3 + 4)},
};

TEST_F(RecordSheetTest, BlocksStackWithoutGapsDownTo202Millimetres) {
    for (const char* side : {"L", "R", "X"}) {
        for (const BlockSheetCase& sheet : BlockSheets) {
            SCOPED_TRACE(std::string(sheet.name) + ", side " + side);
            settings.pageLR = side;
            canvas.ops.clear();
            sheet.draw(TestPage(canvas));
            const double left = sheet.margin + (settings.pageLR == "L" ? 0 : 10);
            const double right = left + 126;
            const Pen heavy{2, PenStyle::Solid, SheetColour};
            EXPECT_TRUE(LineBetween(canvas, {left, sheet.top}, {right, sheet.top}, heavy));
            for (int i = 0; i < sheet.blocks; ++i) {
                const double top = sheet.top + sheet.height * i;
                const double bottom = top + sheet.height;
                EXPECT_TRUE(LineBetween(canvas, {left, bottom}, {right, bottom}, heavy)) << i;
                EXPECT_TRUE(LineBetween(canvas, {left, top}, {left, bottom}, heavy)) << i;
                EXPECT_TRUE(LineBetween(canvas, {right, top}, {right, bottom}, heavy)) << i;
            }
            EXPECT_DOUBLE_EQ(sheet.top + sheet.height * sheet.blocks, 202);
            EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), static_cast<size_t>(sheet.lines))
                << canvas.Dump();
        }
    }
}

TEST_F(RecordSheetTest, RowRulesAtTheRowPitch) {
    // Block 2 of the accounts (6 mm rows from 10 + 48) and of the cards (5.6
    // mm rows from 6 + 56).
    struct Case {
        Layout draw;
        double left;
        double blockTop;
        double pitch;
        int rows;
    };
    const Case cases[] = {{Canvas014, 2, 58, 6, 4}, {Canvas022, 1, 62, 5.6, 5}};
    for (const Case& c : cases) {
        canvas.ops.clear();
        c.draw(TestPage(canvas));
        for (int j = 1; j < c.rows; ++j) {
            const double y = c.blockTop + c.pitch * j;
            EXPECT_TRUE(
                LineBetween(canvas, {c.left, y}, {c.left + 126, y}, Pen{1, PenStyle::Solid, SheetColour}))
                << j;
        }
    }
}

TEST_F(RecordSheetTest, LabelsOfTheSecondBlockOfEachSheet) {
    // Block 1: accounts, applications and addresses start at 10 + 24, the
    // cards at 6 + 28 with rows of 5.6 mm.
    struct Case {
        Layout draw;
        const char* text;
        double x;
        double y;
    };
    const Case cases[] = {
        {Canvas014, "サイト", 3.7, 35},         {Canvas014, "ＵＲＬ", 3.7, 41},
        {Canvas014, "ユーザーＩＤ", 3.7, 47},   {Canvas014, "パスワード", 66.7, 47},
        {Canvas014, "備考", 3.7, 53},           {Canvas015, "アプリ名", 3.7, 35},
        {Canvas015, "プロダクトＩＤ", 3.7, 41}, {Canvas015, "ユーザーＩＤ", 3.7, 47},
        {Canvas015, "パスワード", 66.7, 47},    {Canvas015, "備考", 3.7, 53},
        {Canvas016, "氏名", 3.7, 35},           {Canvas016, "住所", 3.7, 41},
        {Canvas016, "Tel 1", 3.7, 47},          {Canvas016, "Tel 2", 45.7, 47},
        {Canvas016, "Fax", 87.7, 47},           {Canvas016, "e-mail 1", 3.7, 53},
        {Canvas016, "e-mail 2", 66.7, 53},      {Canvas022, "種別", 2.7, 35},
        {Canvas022, "番号", 2.7, 40.6},         {Canvas022, "-", 32.7, 40.6},
        {Canvas022, "-", 47.7, 40.6},           {Canvas022, "-", 62.7, 40.6},
        {Canvas022, "名義", 2.7, 46.2},         {Canvas022, "有効期限", 82.7, 46.2},
        {Canvas022, "/", 109.7, 46.2},          {Canvas022, "連絡先 1", 2.7, 51.8},
        {Canvas022, "連絡先 2", 2.7, 57.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        canvas.ops.clear();
        c.draw(TestPage(canvas));
        EXPECT_TRUE(TextAt(canvas, c.text, {c.x, c.y}));
    }
}

TEST_F(RecordSheetTest, EveryBlockRepeatsItsLabels) {
    struct Case {
        Layout draw;
        const char* title;
        double titleX;
        double titleY;
        size_t labels;
    };
    const Case cases[] = {
        {Canvas014, "ユーザーアカウント", 3, 5, 8 * 5},
        {Canvas015, "アプリケーション", 3, 5, 8 * 5},
        {Canvas016, "アドレス帳", 3, 5, 8 * 7},
        {Canvas022, "クレジットカード管理", 2, 1, 7 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        canvas.ops.clear();
        c.draw(TestPage(canvas));
        EXPECT_TRUE(TextAt(canvas, c.title, {c.titleX, c.titleY}));
        EXPECT_EQ(canvas.FindText(c.title)->font.Size, 8);
        EXPECT_EQ(canvas.Texts().size(), 1 + c.labels) << canvas.Dump();
        for (const DrawOp& op : canvas.Texts())
            if (op.text != c.title) {
                EXPECT_EQ(op.font.Size, 7) << canvas.Describe(op);
            }
    }
}

TEST_F(RecordSheetTest, VerticalLinesCloseLabelColumnsAndSplitFields) {
    // Rows a-b: from the top of row a to the bottom of row b.  Block 2 of
    // the accounts and addresses starts at 58 mm, block 0 of the cards at 6.
    struct Case {
        Layout draw;
        double x;
        double from;
        double to;
        PenStyle style;
    };
    const Case cases[] = {
        {Canvas014, 14, 58, 70, PenStyle::Dot},         // x 12, rows 1-2
        {Canvas014, 22, 70, 76, PenStyle::Dot},         // x 20, row 3
        {Canvas014, 65, 70, 76, PenStyle::Solid},       // x 63, row 3
        {Canvas014, 14, 76, 82, PenStyle::Dot},         // x 12, row 4
        {Canvas015, 24, 58, 82, PenStyle::Dot},         // x 22, rows 1-4
        {Canvas016, 54, 58, 64, PenStyle::Solid},       // x 52, row 1: name and its second field
        {Canvas016, 54, 70, 76, PenStyle::Dot},         // x 52, row 3: closes the Tel 2 label
        {Canvas016, 12, 58, 76, PenStyle::Dot},         // x 10, rows 1-3
        {Canvas022, 16, 6, 34, PenStyle::Dot},          // x 15, rows 1-5
        {Canvas022, 81, 11.6, 22.8, PenStyle::Solid},   // x 80, rows 2-3
        {Canvas022, 96, 17.2, 22.8, PenStyle::Dot},     // x 95, row 3
    };
    for (const Case& c : cases) {
        canvas.ops.clear();
        c.draw(TestPage(canvas));
        EXPECT_TRUE(LineBetween(canvas, {c.x, c.from}, {c.x, c.to}, Pen{1, c.style, SheetColour}));
    }
}

TEST_F(RecordSheetTest, EveryLineAndTextInTheRecordSheetColour) {
    for (const TColor colour : {SheetColour, TColor{0x0000A000}}) {
        settings.userColor2 = colour;
        for (const Layout draw : {Canvas014, Canvas015, Canvas016, Canvas017, Canvas022}) {
            canvas.ops.clear();
            draw(TestPage(canvas));
            ASSERT_FALSE(canvas.ops.empty());
            for (const DrawOp& op : canvas.ops) {
                if (op.kind == DrawOp::Text) {
                    EXPECT_EQ(op.font.Color, colour) << canvas.Describe(op);
                }
                if (op.kind == DrawOp::Line) {
                    EXPECT_EQ(op.pen.Color, colour) << canvas.Describe(op);
                }
            }
            // Left behind for the next drawing, which starts from a fresh canvas anyway.
            EXPECT_EQ(canvas.Font.Size, 7);
            EXPECT_EQ(canvas.Pen.Width, 1);
            EXPECT_EQ(canvas.Pen.Style, PenStyle::Solid);
        }
    }
}

TEST_F(RecordSheetTest, MeetingMinutesForm) {
    Canvas017(TestPage(canvas));
    const Pen heavy{2, PenStyle::Solid};
    const Pen solid{1, PenStyle::Solid};
    const Pen dotted{1, PenStyle::Dot};
    struct Rule {
        MmPoint from;
        MmPoint to;
        Pen pen;
    };
    std::vector<Rule> rules = {
        // clang-format off
        {{2, 10}, {128, 10}, heavy},   {{2, 190}, {128, 190}, heavy},
        {{2, 10}, {2, 190}, heavy},    {{128, 10}, {128, 190}, heavy},
        {{2, 16}, {128, 16}, solid},   {{2, 22}, {128, 22}, solid},
        {{2, 58}, {128, 58}, solid},   {{65, 22}, {65, 58}, solid},
        // clang-format on
        {{2, 154}, {128, 154}, solid},
    };
    for (int i = 1; i <= 5; ++i) rules.push_back({{2, 22 + 6.0 * i}, {128, 22 + 6.0 * i}, dotted});
    for (int i = 1; i <= 15; ++i) rules.push_back({{2, 58 + 6.0 * i}, {128, 58 + 6.0 * i}, dotted});
    for (int i = 1; i <= 5; ++i) {
        // Two pieces with a gap from 30 to 33 mm of the form.
        rules.push_back({{2, 154 + 6.0 * i}, {32, 154 + 6.0 * i}, dotted});
        rules.push_back({{35, 154 + 6.0 * i}, {128, 154 + 6.0 * i}, dotted});
    }
    for (const Rule& rule : rules) EXPECT_TRUE(LineBetween(canvas, rule.from, rule.to, rule.pen));
    EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), rules.size()) << canvas.Dump();

    EXPECT_TRUE(TextAt(canvas, "会議録", {3, 5}));
    EXPECT_EQ(canvas.FindText("会議録")->font.Size, 8);
    EXPECT_TRUE(TextAt(canvas, "会議", {3.7, 10.4}));
    EXPECT_TRUE(TextRightAt(canvas, "      /      /      ", {126, 10.4}));
    EXPECT_TRUE(TextRightAt(canvas, "議題", {63, 22.4}));
    EXPECT_TRUE(TextRightAt(canvas, "出席者", {126, 22.4}));
    EXPECT_TRUE(TextRightAt(canvas, "課題", {126, 154.4}));
    EXPECT_EQ(canvas.Texts().size(), 6u);
}

TEST_F(RecordSheetTest, RightPageShiftsTheMinutesByTheHoleMargin) {
    settings.pageLR = "R";
    settings.pageOffsetXR = 3;
    settings.pageOffsetY = 4;
    Canvas017(TestPage(canvas));
    EXPECT_TRUE(LineBetween(canvas, {15, 14}, {141, 14}, Pen{2}));
    EXPECT_TRUE(TextAt(canvas, "会議録", {16, 9}));
}

TEST_F(RecordSheetTest, NegativeOffsetsDrawBeyondTheEdgeWithoutClipping) {
    settings.pageOffsetXL = -20;
    settings.pageOffsetY = -20;
    Canvas014(TestPage(canvas));
    // The origin lies at (-18, -20): the title and the first block fall off
    // the top, the table's left part off the side, and nothing moves.
    EXPECT_TRUE(TextAt(canvas, "ユーザーアカウント", {-17, -15}));
    EXPECT_TRUE(LineBetween(canvas, {-18, -10}, {108, -10}, Pen{2}));
    EXPECT_TRUE(LineBetween(canvas, {-18, 182}, {108, 182}, Pen{2}));
}

TEST_F(RecordSheetTest, EachTermConvertedOnItsOwnOnAScaledDevice) {
    // 139 mm over 3307 pixels: 23.79 pixels per millimetre across, 10 down.
    // The accounts' origin is Trunc(2 x 23.79) = 47, a label 1.7 mm in adds
    // Trunc(1.7 x 23.79) = 40 (87, where 3.7 mm converted at once gives 88),
    // the table's right edge adds Trunc(126 x 23.79) = 2997 (3044, not
    // 3045).  The cards' origin is 23 and their "/" adds Trunc(108.7 x
    // 23.79) = 2586.
    RecordingCanvas device;
    device.SetDeviceCaps(139, 210, 3307, 2100);
    SetDrawingTools(device, settings);
    const auto at = [&](int x, int y) { return MmPoint{device.MmX(x), device.MmY(y)}; };

    Canvas014(TestPage(device));
    EXPECT_TRUE(TextAt(device, "サイト", at(87, 110)));
    EXPECT_TRUE(TextAt(device, "パスワード", at(47 + 1539, 230)));
    EXPECT_TRUE(LineBetween(device, at(47, 100), at(3044, 100), Pen{2}));
    EXPECT_TRUE(LineBetween(device, at(3044, 1780), at(3044, 2020), Pen{2}));

    device.ops.clear();
    Canvas022(TestPage(device));
    EXPECT_TRUE(TextAt(device, "種別", at(23 + 40, 70)));
    EXPECT_TRUE(TextAt(device, "/", at(23 + 2586, 182)));
    EXPECT_TRUE(LineBetween(device, at(23, 2020), at(23 + 2997, 2020), Pen{2}));
}

}   // namespace
