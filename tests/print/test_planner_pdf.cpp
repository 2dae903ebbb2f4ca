// The planner PDF read back with poppler: its outline, links, page labels
// and document information, the link areas against where the texts stand
// on the page, the pages against the sheets printed alone, and the export
// command's answers to bad input.
#include <gtest/gtest.h>

#include <poppler/qt6/poppler-annotation.h>
#include <poppler/qt6/poppler-link.h>
#include <poppler/qt6/poppler-qt6.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingTestState.h"
#include "PageTypes.h"
#include "PdfFiles.h"
#include "PdfTools.h"
#include "PlannerPdf.h"
#include "ToolRun.h"

namespace {

constexpr double MmPerPoint = 25.4 / 72;
constexpr double A5Width = 148, A5Height = 210;

struct Area {
    double left = 0, top = 0, right = 0, bottom = 0;   // mm from the top-left corner
};

struct ReadLink {
    Area area;
    int target = -1;   // page index from 0
};

std::string Describe(const Area& a) {
    std::ostringstream text;
    text << "(" << a.left << ", " << a.top << ")-(" << a.right << ", " << a.bottom << ") mm";
    return text.str();
}

// The planner as poppler reads it.
class Planner {
public:
    explicit Planner(const QByteArray& bytes) : document_(Poppler::Document::loadFromData(bytes)) {}

    bool Loaded() const { return document_ && !document_->isLocked(); }
    int Pages() const { return document_->numPages(); }
    QString Label(int page) const { return document_->page(page)->label(); }
    const Poppler::Document& Document() const { return *document_; }

    // The page labelled `label` (the first), -1 without one.
    int PageLabelled(const QString& label) const {
        for (int p = 0; p < Pages(); ++p)
            if (Label(p) == label) return p;
        return -1;
    }

    std::vector<ReadLink> Links(int page) const {
        std::vector<ReadLink> links;
        for (const auto& annotation : document_->page(page)->annotations()) {
            if (annotation->subType() != Poppler::Annotation::ALink) continue;
            const auto* link = static_cast<const Poppler::LinkAnnotation*>(annotation.get());
            const Poppler::Link* target = link->linkDestination();
            if (target == nullptr || target->linkType() != Poppler::Link::Goto) continue;
            const QRectF box = annotation->boundary();
            links.push_back(
                {{box.left() * A5Width, box.top() * A5Height, box.right() * A5Width, box.bottom() * A5Height},
                 static_cast<const Poppler::LinkGoto*>(target)->destination().pageNumber() - 1});
        }
        return links;
    }

    // Where the text `word` stands on the page: every box poppler finds.
    std::vector<Area> Words(int page, const QString& word) const {
        std::vector<Area> found;
        for (const auto& box : document_->page(page)->textList()) {
            if (box->text() != word) continue;
            const QRectF r = box->boundingBox();
            found.push_back({r.left() * MmPerPoint, r.top() * MmPerPoint, r.right() * MmPerPoint,
                             r.bottom() * MmPerPoint});
        }
        return found;
    }

    // The links of the page, one a line, for failure messages.
    std::string DescribeLinks(int page) const {
        std::string text;
        for (const ReadLink& link : Links(page))
            text += Describe(link.area) + " -> page " + std::to_string(link.target) + " (" +
                    Label(link.target).toStdString() + ")\n";
        return text;
    }

    // The link whose area holds the point, if any.
    std::optional<ReadLink> LinkAt(int page, double x, double y) const {
        for (const ReadLink& link : Links(page))
            if (x >= link.area.left && x <= link.area.right && y >= link.area.top && y <= link.area.bottom)
                return link;
        return std::nullopt;
    }

private:
    std::unique_ptr<Poppler::Document> document_;
};

// The week row of calendar.ARWEEKS (Monday first, row 0 holds 1 January) that holds
// a date of the year, counted independently of the calendar model.
int WeekRowOf(const QDate& date) {
    const QDate first(date.year(), 1, 1);
    const int offset = first.dayOfWeek() - 1;   // Monday 0
    return static_cast<int>((first.daysTo(date) + offset) / 7);
}

// Monday-first weeks that hold a day of the year.
int WeeksOfYear(int year) { return WeekRowOf(QDate(year, 12, 31)) + 1; }

class PlannerPdfTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        UseDrawingTestState(2027);
        bytes = new QByteArray(MakePlannerPdf({}).bytes);
    }
    static void TearDownTestSuite() {
        delete bytes;
        bytes = nullptr;
    }
    void SetUp() override {
        UseDrawingTestState(2027);
        planner = std::make_unique<Planner>(*bytes);
        ASSERT_TRUE(planner->Loaded());
    }

    static QByteArray* bytes;
    std::unique_ptr<Planner> planner;
};

QByteArray* PlannerPdfTest::bytes = nullptr;

TEST_F(PlannerPdfTest, PagesAreLabelledAfterTheirSheetsInTheOrderOfTheTypes) {
    const int weeks = WeeksOfYear(2027);
    ASSERT_EQ(planner->Pages(), 1 + 12 + 2 * weeks + 2);
    EXPECT_EQ(planner->Label(0), "2027");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(planner->Label(m), QString("2027-%1").arg(m, 2, 10, QChar('0')));
    // The week on two pages: both pages of a week carry its label.
    EXPECT_EQ(planner->Label(13), "W1");
    EXPECT_EQ(planner->Label(14), "W1");
    EXPECT_EQ(planner->Label(13 + 2 * 9), "W10");
    EXPECT_EQ(planner->Label(12 + 2 * weeks), QString("W%1").arg(weeks));
    EXPECT_EQ(planner->Label(13 + 2 * weeks), "横罫線 6mm");
    EXPECT_EQ(planner->Label(14 + 2 * weeks), "方眼紙 5mm");
}

TEST_F(PlannerPdfTest, DocumentInformationNamesTitleAuthorAndCreation) {
    EXPECT_EQ(planner->Document().info("Title"), "2027 プランナー");
    EXPECT_EQ(planner->Document().info("Author"), "栞暦");
    const QDateTime created = planner->Document().date("CreationDate");
    ASSERT_TRUE(created.isValid());
    EXPECT_LT(std::abs(created.secsTo(QDateTime::currentDateTime())), 600);
}

TEST_F(PlannerPdfTest, OutlineHasATypeEntryWithMonthsAndWeeks) {
    const QVector<Poppler::OutlineItem> outline = planner->Document().outline();
    ASSERT_EQ(outline.size(), 5);
    const std::vector<std::pair<QString, int>> types{{"カレンダー", 0},
                                                     {"予定表 月/1P", 1},
                                                     {"予定表 週/2P", 13},
                                                     {"横罫線 6mm", planner->Pages() - 2},
                                                     {"方眼紙 5mm", planner->Pages() - 1}};
    for (std::size_t t = 0; t < types.size(); ++t) {
        const Poppler::OutlineItem& item = outline[static_cast<qsizetype>(t)];
        EXPECT_EQ(item.name(), types[t].first);
        EXPECT_EQ(item.destination()->pageNumber() - 1, types[t].second) << item.name().toStdString();
    }
    EXPECT_TRUE(outline[0].children().isEmpty());
    EXPECT_TRUE(outline[3].children().isEmpty());

    const QVector<Poppler::OutlineItem> months = outline[1].children();
    ASSERT_EQ(months.size(), 12);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(months[m].name(), QString("2027-%1").arg(m + 1, 2, 10, QChar('0')));
        EXPECT_EQ(planner->Label(months[m].destination()->pageNumber() - 1), months[m].name());
    }

    // Weeks under the month of their first day in the year: W1 (from
    // Friday 1 January) to W5 under January, W10 (from 1 March) under March.
    const QVector<Poppler::OutlineItem> weekMonths = outline[2].children();
    ASSERT_EQ(weekMonths.size(), 12);
    int weeksListed = 0;
    for (const Poppler::OutlineItem& month : weekMonths) {
        for (const Poppler::OutlineItem& week : month.children()) {
            ++weeksListed;
            const int page = week.destination()->pageNumber() - 1;
            EXPECT_EQ(planner->Label(page), week.name());
            // The week's first page, its weekday page.
            EXPECT_EQ((page - 13) % 2, 0) << week.name().toStdString();
        }
    }
    EXPECT_EQ(weeksListed, WeeksOfYear(2027));
    ASSERT_EQ(weekMonths[0].children().size(), 5);
    EXPECT_EQ(weekMonths[0].children()[0].name(), "W1");
    EXPECT_EQ(weekMonths[2].name(), "2027-03");
    EXPECT_EQ(weekMonths[2].children()[0].name(), "W10");
}

// Each month's number and name on the year calendar lead to its monthly
// page, and the link covers where both are drawn.
TEST_F(PlannerPdfTest, YearCalendarMonthsLeadToTheirMonthlyPages) {
    const std::vector<ReadLink> links = planner->Links(0);
    ASSERT_EQ(links.size(), 12u) << planner->DescribeLinks(0);
    for (int m = 1; m <= 12; ++m) {
        const int page = planner->PageLabelled(QString("2027-%1").arg(m, 2, 10, QChar('0')));
        int found = 0;
        for (const ReadLink& link : links) found += link.target == page;
        EXPECT_EQ(found, 1) << "month " << m << "\n" << planner->DescribeLinks(0);
    }
    // April: its link holds the text "卯月" where poppler finds it.
    const std::vector<Area> names = planner->Words(0, "卯月");
    ASSERT_EQ(names.size(), 1u);
    const Area& name = names.front();
    const auto link = planner->LinkAt(0, (name.left + name.right) / 2, (name.top + name.bottom) / 2);
    ASSERT_TRUE(link) << Describe(name) << "\n" << planner->DescribeLinks(0);
    EXPECT_EQ(link->target, planner->PageLabelled("2027-04"));
    EXPECT_NEAR(link->area.right, name.right, 0.3) << Describe(link->area) << " vs " << Describe(name);
}

// A day number on a monthly page leads to the week that holds the day;
// the link's area is where the number is drawn (horizontally within a
// few tenths of a millimetre; vertically the font's ascent and descent as
// the two libraries measure them).
struct DayCase {
    int month;
    int day;
};

TEST_F(PlannerPdfTest, DayNumbersLeadToTheirWeeks) {
    const std::vector<DayCase> cases{{1, 1}, {1, 3}, {1, 4}, {3, 15}, {12, 31}};
    for (const DayCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        const int page = planner->PageLabelled(QString("2027-%1").arg(c.month, 2, 10, QChar('0')));
        ASSERT_GE(page, 0);
        const std::vector<Area> numbers = planner->Words(page, QString::number(c.day));
        ASSERT_FALSE(numbers.empty());
        // The day column is the left one; the month's own number (1, 3, 12)
        // stands in the heading above the rows.
        const Area* number = nullptr;
        for (const Area& a : numbers)
            if (a.top > 9 && (!number || a.left < number->left)) number = &a;
        ASSERT_NE(number, nullptr);
        const auto link =
            planner->LinkAt(page, (number->left + number->right) / 2, (number->top + number->bottom) / 2);
        ASSERT_TRUE(link) << Describe(*number) << "\n" << planner->DescribeLinks(page);
        const int row = WeekRowOf(QDate(2027, c.month, c.day));
        EXPECT_EQ(planner->Label(link->target), QString("W%1").arg(row + 1));
        EXPECT_EQ(link->target, 13 + 2 * row);
        EXPECT_NEAR(link->area.left, number->left, 0.3)
            << Describe(link->area) << " vs " << Describe(*number);
        EXPECT_NEAR(link->area.right, number->right, 0.3)
            << Describe(link->area) << " vs " << Describe(*number);
        EXPECT_NEAR(link->area.top, number->top, 1.0) << Describe(link->area) << " vs " << Describe(*number);
        EXPECT_NEAR(link->area.bottom, number->bottom, 1.0)
            << Describe(link->area) << " vs " << Describe(*number);
    }
}

// Headings and small calendars of the weekly pages lead to the monthly
// pages; every other page's title area to the year calendar.
TEST_F(PlannerPdfTest, HeadingsAndCalendarsLeadBack) {
    const int april = planner->PageLabelled("2027-04");
    const int may = planner->PageLabelled("2027-05");
    const int week15 = planner->PageLabelled("W15");   // 5 to 11 April 2027
    ASSERT_EQ(week15, 13 + 28);

    // The weekday page: the month heading to April, the year to the calendar.
    const std::vector<Area> heading = planner->Words(week15, "卯月");
    ASSERT_EQ(heading.size(), 1u);
    auto link = planner->LinkAt(week15, (heading[0].left + heading[0].right) / 2,
                                (heading[0].top + heading[0].bottom) / 2);
    ASSERT_TRUE(link) << planner->DescribeLinks(week15);
    EXPECT_EQ(link->target, april);
    const std::vector<Area> year = planner->Words(week15, "2027");
    ASSERT_EQ(year.size(), 1u);
    link = planner->LinkAt(week15, (year[0].left + year[0].right) / 2, (year[0].top + year[0].bottom) / 2);
    ASSERT_TRUE(link) << planner->DescribeLinks(week15);
    EXPECT_EQ(link->target, 0);

    // The weekend page: its small calendars of April and May, each whole,
    // down to its last row of days (31 May).
    const int weekend = week15 + 1;
    const std::vector<Area> last = planner->Words(weekend, "31");
    ASSERT_EQ(last.size(), 1u);
    link = planner->LinkAt(weekend, (last[0].left + last[0].right) / 2, (last[0].top + last[0].bottom) / 2);
    ASSERT_TRUE(link) << Describe(last[0]) << "\n" << planner->DescribeLinks(weekend);
    EXPECT_EQ(link->target, may);
    // The month name in its heading to April; the title strip left of it to
    // the year calendar.
    const std::vector<Area> weekendHeading = planner->Words(weekend, "卯月");
    ASSERT_EQ(weekendHeading.size(), 2u);   // the heading and April's calendar
    link = planner->LinkAt(weekend, weekendHeading[0].left + 0.2, weekendHeading[0].top + 0.5);
    ASSERT_TRUE(link) << planner->DescribeLinks(weekend);
    EXPECT_EQ(link->target, april);
    link = planner->LinkAt(weekend, 20, 3);
    ASSERT_TRUE(link) << planner->DescribeLinks(weekend);
    EXPECT_EQ(link->target, 0);

    const int march = planner->PageLabelled("2027-03");
    // The monthly page's heading and the ruled paper's top to the calendar.
    const std::vector<Area> marchYear = planner->Words(march, "2027");
    ASSERT_EQ(marchYear.size(), 1u);
    link = planner->LinkAt(march, (marchYear[0].left + marchYear[0].right) / 2,
                           (marchYear[0].top + marchYear[0].bottom) / 2);
    ASSERT_TRUE(link) << planner->DescribeLinks(march);
    EXPECT_EQ(link->target, 0);
    // The ruled and the graph paper: their title area, the only link.
    for (const int paper : {planner->Pages() - 2, planner->Pages() - 1}) {
        const std::vector<ReadLink> links = planner->Links(paper);
        ASSERT_EQ(links.size(), 1u) << planner->DescribeLinks(paper);
        EXPECT_EQ(links[0].target, 0);
        EXPECT_LT(links[0].area.top, 10) << planner->DescribeLinks(paper);
    }
}

// A page of the planner looks exactly as the sheet printed alone.
QImage Rendered(const QByteArray& pdf, int page) {
    const auto document = Poppler::Document::loadFromData(pdf);
    if (!document) return {};
    return document->page(page)->renderToImage(100, 100);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct AloneCase {
    int type;
    int sheet;   // of its sheet-by-sheet job, from 1
    int page;    // of the planner, from 0
};

TEST_F(PlannerPdfTest, PagesEqualTheSheetsPrintedAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const AloneCase& c : std::vector<AloneCase>{
             {1, 1, 0}, {4, 3, 3}, {21, 19, 31}, {21, 20, 32}, {7, 1, planner->Pages() - 1}}) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " sheet " + std::to_string(c.sheet));
        UseDrawingTestState(2027);
        const QString file = dir.filePath(QString("alone-%1-%2.pdf").arg(c.type).arg(c.sheet));
        ASSERT_GE(WriteSheetPdf(FindPrintJob(c.type, false), c.sheet, file), c.sheet);
        const QImage alone = Rendered(ReadFile(file), 0);
        const QImage inPlanner = Rendered(*bytes, c.page);
        ASSERT_FALSE(alone.isNull());
        EXPECT_TRUE(alone == inPlanner);
    }
}

// The two-page weeks of a year starting on each weekday, and of a leap
// year starting on a Sunday (54 Monday-first weeks).
TEST(PlannerPages, CountFollowsTheYearsWeeks) {
    for (const int year : {2023, 2024, 2025, 2026, 2027, 2028, 2030, 2012}) {
        SCOPED_TRACE(year);
        UseDrawingTestState(year);
        PlannerOptions options;
        options.types = {21};
        const Planner planner(MakePlannerPdf(options).bytes);
        ASSERT_TRUE(planner.Loaded());
        const int weeks = WeeksOfYear(year);
        EXPECT_EQ(planner.Pages(), 2 * weeks);
        EXPECT_EQ(planner.Label(2 * weeks - 1), QString("W%1").arg(weeks));
    }
    EXPECT_EQ(WeeksOfYear(2012), 54);
}

// The links are found by the texts drawn, whatever names and first weekday
// the settings choose.
TEST(PlannerPages, LinksFollowEnglishNamesMondayWeeksAndTheRightSide) {
    UseDrawingTestState(2027, "R");
    settings.monJE = "E";
    settings.dayJE = "E";
    settings.startMonday = true;
    PlannerOptions options;
    options.types = {1, 4, 21};
    const Planner planner(MakePlannerPdf(options).bytes);
    ASSERT_TRUE(planner.Loaded());
    EXPECT_EQ(planner.Links(0).size(), 12u) << planner.DescribeLinks(0);
    const int april = planner.PageLabelled("2027-04");
    // April has 30 day numbers, each to its week; the heading to the calendar.
    const std::vector<ReadLink> links = planner.Links(april);
    ASSERT_EQ(links.size(), 31u) << planner.DescribeLinks(april);
    const std::vector<Area> names = planner.Words(0, "April");
    ASSERT_EQ(names.size(), 1u);
    const auto link =
        planner.LinkAt(0, (names[0].left + names[0].right) / 2, (names[0].top + names[0].bottom) / 2);
    ASSERT_TRUE(link) << planner.DescribeLinks(0);
    EXPECT_EQ(link->target, april);
    // The weekday page of 5 April, headed April.
    const int week15 = planner.PageLabelled("W15");
    const std::vector<Area> heading = planner.Words(week15, "April");
    ASSERT_EQ(heading.size(), 1u);
    const auto back = planner.LinkAt(week15, (heading[0].left + heading[0].right) / 2,
                                     (heading[0].top + heading[0].bottom) / 2);
    ASSERT_TRUE(back) << planner.DescribeLinks(week15);
    EXPECT_EQ(back->target, april);
}

// A year from April: months labelled with their own years, the title naming
// both ends, and the year calendar's January leading to January's page.
TEST(PlannerPages, AYearFromAprilLabelsEachMonthWithItsOwnYear) {
    UseDrawingTestState(2027, "L", 4);
    settings.monJE = "E";
    PlannerOptions options;
    options.types = {1, 4};
    const Planner planner(MakePlannerPdf(options).bytes);
    UseDrawingTestState(2027);
    ASSERT_TRUE(planner.Loaded());
    ASSERT_EQ(planner.Pages(), 13);
    EXPECT_EQ(planner.Label(0), "2027");
    for (int k = 0; k < 12; ++k) {
        const int month = (3 + k) % 12 + 1;
        EXPECT_EQ(planner.Label(1 + k),
                  QString("%1-%2").arg(k < 9 ? 2027 : 2028).arg(month, 2, 10, QChar('0')));
    }
    EXPECT_EQ(planner.Document().info("Title"), "2027.4 – 2028.3 プランナー");
    const std::vector<Area> names = planner.Words(0, "January");
    ASSERT_EQ(names.size(), 1u);
    const auto link =
        planner.LinkAt(0, (names[0].left + names[0].right) / 2, (names[0].top + names[0].bottom) / 2);
    ASSERT_TRUE(link) << planner.DescribeLinks(0);
    EXPECT_EQ(link->target, planner.PageLabelled("2028-01"));
}

TEST(PlannerPages, RefusesAnEmptyListARepeatedTypeAndATypeWithoutSheets) {
    UseDrawingTestState(2027);
    for (const std::vector<int>& types : std::vector<std::vector<int>>{{}, {4, 4}, {0}, {26}}) {
        PlannerOptions options;
        options.types = types;
        EXPECT_THROW(MakePlannerPdf(options), std::invalid_argument);
    }
}

// shiorigo-export planner: bad input is one line and status 2; a file
// that cannot be written is status 1; neither leaves a file, and an old
// file stays as it was.
ToolRun Export(const QTemporaryDir& dir, const std::string& words) {
    return RunTool(SHIORIGO_EXPORT, dir.path().toStdString(), "planner " + words);
}

// What the tool left in the folder, besides its error output.
QStringList Left(const QTemporaryDir& dir) {
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeAll("stderr.txt");
    left.removeAll("config");
    return left;
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(PlannerTool, BadInputIsOneLineAndStatusTwoAndLeavesTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("planner.pdf");
    {
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const std::string pastTheTable = "--out planner.pdf --types " + std::to_string(PageTypeCount + 1);
    const std::vector<std::string> commandLines = {pastTheTable,
                                                   "--out planner.pdf --types 0",
                                                   "--out planner.pdf --types ''",
                                                   "--out planner.pdf --types 1,,4",
                                                   "--out planner.pdf --types 4,4",
                                                   "--out planner.pdf --types x",
                                                   "--out planner.pdf --types 1,",
                                                   "--out planner.png",
                                                   "--types 1",
                                                   "4 --out planner.pdf",
                                                   "--out planner.pdf --year 1999"};
    for (const std::string& words : commandLines) {
        SCOPED_TRACE(words);
        const ToolRun run = Export(dir, words);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_EQ(ReadFile(out), "old");
    }
    EXPECT_EQ(Left(dir), QStringList({"planner.pdf"}));
}

TEST(PlannerTool, WritesTheFileWholeOrNotAtAll) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder that does not exist: status 1, one line, nothing written.
    ToolRun run = Export(dir, "--out missing/planner.pdf --year 2027 --types 5");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_TRUE(Left(dir).isEmpty()) << Left(dir).join(' ').toStdString();

    run = Export(dir, "--out planner.pdf --year 2027 --types 4,5");
    ASSERT_EQ(run.status, 0) << run.err;
    const Planner planner(ReadFile(dir.filePath("planner.pdf")));
    ASSERT_TRUE(planner.Loaded());
    EXPECT_EQ(planner.Pages(), 13);
    EXPECT_EQ(planner.Label(12), "横罫線 6mm");
    // Nothing beside it: the holding folder is gone.
    EXPECT_EQ(Left(dir), QStringList({"planner.pdf"}));
}

}   // namespace
