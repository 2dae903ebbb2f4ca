// The menu "表示": every sheet of a page type's job in the preview, a preview
// that follows the settings, a status line naming the sheet, the page-type
// items told apart by their tips.
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QLabel>
#include <QTest>

#include <set>

#include "AnswerOk.h"
#include "PageFrame.h"
#include "PageTypeTips.h"
#include "PageTypes.h"
#include "PreviewImage.h"
#include "PreviewSheets.h"
#include "PreviewSurface.h"
#include "PrintMessages.h"
#include "PrintSettings.h"
#include "Settings.h"
#include "UnitCalendar.h"
#include "WindowFixture.h"

namespace {

// Every page a job prints, as the preview would show it, with the title of
// its document.
class SheetCollector : public Printer {
public:
    void SetA5Portrait() override {}
    void SetTitle(const std::string& title) override { title_ = title; }
    void BeginDoc() override { Begin(); }
    void NewPage() override {
        Keep();
        Begin();
    }
    void EndDoc() override { Keep(); }
    Canvas& PageCanvas() override { return surface_.canvas(); }

    std::vector<QImage> pictures;
    std::vector<std::string> titles;

private:
    void Begin() { ClearCanvas(surface_.canvas()); }
    void Keep() {
        pictures.push_back(surface_.image().copy());
        titles.push_back(title_);
    }
    std::unique_ptr<PreviewSurface> surfaceHolder_ = std::make_unique<PreviewSurface>();
    PreviewSurface& surface_ = *surfaceHolder_;
    std::string title_;
};

struct JobSheets {
    std::vector<QImage> pictures;
    std::vector<std::string> titles;
};

JobSheets SheetsOf(int pageType) {
    SheetCollector sheets;
    AnswerOk answers;
    PrintContext context{sheets, answers, [](int) {}, settings, calendar, printEvents};
    FindPrintJob(pageType, false)(context);
    return {sheets.pictures, sheets.titles};
}

std::string SideOf(const std::string& title) { return title.substr(title.rfind('_') + 1); }

class SheetWindowTest : public WindowTest {
protected:
    void TearDown() override {
        windowOptions = {};
        WindowTest::TearDown();
    }
    QImage Picture() const { return form->PreviewPicture().copy(); }
    void Preview(int pageType) { Action(("MMV" + std::to_string(pageType)).c_str())->trigger(); }
};

// For every page type, on either side: the preview shows one of the job's
// sheets; previous and next walk from the first to the last sheet in the
// job's order, each picture the job's own page and each side the side of
// its document, and stop at both ends.
TEST_F(SheetWindowTest, NextAndPreviousWalkEverySheetOfEachJobInItsOrder) {
    Start();
    for (const char* side : {"L", "R"}) {
        Action(side == std::string("L") ? "MMEL" : "MMER")->trigger();
        for (const PageType& type : PageTypes) {
            // The right side only where the sheets follow the side.
            if (side == std::string("R") && type.runState != PreviewRunState::SideFromPageLR) continue;
            SCOPED_TRACE(std::string(type.caption) + " " + std::to_string(type.number) + " " + side);
            const JobSheets job = SheetsOf(type.number);
            const int sheets = static_cast<int>(job.pictures.size());
            Preview(type.number);
            const QImage preview = Picture();
            ASSERT_EQ(form->ShownPageType(), type.number);
            ASSERT_EQ(form->ShownSheet().sheets, sheets);
            const int at = form->ShownSheet().sheet;
            ASSERT_TRUE(at >= 1 && at <= sheets);
            EXPECT_TRUE(preview == job.pictures[at - 1]) << "the preview is the job's sheet " << at;
            for (int k = at; k > 1; --k) form->MMWB->trigger();
            EXPECT_EQ(form->ShownSheet().sheet, 1);
            EXPECT_FALSE(form->MMWB->isEnabled());
            for (int k = 1; k <= sheets; ++k) {
                SCOPED_TRACE(k);
                ASSERT_EQ(form->ShownSheet().sheet, k);
                EXPECT_TRUE(Picture() == job.pictures[k - 1]);
                EXPECT_EQ(form->ShownSheet().side, SideOf(job.titles[k - 1]));
                EXPECT_EQ(form->MMWN->isEnabled(), k < sheets);
                form->MMWN->trigger();
            }
            EXPECT_EQ(form->ShownSheet().sheet, sheets) << "no sheet after the last";
        }
    }
}

TEST_F(SheetWindowTest, TheStatusLineNamesTypeSheetSideAndYear) {
    Start();
    Action("MMWS")->trigger();
    ASSERT_NE(form->SheetStatus, nullptr);
    EXPECT_TRUE(form->statusBar()->isVisible());
    const std::string inYear = std::to_string(calendar.ThisYear) + "年";
    struct Case {
        int pageType;
        int next;   // times "next" is chosen after the preview
        std::string text;
    };
    const Case cases[] = {
        {4, 2, "予定表 月/1P — 3月 (3/12) — 左ページ — " + inYear},
        {4, 1, "予定表 月/1P — 2月 (2/12) — 右ページ — " + inYear},
        {3, 3, "予定表 月/2P — 2月 下旬 (4/24) — 右ページ — " + inYear},
        {21, 0, "予定表 週/2P — 2週 平日 (3/"},
        {13, 1, "予定表 6月/1P — 下旬 (2/2) — 右ページ — " + inYear},
        {1, 0, "カレンダー — カレンダー (1/1) — 左ページ — " + inYear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageType);
        Preview(c.pageType);
        for (int i = 0; i < c.next; ++i) form->MMWN->trigger();
        EXPECT_TRUE(form->SheetStatus->text().startsWith(QString::fromStdString(c.text)))
            << form->SheetStatus->text().toStdString();
    }
    // A weekly sheet is named after the day its week begins with.
    Preview(9);
    form->MMWN->trigger();
    EXPECT_TRUE(form->SheetStatus->text().contains("日からの週 (2/"))
        << form->SheetStatus->text().toStdString();
}

// Without the option a settings change leaves the picture as it was; with
// it, the sheet shown is drawn again with the new setting.
TEST_F(SheetWindowTest, ASettingsChangeRedrawsTheSheetShownOnlyWhenAskedFor) {
    struct Case {
        int pageType;
        const char* command;
    };
    const Case cases[] = {{4, "MMER"}, {4, "MME6"}, {4, "MMEM"}, {12, "MMEG"}, {4, "MMEH"}};
    for (const bool follows : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.command) + (follows ? " followed" : " not followed"));
            SetUp();
            Start();
            if (follows) Action("MMWU")->trigger();
            Preview(c.pageType);
            form->MMWN->trigger();
            const QImage before = Picture();
            Action(c.command)->trigger();
            if (follows) {
                EXPECT_FALSE(Picture() == before);
                EXPECT_EQ(form->ShownSheet().sheet, 2);
                const JobSheets job = SheetsOf(c.pageType);
                EXPECT_TRUE(Picture() == job.pictures.at(1));
            } else {
                EXPECT_TRUE(Picture() == before);
            }
            Stop();
        }
    }
}

// Items of the same caption have tips of their own, shown in the status line.
TEST_F(SheetWindowTest, PageTypeItemsCarryTipsThatTellThemApart) {
    Start();
    Action("MMWS")->trigger();
    std::map<std::string, std::set<QString>> tipsOfCaption;
    for (const PageType& type : PageTypes) {
        for (const char prefix : {'V', 'P'}) {
            QAction* item = Action(("MM" + std::string(1, prefix) + std::to_string(type.number)).c_str());
            EXPECT_FALSE(item->statusTip().isEmpty());
            EXPECT_EQ(item->toolTip(), item->statusTip());
            EXPECT_EQ(item->text().toStdString(), std::string(type.caption)) << "the caption stays";
        }
        tipsOfCaption[std::string(type.caption)].insert(PageTypeTip(type.number));
    }
    for (const PageType& type : PageTypes) {
        int sameCaption = 0;
        for (const PageType& other : PageTypes) sameCaption += other.caption == type.caption;
        EXPECT_EQ(static_cast<int>(tipsOfCaption[std::string(type.caption)].size()), sameCaption)
            << type.caption;
    }
    EXPECT_TRUE(form->MMV->toolTipsVisible());
    QAction* item = Action("MMV23");
    item->showStatusText(form.get());
    EXPECT_EQ(form->statusBar()->currentMessage(), PageTypeTip(23));
}

// Without the options the window is as designed: no status line, tooltips
// hidden, the window options not written.
TEST_F(SheetWindowTest, WithoutTheOptionsTheWindowIsAsDesigned) {
    Start();
    EXPECT_EQ(form->SheetStatus, nullptr);
    EXPECT_FALSE(form->MMV->toolTipsVisible());
    EXPECT_EQ(form->centralWidget()->size(), QSize(548, 768));
    Stop();
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("[VIEW]"));
}

TEST_F(SheetWindowTest, TheOptionsChosenInOneRunAreThereInTheNext) {
    Start();
    for (const char* name : {"MMWU", "MMWS", "MMWG"}) Action(name)->trigger();
    Stop();
    windowOptions = {};
    Start();
    EXPECT_TRUE(form->MMWU->isChecked());
    EXPECT_TRUE(form->MMWS->isChecked());
    EXPECT_TRUE(form->MMWG->isChecked());
    EXPECT_FALSE(form->MMWF->isChecked());
    EXPECT_TRUE(windowOptions.previewFollows && windowOptions.statusLine && windowOptions.guidedPrint);
}

}   // namespace

namespace {

// --- A window that fits the screen ----------------------------------------------

void WriteSettings(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The screens these tests run on (offscreen 800 x 600, Xvfb 1024 x 600) are
// lower than the designed window: fitted, it opens whole within the
// screen's available area, the picture keeps the sheet's proportions and is
// drawn at the screen's device pixel ratio; resized, the picture follows.
TEST_F(SheetWindowTest, AFittedWindowOpensWithinASmallScreenAndDrawsSharp) {
    WriteSettings(SettingsFilePath(), "[VIEW]\nFitWindow=1\nStatusLine=1\n");
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect available = form->screen()->availableGeometry();
    ASSERT_LT(available.height(), 768 + 40) << "a screen lower than the designed window";
    EXPECT_TRUE(form->MMWF->isChecked());
    EXPECT_TRUE(available.contains(form->frameGeometry()))
        << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
        << form->frameGeometry().width() << "x" << form->frameGeometry().height();
    const auto proportions = [&] {
        const QSize picture = form->Image1->size();
        EXPECT_NEAR(picture.width() * 744.0 / 524.0, picture.height(), 1.5);
        EXPECT_TRUE(form->centralWidget()->rect().contains(form->Image1->geometry()));
    };
    proportions();
    Preview(4);
    form->Image1->repaint();
    const qreal ratio = form->Image1->devicePixelRatioF();
    EXPECT_EQ(form->Image1->Drawn().size(), (QSizeF(form->Image1->size()) * ratio).toSize());
    EXPECT_EQ(form->Image1->Drawn().devicePixelRatio(), ratio);

    const QSize small = form->Image1->size();
    form->resize(form->width() / 2, form->height() / 2);
    QTest::qWait(50);
    proportions();
    EXPECT_LT(form->Image1->width(), small.width());
}

// Without the option the window keeps its designed size and fixed client
// area, its title and menus on the screen.
TEST_F(SheetWindowTest, AsDesignedTheWindowKeepsItsSizeWithItsMenusOnTheScreen) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->centralWidget()->size(), QSize(548, 768));
    EXPECT_EQ(form->Image1->geometry(), QRect(1, 1, 524, 744));
    const QRect available = form->screen()->availableGeometry();
    EXPECT_GE(form->frameGeometry().top(), available.top());
    EXPECT_GE(form->frameGeometry().left(), available.left());
}

}   // namespace
