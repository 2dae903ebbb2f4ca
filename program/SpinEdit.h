// A spin box for whole numbers that takes any number typed into it and
// brings it to the nearer bound of its range when the number is used, also
// when the dialog is confirmed with Enter while it still has the focus; an
// empty field or one without a number counts as the lower bound.
#pragma once

#include <QSpinBox>

class SpinEdit : public QSpinBox {
public:
    SpinEdit(int minimum, int maximum, QWidget* parent);

    // The typed number brought into range; it also becomes the shown value.
    int Commit();

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
