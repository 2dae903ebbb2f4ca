#include "PageTypes.h"

#include "AgeTables.h"
#include "BlockSchedules.h"
#include "ManuscriptPaper.h"
#include "MonthlySchedules.h"
#include "Papers.h"
#include "RecordSheets.h"
#include "TwoPageWeek.h"
#include "WeeklySchedules.h"
#include "YearCalendars.h"

namespace {

using enum PreviewRunState;

// Four columns: year calendars; schedules; ruled and graph paper; record
// sheets, manuscript paper and age tables.
constexpr std::array<PageType, PageTypeCount> Table{{
    // number, caption, column break, preview run state, first sheet, jobs
    {1, "カレンダー", false, None, Canvas001, Print001, nullptr},
    {2, "カレンダー", false, None, Canvas002, Print002, nullptr},
    {3, "予定表 月/2P", true, SideFromPageLR, [](Canvas& c) { Canvas003(c, 0, 0); }, Print003a,
     Print003b},
    {4, "予定表 月/1P", false, SideFromPageLR, [](Canvas& c) { Canvas004(c, 0); }, Print004a,
     Print004b},
    {12, "予定表 ブロック", false, SideFromPageLR, [](Canvas& c) { Canvas012(c, 0); }, Print012a,
     Print012b},
    {18, "予定表 ブロック 月/2P", false, SideFromPageLR, [](Canvas& c) { Canvas018a(c, 0); },
     Print018a, Print018b},
    {9, "予定表 週/P", false, FirstDay, Canvas009, Print009a, Print009b},
    {10, "予定表 週/P", false, FirstDay, Canvas010, Print010a, Print010b},
    {23, "予定表 週/P", false, FirstDay, Canvas023, Print023a, Print023b},
    // The two-page week shows week row 1, whatever day 1 January falls on.
    {21, "予定表 週/2P", false, SideFromPageLR, [](Canvas& c) { Canvas021a(c, 1); }, Print021a,
     Print021b},
    {13, "予定表 6月/1P", false, SideFromPageLR, [](Canvas& c) { Canvas013(c, 0); }, Print013,
     nullptr},
    {11, "横罫線 5.4mm", true, None, Canvas011, Print011, nullptr},
    {5, "横罫線 6mm", false, None, Canvas005, Print005, nullptr},
    {6, "横罫線 8mm", false, None, Canvas006, Print006, nullptr},
    {7, "方眼紙 5mm", false, None, Canvas007, Print007, nullptr},
    {8, "方眼紙 10mm", false, None, Canvas008, Print008, nullptr},
    {14, "ユーザーアカウント管理", true, None, Canvas014, Print014, nullptr},
    {15, "アプリケーション管理", false, None, Canvas015, Print015, nullptr},
    {16, "アドレス帳", false, None, Canvas016, Print016, nullptr},
    {22, "クレジットカード管理", false, None, Canvas022, Print022, nullptr},
    {17, "会議録", false, None, Canvas017, Print017, nullptr},
    {19, "原稿用紙(400字)", false, None, Canvas019, Print019, nullptr},
    {20, "原稿用紙(200字)", false, None, Canvas020, Print020, nullptr},
    {24, "年齢早見表", false, None, Canvas024, Print024, nullptr},
    {25, "年齢早見表", false, None, Canvas025, Print025, nullptr},
}};

// Every number 1..25 has exactly one row.  (That a type has its first sheet
// and its job together is checked by a test: the compiler cannot compare
// addresses of functions defined elsewhere.)
constexpr bool Complete(const std::array<PageType, PageTypeCount>& table) {
    for (int number = 1; number <= PageTypeCount; ++number) {
        int rows = 0;
        for (const PageType& row : table)
            if (row.number == number) ++rows;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(Complete(Table), "one row per page type 1..25");

}  // namespace

const std::array<PageType, PageTypeCount> PageTypes = Table;

const PageType* FindPageType(int number) {
    for (const PageType& row : PageTypes)
        if (row.number == number) return &row;
    return nullptr;
}

PrintJob FindPrintJob(int pageType, bool continuous) {
    const PageType* row = FindPageType(pageType);
    if (row == nullptr) return nullptr;
    return continuous && row->continuous ? row->continuous : row->sheets;
}
