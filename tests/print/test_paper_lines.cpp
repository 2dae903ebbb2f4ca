// Rules on paper: a page type's first sheet written as PDF at the printer's
// 1200 dots per inch, rendered by poppler at a printer's 300 and 600 dots
// per inch, and its rules measured where the drawing put them.  A heavy
// rule is about twice a thin one, a thin one is no finer than a 600-dpi
// printer's pixel, and a dotted one has gaps between its dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "DrawingTestState.h"
#include "PageFrame.h"
#include "PageTypes.h"
#include "PdfDocument.h"
#include "PdfPrinter.h"
#include "PdfTools.h"
#include "RecordingCanvas.h"

namespace {

constexpr double MmPerInch = 25.4;

// A greyscale rendering of a PDF's first page.
struct GreyPage {
    int dpi = 0;
    int width = 0;
    int height = 0;
    std::string pixels;

    // Ink of one pixel, 0 (white) to 1 (black); nothing outside the page.
    double Ink(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        const auto grey = static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]);
        return (255 - grey) / 255.0;
    }
};

GreyPage Render(const QString& file, int dpi) {
    GreyPage page;
    page.dpi = dpi;
    const std::string pgm = CommandOutput("pdftoppm -f 1 -l 1 -r " + std::to_string(dpi) + " -gray " +
                                          Quoted(file) + " 2>/dev/null");
    int max = 0, header = 0;
    if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &page.width, &page.height, &max, &header) != 3) return {};
    const std::size_t count = static_cast<std::size_t>(page.width) * page.height;
    if (pgm.size() < header + 1 + count) return {};
    page.pixels = pgm.substr(static_cast<std::size_t>(header) + 1, count);
    return page;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A straight rule of the recorded drawing, in PDF device pixels.
struct Rule {
    int x1, y1, x2, y2;
    bool Horizontal() const { return y1 == y2; }
};

// Ink across the rule at a point along it, `along` from 0 to 1: the sum of
// the ink of the pixels within `reachMm` of its centre line, that is its
// thickness in rendered pixels for a black rule.
double InkAcross(const GreyPage& page, const Rule& rule, double along, double reachMm) {
    const double scale = page.dpi / double(PdfPrinter::Resolution);
    const double reach = reachMm / MmPerInch * page.dpi;
    const double x = (rule.x1 + (rule.x2 - rule.x1) * along) * scale;
    const double y = (rule.y1 + (rule.y2 - rule.y1) * along) * scale;
    const double centre = rule.Horizontal() ? y : x;
    double ink = 0;
    for (int i = static_cast<int>(std::floor(centre - reach));
         i <= static_cast<int>(std::ceil(centre + reach)); ++i)
        ink += rule.Horizontal() ? page.Ink(static_cast<int>(x), i) : page.Ink(i, static_cast<int>(y));
    return ink;
}

// The thickness of a rule in millimetres: the median of the ink across it
// at points spread over its middle, so that a crossing rule or a text near
// it does not count; of a dotted rule, that of its dots (the ink of the
// darkest tenth of the points).
double ThicknessMm(const GreyPage& page, const Rule& rule, bool dotted = false) {
    std::vector<double> inks;
    for (int i = 0; i <= 100; ++i) inks.push_back(InkAcross(page, rule, 0.2 + 0.6 * i / 100, 0.35));
    std::sort(inks.begin(), inks.end());
    return inks[dotted ? inks.size() * 9 / 10 : inks.size() / 2] / page.dpi * MmPerInch;
}

// The dots of a dotted rule over its middle: how many, and the ink of the
// lightest point of the darkest gap between two dots, as a share of the
// darkest dot's.
struct Dots {
    int count = 0;
    double gapInk = 1;
    double lengthMm = 0;
};

Dots DotsOf(const GreyPage& page, const Rule& rule) {
    const double scale = page.dpi / double(PdfPrinter::Resolution);
    const int length =
        static_cast<int>(std::abs(rule.Horizontal() ? rule.x2 - rule.x1 : rule.y2 - rule.y1) * scale);
    std::vector<double> profile;
    for (int step = length / 5; step < length * 4 / 5; ++step)
        profile.push_back(InkAcross(page, rule, double(step) / length, 0.35));
    Dots dots;
    if (profile.empty()) return dots;
    dots.lengthMm = static_cast<double>(profile.size()) / page.dpi * MmPerInch;
    const double darkest = *std::max_element(profile.begin(), profile.end());
    if (darkest <= 0) return dots;
    double darkestGap = 0;
    double gap = darkest;   // the lightest point since the last dot
    bool inDot = false;
    for (const double ink : profile) {
        const bool dark = ink > darkest / 2;
        if (dark && !inDot) {
            if (dots.count > 0) darkestGap = std::max(darkestGap, gap);
            ++dots.count;
        }
        if (dark)
            gap = darkest;
        else
            gap = std::min(gap, ink);
        inDot = dark;
    }
    dots.gapInk = darkestGap / darkest;
    return dots;
}

// The rules of each kind that a sheet draws, at least 10 mm long; of a
// sheet of many rules, a dozen of each kind spread over the sheet.
struct SheetRules {
    std::vector<Rule> heavy, thin, dotted;
};

std::vector<Rule> Spread(const std::vector<Rule>& rules) {
    constexpr std::size_t Most = 12;
    if (rules.size() <= Most) return rules;
    std::vector<Rule> some;
    for (std::size_t i = 0; i < Most; ++i) some.push_back(rules[i * (rules.size() - 1) / (Most - 1)]);
    return some;
}

SheetRules RulesOf(const RecordingCanvas& canvas) {
    SheetRules rules;
    const int least = static_cast<int>(10 * canvas.PixPerMmX());
    for (const DrawOp& op : canvas.ops) {
        if (op.kind != DrawOp::Line || (op.fromX != op.x && op.fromY != op.y)) continue;
        if (std::abs(op.x - op.fromX) + std::abs(op.y - op.fromY) < least) continue;
        const Rule rule{op.fromX, op.fromY, op.x, op.y};
        if (op.pen.Style == PenStyle::Dot)
            rules.dotted.push_back(rule);
        else if (op.pen.Width >= 2)
            rules.heavy.push_back(rule);
        else
            rules.thin.push_back(rule);
    }
    return rules;
}

// Draws the first sheet of a page type as its preview would, in black.
void DrawFirstSheet(const PageType& type, Canvas& canvas) {
    SetDrawingTools(canvas, settings);
    type.drawFirst(TestPage(canvas, settings.pageLR, 0));
}

class PaperLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        UseDrawingTestState(2027);
        settings.userColor1 = clBlack;
        settings.userColor2 = clBlack;
    }

    // The first sheet of `type` as a one-page PDF, and the drawing recorded
    // on a canvas of the same device.
    QString Write(int number, RecordingCanvas& recorded) {
        const PageType* type = FindPageType(number);
        if (type == nullptr) return {};
        const QString file = dir.filePath(QString("type%1.pdf").arg(number));
        PdfDocument pdf(file, file, PdfPrinter::PageLayout(), PdfPrinter::Resolution, "lines");
        Canvas& canvas = pdf.PageCanvas();
        recorded.SetDeviceCaps(canvas.GetDeviceCaps(HORZSIZE), canvas.GetDeviceCaps(VERTSIZE),
                               canvas.GetDeviceCaps(HORZRES), canvas.GetDeviceCaps(VERTRES));
        DrawFirstSheet(*type, canvas);
        pdf.End();
        DrawFirstSheet(*type, recorded);
        return file;
    }

    QTemporaryDir dir;
};

std::string Describe(const Rule& rule) {
    const double mm = MmPerInch / PdfPrinter::Resolution;
    char text[96];
    std::snprintf(text, sizeof text, "rule (%.2f, %.2f) to (%.2f, %.2f) mm", rule.x1 * mm, rule.y1 * mm,
                  rule.x2 * mm, rule.y2 * mm);
    return text;
}

// The lined paper's heavy top and bottom rules, its solid fifth lines and
// its dotted writing lines, at a printer's two usual resolutions.
TEST_F(PaperLinesTest, RuledPaperKeepsHeavyThinAndDottedRulesApart) {
    RecordingCanvas recorded;
    const QString file = Write(11, recorded);
    ASSERT_FALSE(file.isEmpty());
    const SheetRules rules = RulesOf(recorded);
    ASSERT_EQ(rules.heavy.size(), 2u) << recorded.Dump();
    ASSERT_EQ(rules.thin.size(), 6u) << recorded.Dump();
    ASSERT_EQ(rules.dotted.size(), 28u) << recorded.Dump();

    constexpr double Hairline = MmPerInch / 600;   // a 600-dpi printer's pixel
    for (const int dpi : {300, 600}) {
        SCOPED_TRACE("rendered at " + std::to_string(dpi) + " dpi");
        const GreyPage page = Render(file, dpi);
        ASSERT_GT(page.width, 0);
        const double heavy = ThicknessMm(page, rules.heavy[0]);
        const double thin = ThicknessMm(page, rules.thin[0]);
        EXPECT_GE(thin, Hairline * 0.95) << Describe(rules.thin[0]);
        EXPECT_NEAR(heavy / thin, 2.0, 0.4) << "heavy " << heavy << " mm, thin " << thin << " mm";
        // Solid and dotted lines of one weight: the dotted ones have gaps,
        // a dot every quarter millimetre or so.
        for (const Rule& rule : {rules.dotted[0], rules.dotted[13], rules.dotted.back()}) {
            const Dots dots = DotsOf(page, rule);
            EXPECT_LT(dots.gapInk, 0.25) << Describe(rule);
            ASSERT_GT(dots.count, 0) << Describe(rule);
            EXPECT_NEAR(dots.lengthMm / dots.count, 0.254, 0.03) << Describe(rule);
        }
        const Dots solid = DotsOf(page, rules.thin[0]);
        EXPECT_EQ(solid.count, 1) << Describe(rules.thin[0]);
    }
}

// The heavy frames of the schedules and calendars stand out from their
// thin rules on paper: at 600 dpi each heavy rule is about twice the
// sheet's thin ones (the dots of its dotted ones where it has no thin solid
// rule).
TEST_F(PaperLinesTest, HeavyFramesAreTwiceTheThinRules) {
    for (const int number : {5, 6, 9, 10, 21, 23}) {
        SCOPED_TRACE("page type " + std::to_string(number));
        RecordingCanvas recorded;
        const QString file = Write(number, recorded);
        ASSERT_FALSE(file.isEmpty());
        const SheetRules rules = RulesOf(recorded);
        ASSERT_FALSE(rules.heavy.empty()) << recorded.Dump();
        const GreyPage page = Render(file, 600);
        ASSERT_GT(page.width, 0);
        std::vector<double> thin;
        for (const Rule& rule : Spread(rules.thin)) thin.push_back(ThicknessMm(page, rule));
        if (thin.empty())
            for (const Rule& rule : Spread(rules.dotted)) thin.push_back(ThicknessMm(page, rule, true));
        ASSERT_FALSE(thin.empty()) << recorded.Dump();
        const double thinMm = Median(thin);
        EXPECT_GE(thinMm, MmPerInch / 600 * 0.95);
        for (const Rule& rule : Spread(rules.heavy)) {
            const double heavy = ThicknessMm(page, rule);
            EXPECT_NEAR(heavy / thinMm, 2.0, 0.4)
                << Describe(rule) << ": " << heavy << " mm against " << thinMm << " mm";
        }
    }
}

}   // namespace
