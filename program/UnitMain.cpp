#include "UnitMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QColorDialog>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QMenuBar>
#include <QPrintDialog>
#include <QScopeGuard>

#include "BusyCursor.h"
#include "DialogColor.h"
#include "DialogLook.h"
#include "EventFileSetting.h"
#include "MenuColumns.h"
#include "PageTypes.h"
#include "PluginPrinter.h"
#include "PreviewImage.h"
#include "PrintCommands.h"
#include "PrintSettings.h"
#include "QtCanvas.h"
#include "QtPrinter.h"
#include "Settings.h"
#include "SettingsPath.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"
#include "UnitOffset.h"
#include "UnitYear.h"

namespace {

constexpr int ImageLeft = 1;
constexpr int ImageTop = 1;
constexpr int ClientMargin = 24;

const char* const VersionText = "栞暦 (Shiorigo)\nv.0.51 2016/09, 2017/06";

// The folder the settings go to, or the file itself, could not be written.
QString SettingsNotSavedText(const QString& folder, const FileFailure& failure) {
    const QString notSaved = QStringLiteral("\n設定は保存されません。");
    if (failure.kind == FileFailure::Kind::Folder)
        return QStringLiteral("<") + QDir::toNativeSeparators(folder) +
               QStringLiteral("> が作成できませんでした。") + notSaved;
    return QStringLiteral("<") + QDir::toNativeSeparators(failure.path) +
           QStringLiteral("> に書き込めませんでした。\n") + failure.reason + notSaved;
}

QString SettingsNotReadText(const QString& file, const SettingsRead& read) {
    return QStringLiteral("<") + QDir::toNativeSeparators(file) +
           QStringLiteral("> は設定ファイルとして読めません。\n") + RefusalText(read) +
           QStringLiteral("\n既定の設定で始めます。このファイルは書き換えません。");
}

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("栞暦"));
    CreatePreviewArea();
    pParams = std::make_unique<ParamBlock>(&surface_.canvas());
    CreateDialogs();
    pluginFolder_ = QCoreApplication::applicationDirPath();
    pluginPrinter_ = std::make_unique<PluginPrinter>([this] {
        PluginPrinter::Destination destination;
        if (PrinterDialog().exec() != QDialog::Accepted) return destination;
        const QFileInfo chosen(printer_->outputFileName());
        if (!chosen.filePath().isEmpty())
            destination.files =
                std::make_unique<DocumentFiles>(chosen.absolutePath(), chosen.absoluteFilePath());
        destination.printer = std::make_unique<QtPrinter>(*printer_, destination.files.get());
        return destination;
    });
    pluginHost_ = std::make_unique<PluginHost>(*pParams, pluginPrinter_.get());
    CreateSettingsMenu();
    MMV = CreatePageTypeMenu("MMV", QStringLiteral("プレビュー(&V)"), 'V', &TFormMain::PreviewClick);
    MMP = CreatePageTypeMenu("MMP", QStringLiteral("印刷(&P)"), 'P', &TFormMain::PrintClick);
    CreateVersionCommand();
    SetPreviewRunner(PreviewPage, HasPreview);
    SetPrintRunner(RunPrintCommand, HasPrintJob);
}

TFormMain::~TFormMain() {
    // Fresh tools on the preview canvas before the block that points to it
    // goes; the libraries go last, in loading order.
    surface_.canvas().ResetTools();
    Image1->update();
    pluginHost_.reset();
    pParams.reset();
    delete PrintDialog1;   // before the printer it shows
    hDLLs.Unload();
}

void TFormMain::CreatePreviewArea() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Dark);   // the button-shadow grey
    client->setFont(FormFont());

    Image1 = new PreviewImage(surface_.image(), client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ImageLeft, ImageTop, PreviewWidth, PreviewHeight);
    client->setFixedSize(PreviewWidth + ClientMargin, PreviewHeight + ClientMargin);
    setCentralWidget(client);
}

void TFormMain::CreateDialogs() {
    FontDialog1 = new QFontDialog(this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    FontDialog1->setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
}

void TFormMain::CreateSettingsMenu() {
    enum Mark { Command, Unchecked, Checked };
    struct Item {
        const char* name;
        const char* caption;   // "-" for a separator
        Mark mark;
        QAction* TFormMain::*field;
        void (TFormMain::*click)();
    };
    static const Item items[] = {
        {"MMEY", "年(西暦)(&Y)", Command, &TFormMain::MMEY, &TFormMain::MMEYClick},
        {"N1", "-", Command, nullptr, nullptr},
        {"MMEL", "左ページ(&L)", Checked, &TFormMain::MMEL, &TFormMain::MMELClick},
        {"MMER", "右ページ(&R)", Unchecked, &TFormMain::MMER, &TFormMain::MMERClick},
        {"MMEN", "連続印刷(&N)", Unchecked, &TFormMain::MMEN, &TFormMain::MMENClick},
        {"N3", "-", Command, nullptr, nullptr},
        {"MMEM", "月名 日本語(&M)", Checked, &TFormMain::MMEM, &TFormMain::MMEMClick},
        {"MMED", "曜日 日本語(&D)", Checked, &TFormMain::MMED, &TFormMain::MMEDClick},
        {"MMEG", "月曜始まり(&G)", Unchecked, &TFormMain::MMEG, &TFormMain::MMEGClick},
        {"N4", "-", Command, nullptr, nullptr},
        {"MMEO", "オフセット(&O)", Command, &TFormMain::MMEO, &TFormMain::MMEOClick},
        {"MMEF", "フォント(&F)", Command, &TFormMain::MMEF, &TFormMain::MMEFClick},
        {"MME6", "六曜表示(&6)", Unchecked, &TFormMain::MME6, &TFormMain::MME6Click},
        {"MMEC", "罫線カラー(&C)", Command, &TFormMain::MMEC, &TFormMain::MMECClick},
        {"MMEK", "管理表カラー(&K)", Command, &TFormMain::MMEK, &TFormMain::MMEKClick},
        {"MMEI", "予定ファイル(&I)…", Command, &TFormMain::MMEI, &TFormMain::MMEIClick},
        {"N5", "-", Command, nullptr, nullptr},
        {"MMEH", "祝日・元号 2018年の規則(&H)", Unchecked, &TFormMain::MMEH, &TFormMain::MMEHClick},
        {"N2", "-", Command, nullptr, nullptr},
        {"MMEX", "終了(&X)", Command, &TFormMain::MMEX, &TFormMain::MMEXClick},
    };
    MME = menuBar()->addMenu(QStringLiteral("設定(&E)"));
    MME->setObjectName(QStringLiteral("MME"));
    for (const Item& item : items) {
        QAction* action = item.field ? MME->addAction(QString::fromUtf8(item.caption))
                                     : MME->addSeparator();
        action->setObjectName(QLatin1String(item.name));
        if (item.field == nullptr) continue;
        action->setCheckable(item.mark != Command);
        action->setChecked(item.mark == Checked);
        this->*item.field = action;
        connect(action, &QAction::triggered, this, [this, click = item.click] {
            Guarded([&] { (this->*click)(); });
        });
    }
}

QMenu* TFormMain::CreatePageTypeMenu(const char* name, const QString& title, char prefix,
                                     void (TFormMain::*click)(int)) {
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    for (const PageType& page : PageTypes) {
        if (page.columnBreak) AddColumnBreak(*menu);
        QAction* action = menu->addAction(
            QString::fromUtf8(page.caption.data(), static_cast<qsizetype>(page.caption.size())));
        action->setObjectName(QStringLiteral("MM%1%2").arg(prefix).arg(page.number));
        connect(action, &QAction::triggered, this, [this, click, number = page.number] {
            Guarded([&] { (this->*click)(number); });
        });
    }
    return menu;
}

void TFormMain::CreateVersionCommand() {
    MMN = menuBar()->addAction(QStringLiteral("バージョン(&Z)"));
    MMN->setObjectName(QStringLiteral("MMN"));
    connect(MMN, &QAction::triggered, this, [this] { Guarded([&] { MMNClick(); }); });
}

void TFormMain::SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes) { boxes_ = std::move(boxes); }

void TFormMain::SetPreviewRunner(PreviewRunner runner, const std::function<bool(int)>& hasPreview) {
    runPreview_ = std::move(runner);
    for (const PageType& page : PageTypes) {
        QAction* action = MMV->findChild<QAction*>(QStringLiteral("MMV%1").arg(page.number));
        action->setEnabled(hasPreview(page.number));
    }
}

void TFormMain::SetPrintRunner(PrintRunner runner, const std::function<bool(int)>& hasJob) {
    runPrint_ = std::move(runner);
    for (const PageType& page : PageTypes) {
        QAction* action = MMP->findChild<QAction*>(QStringLiteral("MMP%1").arg(page.number));
        action->setEnabled(hasJob(page.number));
    }
}

void TFormMain::Guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        boxes_->Error(this, QString::fromUtf8(e.what()));
    } catch (...) {
        boxes_->Error(this, QStringLiteral("不明なエラーが発生しました。"));
    }
}

// Life cycle ---------------------------------------------------------------

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    CentreOnScreen(*this);
    FormShow();
}

void TFormMain::FormShow() {
    ININame = SettingsFileName();
    INIPath = SettingsFolder();
    ReadIni();
    SetHenkan();
    ThisYear = QDate::currentDate().year() + 1;
    pParams->StoreYear(ThisYear);
    MakeCalendar();
    LoadEvents();
    LoadDLL();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // Only a window that has read the settings writes them back.
    if (shown_ && !closed_) {
        closed_ = true;
        FormClose();
    }
    event->accept();
}

void TFormMain::FormClose() {
    WriteIni();
    ResetHenkan();
    DestroyCalendar();
}

void TFormMain::ReadIni() {
    const SettingsRead read = ReadSettingsFile(INIPath + ININame);
    keepSettingsFile_ = read.state == SettingsRead::State::Refused;
    if (keepSettingsFile_) boxes_->Error(this, SettingsNotReadText(INIPath + ININame, read));
    MMEN->setChecked(read.continuous);
    MMEL->setChecked(pageLR == "L");
    MMER->setChecked(pageLR != "L");
    MMEM->setChecked(monJE == "J");
    MMED->setChecked(dayJE == "J");
    MME6->setChecked(printRokuyo);
    MMEG->setChecked(startMonday);
    MMEH->setChecked(calendarRules == CalendarRules::Fixed2018);
    pParams->StoreSettings(MMEN->isChecked());
}

void TFormMain::WriteIni() {
    if (keepSettingsFile_) return;   // the user was told at start
    if (const auto failure = WriteSettingsFile(INIPath, ININame, MMEN->isChecked()))
        boxes_->Abort(this, SettingsNotSavedText(INIPath, *failure));
}

// Page-type libraries -------------------------------------------------------

void TFormMain::LoadDLL() {
    hDLLs.Load(
        pluginFolder_, [this](const PluginItem& item) { AddPluginItem(item); },
        [this](const QString& text) { boxes_->Error(this, text); });
}

// Item j of a library goes to position 25 + j, so the block of the library
// loaded last comes first; each block starts a column.  An item whose entry
// point the library lacks does nothing.
void TFormMain::AddPluginItem(const PluginItem& item) {
    if (findChild<QObject*>(item.name))
        throw std::runtime_error(TakenItemNameText(item.name).toStdString());
    auto* action = new QAction(item.caption, this);
    action->setObjectName(item.name);
    if (item.entry) {
        connect(action, &QAction::triggered, this, [this, action, entry = item.entry] {
            Guarded([&] { PluginClick(entry, action); });
        });
    }
    QMenu& menu = item.preview ? *MMV : *MMP;
    const int builtIn = item.preview ? PreviewItems : PrintItems;
    InsertMenuItem(menu, builtIn + item.command, action, item.command == 0);
}

// The library draws or prints by itself; the picture is shown afterwards.
void TFormMain::PluginClick(ShiorigoEntryPoint entry, QAction* item) {
    const auto refresh = qScopeGuard([this] { Image1->update(); });
    pluginHost_->Call(entry, item);
}

// Preview, print and version -----------------------------------------------

void TFormMain::PreviewClick(int pageType) {
    BusyCursor busy;
    const auto refresh = qScopeGuard([this] { Image1->update(); });
    runPreview_(pageType, surface_.canvas());
}

QPrintDialog& TFormMain::PrinterDialog() {
    if (PrintDialog1 == nullptr) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        PrintDialog1 = new QPrintDialog(printer_.get(), this);
        PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return *PrintDialog1;
}

void TFormMain::PrintClick(int pageType) {
    if (PrinterDialog().exec() != QDialog::Accepted) return;
    BusyCursor busy;
    runPrint_(pageType, MMEN->isChecked(), *printer_, this);
}

void TFormMain::MMNClick() { boxes_->Information(this, QString::fromUtf8(VersionText)); }

void TFormMain::MMEXClick() { close(); }

// Settings -----------------------------------------------------------------
// Qt has already turned the check mark of a checkable item when its handler
// runs.

void TFormMain::MMEYClick() {
    if (FormYear) FormYear->exec();
    pParams->StoreYear(ThisYear);
    MakeCalendar();
    LoadEvents();
}

void TFormMain::MMELClick() {
    MMEL->setChecked(true);
    MMER->setChecked(false);
    pageLR = "L";
    pParams->StoreSettings(MMEN->isChecked());
}

void TFormMain::MMERClick() {
    MMEL->setChecked(false);
    MMER->setChecked(true);
    pageLR = "R";
    pParams->StoreSettings(MMEN->isChecked());
}

void TFormMain::MMENClick() { pParams->StoreSettings(MMEN->isChecked()); }

void TFormMain::MMEMClick() {
    monJE = MMEM->isChecked() ? "J" : "E";
    pParams->StoreSettings(MMEN->isChecked());
}

void TFormMain::MMEDClick() {
    dayJE = MMED->isChecked() ? "J" : "E";
    pParams->StoreSettings(MMEN->isChecked());
}

void TFormMain::MMEGClick() {
    startMonday = MMEG->isChecked();
    pParams->StoreSettings(MMEN->isChecked());
}

void TFormMain::MMEOClick() {
    if (FormOffset) FormOffset->exec();
    pParams->StoreSettings(MMEN->isChecked());
}

void TFormMain::MMEFClick() {
    FontDialog1->setCurrentFont(QFont(QString::fromStdString(fontName)));
    if (FontDialog1->exec() == QDialog::Accepted)
        fontName = FontDialog1->selectedFont().family().toStdString();
    pParams->StoreSettings(MMEN->isChecked());
}

void TFormMain::MME6Click() {
    printRokuyo = MME6->isChecked();
    pParams->StoreSettings(MMEN->isChecked());
}

void TFormMain::MMECClick() { ChooseColor(userColor1); }

void TFormMain::MMEKClick() { ChooseColor(userColor2); }

// The holidays live in the calendar's day list: a change of rules rebuilds it.
void TFormMain::MMEHClick() {
    calendarRules = MMEH->isChecked() ? CalendarRules::Fixed2018 : CalendarRules::Current;
    MakeCalendar();
}

// The events' calendar file: chosen or cleared, then read for the year.
void TFormMain::MMEIClick() {
    EventFileDialog dialog(QString::fromStdString(eventFile), this);
    if (dialog.exec() != QDialog::Accepted) return;
    eventFile = dialog.File().toStdString();
    LoadEvents();
}

// The events of the year for the preview and the sheets; one message for a
// file with problems.
void TFormMain::LoadEvents() {
    const QString problem = LoadEventFile();
    if (!problem.isEmpty()) boxes_->Error(this, problem);
}

void TFormMain::ChooseColor(TColor& color) {
    ColorDialog1->setCurrentColor(ToQColor(color));
    if (ColorDialog1->exec() == QDialog::Accepted) color = FromQColor(ColorDialog1->selectedColor());
    pParams->StoreSettings(MMEN->isChecked());
}
