// The planner: the sheets of several page types of the year as one PDF to
// keep on a tablet, with an outline (one entry per page type, under it one
// per month and, for the weekly types, one per week), links (a month on the
// year calendar to its monthly page, a day on a monthly page to its week, a
// weekly page's month heading and small calendars to their monthly pages,
// every page's title area to the year calendar), page labels that name the
// sheets and the document information.
#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "PdfNavigation.h"

// Year calendar, a month on one page, the week on two pages, ruled and
// graph paper.
inline const std::vector<int> DefaultPlannerTypes{1, 4, 21, 5, 7};

// Whether page type `type` has sheets to put into a planner: a number of
// 1 to 25 with a print job.
bool IsPlannerType(int type);

struct PlannerOptions {
    std::vector<int> types = DefaultPlannerTypes;   // in this order, each once
    // Called as each sheet begins; may throw to stop.
    std::function<void()> checkpoint;
};

// The planner of the current settings and calendar: each type's sheets as
// its sheet-by-sheet job prints them (every sheet once, on the side it has
// on paper, in the order of the calendar), each page drawn exactly as the
// sheet printed alone.  The navigation is returned beside the bytes for
// those who want to know it; the bytes carry it.  std::invalid_argument for
// an empty list, a type given twice or one without sheets.
struct PlannerPdf {
    QByteArray bytes;
    PdfNavigation navigation;
};
PlannerPdf MakePlannerPdf(const PlannerOptions& options);

// The planner as the file `file`, which it replaces only once it is whole:
// a failure (FileError naming the file, or the drawing's own error) leaves
// an old file as it was and no partial file.  A symbolic link at `file` is
// replaced, never written through.
void WritePlannerPdf(const PlannerOptions& options, const QString& file);
