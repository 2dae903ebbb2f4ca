// The print system behind a printer: it takes finished PDF documents, each
// as a job of its own, and knows which edges of A5 paper the printer cannot
// print on.
#pragma once

#include <stdexcept>
#include <string>

#include <QString>

#include "MarginGuard.h"
#include "Printer.h"

// The paper and the use of its sides of one print document.
struct DocumentForm {
    Printer::Paper paper = Printer::Paper::A5Portrait;
    Printer::Sides sides = Printer::Sides::AsSetUp;
};

// A job the print system did not accept.  what() is the window's message;
// the printer and the print system's reason are kept for other wording.
class PrintRefused : public std::runtime_error {
public:
    PrintRefused(std::string printer, std::string reason);
    const std::string printer;
    const std::string reason;
};

class Spooler {
public:
    virtual ~Spooler() = default;

    virtual std::string PrinterName() const = 0;
    // The edges of portrait A5 paper the printer cannot print on.
    virtual PaperMargins A5Margins() = 0;
    // Hands the PDF file to the print system as one job named `title`,
    // printed on the paper of `form` at its own size, on both sides where
    // `form` asks for it; PrintRefused when the print
    // system does not accept it.  The file may go once this returns.
    // Returns the print system's number for the job.
    virtual int Submit(const QString& pdf, const std::string& title, const DocumentForm& form) = 0;
};
