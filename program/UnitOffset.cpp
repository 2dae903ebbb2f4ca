#include "UnitOffset.h"

#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>

#include "DialogLook.h"
#include "PrintCommands.h"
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

void PrintCalibrationOnChosenPrinter(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        RunCalibrationPrint(printer, parent);
    } catch (const std::exception& e) {
        QMessageBox::critical(parent, QStringLiteral("エラー"), QString::fromUtf8(e.what()));
    }
}

}  // namespace

TFormOffset::TFormOffset(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormOffset"));
    setWindowTitle(QStringLiteral("オフセット"));
    SetDialogLook(*this, 275, 256);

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

    LabelCalibration = new QLabel(
        QStringLiteral("印刷した目盛りで、紙の端から「10」の線までを測ります。10mmより長ければ"
                       "その差だけオフセットを減らし、短ければ増やします。"),
        this);
    LabelCalibration->setObjectName(QStringLiteral("LabelCalibration"));
    LabelCalibration->setWordWrap(true);
    LabelCalibration->setGeometry(24, 146, 227, 64);
    ButtonCalibration = new QPushButton(QStringLiteral("目盛りを印刷"), this);
    ButtonCalibration->setObjectName(QStringLiteral("ButtonCalibration"));
    ButtonCalibration->setGeometry(146, 216, 95, 25);
    printCalibration = PrintCalibrationOnChosenPrinter;
    connect(ButtonCalibration, &QPushButton::clicked, this, &TFormOffset::ButtonCalibrationClick);

    setTabOrder(SpinEditOffsetXL, SpinEditOffsetXR);
    setTabOrder(SpinEditOffsetXR, SpinEditOffsetY);
    setTabOrder(SpinEditOffsetY, ButtonOK);
    setTabOrder(ButtonOK, ButtonCalibration);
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

void TFormOffset::ButtonCalibrationClick() {
    const int savedXL = pageOffsetXL;
    const int savedXR = pageOffsetXR;
    const int savedY = pageOffsetY;
    const auto restore = qScopeGuard([&] {
        pageOffsetXL = savedXL;
        pageOffsetXR = savedXR;
        pageOffsetY = savedY;
    });
    pageOffsetXL = SpinEditOffsetXL->Commit();
    pageOffsetXR = SpinEditOffsetXR->Commit();
    pageOffsetY = SpinEditOffsetY->Commit();
    if (printCalibration) printCalibration(this);
}
