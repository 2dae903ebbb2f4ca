/*
 * Lets a number outside the range be typed and clamps it only when it is used. validate reports
 * such text as Intermediate, so typing can go on, valueFromText turns whatever is there into a
 * value in range, and Commit stores and shows that value.
 */
#include "SpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setValue(minimum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::Commit() {
    setValue(valueFromText(lineEdit()->text()));
    return value();
}

namespace {

// Digits with an optional sign in front, or a part of such a text.
bool IsNumberText(const QString& text) {
    const qsizetype signs = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    return std::all_of(text.begin() + signs, text.end(), [](QChar c) { return c.isDigit(); });
}

}   // namespace

QValidator::State SpinEdit::validate(QString& text, int&) const {
    // Any number may be typed; one out of range is brought into it when used.
    const QString trimmed = text.trimmed();
    if (!IsNumberText(trimmed)) return QValidator::Invalid;
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    return ok && number >= minimum() && number <= maximum() ? QValidator::Acceptable
                                                            : QValidator::Intermediate;
}

int SpinEdit::valueFromText(const QString& text) const {
    const QString trimmed = text.trimmed();
    // The sign and digit test also passes "" and "-", so a digit is asked for separately: both
    // give the minimum.
    const bool hasDigits = std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
    if (!IsNumberText(trimmed) || !hasDigits) return minimum();
    bool ok = false;
    const qlonglong number = trimmed.toLongLong(&ok);
    // With a range of 0 to 99, "150" is clamped to 99 below; a number too long for 64 bits does
    // not convert and goes by its sign.
    if (!ok) return trimmed.startsWith('-') ? minimum() : maximum();   // too many digits
    return static_cast<int>(std::clamp<qlonglong>(number, minimum(), maximum()));
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    // Before the base class lets Enter through to the dialog, which may close on it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) Commit();
    QSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    Commit();
    QSpinBox::focusOutEvent(event);
}
