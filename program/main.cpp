// Shiorigo: the main window, the two settings dialogs, then the event loop
// until the main window closes.
#include <QApplication>

#include "ProcessMemory.h"
#include "ProgramWindows.h"
#include "QtTranslations.h"
#include "UnitMain.h"

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    QApplication application(argc, argv);
    const QtTranslations translations;
    ProgramWindows windows;
    windows.Main().show();
    return application.exec();
}
