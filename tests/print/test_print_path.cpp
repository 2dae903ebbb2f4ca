// The print path's drawing state and paper: every document and every page
// starts from the tools it states, whatever the device drew before, and
// every path puts the sheet where the export puts it.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include "DocumentFiles.h"
#include "FakePrinter.h"
#include "JobSteps.h"
#include "PageFrame.h"
#include "PdfFiles.h"
#include "PdfPixels.h"
#include "DrawingTestState.h"
#include "PageTypes.h"
#include "PrintJobs.h"
#include "PrintSettings.h"
#include "QtPrintRun.h"
#include "QtPrinter.h"
#include "Spooler.h"
#include "SpoolerPrinter.h"

namespace {

// A row of blocks of text, large enough to count, at 20 mm from the top.
void DrawBlocks(const PageContext& page, TColor color) {
    Canvas& canvas = page.canvas;
    canvas.Font.Size = 40;
    canvas.Font.Color = color;
    const int x = static_cast<int>(20 * page.geometry.pixXmm);
    const int y = static_cast<int>(20 * page.geometry.pixYmm);
    canvas.TextOut(x, y, "■■■");
}

// An orange sheet, then a sheet whose text keeps the canvas's black: once
// as two documents, once as two pages of one.
void OrangeThenBlackDocuments(PrintContext& context) {
    PrintSheet(context, "orange", "L", [](const PageContext& c) { DrawBlocks(c, TaianColor); });
    PrintSheet(context, "black", "L", [](const PageContext& c) { DrawBlocks(c, c.canvas.Font.Color); });
}
void OrangeThenBlackPages(PrintContext& context) {
    context.printer.SetTitle("pages");
    bool first = true;
    PrintDocument(context, [&](Canvas& c) {
        DrawBlocks(SheetPage(context, c, "L"), first ? TaianColor : c.Font.Color);
        const bool more = first;
        first = false;
        return more;
    });
}

class PrintPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        UseDrawingTestState(2018);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

// The black sheet after an orange one is black on every device a job
// prints to: a printer reused for every document (here one that writes
// its output to a file, as the spooler's printers do), the print to a
// file, and the export's job.
TEST_F(PrintPathTest, EveryDocumentAndPageStartsFromItsOwnColours) {
    struct Device {
        const char* name;
        // Runs the job and returns the file and page of its black sheet.
        std::function<std::pair<QString, int>(PrintJob)> print;
    };
    const Device devices[] = {
        {"printer reused for every document",
         [this](PrintJob job) {
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(Path("reused.pdf"));
             QtPrinter qtPrinter(printer);
             PrintRig rig;
             PrintContext context{qtPrinter, rig.prompter, [](int) {}, settings, calendar, printEvents};
             job(context);
             // The printer's file holds its last document.
             return std::pair{Path("reused.pdf"), job == OrangeThenBlackPages ? 2 : 1};
         }},
        {"print to a file",
         [this](PrintJob job) {
             QDir(dir.path()).mkpath("file");
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFileName(Path("file/chosen.pdf"));
             PrintRig rig;
             RunPrintJob(job, printer, rig.prompter, [](int) {});
             return job == OrangeThenBlackPages ? std::pair{Path("file/chosen.pdf"), 2}
                                                : std::pair{Path("file/02_black.pdf"), 1};
         }},
        {"export's job",
         [this](PrintJob job) {
             QDir(dir.path()).mkpath("job");
             WriteJobDocuments(job, Path("job"));
             return job == OrangeThenBlackPages ? std::pair{Path("job/pages.pdf"), 2}
                                                : std::pair{Path("job/02_black.pdf"), 1};
         }},
    };
    for (const Device& device : devices) {
        for (const PrintJob job : {OrangeThenBlackDocuments, OrangeThenBlackPages}) {
            SCOPED_TRACE(std::string(device.name) +
                         (job == OrangeThenBlackPages ? ", pages" : ", documents"));
            const auto [file, page] = device.print(job);
            const PagePixels pixels = RenderPage(file, page, 50);
            ASSERT_FALSE(pixels.Empty()) << file.toStdString();
            const InkCount ink = CountInk(pixels, 0, 0, 148, 60);
            EXPECT_GT(ink.ink, 100) << "the blocks are drawn";
            EXPECT_EQ(ink.coloured, 0) << "of " << ink.ink << " ink pixels";
        }
    }
}

// A print system that keeps what it is sent, with the margins of its
// printer, and refuses the documents it is told to.
class FakeSpooler : public Spooler {
public:
    FakeSpooler(QString folder, PaperMargins margins = {}, int refuseFrom = 0)
        : folder_(std::move(folder)), margins_(margins), refuseFrom_(refuseFrom) {}

    std::vector<std::string> titles;   // of the documents taken, in order
    QStringList files;                 // their copies

    std::string PrinterName() const override { return "Fake"; }
    PaperMargins A5Margins() override { return margins_; }
    int Submit(const QString& pdf, const std::string& title, const DocumentForm&) override {
        if (refuseFrom_ > 0 && static_cast<int>(titles.size()) + 1 >= refuseFrom_)
            throw PrintRefused("Fake", "not accepting jobs");
        titles.push_back(title);
        files << QDir(folder_).filePath(QString::number(titles.size()) + ".pdf");
        QFile::remove(files.back());
        EXPECT_TRUE(QFile::copy(pdf, files.back()));
        return static_cast<int>(titles.size());
    }

private:
    QString folder_;
    PaperMargins margins_;
    int refuseFrom_;
};

// The sheet lands where the export puts it, to 0.1 mm, on every path a
// job prints through: a printer (the window's QPrinter, whose default
// margins would move it), the print to a file (chosen on that printer),
// and the print system that takes PDF documents.
TEST_F(PrintPathTest, EveryPathPutsTheSheetWhereTheExportDoes) {
    settings.pageOffsetXL = 5;
    settings.pageOffsetY = 3;
    const QString exported = Path("export.pdf");
    ASSERT_EQ(WriteSheetPdf(FindPrintJob(2, false), 1, exported), 1);
    const std::vector<PdfWord> expected = PdfWords(exported);
    ASSERT_GT(expected.size(), 50u);

    const std::pair<const char*, std::function<QString()>> paths[] = {
        {"printer",
         [this] {
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(Path("printer.pdf"));
             QtPrinter qtPrinter(printer);
             PrintRig rig;
             PrintContext context{qtPrinter, rig.prompter, [](int) {}, settings, calendar, printEvents};
             FindPrintJob(2, false)(context);
             return Path("printer.pdf");
         }},
        {"print to a file",
         [this] {
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFileName(Path("file.pdf"));
             PrintRig rig;
             RunPrintJob(FindPrintJob(2, false), printer, rig.prompter, [](int) {});
             return Path("file.pdf");
         }},
        {"print system",
         [this] {
             FakeSpooler spooler(dir.path());
             PrintRig rig;
             RunSpoolJob(FindPrintJob(2, false), spooler, rig.prompter, [](int) {});
             EXPECT_EQ(spooler.titles, std::vector<std::string>{"カレンダー２_L"});
             return spooler.files.value(0);
         }},
    };
    for (const auto& [name, print] : paths) {
        SCOPED_TRACE(name);
        const QString file = print();
        EXPECT_TRUE(IsA5Portrait(PdfInfo(file, "Page size"))) << PdfInfo(file, "Page size");
        EXPECT_EQ(WordsDiffer(PdfWords(file), expected, 0.1), "");
    }
}

// Before a sheet that reaches into the edges the printer cannot print on
// is sent, the user is asked, once for the job: Cancel ends the job with
// nothing more sent, OK sends it and every later sheet.  A sheet inside the
// printable area, or a printer without such edges, asks nothing.
TEST_F(PrintPathTest, ASheetThePrinterWouldCutIsAskedAboutBeforeItIsSent) {
    const PaperMargins printerEdges{4.2, 4.2, 4.2, 4.2};
    struct Case {
        const char* name;
        PaperMargins margins;
        int offsetY;                 // mm; the year calendar's heading near the top edge
        std::vector<bool> answers;   // to the month confirmations and the question
        std::size_t questions;       // cut-off questions asked
        std::size_t sent;
    };
    const Case cases[] = {
        {"no edges", {}, 0, {}, 0, 12},
        {"inside the printable area", printerEdges, 5, {}, 0, 12},
        {"cut, OK", printerEdges, 0, {}, 1, 12},
        {"cut, Cancel", printerEdges, 0, {true, false}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.pageOffsetY = c.offsetY;
        settings.pageOffsetXL = 10;   // right pages start 10 mm further in, at the binder holes
        settings.pageOffsetXR = 0;
        FakeSpooler spooler(dir.path(), c.margins);
        PrintRig rig(c.answers);
        RunSpoolJob(Print004a, spooler, rig.prompter, [](int) {});
        std::size_t questions = 0;
        for (const std::string& box : rig.prompter.confirmations)
            questions += box.find("欠けて印刷されます") != std::string::npos;
        EXPECT_EQ(questions, c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(rig.prompter.confirmations[1], CutOffText("予定表２_1_L", c.margins))
                << "asked after January is drawn, before it is sent";
        }
        EXPECT_EQ(spooler.titles.size(), c.sent);
        EXPECT_EQ(rig.prompter.confirmations.size(), c.sent == 0 ? 2u : 12u + c.questions)
            << "a cancelled job asks nothing more";
    }
}

// A document the print system refuses is reported with its reason, and the
// rest of the job is not sent.
TEST_F(PrintPathTest, ARefusedDocumentEndsTheJobWithThePrintersReason) {
    FakeSpooler spooler(dir.path(), {}, 2);
    PrintRig rig;
    try {
        RunSpoolJob(Print004a, spooler, rig.prompter, [](int) {});
        ADD_FAILURE() << "the refusal went unreported";
    } catch (const PrintRefused& e) {
        EXPECT_EQ(e.printer, "Fake");
        EXPECT_EQ(e.reason, "not accepting jobs");
        EXPECT_NE(std::string(e.what()).find("not accepting jobs"), std::string::npos) << e.what();
    }
    EXPECT_EQ(spooler.titles, std::vector<std::string>{"予定表２_1_L"});
    EXPECT_EQ(rig.prompter.confirmations.size(), 2u) << "no month after the refused one is asked for";
}

}   // namespace
