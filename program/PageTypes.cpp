#include "PageTypes.h"

// Four columns: year calendars; schedules; ruled and graph paper; record
// sheets, manuscript paper and age tables.
const PageTypeItem PageTypeMenu[PageTypeCount] = {
    {1, "カレンダー", false},
    {2, "カレンダー", false},
    {3, "予定表 月/2P", true},
    {4, "予定表 月/1P", false},
    {12, "予定表 ブロック", false},
    {18, "予定表 ブロック 月/2P", false},
    {9, "予定表 週/P", false},
    {10, "予定表 週/P", false},
    {23, "予定表 週/P", false},
    {21, "予定表 週/2P", false},
    {13, "予定表 6月/1P", false},
    {11, "横罫線 5.4mm", true},
    {5, "横罫線 6mm", false},
    {6, "横罫線 8mm", false},
    {7, "方眼紙 5mm", false},
    {8, "方眼紙 10mm", false},
    {14, "ユーザーアカウント管理", true},
    {15, "アプリケーション管理", false},
    {16, "アドレス帳", false},
    {22, "クレジットカード管理", false},
    {17, "会議録", false},
    {19, "原稿用紙(400字)", false},
    {20, "原稿用紙(200字)", false},
    {24, "年齢早見表", false},
    {25, "年齢早見表", false},
};
