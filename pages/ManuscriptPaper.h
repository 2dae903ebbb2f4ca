// Japanese manuscript paper: one cell per character, every row or column of
// cells beside a narrow band ruled off by its own line, in the grid colour.
#pragma once

#include "PageContext.h"

// 400 characters: two blocks of ten horizontal rows of twenty cells, with
// the gyobi marks in the fold between the blocks.
void Canvas019(const PageContext& page);
// 200 characters: ten vertical columns of twenty cells.
void Canvas020(const PageContext& page);
