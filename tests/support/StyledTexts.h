// Expectations on a text's place together with its colour and size: the
// place is looked for in the whole drawing, then again among the texts of
// that colour and size only, so a failure tells which of the two is wrong.
//
//   EXPECT_TRUE(StyledText(TextAt, canvas, "元日", {126, 119}, HolidayColor, 8));
#pragma once

#include <algorithm>

#include "DrawingExpect.h"

using TextFinder = testing::AssertionResult (*)(const RecordingCanvas&, std::string_view, MmPoint, int);

// The drawing with its texts of this colour and size only.
inline RecordingCanvas TextsStyled(const RecordingCanvas& canvas, TColor colour, int size) {
    RecordingCanvas only = canvas;
    std::erase_if(only.ops, [&](const DrawOp& op) {
        return op.kind != DrawOp::Text || op.font.Color != colour || op.font.Size != size;
    });
    return only;
}

inline testing::AssertionResult StyledText(TextFinder find, const RecordingCanvas& canvas,
                                           std::string_view text, MmPoint at, TColor colour, int size,
                                           int slackPx = 0) {
    if (testing::AssertionResult placed = find(canvas, text, at, slackPx); !placed) return placed;
    const testing::AssertionResult styled = find(TextsStyled(canvas, colour, size), text, at, slackPx);
    if (styled) return styled;
    char style[64];
    std::snprintf(style, sizeof style, "in colour %06X, size %d, ", static_cast<unsigned>(colour), size);
    return testing::AssertionFailure() << style << styled.message();
}
