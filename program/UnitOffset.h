// The offset dialog: how far every page is moved on the paper, in mm.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class SpinEdit;

class TFormOffset : public QDialog {
public:
    explicit TFormOffset(QWidget* parent = nullptr);

    QLabel* Label1;
    SpinEdit* SpinEditOffsetXL;
    QLabel* Label3;
    SpinEdit* SpinEditOffsetXR;
    QLabel* Label2;
    SpinEdit* SpinEditOffsetY;
    QPushButton* ButtonOK;

    void FormShow();
    // The three offsets := the typed values; closes the dialog.
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TFormOffset* FormOffset;
