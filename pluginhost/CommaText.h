// Lists written as comma text: items separated by commas; outside double
// quotes, spaces and control characters also end an item and are skipped
// around separators; a quoted item runs to its closing quote, a doubled
// quote inside standing for one; a comma at the very end adds an empty
// item.  A zero character ends the text.
#pragma once

#include <QString>
#include <QStringList>

QStringList SplitCommaText(const QString& text);
