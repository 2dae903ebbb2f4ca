// What a print job works with besides the print settings, the calendar and
// the page frame: the chosen printer, the message boxes and the pause after
// each finished document.
#pragma once

#include <functional>

#include "Printer.h"
#include "Prompter.h"

struct PrintContext {
    Printer& printer;
    Prompter& prompter;
    // Waits the given milliseconds; the program really waits, tests count.
    std::function<void(int milliseconds)> pause;
};

// Blocks the calling thread for the given milliseconds.
void SleepMilliseconds(int milliseconds);
