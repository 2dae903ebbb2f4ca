#include "UnitYear.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "DialogLook.h"
#include "SpinEdit.h"
#include "UnitCalendar.h"

TFormYear* FormYear = nullptr;

TFormYear::TFormYear(QWidget* parent) : QDialog(parent), layout_(*this, {263, 117}) {
    setObjectName(QStringLiteral("FormYear"));
    setWindowTitle(QStringLiteral("年(西暦)"));
    SetDialogLook(*this, 263, 117);

    Label1 = new QLabel(QStringLiteral("年（西暦）"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    SpinEditYear = new SpinEdit(FirstSupportedYear, LastSupportedYear, this);
    SpinEditYear->setObjectName(QStringLiteral("SpinEditYear"));

    ButtonOK = new QPushButton(QStringLiteral("実行"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);

    layout_.AddRow(Label1, {24, 24, 48, 13}, SpinEditYear, {120, 21, 105, 22});
    layout_.SetButton(ButtonOK, {150, 72, 75, 25});
    layout_.Apply();
    connect(ButtonOK, &QPushButton::clicked, this, &TFormYear::ButtonOKClick);
}

void TFormYear::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange) layout_.Apply();
}

void TFormYear::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFormYear::FormShow() {
    CentreOnScreen(*this);
    SpinEditYear->setValue(std::clamp(calendar.ThisYear, FirstSupportedYear, LastSupportedYear));
    SpinEditYear->setFocus();
    SpinEditYear->selectAll();
}

void TFormYear::ButtonOKClick() {
    calendar.ThisYear = SpinEditYear->Commit();
    accept();
}
