// The main window: the preview picture and the whole user interface in its
// menu bar (settings, preview and print of each page type, version).
#pragma once

#include <QMainWindow>
#include <QPrinter>

#include <functional>
#include <memory>
#include <span>

#include "MessageBoxes.h"
#include "PlannerCommand.h"
#include "ParamBlock.h"
#include "PluginHost.h"
#include "PluginLibraries.h"
#include "PreviewSheets.h"
#include "PreviewSurface.h"
#include "UnitPreview.h"

class QColorDialog;
class TypefaceDialog;
class QMenu;
class QLabel;
class QPrintDialog;
class PreviewImage;
class PluginPrinter;

class TFormMain : public QMainWindow {
public:
    // Menu bar positions of the preview and print menus.  Each holds one
    // item per row of the page-type table; page-type libraries add theirs
    // after them.
    static constexpr int PreviewIndex = 1;
    static constexpr int PrintIndex = 2;

    using PreviewRunner = std::function<void(int pageType, Canvas&)>;
    using PrintRunner = std::function<void(int pageType, bool continuous, QPrinter&, QWidget*)>;

    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // Components.
    PreviewImage* Image1 = nullptr;
    // Made with its printer by the first print command: asking the print
    // system for its printers is most of what starting the window would
    // otherwise cost.  The choices made in it stay for later commands.
    QPrintDialog* PrintDialog1 = nullptr;
    // Made at their first command, as are the year and offset dialogs: made
    // at start they would cost the first frame more than the menus and the
    // picture together.
    TypefaceDialog* FontDialog1 = nullptr;
    QColorDialog* ColorDialog1 = nullptr;
    QMenu* MME = nullptr;
    QMenu* MMV = nullptr;
    QMenu* MMP = nullptr;
    QAction* MMN = nullptr;
    QAction *MMEY = nullptr, *MMEL = nullptr, *MMER = nullptr, *MMEN = nullptr;
    QAction *MMEA = nullptr, *MMEW = nullptr;   // the print layout
    QAction *MMEM = nullptr, *MMED = nullptr, *MMEG = nullptr, *MMEO = nullptr;
    QAction *MMEF = nullptr, *MME6 = nullptr, *MMEC = nullptr, *MMEK = nullptr;
    QAction* MMEI = nullptr;
    QAction* MMEH = nullptr;   // holidays and era names by the rules of 2018
    QAction* MMEP = nullptr;   // the planner PDF
    QAction* MMEX = nullptr;
    // The menu "表示": other sheets of the page type shown, and how the
    // window works (WindowOptions).
    QMenu* MMW = nullptr;
    QAction *MMWB = nullptr, *MMWN = nullptr;
    QAction *MMWU = nullptr, *MMWF = nullptr, *MMWS = nullptr, *MMWG = nullptr;
    // The status line's text about the sheet shown (with the status line on).
    QLabel* SheetStatus = nullptr;

    // The settings file: folder (ending in '/') and name.
    QString INIPath;
    QString ININame;
    std::unique_ptr<ParamBlock> pParams;
    // The page-type libraries, in loading order.
    PluginLibraries hDLLs;

    // Stand-ins for tests: the message boxes, what draws a page type's
    // preview and what runs its print job once the printer is chosen.
    void SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes);
    void SetPreviewRunner(PreviewRunner runner);
    void SetPrintRunner(PrintRunner runner);
    const QImage& PreviewPicture() const { return surface_.image(); }
    // The folder below which the libraries are looked for; the
    // executable's folder unless a test names another.
    void SetPluginFolder(const QString& folder) { pluginFolder_ = folder; }
    // What asks for the planner PDF's file; the save dialog unless a test
    // names another.
    void SetPlannerFileChooser(PlannerFileChooser choose) { choosePlannerFile_ = std::move(choose); }
    // What makes the year and offset dialogs (FormYear, FormOffset) where
    // they are not yet there, called by their commands before they open
    // one; none where they are made with the window.
    void SetDialogMaker(std::function<void()> make) { makeDialogs_ = std::move(make); }

    // Life cycle.
    void FormShow();
    void FormClose();
    void ReadIni();
    void WriteIni();
    // Loads the page-type libraries and puts their items into the preview
    // and print menus.
    void LoadDLL();

    // Commands.
    void PreviewClick(int pageType);
    void PrintClick(int pageType);
    void MMNClick();
    void MMEXClick();
    void MMEYClick();
    void MMELClick();
    void MMERClick();
    void MMENClick();
    void MMEAClick();
    void MMEWClick();
    void MMEMClick();
    void MMEDClick();
    void MMEGClick();
    void MMEOClick();
    void MMEFClick();
    void MME6Click();
    void MMECClick();
    void MMEKClick();
    void MMEHClick();
    void MMEIClick();
    void MMEPClick();
    void LoadEvents();
    void MMWBClick();
    void MMWNClick();
    void MMWUClick();
    void MMWFClick();
    void MMWSClick();
    void MMWGClick();

    // The built-in page type shown (0 for none or a library's picture) and
    // which of its job's sheets.
    int ShownPageType() const { return shownType_; }
    const SheetView& ShownSheet() const { return shownSheet_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreatePreviewArea();
    QPrintDialog& PrinterDialog();
    TypefaceDialog& TypefaceChooser();
    QColorDialog& ColourChooser();
    void CreateSettingsMenu();
    QMenu* CreatePageTypeMenu(const char* name, const QString& title, char prefix,
                              void (TFormMain::*click)(int));
    void CreateVersionCommand();
    void CreateViewMenu();
    // The window options into their check marks, the window and its menus.
    void ApplyWindowOptions();
    void FitClientArea();
    void PlaceImage();
    // Sheet `sheet` of the type shown, on the picture.
    void ShowSheet(int sheet);
    // After a settings command: the sheet shown drawn again, if asked for.
    void SettingChanged();
    void ShowSheetStatus();
    // Runs a command; an exception it throws is shown and the program goes on.
    void Guarded(const std::function<void()>& command);
    void ChooseColor(TColor& color, const QString& title);
    void AddPluginItem(const PluginItem& item);
    void PluginClick(ShiorigoEntryPoint entry, QAction* item);

    PreviewSurface surface_;
    // Made at the first print command, at the printer's own resolution: a
    // printer at screen resolution would round font sizes and positions to
    // 1/96 inch.
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<MessageBoxes> boxes_ = std::make_unique<QtMessageBoxes>();
    // While the window is first shown: the boxes held until it stands.
    std::unique_ptr<HeldBoxes> startUpBoxes_;
    MessageBoxes& Boxes();
    PreviewRunner runPreview_;
    PrintRunner runPrint_;
    QString pluginFolder_;
    PlannerFileChooser choosePlannerFile_ = ChoosePlannerFile;
    std::function<void()> makeDialogs_;
    std::unique_ptr<PluginPrinter> pluginPrinter_;
    std::unique_ptr<PluginHost> pluginHost_;
    int shownType_ = 0;
    SheetView shownSheet_;
    bool shown_ = false;
    bool closed_ = false;
    // The settings file was there but not read: it is left as it is.
    bool keepSettingsFile_ = false;
};
