/*
 * Edits the planner's year and starting month in a modal-style form. Showing it copies the current
 * values from `calendar` and `settings` into the two spin edits; ButtonOKClick alone copies them
 * back, so closing the dialog another way leaves both objects as they were.
 */
#include "UnitYear.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "DialogLook.h"
#include "PrintSettings.h"
#include "SpinEdit.h"
#include "UnitCalendar.h"

TFormYear* FormYear = nullptr;

TFormYear::TFormYear(QWidget* parent) : QDialog(parent), layout_(*this, {263, 127}) {
    setObjectName(QStringLiteral("FormYear"));
    setWindowTitle(QStringLiteral("年(西暦)"));
    SetDialogLook(*this, 263, 127);

    Label1 = new QLabel(QStringLiteral("年（西暦）"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    SpinEditYear = new SpinEdit(FirstSupportedYear, LastSupportedYear, this);
    SpinEditYear->setObjectName(QStringLiteral("SpinEditYear"));

    Label2 = new QLabel(QStringLiteral("開始月"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    SpinEditStartMonth = new SpinEdit(FirstStartMonth, LastStartMonth, this);
    SpinEditStartMonth->setObjectName(QStringLiteral("SpinEditStartMonth"));

    ButtonOK = new QPushButton(QStringLiteral("実行"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);

    layout_.AddRow(Label1, {24, 24, 48, 13}, SpinEditYear, {120, 21, 105, 22});
    layout_.AddRow(Label2, {24, 50, 48, 13}, SpinEditStartMonth, {120, 47, 105, 22});
    layout_.SetButton(ButtonOK, {150, 82, 75, 25});
    layout_.Apply();
    connect(ButtonOK, &QPushButton::clicked, this, &TFormYear::ButtonOKClick);
}

void TFormYear::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Row and button positions are worked out again for the new font.
    if (event->type() == QEvent::FontChange) layout_.Apply();
}

void TFormYear::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Reloading on every show drops numbers typed earlier but not confirmed.
    FormShow();
}

void TFormYear::FormShow() {
    CentreOnScreen(*this);
    // A stored value outside the range is pulled to the nearest limit, so a month of 0 shows as 1.
    SpinEditYear->setValue(std::clamp(calendar.ThisYear, FirstSupportedYear, LastSupportedYear));
    SpinEditStartMonth->setValue(std::clamp(settings.startMonth, FirstStartMonth, LastStartMonth));
    SpinEditYear->setFocus();
    SpinEditYear->selectAll();
}

void TFormYear::ButtonOKClick() {
    // The month is read first because the year's upper limit depends on it: 2099 with month 4 is
    // stored as 2098, with month 1 it stays 2099.
    const int startMonth = SpinEditStartMonth->Commit();
    calendar.ThisYear = std::min(SpinEditYear->Commit(), LastSupportedYearFrom(startMonth));
    settings.startMonth = startMonth;
    calendar.StartMonth = startMonth;
    accept();
}
