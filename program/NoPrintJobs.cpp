// Used while the program is built without its print jobs: every print item
// is disabled.
#include <stdexcept>

#include "PrintCommands.h"

bool HasPrintJob(int) { return false; }

void RunPrintCommand(int, bool, QPrinter&, QWidget*) {
    throw std::logic_error("この印刷はまだありません。");
}
