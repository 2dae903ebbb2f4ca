// The window's command プランナーPDFを書き出す…: the planner of the window's
// settings into the file chosen, nothing when the choice is cancelled, an
// error box when the file cannot be written.
#include <QFile>
#include <QTemporaryDir>

#include "PdfTools.h"
#include "UnitCalendar.h"
#include "WindowFixture.h"

namespace {

TEST_F(WindowTest, PlannerCommandWritesThePlannerIntoTheFileChosen) {
    Start();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("planner.pdf");
    QString suggested;
    form->SetPlannerFileChooser([&](QWidget*, const QString& offered) {
        suggested = offered;
        return file;
    });
    Action("MMEP")->trigger();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(suggested.endsWith(QString("planner-%1.pdf").arg(calendar.ThisYear)))
        << suggested.toStdString();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(PdfInfo(file, "Title"), std::to_string(calendar.ThisYear) + " プランナー");
    EXPECT_EQ(PdfInfo(file, "Author"), "栞暦");
    // The year calendar, twelve months, the two pages of every week, two papers.
    EXPECT_GT(std::stoi(PdfInfo(file, "Pages")), 1 + 12 + 2 * 52 + 2 - 1);
}

TEST_F(WindowTest, PlannerCommandCancelledWritesNothingAndAFailureIsShown) {
    Start();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    form->SetPlannerFileChooser([](QWidget*, const QString&) { return QString(); });
    Action("MMEP")->trigger();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    form->SetPlannerFileChooser(
        [&](QWidget*, const QString&) { return dir.filePath("missing/planner.pdf"); });
    Action("MMEP")->trigger();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}   // namespace
