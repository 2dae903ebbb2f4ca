// The print commands of the main window: after the user accepts the printer
// dialog, the page type's print job runs on the chosen printer.
#pragma once

class QPrinter;
class QWidget;

// Whether page type 1..25 has a print job yet.
bool HasPrintJob(int pageType);

// Runs the print job of page type 1..25 on the printer; `continuous` picks
// the continuous job where the page type has one.
void RunPrintCommand(int pageType, bool continuous, QPrinter& printer, QWidget* parent);

// Runs the offset calibration sheet's job on the printer.
void RunCalibrationPrint(QPrinter& printer, QWidget* parent);
