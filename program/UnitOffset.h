// The offset dialog: how far every page is moved on the paper, in mm.
#pragma once

#include <QDialog>

#include "DialogLook.h"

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
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    DesignedLayout layout_;
};

extern TFormOffset* FormOffset;
