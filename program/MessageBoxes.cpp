/*
 * Shows messages at once through QMessageBox, or holds them as closures that later make the same
 * calls on another MessageBoxes.
 */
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

void HeldBoxes::Information(QWidget* parent, const QString& text) {
    // Copies the text, which may be gone by then; the parent stays a bare pointer and must still
    // exist when the box is shown.
    held_.push_back([parent, text](MessageBoxes& boxes) { boxes.Information(parent, text); });
}

void HeldBoxes::Error(QWidget* parent, const QString& text) {
    held_.push_back([parent, text](MessageBoxes& boxes) { boxes.Error(parent, text); });
}

void HeldBoxes::Abort(QWidget* parent, const QString& text) {
    held_.push_back([parent, text](MessageBoxes& boxes) { boxes.Abort(parent, text); });
}

void HeldBoxes::ShowThrough(MessageBoxes& boxes) {
    // Taken out first, so a box held while these are shown joins a fresh list, not the one being
    // walked.
    auto held = std::move(held_);
    held_.clear();
    for (const auto& show : held) show(boxes);
}
