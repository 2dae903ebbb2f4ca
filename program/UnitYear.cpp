#include "UnitYear.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "DialogLook.h"
#include "SpinEdit.h"
#include "UnitCalendar.h"

TFormYear* FormYear = nullptr;

TFormYear::TFormYear(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormYear"));
    setWindowTitle(QStringLiteral("年(西暦)"));
    SetDialogLook(*this, 263, 117);

    Label1 = new QLabel(QStringLiteral("年（西暦）"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceLabel(*Label1, {24, 24, 48, 13});

    SpinEditYear = new SpinEdit(FirstSupportedYear, LastSupportedYear, this);
    SpinEditYear->setObjectName(QStringLiteral("SpinEditYear"));
    SpinEditYear->setGeometry(120, 21, 105, 22);

    ButtonOK = new QPushButton(QStringLiteral("実行"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(150, 72, 75, 25);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormYear::ButtonOKClick);
}

void TFormYear::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFormYear::FormShow() {
    CentreOnScreen(*this);
    SpinEditYear->setValue(std::clamp(ThisYear, FirstSupportedYear, LastSupportedYear));
    SpinEditYear->setFocus();
    SpinEditYear->selectAll();
}

void TFormYear::ButtonOKClick() {
    ThisYear = SpinEditYear->Commit();
    accept();
}
