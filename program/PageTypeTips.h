// What each page type's sheet is, in a few words: the status tip and
// tooltip of its preview and print items, so that items with the same
// caption (two カレンダー, three 予定表 週/P, two 年齢早見表) can be told apart.
#pragma once

#include <QString>

// The tip of page type `pageType` (its row's); empty for numbers without a row.
QString PageTypeTip(int pageType);
