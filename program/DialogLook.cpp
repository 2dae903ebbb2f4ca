#include "DialogLook.h"

#include <QDialog>
#include <QFont>
#include <QScreen>

QFont FormFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

void SetDialogLook(QDialog& dialog, int clientWidth, int clientHeight) {
    dialog.setFont(FormFont());
    dialog.setFixedSize(clientWidth, clientHeight);
    dialog.setModal(true);
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
