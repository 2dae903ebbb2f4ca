// What each page type's sheet is, in a few words: the status tip and
// tooltip of its preview and print items, so that items with the same
// caption (two カレンダー, three 予定表 週/P, two 年齢早見表) can be told apart.
#pragma once

#include <QString>

// The description of page type 1..25; empty for other numbers.
QString PageTypeTip(int pageType);
