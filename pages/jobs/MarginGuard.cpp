/*
 * Stands between a job and its printer, passing the drawing on while keeping the bounding box of
 * what was drawn on the current page. The drawing calls of Extent widen page_, and NewPage and
 * EndDoc test that box against the unprintable margins and collect the result in cut_. EndDoc puts
 * the question to the user, and a refusal leaves by exception before the target's document is
 * ended.
 */
#include "MarginGuard.h"

#include <algorithm>
#include <cstdio>

#include "PageFrame.h"

namespace {

std::string Millimetres(double mm) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f mm", mm);
    return text;
}

// Drawing that reaches less than this far into a margin is not counted:
// it is the rounding of positions to device pixels.
constexpr double Slack = 0.1;   // mm

}   // namespace

std::string CutOffText(const std::string& title, const PaperMargins& margins) {
    return "「" + title + "」の一部が、このプリンターの印刷できない用紙の端 (左 " +
           Millimetres(margins.left) + "、上 " + Millimetres(margins.top) + "、右 " +
           Millimetres(margins.right) + "、下 " + Millimetres(margins.bottom) +
           ") にかかり、欠けて印刷されます。" + std::string(CRLF) +
           "このまま印刷しますか? (オフセットで位置を調整できます)";
}

MarginGuard::MarginGuard(Printer& target, Prompter& prompter, PaperMargins margins)
    : target_(target), prompter_(prompter), margins_(margins) {}

void MarginGuard::SetTitle(const std::string& title) {
    title_ = title;
    target_.SetTitle(title);
}

void MarginGuard::BeginDoc() {
    target_.BeginDoc();
    // The tools live here while the document is drawn, and go to the
    // target's canvas with every drawing.
    const Canvas& target = target_.PageCanvas();
    extent_.Font = target.Font;
    extent_.Pen = target.Pen;
    extent_.Brush = target.Brush;
    page_.reset();
    cut_ = false;
}

void MarginGuard::NewPage() {
    // Tested before page_ is cleared for the next page. One cut page marks the whole document, and
    // later pages are then not measured.
    cut_ = cut_ || PageCut();
    target_.NewPage();
    page_.reset();
}

void MarginGuard::EndDoc() {
    cut_ = cut_ || PageCut();
    // agreed_ is not reset by BeginDoc, so one OK also covers the later documents sent through
    // this guard.
    if (cut_ && !agreed_) {
        if (!prompter_.Confirm(CutOffText(title_, margins_))) throw PrintCancelled();
        agreed_ = true;
    }
    target_.EndDoc();
}

Canvas& MarginGuard::PageCanvas() {
    target_.PageCanvas();   // which checks that a document is open
    return extent_;
}

bool MarginGuard::PageCut() {
    if (!page_ || !margins_.Any()) return false;
    Canvas& canvas = target_.PageCanvas();
    const double mmX = canvas.GetDeviceCaps(HORZSIZE), mmY = canvas.GetDeviceCaps(VERTSIZE);
    const double pxX = canvas.GetDeviceCaps(HORZRES), pxY = canvas.GetDeviceCaps(VERTRES);
    // Keeps the divisions below from a zero divisor; a canvas that reports no size counts as not
    // cut.
    if (mmX <= 0 || mmY <= 0 || pxX <= 0 || pxY <= 0) return false;
    // With 148 mm across 1480 pixels, a pixel is 0.1 mm: for a left margin of 5 mm, drawing from
    // pixel 48 (4.8 mm) is cut and from pixel 50 is not.
    const double left = page_->Left * mmX / pxX, right = page_->Right * mmX / pxX;
    const double top = page_->Top * mmY / pxY, bottom = page_->Bottom * mmY / pxY;
    return left < margins_.left - Slack || top < margins_.top - Slack ||
           right > mmX - margins_.right + Slack || bottom > mmY - margins_.bottom + Slack;
}

// The extent canvas ----------------------------------------------------------

Canvas& MarginGuard::Extent::Target() {
    // Sheets set their tools on the Extent, so these are copied before each forwarded call;
    // otherwise the target would draw and measure with older ones.
    Canvas& target = guard_.target_.PageCanvas();
    target.Font = Font;
    target.Pen = Pen;
    target.Brush = Brush;
    return target;
}

void MarginGuard::Extent::Add(int left, int top, int right, int bottom) {
    // An empty rectangle, such as that of a text without width, must not stretch the box to a spot
    // where nothing was drawn.
    if (right <= left || bottom <= top) return;
    auto& page = guard_.page_;
    if (!page) {
        page = TRect{left, top, right, bottom};
        return;
    }
    page->Left = std::min(page->Left, left);
    page->Top = std::min(page->Top, top);
    page->Right = std::max(page->Right, right);
    page->Bottom = std::max(page->Bottom, bottom);
}

void MarginGuard::Extent::TextOut(int x, int y, std::string_view utf8) {
    Canvas& target = Target();
    target.TextOut(x, y, utf8);
    Add(x, y, x + target.TextWidth(utf8), y + target.TextHeight(utf8));
}

int MarginGuard::Extent::TextWidth(std::string_view utf8) { return Target().TextWidth(utf8); }

int MarginGuard::Extent::TextHeight(std::string_view utf8) { return Target().TextHeight(utf8); }

void MarginGuard::Extent::MoveTo(int x, int y) {
    // Moving marks nothing, so the box stays as it is; the position is kept as the start of the
    // next line.
    Target().MoveTo(x, y);
    penX_ = x;
    penY_ = y;
}

void MarginGuard::Extent::LineTo(int x, int y) {
    Target().LineTo(x, y);
    // A pen of width 3 gives half 1, so a line from (10, 20) to (30, 20) covers 9 to 32 across and
    // 19 to 22 down, right and bottom exclusive. Without the added 1, a level line one pixel wide
    // would have no height and Add would drop it.
    const int half = std::max(1, Pen.Width) / 2;
    Add(std::min(penX_, x) - half, std::min(penY_, y) - half, std::max(penX_, x) + half + 1,
        std::max(penY_, y) + half + 1);
    penX_ = x;
    penY_ = y;
}

void MarginGuard::Extent::FillRect(const TRect& rect) {
    Target().FillRect(rect);
    // White on white paper leaves nothing to cut.
    if (Brush.Color != clWhite) Add(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

TRect MarginGuard::Extent::ClipRect() const { return guard_.target_.PageCanvas().ClipRect(); }

int MarginGuard::Extent::GetDeviceCaps(DeviceCap cap) const {
    return guard_.target_.PageCanvas().GetDeviceCaps(cap);
}

void MarginGuard::Extent::ResetTools() {
    // The Extent's own tools come first, because Target() copies them to the target before that is
    // reset in turn.
    Canvas::ResetTools();
    Target().ResetTools();
}
