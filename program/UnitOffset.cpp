#include "UnitOffset.h"

#include <QLabel>
#include <QPushButton>

#include "DialogLook.h"
#include "PrintSettings.h"
#include "SpinEdit.h"

TFormOffset* FormOffset = nullptr;

namespace {

constexpr int MinOffset = -20;
constexpr int MaxOffset = 20;

QLabel* AddLabel(QDialog* dialog, const char* name, const char* text, QRect place) {
    auto* label = new QLabel(QString::fromUtf8(text), dialog);
    label->setObjectName(QLatin1String(name));
    PlaceLabel(*label, place);
    return label;
}

SpinEdit* AddOffsetEdit(QDialog* dialog, const char* name, int top) {
    auto* edit = new SpinEdit(MinOffset, MaxOffset, dialog);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(166, top, 75, 22);
    return edit;
}

}  // namespace

TFormOffset::TFormOffset(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormOffset"));
    setWindowTitle(QStringLiteral("オフセット"));
    SetDialogLook(*this, 275, 158);

    Label1 = AddLabel(this, "Label1", "左ページ 左オフセット(mm)", {24, 24, 123, 13});
    SpinEditOffsetXL = AddOffsetEdit(this, "SpinEditOffsetXL", 21);
    Label3 = AddLabel(this, "Label3", "右ページ 左オフセット(mm)", {24, 52, 123, 13});
    SpinEditOffsetXR = AddOffsetEdit(this, "SpinEditOffsetXR", 49);
    Label2 = AddLabel(this, "Label2", "上オフセット(mm)", {24, 80, 78, 13});
    SpinEditOffsetY = AddOffsetEdit(this, "SpinEditOffsetY", 77);

    ButtonOK = new QPushButton(QStringLiteral("実行"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(166, 113, 75, 25);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormOffset::ButtonOKClick);

    setTabOrder(SpinEditOffsetXL, SpinEditOffsetXR);
    setTabOrder(SpinEditOffsetXR, SpinEditOffsetY);
    setTabOrder(SpinEditOffsetY, ButtonOK);
}

void TFormOffset::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFormOffset::FormShow() {
    CentreOnScreen(*this);
    SpinEditOffsetXL->setValue(pageOffsetXL);
    SpinEditOffsetXR->setValue(pageOffsetXR);
    SpinEditOffsetY->setValue(pageOffsetY);
    SpinEditOffsetXL->setFocus();
}

void TFormOffset::ButtonOKClick() {
    pageOffsetXL = SpinEditOffsetXL->Commit();
    pageOffsetXR = SpinEditOffsetXR->Commit();
    pageOffsetY = SpinEditOffsetY->Commit();
    accept();
}
