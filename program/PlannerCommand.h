// The window's command プランナーPDFを書き出す…: the planner of the current
// settings (the default page types) as a PDF file the user names.
#pragma once

#include <functional>

#include <QString>

class QWidget;

// Asks for the file to write, starting from `suggested`; empty when the
// user cancels.
using PlannerFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

// The save dialog of the platform, for PDF files.
QString ChoosePlannerFile(QWidget* parent, const QString& suggested);

// Asks for the file and writes the planner there with the busy cursor; the
// file replaces an old one only once it is whole.  Throws what writing
// throws (FileError naming the file).
void ExportPlannerCommand(QWidget* parent, const PlannerFileChooser& choose);
