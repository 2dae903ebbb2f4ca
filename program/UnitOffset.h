// The offset dialog: how far every page is moved on the paper, in mm.
#pragma once

#include <functional>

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
    QLabel* LabelCalibration = nullptr;
    QPushButton* ButtonCalibration = nullptr;

    // Prints the calibration sheet (the printer dialog, then the job); the
    // program's own shows the printer dialog over `parent`.  Tests put a
    // recorder in its place.
    std::function<void(QWidget* parent)> printCalibration;

    void FormShow();
    // The three offsets := the typed values; closes the dialog.
    void ButtonOKClick();
    // The calibration sheet printed with the typed offsets; the settings
    // keep theirs until OK.
    void ButtonCalibrationClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LayOut();

    DesignedLayout layout_;
};

extern TFormOffset* FormOffset;
