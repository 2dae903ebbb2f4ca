#include "PageTypes.h"

#include <array>
#include <concepts>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "AgeTables.h"
#include "BlockSchedules.h"
#include "JobSteps.h"
#include "ManuscriptPaper.h"
#include "MonthlySchedules.h"
#include "Papers.h"
#include "RecordSheets.h"
#include "TwoPageWeek.h"
#include "WeeklySchedules.h"
#include "YearCalendars.h"

namespace {

using enum PreviewRunState;

// A function a row cannot lack: a row without it, or with a null written in
// its place, does not compile.
// clang-format off
template <class Function>
struct Required {
    template <class Given>
        requires std::convertible_to<Given, Function> && (!std::is_null_pointer_v<Given>)
    constexpr Required(Given given) : function(given) {}
    Function function;
};
// clang-format on

// A type's own print jobs; none where the row names its single sheet.
struct OwnJobs {
    constexpr OwnJobs() = default;
    constexpr OwnJobs(Required<PrintJob> bySheet, PrintJob asRuns = nullptr)
        : sheets(bySheet.function), continuous(asRuns), given(true) {}
    PrintJob sheets = nullptr;
    PrintJob continuous = nullptr;
    bool given = false;
};

// A row as written below; PageTypes holds it with the job of a single sheet
// filled in.
struct Row {
    int number;
    std::string_view caption;
    std::string_view tip;
    bool columnBreak = false;
    PreviewRunState runState = None;
    Required<DrawFirstSheet> drawFirst;
    OwnJobs jobs = {};
    SingleSheet single = {};
};

constexpr std::string_view CardNotice =
    "クレジットカード情報を 紛失や盗み見の恐れのある場所に保存しないよう、"
    "取り扱いには十分に注意して下さい";

// Four columns: year calendars; schedules; ruled and graph paper; record
// sheets, manuscript paper and age tables.  A row has jobs of its own (sheet
// by sheet, and continuous where the type prints as two runs) or names its
// single sheet, whose job prints its first sheet.
// clang-format off
constexpr Row Rows[] = {
    {.number = 1, .caption = "カレンダー", .tip = "1年12か月を1ページに・月ごとに罫線の枠",
     .drawFirst = Canvas001, .single = {"カレンダーを", "カレンダー１_"}},
    {.number = 2, .caption = "カレンダー", .tip = "1年12か月を1ページに・枠なし、土曜も色付き",
     .drawFirst = Canvas002, .single = {"カレンダーを", "カレンダー２_"}},
    {.number = 3, .caption = "予定表 月/2P", .tip = "1か月2ページ・上旬(1〜16日)と下旬(17日〜)",
     .columnBreak = true, .runState = SideFromPageLR,
     .drawFirst = [](const PageContext& p) { Canvas003(p, 0, 0); }, .jobs = {Print003a, Print003b}},
    {.number = 4, .caption = "予定表 月/1P", .tip = "1か月1ページ・1日1行",
     .runState = SideFromPageLR, .drawFirst = [](const PageContext& p) { Canvas004(p, 0); },
     .jobs = {Print004a, Print004b}},
    {.number = 12, .caption = "予定表 ブロック", .tip = "1か月1ページのブロック(マス目)",
     .runState = SideFromPageLR, .drawFirst = [](const PageContext& p) { Canvas012(p, 0); },
     .jobs = {Print012a, Print012b}},
    {.number = 18, .caption = "予定表 ブロック 月/2P",
     .tip = "1か月を見開き2ページのブロック(月〜水、木〜日)", .runState = SideFromPageLR,
     .drawFirst = [](const PageContext& p) { Canvas018a(p, 0); }, .jobs = {Print018a, Print018b}},
    {.number = 9, .caption = "予定表 週/P", .tip = "1週間1ページ・1日1段", .runState = FirstDay,
     .drawFirst = [](const PageContext& p) { Canvas009(p); }, .jobs = {Print009a, Print009b}},
    {.number = 10, .caption = "予定表 週/P", .tip = "1週間1ページ・1日1段に点線の書き込み線",
     .runState = FirstDay, .drawFirst = [](const PageContext& p) { Canvas010(p); }, .jobs = {Print010a, Print010b}},
    {.number = 23, .caption = "予定表 週/P", .tip = "1週間1ページ・時間目盛り(8〜20時)",
     .runState = FirstDay, .drawFirst = [](const PageContext& p) { Canvas023(p); }, .jobs = {Print023a, Print023b}},
    // The two-page week shows week row 1, whatever day 1 January falls on.
    {.number = 21, .caption = "予定表 週/2P", .tip = "1週間見開き2ページ・平日と週末",
     .runState = SideFromPageLR, .drawFirst = [](const PageContext& p) { Canvas021a(p, 1); },
     .jobs = {Print021a, Print021b}},
    {.number = 13, .caption = "予定表 6月/1P", .tip = "6か月を1ページに・1日1行、上期と下期の2ページ",
     .runState = SideFromPageLR, .drawFirst = [](const PageContext& p) { Canvas013(p, 0); },
     .jobs = {Print013}},
    {.number = 11, .caption = "横罫線 5.4mm", .tip = "横罫線 5.4mm・5行ごとに実線、日付欄なし",
     .columnBreak = true, .drawFirst = Canvas011, .single = {"横罫線ページを", "横罫線_54mm_"}},
    {.number = 5, .caption = "横罫線 6mm", .tip = "横罫線 6mm・日付欄つき", .drawFirst = Canvas005,
     .single = {"横罫線ページを", "横罫線_6mm_"}},
    {.number = 6, .caption = "横罫線 8mm", .tip = "横罫線 8mm・日付欄つき", .drawFirst = Canvas006,
     .single = {"横罫線ページを", "横罫線_8mm_"}},
    {.number = 7, .caption = "方眼紙 5mm", .tip = "方眼紙 5mm方眼", .drawFirst = Canvas007,
     .single = {"方眼紙を", "方眼紙_5mm_"}},
    {.number = 8, .caption = "方眼紙 10mm", .tip = "方眼紙 10mm方眼", .drawFirst = Canvas008,
     .single = {"方眼紙を", "方眼紙_10mm_"}},
    {.number = 14, .caption = "ユーザーアカウント管理",
     .tip = "ユーザーアカウント(サイト・ID・パスワード)の記録", .columnBreak = true,
     .drawFirst = Canvas014, .single = {"ユーザーアカウント管理ページを", "ユーザーアカウント_"}},
    {.number = 15, .caption = "アプリケーション管理",
     .tip = "アプリケーション(製品ID・ID・パスワード)の記録", .drawFirst = Canvas015,
     .single = {"アプリケーション管理ページを", "アプリケーション_"}},
    {.number = 16, .caption = "アドレス帳", .tip = "アドレス帳(住所・電話・Fax・メール)",
     .drawFirst = Canvas016, .single = {"アドレス帳ページを", "アドレス帳_"}},
    // Card details are kept safe: a warning comes before the confirmation.
    {.number = 22, .caption = "クレジットカード管理",
     .tip = "クレジットカード(種類・番号・有効期限・連絡先)の記録", .drawFirst = Canvas022,
     .single = {"クレジットカード管理ページを", "クレジットカード管理_", CardNotice}},
    {.number = 17, .caption = "会議録", .tip = "会議録(日付・議題・出席者・本文・課題)",
     .drawFirst = Canvas017, .single = {"会議録ページを", "会議録_"}},
    {.number = 19, .caption = "原稿用紙(400字)", .tip = "原稿用紙 400字(20字×20行、横書き)",
     .drawFirst = Canvas019, .single = {"原稿用紙を", "原稿用紙400_"}},
    {.number = 20, .caption = "原稿用紙(200字)", .tip = "原稿用紙 200字(20字×10行、縦書き)",
     .drawFirst = Canvas020, .single = {"原稿用紙を", "原稿用紙200_"}},
    {.number = 24, .caption = "年齢早見表", .tip = "生年と和暦の早見表(年齢・西暦・和暦)",
     .drawFirst = Canvas024, .single = {"年齢早見表を", "年齢早見表１_"}},
    {.number = 25, .caption = "年齢早見表", .tip = "年齢早見表・厄年と賀寿の印つき",
     .drawFirst = Canvas025, .single = {"年齢早見表を", "年齢早見表２_"}},
};
// clang-format on

constexpr std::size_t RowCount = std::size(Rows);

// The job of a single-sheet row: paper set-up, the notice where there is
// one, one confirmation and the first sheet, on the side of settings.pageLR.
template <std::size_t At>
void PrintSingleSheet(PrintContext& context) {
    const Row& row = Rows[At];
    const Sheet sheet{std::string(row.single.subject), std::string(row.single.titlePrefix),
                      row.drawFirst.function};
    if (row.single.notice.empty())
        SingleSheetJob(context, sheet);
    else
        SingleSheetJobAfterNotice(context, row.single.notice, sheet);
}

template <std::size_t... At>
constexpr std::array<PageType, RowCount> WithSingleSheetJobs(std::index_sequence<At...>) {
    const auto type = [](const Row& row, PrintJob single) {
        return PageType{row.number,
                        row.caption,
                        row.tip,
                        row.columnBreak,
                        row.runState,
                        row.drawFirst.function,
                        row.jobs.given ? row.jobs.sheets : single,
                        row.jobs.continuous,
                        row.single};
    };
    return {type(Rows[At], &PrintSingleSheet<At>)...};
}

// Every number 1..RowCount has exactly one row, and every row its caption
// and tip, and either jobs of its own or a single sheet with its title.
constexpr bool Complete() {
    for (int number = 1; number <= static_cast<int>(RowCount); ++number) {
        int rows = 0;
        for (const Row& row : Rows)
            if (row.number == number) ++rows;
        if (rows != 1) return false;
    }
    for (const Row& row : Rows) {
        const bool single = !row.single.subject.empty();
        if (row.caption.empty() || row.tip.empty()) return false;
        if (row.jobs.given == single) return false;
        if (single && row.single.titlePrefix.empty()) return false;
    }
    return true;
}
static_assert(Complete(), "one row per page type 1..N, each with its first sheet and its job");

constexpr std::array<PageType, RowCount> Table = WithSingleSheetJobs(std::make_index_sequence<RowCount>{});

}   // namespace

const std::span<const PageType> PageTypes = Table;
const int PageTypeCount = static_cast<int>(RowCount);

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
