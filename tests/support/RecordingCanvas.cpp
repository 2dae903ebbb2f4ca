/*
 * Turns drawing calls into a list of operations in `ops`, each stored with copies of the tools set
 * at that moment, and answers size questions by plain arithmetic. Tests then search that list or
 * print it as text. Moves and lines share a pen position that lives outside `ops`, so clearing the
 * list does not reset it. The device size set at the start or later feeds the clip rectangle, the
 * capabilities and the millimetres in the printout.
 */
#include "RecordingCanvas.h"

#include <cstdio>

RecordingCanvas::RecordingCanvas(int pixPerMm)
    : horzSizeMm_(148), vertSizeMm_(210), horzRes_(148 * pixPerMm), vertRes_(210 * pixPerMm) {}

// Operations already recorded keep their pixels, but `Describe` converts them with the new ratio.
// All four values should be non-zero, since the millimetre conversion divides by them or by their
// quotient.
void RecordingCanvas::SetDeviceCaps(int horzSizeMm, int vertSizeMm, int horzRes, int vertRes) {
    horzSizeMm_ = horzSizeMm;
    vertSizeMm_ = vertSizeMm;
    horzRes_ = horzRes;
    vertRes_ = vertRes;
}

// Counts the bytes that start a character: UTF-8 continuation bytes have the form 10xxxxxx, which
// the mask 0xC0 reduces to 0x80. "元日" is six bytes, four of them continuations, so it gives 2.
int CodePoints(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The tools are copied, so a later change of font, pen or brush leaves recorded operations as they
// were.
DrawOp RecordingCanvas::Snapshot(DrawOp::Kind kind) const {
    DrawOp op;
    op.kind = kind;
    op.font = Font;
    op.pen = Pen;
    op.brush = Brush;
    return op;
}

void RecordingCanvas::TextOut(int x, int y, std::string_view utf8) {
    DrawOp op = Snapshot(DrawOp::Text);
    op.x = x;
    op.y = y;
    op.text = std::string(utf8);
    ops.push_back(std::move(op));
}

// At size 8, "元日" is 2 x 8 = 16 pixels wide; an empty text is 0.
int RecordingCanvas::TextWidth(std::string_view utf8) { return CodePoints(utf8) * Font.Size; }

int RecordingCanvas::TextHeight(std::string_view) { return 2 * Font.Size; }

void RecordingCanvas::MoveTo(int x, int y) {
    DrawOp op = Snapshot(DrawOp::Move);
    op.x = x;
    op.y = y;
    ops.push_back(std::move(op));
    penX_ = x;
    penY_ = y;
}

void RecordingCanvas::LineTo(int x, int y) {
    DrawOp op = Snapshot(DrawOp::Line);
    // The start must be read before the pen moves below; consecutive calls then form a connected
    // path.
    op.fromX = penX_;
    op.fromY = penY_;
    op.x = x;
    op.y = y;
    ops.push_back(std::move(op));
    penX_ = x;
    penY_ = y;
}

void RecordingCanvas::FillRect(const TRect& rect) {
    DrawOp op = Snapshot(DrawOp::Fill);
    op.rect = rect;
    ops.push_back(std::move(op));
}

TRect RecordingCanvas::ClipRect() const { return TRect{0, 0, horzRes_, vertRes_}; }

int RecordingCanvas::GetDeviceCaps(DeviceCap cap) const {
    switch (cap) {
    case HORZSIZE: return horzSizeMm_;
    case VERTSIZE: return vertSizeMm_;
    case HORZRES: return horzRes_;
    case VERTRES: return vertRes_;
    }
    return 0;
}

std::vector<DrawOp> RecordingCanvas::Texts() const {
    std::vector<DrawOp> texts;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text) texts.push_back(op);
    return texts;
}

// The pointer leads into `ops`: further drawing or clearing the list can leave it dangling, unlike
// the copies `Texts` returns.
const DrawOp* RecordingCanvas::FindText(std::string_view text) const {
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text == text) return &op;
    return nullptr;
}

std::vector<const DrawOp*> RecordingCanvas::FindTexts(std::string_view text) const {
    std::vector<const DrawOp*> found;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text == text) found.push_back(&op);
    return found;
}

std::vector<const DrawOp*> RecordingCanvas::FindLines(int x1, int y1, int x2, int y2) const {
    std::vector<const DrawOp*> found;
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Line) continue;
        // Both end points must match to the pixel; a longer line that covers the stretch does not
        // count.
        const bool forward = op.fromX == x1 && op.fromY == y1 && op.x == x2 && op.y == y2;
        const bool backward = op.fromX == x2 && op.fromY == y2 && op.x == x1 && op.y == y1;
        if (forward || backward) found.push_back(&op);
    }
    return found;
}

std::string RecordingCanvas::Describe(const DrawOp& op) const {
    char buffer[512];
    const auto colour = [](TColor c) { return static_cast<unsigned>(c); };
    switch (op.kind) {
    case DrawOp::Text:
        // A text too long for the buffer is cut off by snprintf, losing the position and style
        // after it.
        std::snprintf(buffer, sizeof buffer,
                      "text \"%s\" at (%d, %d) px = (%.2f, %.2f) mm, size %d, colour %06X", op.text.c_str(),
                      op.x, op.y, MmX(op.x), MmY(op.y), op.font.Size, colour(op.font.Color));
        break;
    case DrawOp::Move:
        std::snprintf(buffer, sizeof buffer, "move to (%d, %d) px = (%.2f, %.2f) mm", op.x, op.y, MmX(op.x),
                      MmY(op.y));
        break;
    case DrawOp::Line:
        std::snprintf(buffer, sizeof buffer,
                      "line (%d, %d)-(%d, %d) px = (%.2f, %.2f)-(%.2f, %.2f) mm, pen %d %s %06X", op.fromX,
                      op.fromY, op.x, op.y, MmX(op.fromX), MmY(op.fromY), MmX(op.x), MmY(op.y), op.pen.Width,
                      op.pen.Style == PenStyle::Dot ? "dotted" : "solid", colour(op.pen.Color));
        break;
    case DrawOp::Fill:
        std::snprintf(buffer, sizeof buffer,
                      "fill (%d, %d)-(%d, %d) px = (%.2f, %.2f)-(%.2f, %.2f) mm, brush %06X", op.rect.Left,
                      op.rect.Top, op.rect.Right, op.rect.Bottom, MmX(op.rect.Left), MmY(op.rect.Top),
                      MmX(op.rect.Right), MmY(op.rect.Bottom), colour(op.brush.Color));
        break;
    }
    return buffer;
}

std::string RecordingCanvas::Dump() const {
    std::string dump;
    // The number printed is the operation's index in `ops`, counted from 0.
    for (std::size_t i = 0; i < ops.size(); ++i) dump += std::to_string(i) + ": " + Describe(ops[i]) + "\n";
    return dump;
}
