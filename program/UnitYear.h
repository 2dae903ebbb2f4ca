// The year dialog: the year, 2000 to 2099, and the month the planner year
// starts with (開始月, 1 to 12); a year that starts after January runs into
// the next calendar year and goes up to 2098.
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
    QLabel* Label2;
    SpinEdit* SpinEditStartMonth;
    QPushButton* ButtonOK;

    void FormShow();
    // calendar.ThisYear := the typed year, settings.startMonth and
    // calendar.StartMonth := the typed month (a year after 2098 with a start
    // after January becomes 2098); closes the dialog.
    void ButtonOKClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    DesignedLayout layout_;
};

extern TFormYear* FormYear;
