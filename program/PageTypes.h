// The 25 built-in page types as the preview and print menus list them.
#pragma once

inline constexpr int PageTypeCount = 25;

struct PageTypeItem {
    int number;            // 1..25: MMV<number>, MMP<number>, Preview<number>
    const char* caption;   // the same in both menus
    bool columnBreak;      // starts a new column of the menu
};

// In menu order.
extern const PageTypeItem PageTypeMenu[PageTypeCount];
