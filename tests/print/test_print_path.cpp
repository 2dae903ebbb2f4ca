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
#include "QtPrintRun.h"
#include "QtPrinter.h"

namespace {

// A row of blocks of text, large enough to count, at 20 mm from the top.
void DrawBlocks(Canvas& canvas, TColor color) {
    canvas.Font.Size = 40;
    canvas.Font.Color = color;
    const int x = static_cast<int>(20 * pixXmm);
    const int y = static_cast<int>(20 * pixYmm);
    canvas.TextOut(x, y, "■■■");
}

// An orange sheet, then a sheet whose text keeps the canvas's black: once
// as two documents, once as two pages of one.
void OrangeThenBlackDocuments(PrintContext& context) {
    PrintSheet(context, "orange", [](Canvas& c) { DrawBlocks(c, TaianColor); });
    PrintSheet(context, "black", [](Canvas& c) { DrawBlocks(c, c.Font.Color); });
}
void OrangeThenBlackPages(PrintContext& context) {
    context.printer.SetTitle("pages");
    bool first = true;
    PrintDocument(context.printer, [&first](Canvas& c) {
        DrawBlocks(c, first ? TaianColor : c.Font.Color);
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
             PrintContext context{qtPrinter, rig.prompter, [](int) {}};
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
                                                : std::pair{Path("file/black.pdf"), 1};
         }},
        {"export's job",
         [this](PrintJob job) {
             QDir(dir.path()).mkpath("job");
             WriteJobDocuments(job, Path("job"));
             return job == OrangeThenBlackPages ? std::pair{Path("job/pages.pdf"), 2}
                                                : std::pair{Path("job/black.pdf"), 1};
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

}  // namespace
