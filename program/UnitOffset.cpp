#include "UnitOffset.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "DialogLook.h"
#include "PrintSettings.h"
#include "SpinEdit.h"

TFormOffset* FormOffset = nullptr;

namespace {

constexpr int MinOffset = -20;
constexpr int MaxOffset = 20;

QLabel* AddLabel(QDialog* dialog, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), dialog);
    label->setObjectName(QLatin1String(name));
    return label;
}

SpinEdit* AddOffsetEdit(QDialog* dialog, const char* name) {
    auto* edit = new SpinEdit(MinOffset, MaxOffset, dialog);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

}  // namespace

TFormOffset::TFormOffset(QWidget* parent) : QDialog(parent), layout_(*this, {275, 158}) {
    setObjectName(QStringLiteral("FormOffset"));
    setWindowTitle(QStringLiteral("オフセット"));
    SetDialogLook(*this, 275, 158);

    Label1 = AddLabel(this, "Label1", "左ページ 左オフセット(mm)");
    SpinEditOffsetXL = AddOffsetEdit(this, "SpinEditOffsetXL");
    Label3 = AddLabel(this, "Label3", "右ページ 左オフセット(mm)");
    SpinEditOffsetXR = AddOffsetEdit(this, "SpinEditOffsetXR");
    Label2 = AddLabel(this, "Label2", "上オフセット(mm)");
    SpinEditOffsetY = AddOffsetEdit(this, "SpinEditOffsetY");

    ButtonOK = new QPushButton(QStringLiteral("実行"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);

    layout_.AddRow(Label1, {24, 24, 123, 13}, SpinEditOffsetXL, {166, 21, 75, 22});
    layout_.AddRow(Label3, {24, 52, 123, 13}, SpinEditOffsetXR, {166, 49, 75, 22});
    layout_.AddRow(Label2, {24, 80, 78, 13}, SpinEditOffsetY, {166, 77, 75, 22});
    layout_.SetButton(ButtonOK, {166, 113, 75, 25});
    layout_.Apply();
    connect(ButtonOK, &QPushButton::clicked, this, &TFormOffset::ButtonOKClick);

    setTabOrder(SpinEditOffsetXL, SpinEditOffsetXR);
    setTabOrder(SpinEditOffsetXR, SpinEditOffsetY);
    setTabOrder(SpinEditOffsetY, ButtonOK);
}

void TFormOffset::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange) layout_.Apply();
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
