/*
 * Records drawing instead of painting it: each drawing call appends one entry to ops with a copy
 * of the font, pen and brush of that moment, so later changes to them leave earlier entries as
 * they were. Text sizes come from plain arithmetic on the font size, so layouts measure the same
 * whatever typefaces are installed.
 */
#include "RecordingCanvas.h"

// An A5 sheet in portrait; 10 pixels per millimetre give 1480 by 2100.
RecordingCanvas::RecordingCanvas(int pixPerMm)
    : horzSizeMm_(148), vertSizeMm_(210), horzRes_(148 * pixPerMm), vertRes_(210 * pixPerMm) {}

void RecordingCanvas::SetDeviceCaps(int horzSizeMm, int vertSizeMm, int horzRes, int vertRes) {
    horzSizeMm_ = horzSizeMm;
    vertSizeMm_ = vertSizeMm;
    horzRes_ = horzRes;
    vertRes_ = vertRes;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the six bytes of "会議"
// count as 2.
int CodePoints(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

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

// Full-width and ASCII characters count alike: "12" at size 7 is 14 wide.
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

// The entry keeps the line's start as well, and the pen then moves to its end, so successive calls
// form a connected path.
void RecordingCanvas::LineTo(int x, int y) {
    DrawOp op = Snapshot(DrawOp::Line);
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

// Returns the first exact match in drawing order, as a pointer into ops rather than a copy.
const DrawOp* RecordingCanvas::FindText(std::string_view text) const {
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text == text) return &op;
    return nullptr;
}
