/*
 * Lets the user edit three page offsets held in the shared settings and print a scale to measure
 * them by. Each showing loads the fields from settings, and only the OK button stores them there
 * for good and accepts the dialog. The calibration button lends the typed values to settings for
 * the length of one print, then puts the former ones back. Layout runs in two stages: the designed
 * controls are placed first, then the calibration text and button are positioned from where the OK
 * button ended up, again after each font change.
 */
#include "UnitOffset.h"

#include <algorithm>

#include <QEvent>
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

// Limits in millimetres for all three fields; negative values are allowed.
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

// Uses a printer of its own, so choices made here end with the call. Cancelling prints nothing.
// Exceptions are caught here because Qt does not support letting them pass through its event loop.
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

}   // namespace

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
    connect(ButtonOK, &QPushButton::clicked, this, &TFormOffset::ButtonOKClick);

    LabelCalibration =
        new QLabel(QStringLiteral("印刷した目盛りで、紙の端から「10」の線までを測ります。10mmより長ければ"
                                  "その差だけオフセットを減らし、短ければ増やします。"),
                   this);
    LabelCalibration->setObjectName(QStringLiteral("LabelCalibration"));
    LabelCalibration->setWordWrap(true);
    ButtonCalibration = new QPushButton(QStringLiteral("目盛りを印刷"), this);
    ButtonCalibration->setObjectName(QStringLiteral("ButtonCalibration"));
    // Both calibration controls must exist by now, as LayOut uses them unchecked.
    LayOut();
    printCalibration = PrintCalibrationOnChosenPrinter;
    connect(ButtonCalibration, &QPushButton::clicked, this, &TFormOffset::ButtonCalibrationClick);

    setTabOrder(SpinEditOffsetXL, SpinEditOffsetXR);
    setTabOrder(SpinEditOffsetXR, SpinEditOffsetY);
    setTabOrder(SpinEditOffsetY, ButtonOK);
    setTabOrder(ButtonOK, ButtonCalibration);
}

// A font change may arrive during construction, so the calibration button's pointer decides
// whether the full layout can run yet.
void TFormOffset::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The dialog's font is set before its controls are made.
    if (event->type() != QEvent::FontChange) return;
    if (ButtonCalibration)
        LayOut();
    else
        layout_.Apply();
}

// The designed controls, then the calibration text and its button below
// them, across the dialog's width; the dialog grows to hold them.
void TFormOffset::LayOut() {
    layout_.Apply();
    const int margin = 24;
    const int width = std::max(this->width() - 2 * margin, LabelCalibration->sizeHint().width());
    // QRect's bottom() is top + height - 1, hence the + 1. At the designed size the button spans
    // 113 to 137, so the text starts at 146.
    const int textTop = ButtonOK->geometry().bottom() + 1 + 8;
    LabelCalibration->setGeometry(
        margin, textTop, width,
        std::max(LabelCalibration->heightForWidth(width), LabelCalibration->sizeHint().height()));
    const QSize button(std::max(95, ButtonCalibration->sizeHint().width()),
                       std::max(25, ButtonCalibration->sizeHint().height()));
    // Right-aligned with the OK button: at the designed size, with a width of 95, its left edge is
    // 241 - 95 = 146.
    ButtonCalibration->setGeometry(ButtonOK->geometry().right() + 1 - button.width(),
                                   LabelCalibration->geometry().bottom() + 1 + 6, button.width(),
                                   button.height());
    setFixedSize(std::max(this->width(), width + 2 * margin),
                 ButtonCalibration->geometry().bottom() + 1 + 20);
}

void TFormOffset::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Values typed earlier but not accepted are overwritten here.
void TFormOffset::FormShow() {
    CentreOnScreen(*this);
    SpinEditOffsetXL->setValue(settings.pageOffsetXL);
    SpinEditOffsetXR->setValue(settings.pageOffsetXR);
    SpinEditOffsetY->setValue(settings.pageOffsetY);
    SpinEditOffsetXL->setFocus();
}

void TFormOffset::ButtonOKClick() {
    settings.pageOffsetXL = SpinEditOffsetXL->Commit();
    settings.pageOffsetXR = SpinEditOffsetXR->Commit();
    settings.pageOffsetY = SpinEditOffsetY->Commit();
    accept();
}

void TFormOffset::ButtonCalibrationClick() {
    const int savedXL = settings.pageOffsetXL;
    const int savedXR = settings.pageOffsetXR;
    const int savedY = settings.pageOffsetY;
    // Set up before settings change, so the old values return even if printing throws. With 0
    // stored and 3 typed, the print runs with 3 and settings hold 0 afterwards, while the field is
    // not reset.
    const auto restore = qScopeGuard([&] {
        settings.pageOffsetXL = savedXL;
        settings.pageOffsetXR = savedXR;
        settings.pageOffsetY = savedY;
    });
    settings.pageOffsetXL = SpinEditOffsetXL->Commit();
    settings.pageOffsetXR = SpinEditOffsetXR->Commit();
    settings.pageOffsetY = SpinEditOffsetY->Commit();
    // The callback gets only the parent widget, so the typed offsets have to be in settings by
    // now.
    if (printCalibration) printCalibration(this);
}
