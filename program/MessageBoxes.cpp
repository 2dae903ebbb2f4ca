#include "MessageBoxes.h"

#include <QMessageBox>

namespace {
const QString Title = QStringLiteral("栞暦");
}

void QtMessageBoxes::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, Title, text, QMessageBox::Ok);
}

void QtMessageBoxes::Error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, Title, text, QMessageBox::Ok);
}

void QtMessageBoxes::Abort(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, Title, text, QMessageBox::Abort);
}
