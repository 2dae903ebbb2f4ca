/*
 * Builds the menus, keeps the preview picture and turns menu commands into changed settings,
 * previews and print jobs. The first show event reads the settings, then makes the calendar, loads
 * the events and adds the libraries' items; closing writes the settings back once. Setting
 * handlers change the shared settings or calendar, and many also copy them to the parameter block
 * used with the libraries and redraw the shown sheet. The shown page type, 0 when there is none,
 * and its sheet steer the sheet commands and the status line. Menu commands run through Guarded,
 * which turns exceptions into message boxes.
 */
#include "UnitMain.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QColorDialog>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QPrintDialog>
#include <QScopeGuard>

#include "BusyCursor.h"
#include "DialogColor.h"
#include "DialogLook.h"
#include "BlankCanvas.h"
#include "EventFileSetting.h"
#include "MenuColumns.h"
#include "PageTypeTips.h"
#include "PageTypes.h"
#include "PlannerCommand.h"
#include "PluginPrinter.h"
#include "PreviewImage.h"
#include "PrintCommands.h"
#include "PrintSettings.h"
#include "QtCanvas.h"
#include "TypefaceDialog.h"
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
// Added once to the picture's width and once to its height: with the picture placed at 1, 23
// pixels stay free on the right and below.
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

}   // namespace

// The order matters: the parameter block takes the address of the preview canvas, and the plugin
// host takes the block and the plugin printer, so each is made after what it refers to. The
// settings are not read here but when the window is first shown.
TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("栞暦"));
    CreatePreviewArea();
    pParams = std::make_unique<ParamBlock>(&surface_.canvas());
    pluginFolder_ = QCoreApplication::applicationDirPath();
    pluginPrinter_ = std::make_unique<PluginPrinter>([this] {
        PluginPrinter::Destination destination;
        // On Cancel the destination goes back with neither files nor a printer set.
        if (PrinterDialog().exec() != QDialog::Accepted) return destination;
        const QFileInfo chosen(printer_->outputFileName());
        if (!chosen.filePath().isEmpty())
            destination.files =
                std::make_unique<DocumentFiles>(chosen.absolutePath(), chosen.absoluteFilePath());
        // Takes the pointer to the files, null when no output file was chosen, so the files are
        // made first. The destination owns both and carries them out of this function together.
        destination.printer = std::make_unique<QtPrinter>(*printer_, destination.files.get());
        return destination;
    });
    pluginHost_ = std::make_unique<PluginHost>(*pParams, pluginPrinter_.get());
    CreateSettingsMenu();
    MMV = CreatePageTypeMenu("MMV", QStringLiteral("プレビュー(&V)"), 'V', &TFormMain::PreviewClick);
    MMP = CreatePageTypeMenu("MMP", QStringLiteral("印刷(&P)"), 'P', &TFormMain::PrintClick);
    CreateVersionCommand();
    CreateViewMenu();
    // The built-in runners, which SetPreviewRunner and SetPrintRunner can replace. The guiding
    // option is looked up at each print, so a change in the menu counts from the next job on.
    SetPreviewRunner([](int number, Canvas& canvas) { PreviewPage(number, canvas); });
    SetPrintRunner([](int pageType, bool continuous, QPrinter& printer, QWidget* owner) {
        RunPrintCommand(pageType, continuous, printer, owner, windowOptions.guidedPrint);
    });
}

TFormMain::~TFormMain() {
    // Fresh tools on the preview canvas before the block that points to it
    // goes; the libraries go last, in loading order.
    surface_.canvas().ResetTools();
    Image1->update();
    // The host was given a reference to the parameter block, so it goes before the block does.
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

    Image1 = new PreviewImage(surface_, client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ImageLeft, ImageTop, PreviewWidth, PreviewHeight);
    client->setFixedSize(PreviewWidth + ClientMargin, PreviewHeight + ClientMargin);
    // Brings the client area's resize events to eventFilter, which lets a fitted picture follow
    // the new size.
    client->installEventFilter(this);
    setCentralWidget(client);
}

// Makes the dialog at the first call and keeps it for later ones; as its parent, the window
// deletes it. ColourChooser works the same way.
TypefaceDialog& TFormMain::TypefaceChooser() {
    if (FontDialog1 == nullptr) {
        FontDialog1 = new TypefaceDialog(this);
        FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    }
    return *FontDialog1;
}

QColorDialog& TFormMain::ColourChooser() {
    if (ColorDialog1 == nullptr) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    }
    return *ColorDialog1;
}

// Builds the menu from a table. A row without a field becomes a separator; for the others the
// action is stored in the named member and its trigger runs the named handler inside Guarded. A
// new command therefore needs a row, a member and a handler.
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
        {"MMEA", "A4に2面(&A)", Unchecked, &TFormMain::MMEA, &TFormMain::MMEAClick},
        {"MMEW", "両面印刷(&W)", Unchecked, &TFormMain::MMEW, &TFormMain::MMEWClick},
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
        {"N6", "-", Command, nullptr, nullptr},
        {"MMEP", "プランナーPDFを書き出す…", Command, &TFormMain::MMEP, &TFormMain::MMEPClick},
        {"N2", "-", Command, nullptr, nullptr},
        {"MMEX", "終了(&X)", Command, &TFormMain::MMEX, &TFormMain::MMEXClick},
    };
    MME = menuBar()->addMenu(QStringLiteral("設定(&E)"));
    MME->setObjectName(QStringLiteral("MME"));
    for (const Item& item : items) {
        QAction* action = item.field ? MME->addAction(QString::fromUtf8(item.caption)) : MME->addSeparator();
        // AddPluginItem searches these names to refuse a library item whose name is already taken.
        action->setObjectName(QLatin1String(item.name));
        if (item.field == nullptr) continue;
        action->setCheckable(item.mark != Command);
        // The marks in the table last only until ReadIni sets them from the settings. setChecked
        // does not emit triggered, so no handler runs here or there.
        action->setChecked(item.mark == Checked);
        this->*item.field = action;
        connect(action, &QAction::triggered, this,
                [this, click = item.click] { Guarded([&] { (this->*click)(); }); });
    }
}

// Makes one item for each entry of PageTypes and hands the page number to the handler given. The
// preview and the print menu thus share their order, captions and column breaks and differ in
// name, title and handler.
QMenu* TFormMain::CreatePageTypeMenu(const char* name, const QString& title, char prefix,
                                     void (TFormMain::*click)(int)) {
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    for (const PageType& page : PageTypes) {
        if (page.columnBreak) AddColumnBreak(*menu);
        QAction* action = menu->addAction(
            QString::fromUtf8(page.caption.data(), static_cast<qsizetype>(page.caption.size())));
        // Prefix 'V' and page number 3 give "MMV3".
        action->setObjectName(QStringLiteral("MM%1%2").arg(prefix).arg(page.number));
        // Shown in the status line, and as tooltips while it is on.
        action->setStatusTip(PageTypeTip(page.number));
        action->setToolTip(PageTypeTip(page.number));
        connect(action, &QAction::triggered, this,
                [this, click, number = page.number] { Guarded([&] { (this->*click)(number); }); });
    }
    return menu;
}

void TFormMain::CreateVersionCommand() {
    MMN = menuBar()->addAction(QStringLiteral("バージョン(&Z)"));
    MMN->setObjectName(QStringLiteral("MMN"));
    connect(MMN, &QAction::triggered, this, [this] { Guarded([&] { MMNClick(); }); });
}

// Appended after the version command, so that the menus the libraries and
// habits know keep their places.
void TFormMain::CreateViewMenu() {
    struct Item {
        const char* name;
        const char* caption;
        bool checkable;
        QAction* TFormMain::*field;
        void (TFormMain::*click)();
    };
    static const Item items[] = {
        {"MMWB", "前のシート(&B)", false, &TFormMain::MMWB, &TFormMain::MMWBClick},
        {"MMWN", "次のシート(&N)", false, &TFormMain::MMWN, &TFormMain::MMWNClick},
        {nullptr, "-", false, nullptr, nullptr},
        {"MMWU", "設定を変えたらプレビューを描き直す(&U)", true, &TFormMain::MMWU, &TFormMain::MMWUClick},
        {"MMWF", "プレビューをウィンドウに合わせる(&F)", true, &TFormMain::MMWF, &TFormMain::MMWFClick},
        {"MMWS", "ステータス行(&S)", true, &TFormMain::MMWS, &TFormMain::MMWSClick},
        {"MMWG", "印刷の案内(&G)", true, &TFormMain::MMWG, &TFormMain::MMWGClick},
    };
    MMW = menuBar()->addMenu(QStringLiteral("表示(&W)"));
    MMW->setObjectName(QStringLiteral("MMW"));
    for (const Item& item : items) {
        if (item.field == nullptr) {
            MMW->addSeparator();
            continue;
        }
        QAction* action = MMW->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(item.checkable);
        this->*item.field = action;
        connect(action, &QAction::triggered, this,
                [this, click = item.click] { Guarded([&] { (this->*click)(); }); });
    }
    MMWB->setShortcut(QKeySequence(Qt::Key_PageUp));
    MMWN->setShortcut(QKeySequence(Qt::Key_PageDown));
    // Off until a sheet is shown; from then on ShowSheetStatus sets them by the sheet's position
    // in its job.
    MMWB->setEnabled(false);
    MMWN->setEnabled(false);
}

void TFormMain::SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes) { boxes_ = std::move(boxes); }

// Gives the holding boxes while showEvent keeps them in startUpBoxes_, and the real ones at other
// times.
MessageBoxes& TFormMain::Boxes() { return startUpBoxes_ ? *startUpBoxes_ : *boxes_; }

void TFormMain::SetPreviewRunner(PreviewRunner runner) { runPreview_ = std::move(runner); }

void TFormMain::SetPrintRunner(PrintRunner runner) { runPrint_ = std::move(runner); }

// Keeps exceptions from travelling out of a handler into Qt's event loop, which does not support
// that. A command that throws ends there, and what it had changed before stays changed. The text
// of a standard exception is read as UTF-8.
void TFormMain::Guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        Boxes().Error(this, QString::fromUtf8(e.what()));
    } catch (...) {
        Boxes().Error(this, QStringLiteral("不明なエラーが発生しました。"));
    }
}

// Life cycle ---------------------------------------------------------------

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window that is hidden and shown again does not repeat the start-up. closeEvent reads the
    // same flag to tell whether settings were ever read.
    if (shown_) return;
    shown_ = true;
    // A box shown from here would run before the window is on the screen
    // and leave it at the platform's default size: what the start-up has to
    // say is held and shown in front of the window once it stands.
    startUpBoxes_ = std::make_unique<HeldBoxes>();
    // Runs when this function is left, also by an exception. Moving the boxes out sets
    // startUpBoxes_ to null, so Boxes() gives the real ones again. The queued call shares
    // ownership of the held boxes, which keeps them alive until the event loop gets to it.
    const auto release = qScopeGuard([this] {
        std::shared_ptr<HeldBoxes> held(std::move(startUpBoxes_));
        if (!held->Empty())
            QMetaObject::invokeMethod(
                this, [this, held] { held->ShowThrough(*boxes_); }, Qt::QueuedConnection);
    });
    FormShow();
    // Placed once the settings have given the window its size.
    CentreOnScreen(*this);
}

// The steps build on each other: the start month comes from the settings, the calendar is made for
// the year and month set here, and the events are loaded for that year. The libraries come last,
// when the parameter block already holds the settings, the year and the start month.
void TFormMain::FormShow() {
    ININame = SettingsFileName();
    INIPath = SettingsFolder();
    ReadIni();
    // The coming year is the default: a start in 2030 gives 2031.
    calendar.ThisYear = QDate::currentDate().year() + 1;
    // A year that starts after January must end within the supported years.
    if (settings.startMonth != FirstStartMonth)
        calendar.ThisYear = std::min(calendar.ThisYear, LastSupportedYearFrom(settings.startMonth));
    calendar.StartMonth = settings.startMonth;
    pParams->StoreYear(calendar.ThisYear);
    pParams->StoreStartMonth(calendar.StartMonth);
    MakeCalendar();
    LoadEvents();
    LoadDLL();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // Only a window that has read the settings writes them back.
    if (shown_ && !closed_) {
        // Set before the work, because a message box in WriteIni runs an event loop of its own, in
        // which a second close event could arrive and write the settings again.
        closed_ = true;
        FormClose();
    }
    // The window closes even when the settings could not be written; WriteIni only reports that.
    event->accept();
}

void TFormMain::FormClose() {
    WriteIni();
    DestroyCalendar();
}

void TFormMain::ReadIni() {
    const SettingsRead read = ReadSettingsFile(INIPath + ININame);
    // Refused stands for a file that exists but could not be taken as settings. It is remembered
    // until closing, so that WriteIni does not replace the user's file with the defaults.
    keepSettingsFile_ = read.state == SettingsRead::State::Refused;
    if (keepSettingsFile_) Boxes().Error(this, SettingsNotReadText(INIPath + ININame, read));
    MMEN->setChecked(settings.printCon);
    MMEA->setChecked(settings.printLayout.a4TwoUp);
    MMEW->setChecked(settings.printLayout.duplex);
    // Anything but "L" counts as the right page, so one of the two items is checked and the other
    // is not, even for an odd word in the file.
    MMEL->setChecked(settings.pageLR == "L");
    MMER->setChecked(settings.pageLR != "L");
    MMEM->setChecked(settings.monJE == "J");
    MMED->setChecked(settings.dayJE == "J");
    MME6->setChecked(settings.printRokuyo);
    MMEG->setChecked(settings.startMonday);
    MMEH->setChecked(calendarRules == CalendarRules::Fixed2018);
    pParams->StoreSettings(settings);
    ApplyWindowOptions();
}

void TFormMain::WriteIni() {
    if (keepSettingsFile_) return;   // the user was told at start
    if (const auto failure = WriteSettingsFile(INIPath, ININame, settings.printCon))
        boxes_->Abort(this, SettingsNotSavedText(INIPath, *failure));
}

// Page-type libraries -------------------------------------------------------

void TFormMain::LoadDLL() {
    hDLLs.Load(
        pluginFolder_, [this](const PluginItem& item) { AddPluginItem(item); },
        [this](const QString& text) { Boxes().Error(this, text); });
}

// Item j of a library goes to position PageTypeCount + j, after the
// built-in page types' items, so the block of the library loaded last comes
// first; each block starts a column.  An item whose entry point the library
// lacks does nothing.
void TFormMain::AddPluginItem(const PluginItem& item) {
    // The search goes through the window's children at every depth, so the names of built-in items
    // and of libraries loaded earlier both count. It comes before the action is made, so a refused
    // item leaves nothing behind in the menus.
    if (findChild<QObject*>(item.name)) throw std::runtime_error(TakenItemNameText(item.name).toStdString());
    auto* action = new QAction(item.caption, this);
    action->setObjectName(item.name);
    if (item.entry) {
        connect(action, &QAction::triggered, this,
                [this, action, entry = item.entry] { Guarded([&] { PluginClick(entry, action); }); });
    }
    QMenu& menu = item.preview ? *MMV : *MMP;
    InsertMenuItem(menu, PageTypeCount + item.command, action, item.command == 0);
}

// The library draws or prints by itself; the picture is shown afterwards.
void TFormMain::PluginClick(ShiorigoEntryPoint entry, QAction* item) {
    // Updates the picture also when the library's call ends in an exception, since part of it may
    // have been drawn by then.
    const auto refresh = qScopeGuard([this] { Image1->update(); });
    // Only an item of the preview menu replaces the shown sheet; one of the print menu leaves the
    // sheet state alone. The state is cleared before the call, so a library that fails halfway
    // does not leave the old sheet number standing beside its own drawing.
    if (item->parent() == this && MMV->actions().contains(item)) {
        // A library's picture is one picture: no other sheets, no redrawing.
        shownType_ = 0;
        shownSheet_ = {};
        Image1->SetRedraw(nullptr);
        // The label does not exist until the status line is first turned on.
        if (SheetStatus) SheetStatus->setText(item->text());
        MMWB->setEnabled(false);
        MMWN->setEnabled(false);
    }
    pluginHost_->Call(entry, item);
}

// Preview, print and version -----------------------------------------------

void TFormMain::PreviewClick(int pageType) {
    BusyCursor busy;
    const auto refresh = qScopeGuard([this] { Image1->update(); });
    runPreview_(pageType, surface_.canvas());
    // Which sheet of the job that is, found without touching what the
    // preview left behind.
    {
        BlankCanvas blank;
        shownSheet_ = DrawJobSheet(pageType, PreviewSheetOf(pageType), blank);
    }
    // A job that reports no sheets counts as nothing shown, which keeps the sheet commands off and
    // sets no redraw.
    shownType_ = shownSheet_.sheets > 0 ? pageType : 0;
    Image1->SetRedraw(nullptr);
    if (shownType_ != 0) {
        // Type and sheet are captured by value, so the redraw keeps to this sheet until another
        // one is set, whatever the members become in between.
        Image1->SetRedraw([type = shownType_, sheet = shownSheet_.sheet](Canvas& canvas) {
            DrawJobSheet(type, sheet, canvas);
        });
    }
    ShowSheetStatus();
}

void TFormMain::ShowSheet(int sheet) {
    // With nothing shown, or with a library's picture, there is no job to take a sheet from.
    if (shownType_ == 0) return;
    BusyCursor busy;
    const auto refresh = qScopeGuard([this] { Image1->update(); });
    // The sheet number DrawJobSheet gives back, not the one asked for, goes into the redraw and
    // the status line, so that both agree with what it reports as drawn.
    shownSheet_ = DrawJobSheet(shownType_, sheet, surface_.canvas());
    Image1->SetRedraw([type = shownType_, sheet = shownSheet_.sheet](Canvas& canvas) {
        DrawJobSheet(type, sheet, canvas);
    });
    ShowSheetStatus();
}

void TFormMain::ShowSheetStatus() {
    // On sheet 1 of 12 only the next command is on, on sheet 12 only the previous one, and with a
    // single sheet neither.
    MMWB->setEnabled(shownType_ != 0 && shownSheet_.sheet > 1);
    MMWN->setEnabled(shownType_ != 0 && shownSheet_.sheet < shownSheet_.sheets);
    if (SheetStatus && shownType_ != 0)
        SheetStatus->setText(
            QString::fromStdString(SheetStatusText(shownType_, shownSheet_, calendar.ThisYear)));
}

// Called by handlers after they have changed a setting and stored it; calling it earlier would
// redraw with the old value. It draws the same sheet number again if the option is on and a page
// type is shown, and does nothing otherwise.
void TFormMain::SettingChanged() {
    if (MMWU->isChecked() && shownType_ != 0) ShowSheet(shownSheet_.sheet);
}

void TFormMain::MMWBClick() {
    // Tests again what enables the menu item, so a direct call cannot go below sheet 1 either.
    if (shownType_ != 0 && shownSheet_.sheet > 1) ShowSheet(shownSheet_.sheet - 1);
}

void TFormMain::MMWNClick() {
    if (shownType_ != 0 && shownSheet_.sheet < shownSheet_.sheets) ShowSheet(shownSheet_.sheet + 1);
}

void TFormMain::MMWUClick() {
    windowOptions.previewFollows = MMWU->isChecked();
    // Turning the option on redraws at once and so catches up with settings changed while it was
    // off.
    SettingChanged();
}

void TFormMain::MMWFClick() {
    windowOptions.fitWindow = MMWF->isChecked();
    ApplyWindowOptions();
}

void TFormMain::MMWSClick() {
    windowOptions.statusLine = MMWS->isChecked();
    ApplyWindowOptions();
}

void TFormMain::MMWGClick() { windowOptions.guidedPrint = MMWG->isChecked(); }

// Window ---------------------------------------------------------------------

void TFormMain::ApplyWindowOptions() {
    // After a click the marks already agree with the options; after ReadIni this brings them in
    // line with the file.
    MMWU->setChecked(windowOptions.previewFollows);
    MMWF->setChecked(windowOptions.fitWindow);
    MMWS->setChecked(windowOptions.statusLine);
    MMWG->setChecked(windowOptions.guidedPrint);
    MMV->setToolTipsVisible(windowOptions.statusLine);
    MMP->setToolTipsVisible(windowOptions.statusLine);
    if (windowOptions.statusLine) {
        if (SheetStatus == nullptr) {
            SheetStatus = new QLabel(this);
            SheetStatus->setObjectName(QStringLiteral("SheetStatus"));
            statusBar()->addPermanentWidget(SheetStatus);
        }
        statusBar()->show();
        // A label just made has no text yet, so it is filled for a sheet that was shown before the
        // line was turned on.
        ShowSheetStatus();
    } else if (SheetStatus != nullptr) {
        // The label is only hidden with its bar and still gets new texts, so it is up to date when
        // the bar returns.
        statusBar()->hide();
    }
    // Showing or hiding the bar changes the height the window needs, so the size is worked out
    // again for each option.
    FitClientArea();
}

// As designed the client area has the picture's size plus the margin and
// the window cannot be resized; fitted, the window can be resized and first
// fits the screen's available area.
void TFormMain::FitClientArea() {
    QWidget* client = centralWidget();
    const QSize designed(PreviewWidth + ClientMargin, PreviewHeight + ClientMargin);
    Image1->SetFitted(windowOptions.fitWindow);
    if (!windowOptions.fitWindow) {
        client->setFixedSize(designed);
        layout()->invalidate();
        layout()->activate();
        // Undoes the scaled geometry PlaceImage may have left from the fitted mode.
        Image1->setGeometry(ImageLeft, ImageTop, PreviewWidth, PreviewHeight);
        adjustSize();
        return;
    }
    // setFixedSize had set both the minimum and the maximum size; unless both are loosened the
    // window still cannot be resized.
    client->setMinimumSize(designed / 4);
    client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    client->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The window's limits follow the client area's at once, not at the
    // next layout pass.
    layout()->invalidate();
    layout()->activate();
    QSize size = designed;
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // The frame is known only once the window is placed; a title bar's
        // worth is kept free until then.
        const int frame = std::max(frameGeometry().height() - height(), 32);
        const int chrome = menuBar()->sizeHint().height() +
                           (statusBar()->isVisible() ? statusBar()->sizeHint().height() : 0) + frame;
        // The smaller of the two ratios wins, so the whole area fits, and 1.0 keeps it from
        // growing beyond its design. A designed size of 600 by 900 with 720 pixels left in height
        // and ample width gives 0.8, hence 480 by 720.
        const double scale = std::min({1.0, double(available.height() - chrome) / designed.height(),
                                       double(available.width() - 16) / designed.width()});
        size = QSize(int(designed.width() * scale), int(designed.height() * scale));
        // Wide enough for the whole menu bar where the screen allows.
        size.setWidth(
            std::max(size.width(), std::min(menuBar()->sizeHint().width(), available.width() - 16)));
    }
    // Worked out again without the frame, because resize takes the window's size without its
    // frame, whereas the limit above had to leave room for it.
    const int bars =
        menuBar()->sizeHint().height() + (statusBar()->isVisible() ? statusBar()->sizeHint().height() : 0);
    resize(size.width(), size.height() + bars);
    // Called directly, because a resize that leaves the client area's size as it was sends no
    // resize event.
    PlaceImage();
}

// The picture as large as the client area allows with the margin, in the
// proportions of the sheet.
void TFormMain::PlaceImage() {
    if (!windowOptions.fitWindow) return;
    const QSize room = centralWidget()->size() - QSize(ClientMargin, ClientMargin);
    QSize picture(PreviewWidth, PreviewHeight);
    // Room of at least 1 by 1 keeps the scaling defined when the area is no larger than the
    // margin. A picture of 600 by 900 in a room of 500 by 600 becomes 400 by 600.
    picture.scale(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    Image1->setGeometry(ImageLeft, ImageTop, picture.width(), picture.height());
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) PlaceImage();
    // The event is only watched, not consumed, so the client area still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}

// The printer is made first, since the dialog works on it and shows its state. Both are kept, so
// the user's choices last until the window goes, and both PrintClick and the plugin printer use
// them.
QPrintDialog& TFormMain::PrinterDialog() {
    if (PrintDialog1 == nullptr) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        PrintDialog1 = new QPrintDialog(printer_.get(), this);
        PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return *PrintDialog1;
}

void TFormMain::PrintClick(int pageType) {
    // The wait cursor comes only after the dialog, so it does not cover the time the user spends
    // choosing.
    if (PrinterDialog().exec() != QDialog::Accepted) return;
    BusyCursor busy;
    runPrint_(pageType, settings.printCon, *printer_, this);
}

void TFormMain::MMNClick() { boxes_->Information(this, QString::fromUtf8(VersionText)); }

// Goes through closeEvent, so this command saves the settings just as the window's close button
// does.
void TFormMain::MMEXClick() { close(); }

// Settings -----------------------------------------------------------------
// Qt has already turned the check mark of a checkable item when its handler
// runs.

void TFormMain::MMEYClick() {
    // Makes the dialogs at the first command that needs one. Without a maker FormYear may be null;
    // the dialog is then skipped and the rest still runs.
    if (makeDialogs_) makeDialogs_();
    if (FormYear) FormYear->exec();
    // The dialog's result is not looked at: whatever year and month the calendar now holds are
    // stored and used, also after Cancel. The day list and the events depend on the year, so both
    // are renewed before the redraw.
    pParams->StoreYear(calendar.ThisYear);
    pParams->StoreStartMonth(calendar.StartMonth);
    MakeCalendar();
    LoadEvents();
    SettingChanged();
}

void TFormMain::MMELClick() {
    // Clicking the item that is already checked would have turned its mark off, so both marks are
    // set outright. The two items thus act as a pair of which one is on.
    MMEL->setChecked(true);
    MMER->setChecked(false);
    settings.pageLR = "L";
    pParams->StoreSettings(settings);
    SettingChanged();
}

void TFormMain::MMERClick() {
    MMEL->setChecked(false);
    MMER->setChecked(true);
    settings.pageLR = "R";
    pParams->StoreSettings(settings);
    SettingChanged();
}

void TFormMain::MMENClick() {
    settings.printCon = MMEN->isChecked();
    pParams->StoreSettings(settings);
}

void TFormMain::MMEAClick() {
    settings.printLayout.a4TwoUp = MMEA->isChecked();
    SettingChanged();
}

void TFormMain::MMEWClick() { settings.printLayout.duplex = MMEW->isChecked(); }

void TFormMain::MMEMClick() {
    settings.monJE = MMEM->isChecked() ? "J" : "E";
    pParams->StoreSettings(settings);
    SettingChanged();
}

void TFormMain::MMEDClick() {
    settings.dayJE = MMED->isChecked() ? "J" : "E";
    pParams->StoreSettings(settings);
    SettingChanged();
}

void TFormMain::MMEGClick() {
    settings.startMonday = MMEG->isChecked();
    pParams->StoreSettings(settings);
    SettingChanged();
}

void TFormMain::MMEOClick() {
    if (makeDialogs_) makeDialogs_();
    if (FormOffset) FormOffset->exec();
    pParams->StoreSettings(settings);
    SettingChanged();
}

void TFormMain::MMEFClick() {
    TypefaceDialog& dialog = TypefaceChooser();
    dialog.SetTypeface(QString::fromStdString(settings.fontName));
    // If no other typeface was picked, Typeface gives the stored name back, so OK does not replace
    // a missing typeface with its substitute.
    if (dialog.exec() == QDialog::Accepted) settings.fontName = dialog.Typeface().toStdString();
    pParams->StoreSettings(settings);
    SettingChanged();
}

void TFormMain::MME6Click() {
    settings.printRokuyo = MME6->isChecked();
    pParams->StoreSettings(settings);
    SettingChanged();
}

void TFormMain::MMECClick() { ChooseColor(settings.userColor1, QStringLiteral("罫線の色")); }

void TFormMain::MMEKClick() { ChooseColor(settings.userColor2, QStringLiteral("記録用紙の色")); }

// The holidays live in the calendar's day list: a change of rules rebuilds it.
void TFormMain::MMEHClick() {
    calendarRules = MMEH->isChecked() ? CalendarRules::Fixed2018 : CalendarRules::Current;
    // Must come before SettingChanged, or the sheet would be redrawn with the holidays of the old
    // rules.
    MakeCalendar();
    SettingChanged();
}

// The events' calendar file: chosen or cleared, then read for the year.
void TFormMain::MMEPClick() { ExportPlannerCommand(this, choosePlannerFile_); }

void TFormMain::MMEIClick() {
    EventFileDialog dialog(QString::fromStdString(settings.eventFile), this);
    // Cancel leaves the file and the events as they are. OK loads the events again even if the
    // same file was kept.
    if (dialog.exec() != QDialog::Accepted) return;
    settings.eventFile = dialog.File().toStdString();
    LoadEvents();
    SettingChanged();
}

// The events of the year for the preview and the sheets; one message for a
// file with problems.
void TFormMain::LoadEvents() {
    const QString problem = LoadEventFile();
    if (!problem.isEmpty()) boxes_->Error(this, problem);
}

// The one colour dialog, titled with the colour it sets.
void TFormMain::ChooseColor(TColor& color, const QString& title) {
    QColorDialog& dialog = ColourChooser();
    dialog.setWindowTitle(title);
    dialog.setCurrentColor(ToQColor(color));
    // color refers to the member of settings the caller passed, so the assignment changes the
    // setting itself, and StoreSettings then copies the new value into the parameter block. After
    // Cancel the old colour is stored again.
    if (dialog.exec() == QDialog::Accepted) color = FromQColor(dialog.selectedColor());
    pParams->StoreSettings(settings);
    SettingChanged();
}
