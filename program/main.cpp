// Shiorigo: the main window, the two settings dialogs, then the event loop
// until the main window closes.
#include <QApplication>

#include "UnitMain.h"
#include "UnitOffset.h"
#include "UnitYear.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TFormMain formMain;
    TFormYear formYear(&formMain);
    TFormOffset formOffset(&formMain);
    FormYear = &formYear;
    FormOffset = &formOffset;
    formMain.show();
    const int status = application.exec();
    FormYear = nullptr;
    FormOffset = nullptr;
    return status;
}
