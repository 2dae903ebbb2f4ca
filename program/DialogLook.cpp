#include "DialogLook.h"

#include <algorithm>

#include <QDialog>
#include <QFont>
#include <QLabel>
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

void PlaceLabel(QLabel& label, const QRect& designed) {
    const QSize needed = label.sizeHint();
    label.setGeometry(designed.x(), designed.y(), std::max(designed.width(), needed.width()),
                      std::max(designed.height(), needed.height()));
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
