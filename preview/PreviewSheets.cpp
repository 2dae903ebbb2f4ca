#include "PreviewSheets.h"

#include <algorithm>
#include <tuple>

#include "DayCount.h"
#include "PageFrame.h"
#include "PageTypes.h"
#include "PrintMessages.h"
#include "PrintSettings.h"
#include "Printer.h"
#include "SheetPicker.h"
#include "UnitCalendar.h"
#include "WeeklySchedules.h"

namespace {

constexpr std::string_view Dash = " — ";

// The canvas as the printer of a job: every sheet begins as a blank page.
class CanvasPrinter : public Printer {
public:
    explicit CanvasPrinter(Canvas& canvas) : canvas_(canvas) {}
    void SetA5Portrait() override {}
    void SetTitle(const std::string&) override {}
    void BeginDoc() override { ClearCanvas(canvas_); }
    void NewPage() override { ClearCanvas(canvas_); }
    void EndDoc() override {}
    Canvas& PageCanvas() override { return canvas_; }

private:
    Canvas& canvas_;
};

// Every confirmation answered OK, the last one kept: it names the sheet
// (or the run) that follows it.
class LastConfirmation : public Prompter {
public:
    bool Confirm(const std::string& text) override {
        text_ = text;
        return true;
    }
    void Inform(const std::string&) override {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// In front of the picker: notes, when the wanted sheet begins, its title
// and the confirmation before it.
class SheetNotes : public Printer {
public:
    SheetNotes(Printer& picker, int sheet, const LastConfirmation& confirmation)
        : picker_(picker), sheet_(sheet), confirmation_(confirmation) {}

    void SetA5Portrait() override { picker_.SetA5Portrait(); }
    void SetTitle(const std::string& title) override {
        title_ = title;
        picker_.SetTitle(title);
    }
    void BeginDoc() override {
        Begin();
        picker_.BeginDoc();
    }
    void NewPage() override {
        Begin();
        picker_.NewPage();
    }
    void EndDoc() override { picker_.EndDoc(); }
    Canvas& PageCanvas() override { return picker_.PageCanvas(); }

    std::string notedTitle, notedConfirmation;

private:
    void Begin() {
        if (++seen_ != sheet_) return;
        notedTitle = title_;
        notedConfirmation = confirmation_.Text();
    }

    Printer& picker_;
    int sheet_;
    const LastConfirmation& confirmation_;
    std::string title_;
    int seen_ = 0;
};

// The side a title ends in: "予定表２_3_R" is on the right.
std::string SideOfTitle(const std::string& title) {
    const std::size_t cut = title.rfind('_');
    return cut == std::string::npos ? settings.pageLR : title.substr(cut + 1);
}

// What a confirmation asks to print, without its "を": the words before the
// side of the binder.
std::string SubjectOf(const std::string& confirmation) {
    std::size_t end = std::string::npos;
    for (const char* side : {"L", "R"}) end = std::min(end, confirmation.find(SideWord(side)));
    std::string subject = confirmation.substr(0, end);
    const std::string_view particle = "を";
    if (subject.ends_with(particle)) subject.resize(subject.size() - particle.size());
    return subject;
}

// A week named after the day it begins with: "1月5日からの週".
std::string WeekName(int firstDay) {
    if (firstDay < 0 || firstDay >= static_cast<int>(calendar.ARDAYS.size())) return {};
    const auto date =
        daycount::DecodeDate(daycount::WholeDay(calendar.ARDAYS[static_cast<std::size_t>(firstDay)].Day));
    return std::to_string(date.month) + "月" + std::to_string(date.day) + "日からの週";
}

}   // namespace

int PreviewSheetOf(int pageType) { return pageType == 21 ? 3 : 1; }

SheetView DrawJobSheet(int pageType, int sheet, Canvas& canvas) {
    SheetView view;
    const PrintJob job = FindPrintJob(pageType, false);
    ClearCanvas(canvas);
    if (!job) return view;
    CanvasPrinter target(canvas);
    // One run of the job picks the sheet and counts them all; a sheet past
    // the end is drawn as the last in a second.
    const auto run = [&](int wanted) {
        SheetPicker picker(target, wanted);
        LastConfirmation answers;
        SheetNotes notes(picker, wanted, answers);
        PrintContext context{notes, answers, [](int) {}, settings, calendar, printEvents};
        job(context);
        view.sheets = picker.SheetsSeen();
        return std::tuple{notes.notedTitle, notes.notedConfirmation};
    };
    view.sheet = std::max(sheet, 1);
    auto [title, confirmation] = run(view.sheet);
    if (view.sheet > view.sheets && view.sheets > 0) {
        view.sheet = view.sheets;
        std::tie(title, confirmation) = run(view.sheet);
    }
    view.side = SideOfTitle(title);
    const PageType* type = FindPageType(pageType);
    if (type != nullptr && type->runState == PreviewRunState::FirstDay) {
        // A weekly run's sheets begin on the days WeeklySheetFirstDays gives.
        const std::vector<int> firstDays = WeeklySheetFirstDays(calendar, settings.startMonday);
        const auto at = static_cast<std::size_t>(view.sheet - 1);
        view.name = at < firstDays.size() ? WeekName(firstDays[at]) : std::string();
    } else {
        view.name = SubjectOf(confirmation);
    }
    return view;
}

std::string SheetStatusText(int pageType, const SheetView& view, int year) {
    const PageType* type = FindPageType(pageType);
    std::string text = type != nullptr ? std::string(type->caption) : std::string();
    text += std::string(Dash) + view.name + " (" + std::to_string(view.sheet) + "/" +
            std::to_string(view.sheets) + ")";
    text += std::string(Dash) + SideWord(view.side);
    text += std::string(Dash) + std::to_string(year) + "年";
    return text;
}
