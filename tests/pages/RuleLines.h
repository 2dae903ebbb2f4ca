// The straight rules of a recorded drawing, sorted across the page: what
// the paper tests count and compare against their positions.
#pragma once

#include <algorithm>
#include <vector>

#include "RecordingCanvas.h"

// Lines running across the page (one y), top to bottom.
inline std::vector<const DrawOp*> HorizontalRules(const RecordingCanvas& canvas) {
    std::vector<const DrawOp*> rules;
    for (const DrawOp& op : canvas.ops)
        if (op.kind == DrawOp::Line && op.fromY == op.y && op.fromX != op.x) rules.push_back(&op);
    std::stable_sort(rules.begin(), rules.end(),
                     [](const DrawOp* a, const DrawOp* b) { return a->y < b->y; });
    return rules;
}

// Lines running down the page (one x), left to right.
inline std::vector<const DrawOp*> VerticalRules(const RecordingCanvas& canvas) {
    std::vector<const DrawOp*> rules;
    for (const DrawOp& op : canvas.ops)
        if (op.kind == DrawOp::Line && op.fromX == op.x && op.fromY != op.y) rules.push_back(&op);
    std::stable_sort(rules.begin(), rules.end(),
                     [](const DrawOp* a, const DrawOp* b) { return a->x < b->x; });
    return rules;
}
