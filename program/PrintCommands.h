// The print commands of the main window: after the user accepts the printer
// dialog, the page type's print job runs on the chosen printer.
#pragma once

#include <string>

#include "PrintJobs.h"
#include "Prompter.h"

class QPrinter;
class QWidget;

// Runs the print job of page type `pageType` on the printer; `continuous` picks
// the continuous job where the page type has one.  `guided` gives it the
// guiding confirmations and a pause that keeps the window painted; a job
// stopped in one of them ends there, its documents already sent kept.
void RunPrintCommand(int pageType, bool continuous, QPrinter& printer, QWidget* parent, bool guided = false);

// What a guiding confirmation throws when the user stops the whole job.
struct PrintStopped {};

// The confirmations a job asks, when every one is answered OK.
int CountConfirmations(PrintJob job);

// Confirmations that guide: which one of how many ("3/12"), whether to load
// fresh paper or to turn the sheet just printed over (a left page that
// follows a printed right page goes on its back), and besides OK and
// Cancel (this sheet or run skipped) "この印刷を中止", which throws
// PrintStopped.
class GuidedPrompter : public Prompter {
public:
    static constexpr const char* StopText = "この印刷を中止";

    GuidedPrompter(QWidget* parent, int confirmations);

    bool Confirm(const std::string& text) override;
    void Inform(const std::string& text) override;

    // The text of confirmation `number`, for the job's `text`.
    std::string GuidedText(const std::string& text, int number, const std::string& side) const;

private:
    QWidget* parent_;
    int confirmations_;
    int asked_ = 0;
    std::string printedSide_;   // side of the last confirmation answered OK, "" after a skip
};

// Waits the milliseconds while the window is painted and timers run; input
// waits until after it.
void PauseResponsively(int milliseconds);

// Runs the offset calibration sheet's job on the printer.
void RunCalibrationPrint(QPrinter& printer, QWidget* parent);
