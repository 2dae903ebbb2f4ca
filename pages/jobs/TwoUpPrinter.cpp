#include "TwoUpPrinter.h"

#include <cmath>
#include <stdexcept>

#include "PrintSettings.h"
#include "SheetOrder.h"

// One A5 sheet as it is drawn: every operation with the tools in force,
// measured (text widths and heights) on the printer's canvas behind, the
// device an A5 page of the printer's resolution.
class TwoUpPrinter::SheetCanvas : public Canvas {
public:
    SheetCanvas(Canvas& measure, int horzRes, int vertRes)
        : measure_(measure), horzRes_(horzRes), vertRes_(vertRes) {}

    void TextOut(int x, int y, std::string_view utf8) override { Keep(Op::Text, x, y, {}, utf8); }
    int TextWidth(std::string_view utf8) override { return Measure().TextWidth(utf8); }
    int TextHeight(std::string_view utf8) override { return Measure().TextHeight(utf8); }
    void MoveTo(int x, int y) override { Keep(Op::Move, x, y); }
    void LineTo(int x, int y) override { Keep(Op::Line, x, y); }
    void FillRect(const TRect& rect) override { Keep(Op::Fill, 0, 0, rect); }
    TRect ClipRect() const override { return {0, 0, horzRes_, vertRes_}; }
    int GetDeviceCaps(DeviceCap cap) const override {
        switch (cap) {
        case HORZSIZE: return static_cast<int>(SheetWidth);
        case VERTSIZE: return static_cast<int>(SheetHeight);
        case HORZRES: return horzRes_;
        case VERTRES: return vertRes_;
        }
        return 0;
    }

    // Draws the sheet on `canvas`, `dx` pixels to the right.
    void DrawOn(Canvas& canvas, int dx) const {
        for (const Op& op : ops_) {
            canvas.Font = op.font;
            canvas.Pen = op.pen;
            canvas.Brush = op.brush;
            switch (op.kind) {
            case Op::Text: canvas.TextOut(op.x + dx, op.y, op.text); break;
            case Op::Move: canvas.MoveTo(op.x + dx, op.y); break;
            case Op::Line: canvas.LineTo(op.x + dx, op.y); break;
            case Op::Fill:
                canvas.FillRect({op.rect.Left + dx, op.rect.Top, op.rect.Right + dx, op.rect.Bottom});
                break;
            }
        }
    }

private:
    struct Op {
        enum Kind { Text, Move, Line, Fill } kind;
        int x = 0, y = 0;
        TRect rect;
        std::string text;
        CanvasFont font;
        CanvasPen pen;
        CanvasBrush brush;
    };

    void Keep(Op::Kind kind, int x, int y, TRect rect = {}, std::string_view text = {}) {
        ops_.push_back({kind, x, y, rect, std::string(text), Font, Pen, Brush});
    }
    Canvas& Measure() {
        measure_.Font = Font;
        return measure_;
    }

    Canvas& measure_;
    int horzRes_;
    int vertRes_;
    std::vector<Op> ops_;
};

namespace {

// The papers as the PDF writer and the printers measure them: in whole
// points, A4 landscape 842 x 595, A5 portrait 420 x 595.  A sheet's canvas
// is the A5 page of the device behind in these units, so that it is drawn
// exactly as on A5 paper.
constexpr double A4WidthPoints = 842, A5WidthPoints = 420;
constexpr double PointsPerMm = 72 / 25.4;

int Scaled(double points, int res, double wholePoints) {
    return static_cast<int>(std::lround(points * res / wholePoints));
}

// Millimetres across and down the A4 page as its pixels.
int PixelsAcross(double mm, const Canvas& page) {
    return Scaled(mm * PointsPerMm, page.GetDeviceCaps(HORZRES), A4WidthPoints);
}
int PixelsDown(double mm, const Canvas& page) {
    return Scaled(mm * PointsPerMm, page.GetDeviceCaps(VERTRES), TwoUpPrinter::SheetHeight * PointsPerMm);
}

// Thin marks on the cut line, between the two A5 areas: near the top and
// the bottom (inside where printers print) and at the middle.
void DrawCutMarks(Canvas& canvas) {
    const int x = PixelsAcross(TwoUpPrinter::CutX, canvas);
    canvas.ResetTools();
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBlack;
    for (const auto& [from, to] : {std::pair{8.0, 14.0}, {101.0, 109.0}, {196.0, 202.0}}) {
        canvas.MoveTo(x, PixelsDown(from, canvas));
        canvas.LineTo(x, PixelsDown(to, canvas));
    }
}

}   // namespace

TwoUpPrinter::TwoUpPrinter(Printer& target) : target_(target) {}

TwoUpPrinter::~TwoUpPrinter() = default;

void TwoUpPrinter::SetA5Portrait() { target_.SetPaper(Paper::A4Landscape); }

void TwoUpPrinter::SetSides(Sides sides) {
    sides_ = sides;
    // An A5 leaf turned about its long edge is an A4 landscape leaf turned
    // about its short edge.
    target_.SetSides(sides == Sides::LongEdge    ? Sides::ShortEdge
                     : sides == Sides::ShortEdge ? Sides::LongEdge
                                                 : sides);
}

void TwoUpPrinter::BeginDoc() {
    if (open_) throw std::logic_error("a print document is already open");
    target_.BeginDoc();
    open_ = true;
    sheets_.clear();
    NewPage();
}

void TwoUpPrinter::NewPage() {
    if (!open_) throw std::runtime_error("新しいページを始められませんでした");
    Canvas& page = target_.PageCanvas();
    sheets_.push_back(
        std::make_unique<SheetCanvas>(page, Scaled(A5WidthPoints, page.GetDeviceCaps(HORZRES), A4WidthPoints),
                                      page.GetDeviceCaps(VERTRES)));
}

void TwoUpPrinter::EndDoc() {
    if (!open_) throw std::logic_error("no print document is open");
    open_ = false;
    const int count = static_cast<int>(sheets_.size());
    const std::vector<A4Page> pages =
        sides_ == Sides::AsSetUp ? TwoUpPages(count) : TwoUpTwoSidedPages(count);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) target_.NewPage();
        Canvas& canvas = target_.PageCanvas();
        if (pages[p].left >= 0)
            sheets_[static_cast<std::size_t>(pages[p].left)]->DrawOn(canvas,
                                                                     PixelsAcross(LeftSheetX, canvas));
        if (pages[p].right >= 0)
            sheets_[static_cast<std::size_t>(pages[p].right)]->DrawOn(canvas,
                                                                      PixelsAcross(RightSheetX, canvas));
        DrawCutMarks(canvas);
    }
    sheets_.clear();
    target_.EndDoc();
}

Canvas& TwoUpPrinter::PageCanvas() {
    if (!open_) throw std::logic_error("no print document is open");
    return *sheets_.back();
}

void RunInPrintLayout(PrintJob job, PrintContext& context) {
    if (!context.settings.printLayout.a4TwoUp) return job(context);
    TwoUpPrinter twoUp(context.printer);
    PrintContext laidOut{twoUp,         context.prompter, context.pause, context.settings, context.calendar,
                         context.events};
    job(laidOut);
}
