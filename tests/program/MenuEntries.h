// The items of a menu as a list of names, captions and check marks, to
// compare whole menus in window tests.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <string>
#include <vector>

#include "MenuColumns.h"
#include "PageTypes.h"

struct MenuEntry {
    std::string name;      // "|" for a column break
    std::string caption;   // "-" for a separator
    int check;             // -1 no check mark, 0 unchecked, 1 checked
};

inline std::vector<MenuEntry> Entries(const QMenu* menu) {
    std::vector<MenuEntry> entries;
    for (const QAction* action : menu->actions()) {
        if (IsColumnBreak(action)) {
            entries.push_back({"|", "", -1});
            continue;
        }
        entries.push_back({action->objectName().toStdString(),
                           action->isSeparator() ? "-" : action->text().toStdString(),
                           action->isCheckable() ? int(action->isChecked()) : -1});
    }
    return entries;
}

inline void ExpectEntries(const QMenu* menu, const std::vector<MenuEntry>& expected) {
    const auto actual = Entries(menu);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].caption, expected[i].caption);
        EXPECT_EQ(actual[i].check, expected[i].check);
    }
}

// The page-type table as the menus list it: a column break before each
// type that starts a column.
inline std::vector<MenuEntry> PageTypeEntries(char prefix) {
    std::vector<MenuEntry> entries;
    for (const PageType& page : PageTypes) {
        if (page.columnBreak) entries.push_back({"|", "", -1});
        entries.push_back(
            {"MM" + std::string(1, prefix) + std::to_string(page.number), std::string(page.caption), -1});
    }
    return entries;
}
