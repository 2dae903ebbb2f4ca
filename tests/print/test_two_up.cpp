// Two A5 sheets on A4 and two-sided documents, written as PDF: every word
// of a sheet lands on its A4 page where the sheet alone has it, shifted by
// the sheet's place on the page (to 0.05 mm), on the A4 page and half that
// the order of the cut stack gives it; the back of a leaf behind its front.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "DrawingTestState.h"
#include "PdfFiles.h"
#include "PdfTools.h"
#include "PrintJobs.h"
#include "PrintSettings.h"
#include "SheetOrder.h"
#include "TwoUpPrinter.h"

namespace {

constexpr double PointsPerMm = 72 / 25.4;
constexpr double Tolerance = 0.05 * PointsPerMm;

struct Word {
    std::string text;
    double x = 0, y = 0;   // top-left corner, points from the page's corner
};

// The words of every page of the file, as pdftotext places them.
std::vector<std::vector<Word>> PageWords(const QString& file) {
    const std::string html = CommandOutput("pdftotext -bbox " + Quoted(file) + " - 2>/dev/null");
    std::vector<std::vector<Word>> pages;
    const std::regex token(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
        "yMax=\"[0-9.]+\">([^<]*)</word>");
    for (std::sregex_iterator it(html.begin(), html.end(), token), end; it != end; ++it) {
        const std::smatch& match = *it;
        if (match.str(0) == "<page ") {
            pages.emplace_back();
            continue;
        }
        if (!pages.empty())
            pages.back().push_back({match.str(3), std::stod(match.str(1)), std::stod(match.str(2))});
    }
    return pages;
}

// The words left of `fromX`..`toX` on the page, moved back by `shift`.
std::vector<Word> WordsBetween(const std::vector<Word>& page, double fromX, double toX, double shift) {
    std::vector<Word> words;
    for (const Word& word : page)
        if (word.x >= fromX && word.x < toX) words.push_back({word.text, word.x - shift, word.y});
    return words;
}

// Whether the two lists hold the same words at the same places, in any
// order; the differences otherwise.
std::string Differences(std::vector<Word> expected, std::vector<Word> seen) {
    const auto order = [](const Word& a, const Word& b) {
        return std::tie(a.y, a.x, a.text) < std::tie(b.y, b.x, b.text);
    };
    std::sort(expected.begin(), expected.end(), order);
    std::sort(seen.begin(), seen.end(), order);
    std::ostringstream out;
    if (expected.size() != seen.size())
        out << expected.size() << " words expected, " << seen.size() << " seen\n";
    for (std::size_t i = 0; i < std::min(expected.size(), seen.size()); ++i) {
        const Word& e = expected[i];
        const Word& s = seen[i];
        if (e.text != s.text || std::abs(e.x - s.x) > Tolerance || std::abs(e.y - s.y) > Tolerance) {
            out << "expected " << e.text << " at (" << e.x / PointsPerMm << ", " << e.y / PointsPerMm
                << ") mm, seen " << s.text << " at (" << s.x / PointsPerMm << ", " << s.y / PointsPerMm
                << ") mm\n";
            break;
        }
    }
    return out.str();
}

class TwoUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(a5.isValid() && a4.isValid());
        UseDrawingTestState(2027);
    }
    void TearDown() override { settings.printLayout = {}; }

    // The job's files with the layout given.
    QStringList Write(PrintJob job, const QTemporaryDir& dir, PrintLayout layout) {
        settings.printLayout = layout;
        const QStringList files = WriteJobDocuments(job, dir.path());
        settings.printLayout = {};
        return files;
    }

    // Every A4 page of `a4File` carries the pages of `a5File` that `pages`
    // names, each where the A5 page has it, and nothing else but the cut
    // marks.
    void ExpectImposed(const QString& a5File, const QString& a4File, const std::vector<A4Page>& pages) {
        const auto sheets = PageWords(a5File);
        const auto sides = PageWords(a4File);
        ASSERT_EQ(sides.size(), pages.size()) << a4File.toStdString();
        const double right = TwoUpPrinter::RightSheetX * PointsPerMm;
        const double cut = TwoUpPrinter::CutX * PointsPerMm;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const auto sheet = [&](int at) {
                return at < 0 ? std::vector<Word>{} : sheets.at(static_cast<std::size_t>(at));
            };
            EXPECT_EQ(Differences(sheet(pages[p].left), WordsBetween(sides[p], -1, cut, 0)), "")
                << "left half of A4 page " << p + 1;
            EXPECT_EQ(Differences(sheet(pages[p].right), WordsBetween(sides[p], cut, 1e6, right)), "")
                << "right half of A4 page " << p + 1;
        }
    }

    QTemporaryDir a5, a4;
};

TEST_F(TwoUpTest, EverySheetOfARunIsOnItsA4PageAtItsA5Place) {
    // The odd and the even months: six sheets each, three A4 pages each.
    const QStringList sheets = Write(Print004b, a5, {});
    const QStringList pages = Write(Print004b, a4, {true, false});
    ASSERT_EQ(sheets.size(), 2);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(QFileInfo(pages[0]).fileName(), QFileInfo(sheets[0]).fileName());
    EXPECT_EQ(PdfInfo(pages[0], "Page size"), "842 x 595 pts (A4)");
    for (int d = 0; d < 2; ++d) ExpectImposed(sheets[d], pages[d], TwoUpPages(6));
}

TEST_F(TwoUpTest, FiftyThreeWeeksOnTwentySevenA4Pages) {
    const QStringList sheets = Write(Print009b, a5, {});
    const QStringList pages = Write(Print009b, a4, {true, false});
    ASSERT_EQ(sheets.size(), 1);
    ASSERT_EQ(pages.size(), 1);
    ASSERT_EQ(PdfInfo(sheets[0], "Pages"), "53");
    ExpectImposed(sheets[0], pages[0], TwoUpPages(53));
}

TEST_F(TwoUpTest, TwoSidedEveryLeafIsItsFrontThenItsBack) {
    // Months from a left page: January alone on the back of a blank front,
    // then February and March, …, December alone: 13 A5 pages.
    const QStringList sheets = Write(Print004a, a5, {});
    const QStringList leaves = Write(Print004a, a4, {false, true});
    ASSERT_EQ(leaves.size(), 1);
    const auto pages = PageWords(leaves[0]);
    ASSERT_EQ(pages.size(), 13u);
    EXPECT_TRUE(pages[0].empty());
    const std::vector<int> order =
        TwoSidedPages(LeavesOf({"L", "R", "L", "R", "L", "R", "L", "R", "L", "R", "L", "R"}));
    for (std::size_t p = 1; p < pages.size(); ++p) {
        const auto month = PageWords(sheets.at(static_cast<std::size_t>(order[p])));
        EXPECT_EQ(Differences(month.at(0), pages[p]), "") << "page " << p + 1;
    }
}

TEST_F(TwoUpTest, TwoSidedOnA4TheBackOfTheLeftHalfIsTheBackPagesRightHalf) {
    const QStringList leaves = Write(Print004b, a5, {false, true});
    const QStringList pages = Write(Print004b, a4, {true, true});
    ASSERT_EQ(leaves.size(), 1);
    ASSERT_EQ(pages.size(), 1);
    ExpectImposed(leaves[0], pages[0], TwoUpTwoSidedPages(13));
}

}   // namespace
