#include "MenuColumns.h"

#include <QMenu>

namespace {

const char* const ColumnBreakProperty = "columnBreak";

QAction* NewColumnBreak(QMenu& menu) {
    auto* separator = new QAction(&menu);
    separator->setSeparator(true);
    separator->setProperty(ColumnBreakProperty, true);
    return separator;
}

// The action to insert in front of so the new item gets `position`; null
// to append.
QAction* InsertionPoint(const QMenu& menu, int position) {
    const QList<QAction*> actions = menu.actions();
    int item = 0;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (IsColumnBreak(actions[i])) continue;
        if (item++ < position) continue;
        // In front of the item's own column break, so the item keeps it.
        return i > 0 && IsColumnBreak(actions[i - 1]) ? actions[i - 1] : actions[i];
    }
    return nullptr;
}

}   // namespace

void AddColumnBreak(QMenu& menu) { menu.addAction(NewColumnBreak(menu)); }

bool IsColumnBreak(const QAction* action) { return action->property(ColumnBreakProperty).toBool(); }

void InsertMenuItem(QMenu& menu, int position, QAction* action, bool columnBreak) {
    QAction* before = InsertionPoint(menu, position);
    if (columnBreak) menu.insertAction(before, NewColumnBreak(menu));
    menu.insertAction(before, action);
}
