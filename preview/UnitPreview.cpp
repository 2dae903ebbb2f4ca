#include "UnitPreview.h"

#include <algorithm>
#include <cmath>

#include "AnswerOk.h"
#include "BlankCanvas.h"
#include "PageContext.h"
#include "PageFrame.h"
#include "PageTypes.h"
#include "PrintSettings.h"
#include "TwoUpPrinter.h"

namespace {

// The preview canvas as an A4 landscape page at the preview's own scale
// (the A5 sheets drawn as a preview draws them), shown shrunk to the
// preview's width and centred from top to bottom.
class ShrunkA4Canvas : public Canvas {
public:
    explicit ShrunkA4Canvas(Canvas& preview)
        : preview_(preview),
          width_(static_cast<int>(std::lround(TwoUpPrinter::PageWidth * PreviewWidth / A5X))),
          scale_(static_cast<double>(PreviewWidth) / width_),
          top_(static_cast<int>((PreviewHeight - PreviewHeight * scale_) / 2)) {}

    void TextOut(int x, int y, std::string_view utf8) override { Target().TextOut(X(x), Y(y), utf8); }
    int TextWidth(std::string_view utf8) override {
        return static_cast<int>(Target().TextWidth(utf8) / scale_);
    }
    int TextHeight(std::string_view utf8) override {
        return static_cast<int>(Target().TextHeight(utf8) / scale_);
    }
    void MoveTo(int x, int y) override { Target().MoveTo(X(x), Y(y)); }
    void LineTo(int x, int y) override { Target().LineTo(X(x), Y(y)); }
    void FillRect(const TRect& rect) override {
        Target().FillRect({X(rect.Left), Y(rect.Top), X(rect.Right), Y(rect.Bottom)});
    }
    TRect ClipRect() const override { return {0, 0, width_, PreviewHeight}; }
    int GetDeviceCaps(DeviceCap cap) const override {
        switch (cap) {
        case HORZSIZE: return static_cast<int>(TwoUpPrinter::PageWidth);
        case VERTSIZE: return A5Y;
        case HORZRES: return width_;
        case VERTRES: return PreviewHeight;
        }
        return 0;
    }

    // The page's outline on the grey around it.
    void Frame() {
        preview_.ResetTools();
        preview_.Brush.Color = clGray;
        preview_.FillRect({0, 0, PreviewWidth, PreviewHeight});
        preview_.Brush.Color = clWhite;
        preview_.FillRect({0, top_, PreviewWidth, Y(PreviewHeight)});
    }

private:
    int X(int x) const { return static_cast<int>(x * scale_); }
    int Y(int y) const { return top_ + static_cast<int>(y * scale_); }
    Canvas& Target() {
        preview_.Font = Font;
        preview_.Font.Size = std::max(1, static_cast<int>(std::lround(Font.Size * scale_)));
        preview_.Pen = Pen;
        preview_.Brush = Brush;
        return preview_;
    }

    Canvas& preview_;
    int width_;
    double scale_;
    int top_;
};

// The first A4 page of a job on the shrunk canvas; the others on nothing.
class FirstPagePrinter : public Printer {
public:
    explicit FirstPagePrinter(ShrunkA4Canvas& page) : page_(page) {}
    void SetA5Portrait() override {}
    void SetPaper(Paper) override {}
    void SetTitle(const std::string&) override {}
    void BeginDoc() override { ++pages_; }
    void NewPage() override { ++pages_; }
    void EndDoc() override {}
    Canvas& PageCanvas() override {
        if (pages_ == 1) return page_;
        return blank_;
    }

private:
    ShrunkA4Canvas& page_;
    BlankCanvas blank_;
    int pages_ = 0;
};

// What the first A4 page of the page type's print carries: two sheets of
// its run (or one) as the cut stack orders them, and the cut marks.
void PreviewFirstA4Page(const PageType& type, Canvas& canvas, const PrintSettings& printSettings,
                        const YearCalendar& yearCalendar, const EventDays& events) {
    const PrintJob job = type.continuous ? type.continuous : type.sheets;
    ShrunkA4Canvas page(canvas);
    page.Frame();
    if (!job) return;
    FirstPagePrinter first(page);
    AnswerOk answers;
    PrintContext context{first, answers, [](int) {}, printSettings, yearCalendar, events};
    RunInPrintLayout(job, context);
}

}   // namespace

void SetPreviewValues(Canvas& canvas, const PrintSettings& printSettings) {
    ClearCanvas(canvas);
    SetDrawingTools(canvas, printSettings);
}

void PreviewPage(int number, Canvas& canvas, const PrintSettings& printSettings,
                 const YearCalendar& yearCalendar, const EventDays& events) {
    const PageType* type = FindPageType(number);
    SetPreviewValues(canvas, printSettings);
    if (type == nullptr) return;
    if (printSettings.printLayout.a4TwoUp)
        return PreviewFirstA4Page(*type, canvas, printSettings, yearCalendar, events);
    type->drawFirst(PageContext(canvas, printSettings.pageLR, printSettings, yearCalendar, events));
}

void PreviewPage(int number, Canvas& canvas) { PreviewPage(number, canvas, settings, calendar, printEvents); }
