#include "DialogLook.h"

#include <QDialog>
#include <QFont>
#include <QScreen>

void SetDialogLook(QDialog& dialog, int clientWidth, int clientHeight) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    dialog.setFont(font);
    dialog.setFixedSize(clientWidth, clientHeight);
    dialog.setModal(true);
}

void CentreOnScreen(QDialog& dialog) {
    const QScreen* screen = dialog.screen();
    if (screen == nullptr) return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}
