// Shiorigo: the main window, the two settings dialogs, then the event loop
// until the main window closes.
#include <QApplication>
#include <QScopeGuard>

#include "FontSystemStart.h"
#include "ProcessMemory.h"
#include "ProgramWindows.h"
#include "QtTranslations.h"
#include "UnitMain.h"

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    FontSystemStart fonts;
    QApplication application(argc, argv);
    fonts.ApplicationMade();
    // The thread ends before the application object, whatever happens.
    const auto finish = qScopeGuard([&fonts] { fonts.Finish(); });
    const QtTranslations translations;
    ProgramWindows windows;
    windows.Main().show();
    // Showing the window took Qt's list of typefaces: the thread is done.
    fonts.Finish();
    return application.exec();
}
