// Expectations on a recorded drawing, stated in millimetres from the top-left
// corner of the device.  A failed expectation names what it looked for, the
// candidates it found, and prints the whole recorded drawing, so a failing
// layout test shows the page rather than two numbers.
//
//   EXPECT_TRUE(TextCentredOn(canvas, "睦月", 12.5, 27.0));
//   EXPECT_TRUE(TextAt(canvas, "元日", {9.2, 10.5}, Ink{5, HolidayColor}));
//   EXPECT_TRUE(LineBetween(canvas, {0, 10}, {120, 10}, Pen{2}));
//
// Millimetres become pixels by rounding at the canvas's own scale; at 10
// pixels per millimetre every position of a tenth of a millimetre is exact.
// Where a layout truncates several terms, `slackPx` allows that many pixels.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RecordingCanvas.h"

struct MmPoint {
    double x = 0;
    double y = 0;
};

// What a text is drawn in; unset fields are not checked.
struct Ink {
    std::optional<int> size = std::nullopt;
    std::optional<TColor> color = std::nullopt;
};

// What a line is drawn with; unset fields are not checked.
struct Pen {
    std::optional<int> width = std::nullopt;
    std::optional<PenStyle> style = std::nullopt;
    std::optional<TColor> color = std::nullopt;
};

inline int PxX(const RecordingCanvas& canvas, double mm) {
    return static_cast<int>(std::lround(mm * canvas.PixPerMmX()));
}
inline int PxY(const RecordingCanvas& canvas, double mm) {
    return static_cast<int>(std::lround(mm * canvas.PixPerMmY()));
}

namespace drawing_expect {

inline testing::AssertionResult Missing(const RecordingCanvas& canvas, const std::string& wanted,
                                        const std::vector<const DrawOp*>& candidates) {
    testing::AssertionResult result = testing::AssertionFailure();
    result << "expected " << wanted << "\n";
    // clang-format off
    if (candidates.empty()) result << "  nothing of the kind was drawn\n";
    for (const DrawOp* op : candidates) result << "  found: " << canvas.Describe(*op) << "\n";
    // clang-format on
    result << "the recorded drawing:\n" << canvas.Dump();
    return result;
}

inline std::string Mm(double x, double y) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f) mm", x, y);
    return buffer;
}

inline bool Matches(const DrawOp& op, const Ink& ink) {
    return (!ink.size || op.font.Size == *ink.size) && (!ink.color || op.font.Color == *ink.color);
}

inline std::string Described(const Ink& ink) {
    char buffer[64] = "";
    if (ink.size) std::snprintf(buffer, sizeof buffer, ", size %d", *ink.size);
    std::string text = buffer;
    if (ink.color) {
        std::snprintf(buffer, sizeof buffer, ", colour %06X", static_cast<unsigned>(*ink.color));
        text += buffer;
    }
    return text;
}

// A text whose anchor point, as `anchor` computes it from the operation,
// lies at (xMm, yMm), drawn in `ink`.
template <typename Anchor>
testing::AssertionResult TextWithAnchor(const RecordingCanvas& canvas, std::string_view text, MmPoint at,
                                        int slackPx, const char* how, Anchor anchor, const Ink& ink = {}) {
    const std::vector<const DrawOp*> found = canvas.FindTexts(text);
    const int x = PxX(canvas, at.x);
    const int y = PxY(canvas, at.y);
    for (const DrawOp* op : found) {
        const auto [ax, ay] = anchor(*op);
        if (std::abs(ax - x) <= slackPx && std::abs(ay - y) <= slackPx && Matches(*op, ink))
            return testing::AssertionSuccess() << canvas.Describe(*op);
    }
    return Missing(
        canvas, "text \"" + std::string(text) + "\" " + how + " " + Mm(at.x, at.y) + Described(ink), found);
}

inline int Width(const DrawOp& op) { return CodePoints(op.text) * op.font.Size; }
inline int Height(const DrawOp& op) { return 2 * op.font.Size; }

}   // namespace drawing_expect

// The text with its top-left corner at `at` (in `ink`).
inline testing::AssertionResult TextAt(const RecordingCanvas& canvas, std::string_view text, MmPoint at,
                                       Ink ink, int slackPx = 0) {
    return drawing_expect::TextWithAnchor(
        canvas, text, at, slackPx, "with its top-left at",
        [](const DrawOp& op) {
            return std::pair{op.x, op.y};
        },
        ink);
}
inline testing::AssertionResult TextAt(const RecordingCanvas& canvas, std::string_view text, MmPoint at,
                                       int slackPx = 0) {
    return TextAt(canvas, text, at, Ink{}, slackPx);
}

// The text centred on `at`: left = x - width div 2, top = y - height div 2.
inline testing::AssertionResult TextCentredOn(const RecordingCanvas& canvas, std::string_view text,
                                              MmPoint at, Ink ink, int slackPx = 0) {
    using namespace drawing_expect;
    return TextWithAnchor(
        canvas, text, at, slackPx, "centred on",
        [](const DrawOp& op) {
            return std::pair{op.x + Width(op) / 2, op.y + Height(op) / 2};
        },
        ink);
}
inline testing::AssertionResult TextCentredOn(const RecordingCanvas& canvas, std::string_view text,
                                              MmPoint at, int slackPx = 0) {
    return TextCentredOn(canvas, text, at, Ink{}, slackPx);
}

// The text centred horizontally on at.x with its top at at.y.
inline testing::AssertionResult TextCentredXAt(const RecordingCanvas& canvas, std::string_view text,
                                               MmPoint at, Ink ink, int slackPx = 0) {
    using namespace drawing_expect;
    return TextWithAnchor(
        canvas, text, at, slackPx, "centred across, top at",
        [](const DrawOp& op) {
            return std::pair{op.x + Width(op) / 2, op.y};
        },
        ink);
}
inline testing::AssertionResult TextCentredXAt(const RecordingCanvas& canvas, std::string_view text,
                                               MmPoint at, int slackPx = 0) {
    return TextCentredXAt(canvas, text, at, Ink{}, slackPx);
}

// The text ending at at.x with its top at at.y.
inline testing::AssertionResult TextRightAt(const RecordingCanvas& canvas, std::string_view text, MmPoint at,
                                            Ink ink, int slackPx = 0) {
    using namespace drawing_expect;
    return TextWithAnchor(
        canvas, text, at, slackPx, "ending, top at",
        [](const DrawOp& op) {
            return std::pair{op.x + Width(op), op.y};
        },
        ink);
}
inline testing::AssertionResult TextRightAt(const RecordingCanvas& canvas, std::string_view text, MmPoint at,
                                            int slackPx = 0) {
    return TextRightAt(canvas, text, at, Ink{}, slackPx);
}

// A line from `from` to `to` (either direction) drawn with `pen`.
inline testing::AssertionResult LineBetween(const RecordingCanvas& canvas, MmPoint from, MmPoint to,
                                            Pen pen = {}, int slackPx = 0) {
    const int x1 = PxX(canvas, from.x), y1 = PxY(canvas, from.y);
    const int x2 = PxX(canvas, to.x), y2 = PxY(canvas, to.y);
    std::vector<const DrawOp*> near;
    for (const DrawOp& op : canvas.ops) {
        if (op.kind != DrawOp::Line) continue;
        const auto close = [&](int a, int b) { return std::abs(a - b) <= slackPx; };
        const bool forward = close(op.fromX, x1) && close(op.fromY, y1) && close(op.x, x2) && close(op.y, y2);
        const bool backward =
            close(op.fromX, x2) && close(op.fromY, y2) && close(op.x, x1) && close(op.y, y1);
        if (!forward && !backward) continue;
        const bool tools = (!pen.width || op.pen.Width == *pen.width) &&
                           (!pen.style || op.pen.Style == *pen.style) &&
                           (!pen.color || op.pen.Color == *pen.color);
        if (tools) return testing::AssertionSuccess() << canvas.Describe(op);
        near.push_back(&op);
    }
    std::string wanted =
        "line " + drawing_expect::Mm(from.x, from.y) + " to " + drawing_expect::Mm(to.x, to.y);
    if (pen.width) wanted += ", pen width " + std::to_string(*pen.width);
    if (pen.style) wanted += *pen.style == PenStyle::Dot ? ", dotted" : ", solid";
    if (pen.color) wanted += ", colour " + std::to_string(*pen.color);
    return drawing_expect::Missing(canvas, wanted, near);
}

// The operations of one kind, for counting rules or texts.
inline std::vector<const DrawOp*> OpsOfKind(const RecordingCanvas& canvas, DrawOp::Kind kind) {
    std::vector<const DrawOp*> found;
    for (const DrawOp& op : canvas.ops)
        if (op.kind == kind) found.push_back(&op);
    return found;
}

// How a layout places a text, for tables of cases that mix them.
enum class Place { TopLeft, CentredX, Right, Centred };

inline testing::AssertionResult TextPlaced(const RecordingCanvas& canvas, Place place, std::string_view text,
                                           MmPoint at, Ink ink = {}) {
    switch (place) {
    case Place::TopLeft: return TextAt(canvas, text, at, ink);
    case Place::CentredX: return TextCentredXAt(canvas, text, at, ink);
    case Place::Right: return TextRightAt(canvas, text, at, ink);
    case Place::Centred: return TextCentredOn(canvas, text, at, ink);
    }
    return testing::AssertionFailure() << "unknown placement";
}

// The same drawing as `left`, every operation `dx` pixels further right:
// a right page against a left one.
inline testing::AssertionResult ShiftedRight(const RecordingCanvas& left, const RecordingCanvas& right,
                                             int dx) {
    if (left.ops.size() != right.ops.size())
        return testing::AssertionFailure()
               << left.ops.size() << " operations against " << right.ops.size() << "\n"
               << right.Dump();
    for (std::size_t i = 0; i < left.ops.size(); ++i) {
        const DrawOp& a = left.ops[i];
        const DrawOp& b = right.ops[i];
        const int lineDx = a.kind == DrawOp::Line ? dx : 0;
        const int fillDx = a.kind == DrawOp::Fill ? dx : 0;
        const bool shifted = b.kind == a.kind && b.text == a.text && b.x - a.x == dx - fillDx && b.y == a.y &&
                             b.fromX - a.fromX == lineDx && b.fromY == a.fromY &&
                             b.rect.Left - a.rect.Left == fillDx && b.rect.Right - a.rect.Right == fillDx;
        if (!shifted)
            return testing::AssertionFailure()
                   << "operation " << i << ": " << right.Describe(b) << "\n  against " << left.Describe(a);
    }
    return testing::AssertionSuccess();
}
