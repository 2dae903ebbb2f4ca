#include "PlannerPdf.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include <QDateTime>
#include <QPdfWriter>

#include "AnswerOk.h"
#include "DocumentFiles.h"
#include "FilePaths.h"
#include "NotedTextCanvas.h"
#include "OutputFile.h"
#include "PageFrame.h"
#include "PageNames.h"
#include "PageTypes.h"
#include "PdfDocument.h"
#include "PdfPages.h"
#include "PdfPrinter.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"
#include "WeeklySchedules.h"

namespace {

// What a sheet shows, for its links, bookmarks and label.
enum class SheetKind { Year, Month, Week, Other };

SheetKind KindOf(int type) {
    switch (type) {
    case 1:
    case 2: return SheetKind::Year;
    case 3:
    case 4:
    case 12:
    case 18: return SheetKind::Month;
    case 9:
    case 10:
    case 21:
    case 23: return SheetKind::Week;
    default: return SheetKind::Other;
    }
}

// The weekly sheets whose title carries the week row (the week on two
// pages); the others run from the day their sheet begins with.
bool WeekRowInTitle(int type) { return type == 21; }

constexpr double MmPerPixel = 25.4 / PdfPrinter::Resolution;

// The band of a sheet's heading: texts whose top is this close to the
// topmost text's top.
constexpr double HeadingBandMm = 6;
// Where a sheet has no heading texts, the title area is this strip at the
// top of the paper.
constexpr double TitleStripMm = 8;
constexpr double NarrowestStripMm = 10;
// Day numbers of a monthly page stand in one column: centres this close.
constexpr double ColumnToleranceMm = 0.5;
constexpr int ShortestDayColumn = 7;

struct Sheet {
    int type = 0;
    std::string title;   // the document's title
    int document = 0;    // its place among the type's documents, from 0
    std::vector<NotedText> texts;

    SheetKind kind = SheetKind::Other;
    int month = -1;          // month position 0..11 of a monthly sheet
    int week = -1;           // a weekly sheet's week, from 0 in its type
    std::vector<int> days;   // calendar.ARDAYS indexes a weekly sheet's week holds
};

// Every page of every job in one PDF, each sheet a document of its own as
// the sheet-by-sheet job prints it; the texts of every page are noted.
class PlannerPrinter : public Printer {
public:
    explicit PlannerPrinter(const std::function<void()>& checkpoint) : checkpoint_(checkpoint) {}
    ~PlannerPrinter() override { noted_.reset(); }

    void StartType(int type) {
        type_ = type;
        documents_ = 0;
    }

    void SetA5Portrait() override {}
    void SetTitle(const std::string& title) override { title_ = title; }
    void BeginDoc() override {
        if (checkpoint_) checkpoint_();
        if (!pages_) {
            device_.setPageLayout(PdfPrinter::PageLayout());
            device_.setResolution(PdfPrinter::Resolution);
            texts_ = std::make_unique<PdfCanvas::Texts>(device_, PdfPrinter::Resolution, &glyphs_);
            pages_ = std::make_unique<PdfPages>(*texts_, PdfPrinter::PageLayout(), PrintableArea(device_));
        } else {
            pages_->NewPage();
        }
        // Every document starts with fresh tools, as on a printer of its own.
        KeepTexts();
        noted_.reset();
        pages_->Canvas().ResetTools();
        pages_->Canvas().MoveTo(0, 0);
        StartSheet();
    }
    void NewPage() override {
        if (checkpoint_) checkpoint_();
        if (!pages_) throw std::runtime_error("新しいページを始められませんでした");
        pages_->NewPage();
        StartSheet();
    }
    void EndDoc() override { ++documents_; }
    Canvas& PageCanvas() override {
        if (!noted_) throw std::logic_error("no print document is open");
        return *noted_;
    }

    // The PDF of every page, its text layer naming the characters drawn.
    QByteArray Finish(const QString& title) {
        KeepTexts();
        noted_.reset();
        if (!pages_) throw std::invalid_argument("the page types printed nothing");
        pages_->End();
        GlyphNames names;
        pages_->NameGlyphs(glyphs_, names);
        return pages_->File(title, names);
    }

    std::vector<Sheet> sheets;

private:
    void KeepTexts() {
        if (noted_ && !sheets.empty()) sheets.back().texts = std::move(noted_->texts);
        noted_.reset();
    }
    void StartSheet() {
        KeepTexts();
        Sheet sheet;
        sheet.type = type_;
        sheet.title = title_;
        sheet.document = documents_;
        sheets.push_back(std::move(sheet));
        noted_ = std::make_unique<NotedTextCanvas>(pages_->Canvas());
    }

    const std::function<void()>& checkpoint_;
    int type_ = 0;
    int documents_ = 0;
    std::string title_;
    DrawnGlyphs glyphs_;
    QPdfWriter device_{QString()};   // never begun: the resolution and page texts are laid out on
    std::unique_ptr<PdfCanvas::Texts> texts_;
    std::unique_ptr<PdfPages> pages_;
    std::unique_ptr<NotedTextCanvas> noted_;
};

// The number a document title carries before its side ("予定表２_3_R":
// 3), if any.
std::optional<int> NumberInTitle(const std::string& title) {
    static const std::regex number("_([0-9]+)_[^_]*$");
    std::smatch match;
    if (!std::regex_search(title, match, number)) return std::nullopt;
    return std::stoi(match[1].str());
}

int MonthOfDay(int index) {
    return daycount::DecodeDate(daycount::WholeDay(calendar.ARDAYS[static_cast<std::size_t>(index)].Day))
        .month;
}
int YearOfDay(int index) {
    return daycount::DecodeDate(daycount::WholeDay(calendar.ARDAYS[static_cast<std::size_t>(index)].Day))
        .year;
}

// What each sheet shows, from its type and its place in the job.
void Identify(std::vector<Sheet>& sheets) {
    std::map<int, int> weeksOfType;
    // Where each sheet of a weekly run begins.
    const std::vector<int> firstDays = WeeklySheetFirstDays(calendar, settings.startMonday);
    for (Sheet& sheet : sheets) {
        sheet.kind = KindOf(sheet.type);
        if (sheet.kind == SheetKind::Month) {
            const std::optional<int> month = NumberInTitle(sheet.title);
            // The title names the month by its own number; the sheet is
            // at that month's position in the planner year.
            if (month && *month >= 1 && *month <= 12)
                sheet.month = (*month - calendar.StartMonth + MonthsInYear) % MonthsInYear;
            else
                sheet.kind = SheetKind::Other;
        } else if (sheet.kind == SheetKind::Week && WeekRowInTitle(sheet.type)) {
            const std::optional<int> row = NumberInTitle(sheet.title);
            if (!row || *row < 1 || *row > WeekRows) {
                sheet.kind = SheetKind::Other;
                continue;
            }
            sheet.week = *row - 1;
            for (const RECDAY& d : calendar.ARWEEKS[*row - 1])
                if (d.Index >= 0) sheet.days.push_back(d.Index);
        } else if (sheet.kind == SheetKind::Week) {
            sheet.week = sheet.document;
            const auto week = static_cast<std::size_t>(sheet.week);
            const int firstDay = week < firstDays.size() ? firstDays[week] : -1;
            const int count = static_cast<int>(calendar.ARDAYS.size());
            for (int k = firstDay; k >= 0 && k < count && k < firstDay + 7; ++k) sheet.days.push_back(k);
        }
        if (sheet.kind == SheetKind::Week && sheet.days.empty()) sheet.kind = SheetKind::Other;
    }
}

// The month position (0..11) a week is filed under: that of its first day
// in the planner year.
int MonthOfWeek(const Sheet& sheet) {
    for (const int d : sheet.days)
        if (calendar.InPlannerYear(d)) return calendar.PositionOf(YearOfDay(d), MonthOfDay(d));
    return MonthsInYear - 1;   // a week after the year: under its last month
}

// The month at a position with its own year: "2027-03".
QString MonthLabel(int month) {
    return QString("%1-%2").arg(calendar.YearOf(month)).arg(calendar.MonthOf(month), 2, 10, QChar('0'));
}

QString WeekLabel(const Sheet& sheet) { return QString("W%1").arg(sheet.week + 1); }

QString Caption(int type) {
    const PageType* row = FindPageType(type);
    return row ? QString::fromUtf8(row->caption.data(), static_cast<qsizetype>(row->caption.size()))
               : QString::number(type);
}

QString LabelOf(const Sheet& sheet) {
    switch (sheet.kind) {
    case SheetKind::Year: return QString::number(calendar.ThisYear);
    case SheetKind::Month: return MonthLabel(sheet.month);
    case SheetKind::Week: return WeekLabel(sheet);
    case SheetKind::Other: break;
    }
    return Caption(sheet.type);
}

// The pages links lead to.
struct Targets {
    std::optional<int> year;
    std::map<int, int> months;   // month position → its first monthly page
    std::map<int, int> days;     // calendar.ARDAYS index → the first weekly page holding it

    std::optional<int> Month(int month) const {
        const auto found = months.find(month);
        return found == months.end() ? std::nullopt : std::optional<int>(found->second);
    }
    std::optional<int> Day(int index) const {
        const auto found = days.find(index);
        return found == days.end() ? std::nullopt : std::optional<int>(found->second);
    }
};

Targets TargetsOf(const std::vector<Sheet>& sheets) {
    Targets targets;
    for (int page = 0; page < static_cast<int>(sheets.size()); ++page) {
        const Sheet& sheet = sheets[static_cast<std::size_t>(page)];
        if (sheet.kind == SheetKind::Year && !targets.year) targets.year = page;
        if (sheet.kind == SheetKind::Month) targets.months.emplace(sheet.month, page);
        if (sheet.kind == SheetKind::Week)
            for (const int d : sheet.days) targets.days.emplace(d, page);
    }
    return targets;
}

// Millimetres of the paper, from its top-left corner.
struct MmBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

MmBox BoxOf(const NotedText& text) {
    return {text.box.Left * MmPerPixel, text.box.Top * MmPerPixel, text.box.Right * MmPerPixel,
            text.box.Bottom * MmPerPixel};
}

MmBox Union(MmBox a, const MmBox& b) {
    a.left = std::min(a.left, b.left);
    a.top = std::min(a.top, b.top);
    a.right = std::max(a.right, b.right);
    a.bottom = std::max(a.bottom, b.bottom);
    return a;
}

std::string Utf8(std::string_view text) { return std::string(text); }

// The links of one sheet.
class SheetLinks {
public:
    SheetLinks(const Sheet& sheet, int page, const Targets& targets, std::vector<PdfLinkArea>& links)
        : sheet_(sheet), page_(page), targets_(targets), links_(links), used_(sheet.texts.size(), false) {}

    void Make() {
        MarkHeading();
        if (sheet_.kind == SheetKind::Year) MonthLabels(true);
        if (sheet_.kind == SheetKind::Week) {
            MonthHeading();
            MonthLabels(false);
        }
        if (sheet_.kind == SheetKind::Month) DayNumbers();
        if (sheet_.kind != SheetKind::Year) TitleArea();
    }

private:
    const std::vector<NotedText>& Texts() const { return sheet_.texts; }

    void Link(const MmBox& box, std::optional<int> target) {
        if (!target || *target == page_) return;
        links_.push_back({page_, box.left, box.top, box.right, box.bottom, *target});
        linked_.push_back(box);
    }

    // The texts of the heading: those near the top of the sheet.
    void MarkHeading() {
        inHeading_.assign(Texts().size(), false);
        if (Texts().empty()) return;
        double top = BoxOf(Texts().front()).top;
        for (const NotedText& text : Texts()) top = std::min(top, BoxOf(text).top);
        for (std::size_t i = 0; i < Texts().size(); ++i)
            inHeading_[i] = BoxOf(Texts()[i]).top < top + HeadingBandMm;
    }

    // The month a weekly sheet is headed with, as its number and name:
    // leads to that month's monthly page.
    void MonthHeading() {
        const int month = MonthOfWeek(sheet_);
        const std::string number = std::to_string(calendar.MonthOf(month));
        const std::string name = Utf8(MonthName(settings, TraditionalMonths, calendar.MonthOf(month) - 1));
        std::optional<MmBox> box;
        std::vector<std::size_t> texts;
        for (std::size_t i = 0; i < Texts().size(); ++i) {
            if (!inHeading_[i] || (Texts()[i].text != number && Texts()[i].text != name)) continue;
            box = box ? Union(*box, BoxOf(Texts()[i])) : BoxOf(Texts()[i]);
            texts.push_back(i);
        }
        if (!box || !targets_.Month(month)) return;
        for (const std::size_t i : texts) used_[i] = true;
        Link(*box, targets_.Month(month));
    }

    // Small month calendars: a month's number followed by its name, then
    // the weekday initials and day numbers in one smaller size.  On the
    // year calendar the number and name lead to the month's page (or, with
    // no monthly pages, to the week of its first day); elsewhere the whole
    // calendar leads to the monthly page.
    void MonthLabels(bool yearCalendar) {
        const auto& texts = Texts();
        for (std::size_t i = 0; i + 2 < texts.size(); ++i) {
            if (inHeading_[i]) continue;
            for (int month = 0; month < MonthPositions; ++month) {
                if (texts[i].text != std::to_string(calendar.MonthOf(month)) ||
                    texts[i + 1].text !=
                        Utf8(MonthName(settings, TraditionalMonths, calendar.MonthOf(month) - 1)))
                    continue;
                MmBox box = Union(BoxOf(texts[i]), BoxOf(texts[i + 1]));
                std::optional<int> target = month < 12 ? targets_.Month(month) : std::nullopt;
                if (yearCalendar && !target && month < 12 && calendar.ARMONTHS2[month][0].Index >= 0)
                    target = targets_.Day(calendar.ARMONTHS2[month][0].Index);
                if (!yearCalendar) {
                    const int cells = texts[i + 2].size;
                    for (std::size_t k = i + 2; k < texts.size() && texts[k].size == cells; ++k)
                        box = Union(box, BoxOf(texts[k]));
                }
                Link(box, target);
                break;
            }
        }
    }

    // The day numbers of a monthly sheet: the longest run of consecutive
    // numbers in one column; each leads to the week that holds the day.
    void DayNumbers() {
        const auto& texts = Texts();
        std::vector<std::size_t> best;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (inHeading_[i]) continue;
            const std::optional<int> first = DayNumber(texts[i].text);
            if (!first) continue;
            const double centre = (BoxOf(texts[i]).left + BoxOf(texts[i]).right) / 2;
            std::vector<std::size_t> run{i};
            int next = *first + 1;
            for (std::size_t k = i + 1; k < texts.size(); ++k) {
                const MmBox box = BoxOf(texts[k]);
                if (std::abs((box.left + box.right) / 2 - centre) > ColumnToleranceMm) continue;
                if (DayNumber(texts[k].text) != next) continue;
                run.push_back(k);
                ++next;
            }
            if (run.size() > best.size()) best = run;
        }
        if (static_cast<int>(best.size()) < ShortestDayColumn) return;
        for (const std::size_t i : best) {
            const int dayOfMonth = *DayNumber(texts[i].text);
            const RECDAY& d = calendar.ARMONTHS2[sheet_.month][dayOfMonth - 1];
            if (d.Index >= 0) Link(BoxOf(texts[i]), targets_.Day(d.Index));
        }
    }

    static std::optional<int> DayNumber(const std::string& text) {
        if (text.empty() || text.size() > 2 ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const int value = std::stoi(text);
        return value >= 1 && value <= 31 ? std::optional<int>(value) : std::nullopt;
    }

    // The heading's other texts lead to the year calendar; a sheet without
    // them has the strip at the top of the paper, left of any link there.
    void TitleArea() {
        std::optional<MmBox> box;
        for (std::size_t i = 0; i < Texts().size(); ++i)
            if (inHeading_[i] && !used_[i]) box = box ? Union(*box, BoxOf(Texts()[i])) : BoxOf(Texts()[i]);
        if (box) {
            Link(*box, targets_.year);
            return;
        }
        MmBox strip{0, 0, 0, TitleStripMm};
        strip.right = PaperWidthMm();
        for (const MmBox& link : linked_)
            if (link.top < TitleStripMm) strip.right = std::min(strip.right, link.left - 1);
        if (strip.right - strip.left >= NarrowestStripMm) Link(strip, targets_.year);
    }

    static double PaperWidthMm() { return PdfPrinter::PageLayout().fullRectPoints().width() * 25.4 / 72; }

    const Sheet& sheet_;
    int page_;
    const Targets& targets_;
    std::vector<PdfLinkArea>& links_;
    std::vector<bool> used_;
    std::vector<bool> inHeading_;
    std::vector<MmBox> linked_;
};

std::vector<PdfOutlineEntry> OutlineOf(const std::vector<Sheet>& sheets) {
    std::vector<PdfOutlineEntry> outline;
    int type = 0;
    for (int page = 0; page < static_cast<int>(sheets.size()); ++page) {
        const Sheet& sheet = sheets[static_cast<std::size_t>(page)];
        if (sheet.type != type || outline.empty()) {
            type = sheet.type;
            outline.push_back({Caption(type), page, true, {}});
        }
        PdfOutlineEntry& entry = outline.back();
        if (sheet.kind == SheetKind::Month) {
            if (entry.children.empty() || entry.children.back().title != MonthLabel(sheet.month))
                entry.children.push_back({MonthLabel(sheet.month), page, false, {}});
        } else if (sheet.kind == SheetKind::Week) {
            const QString month = MonthLabel(MonthOfWeek(sheet));
            if (entry.children.empty() || entry.children.back().title != month)
                entry.children.push_back({month, page, false, {}});
            auto& weeks = entry.children.back().children;
            if (weeks.empty() || weeks.back().title != WeekLabel(sheet))
                weeks.push_back({WeekLabel(sheet), page, false, {}});
        }
    }
    return outline;
}

}   // namespace

bool IsPlannerType(int type) { return FindPrintJob(type, false) != nullptr; }

PlannerPdf MakePlannerPdf(const PlannerOptions& options) {
    if (options.types.empty()) throw std::invalid_argument("no page types for the planner");
    std::set<int> seen;
    for (const int type : options.types) {
        if (!IsPlannerType(type))
            throw std::invalid_argument("page type " + std::to_string(type) + " has no sheets");
        if (!seen.insert(type).second)
            throw std::invalid_argument("page type " + std::to_string(type) + " given twice");
    }

    // A year that starts after January is named by its first and last months.
    const QString title = calendar.StartMonth == FirstStartMonth
                              ? QString("%1 プランナー").arg(calendar.ThisYear)
                              : QString("%1.%2 – %3.%4 プランナー")
                                    .arg(calendar.YearOf(0))
                                    .arg(calendar.MonthOf(0))
                                    .arg(calendar.YearOf(MonthsInYear - 1))
                                    .arg(calendar.MonthOf(MonthsInYear - 1));
    PlannerPrinter printer(options.checkpoint);
    AnswerOk answers;
    for (const int type : options.types) {
        printer.StartType(type);
        PrintContext context{printer, answers, [](int) {}, settings, calendar, printEvents};
        FindPrintJob(type, false)(context);
    }
    PlannerPdf planner;
    const QByteArray pages = printer.Finish(title);
    std::vector<Sheet>& sheets = printer.sheets;
    Identify(sheets);

    PdfNavigation& navigation = planner.navigation;
    const Targets targets = TargetsOf(sheets);
    for (int page = 0; page < static_cast<int>(sheets.size()); ++page)
        SheetLinks(sheets[static_cast<std::size_t>(page)], page, targets, navigation.links).Make();
    navigation.outline = OutlineOf(sheets);
    for (const Sheet& sheet : sheets) navigation.pageLabels.push_back(LabelOf(sheet));
    navigation.title = title;
    navigation.author = QStringLiteral("栞暦");
    navigation.created = QDateTime::currentDateTime();
    planner.bytes = WithNavigation(pages, navigation);
    return planner;
}

void WritePlannerPdf(const PlannerOptions& options, const QString& file) {
    DocumentFiles::RemoveLeftovers(FolderOf(file));
    DocumentFiles files(FolderOf(file), AbsolutePathOf(file));
    const PlannerPdf planner = MakePlannerPdf(options);
    ReplaceFile(files.Next("planner"), planner.bytes);
    if (options.checkpoint) options.checkpoint();
    files.Deliver();
}
