// Menu items by their position in a menu whose columns are set apart.
// Qt menus have no column break: a separator marked as one stands in for it
// and is not counted as an item.
#pragma once

class QAction;
class QMenu;

void AddColumnBreak(QMenu& menu);
bool IsColumnBreak(const QAction* action);

// Inserts `action` so that it becomes item `position` (0-based, column
// breaks not counted), or appends it if the menu has fewer items.  With
// `columnBreak` the item starts a new column.  An item that already starts
// a column keeps its break when a new item is put in front of it.
void InsertMenuItem(QMenu& menu, int position, QAction* action, bool columnBreak);
