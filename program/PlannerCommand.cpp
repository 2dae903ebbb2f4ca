/*
 * Asks for a PDF file name, suggesting one in the home folder with the calendar's year, and writes
 * the planner there.
 */
#include "PlannerCommand.h"

#include <QDir>
#include <QFileDialog>

#include "BusyCursor.h"
#include "PlannerPdf.h"
#include "UnitCalendar.h"

QString ChoosePlannerFile(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("プランナーPDFを書き出す"), suggested,
                                        QStringLiteral("PDF (*.pdf)"));
}

void ExportPlannerCommand(QWidget* parent, const PlannerFileChooser& choose) {
    const QString suggested = QDir::home().filePath(QStringLiteral("planner-%1.pdf").arg(calendar.ThisYear));
    const QString file = choose(parent, suggested);
    if (file.isEmpty()) return;
    // Starts after the chooser has returned, so the file dialog keeps the normal cursor.
    BusyCursor busy;
    WritePlannerPdf(PlannerOptions{}, file);
}
