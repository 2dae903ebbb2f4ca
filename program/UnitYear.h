// The year dialog: the calendar year, 2000 to 2099.
#pragma once

#include <QDialog>

#include "DialogLook.h"

class QLabel;
class QPushButton;
class SpinEdit;

class TFormYear : public QDialog {
public:
    explicit TFormYear(QWidget* parent = nullptr);

    QLabel* Label1;
    SpinEdit* SpinEditYear;
    QPushButton* ButtonOK;

    void FormShow();
    // calendar.ThisYear := the typed year; closes the dialog.
    void ButtonOKClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    DesignedLayout layout_;
};

extern TFormYear* FormYear;
