// Jobs on a real QPrinter writing PDF: the printable area the canvas
// reports, the paper a job sets, one file per document when the user prints
// to a file, and single sheets for the export tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QSysInfo>
#include <QTemporaryDir>

#include "DocumentFiles.h"
#include "FakePrinter.h"
#include "FullDisk.h"
#include "JobSteps.h"
#include "PdfTools.h"
#include "PageTypes.h"
#include "PrintJobs.h"
#include "DrawingTestState.h"
#include "QtCanvas.h"
#include "OutputFile.h"
#include "PdfFiles.h"
#include "PdfPrinter.h"
#include "QtPrintRun.h"

namespace {

void DrawName(Canvas& canvas, const char* name) {
    canvas.Font.Size = 20;
    canvas.TextOut(100, 100, name);
}

// Three documents, two of them with the same title, the second of two pages.
void ThreeDocuments(PrintContext& context) {
    context.printer.SetA5Portrait();
    PrintSheet(context, "repeat", "L", [](const PageContext& page) {
        Canvas& c = page.canvas;
        DrawName(c, "first");
    });
    context.printer.SetTitle("pair");
    context.printer.BeginDoc();
    DrawName(context.printer.PageCanvas(), "second");
    context.printer.NewPage();
    DrawName(context.printer.PageCanvas(), "third");
    context.printer.EndDoc();
    PrintSheet(context, "repeat", "L", [](const PageContext& page) {
        Canvas& c = page.canvas;
        DrawName(c, "fourth");
    });
}

// The second document's drawing fails half way.
void FailsOnTheSecondSheet(PrintContext& context) {
    PrintSheet(context, "good", "L", [](const PageContext& page) {
        Canvas& c = page.canvas;
        DrawName(c, "good");
    });
    PrintSheet(context, "broken", "L", [](const PageContext& page) {
        Canvas& c = page.canvas;
        DrawName(c, "half");
        throw std::runtime_error("drawing failed");
    });
}

DeviceCaps capsSeen;
void RecordCaps(PrintContext& context) {
    SetUpPaper(context);
    PrintSheet(context, "caps", "L", [](const PageContext& page) {
        Canvas& c = page.canvas;
        capsSeen = {c.GetDeviceCaps(HORZSIZE), c.GetDeviceCaps(VERTSIZE), c.GetDeviceCaps(HORZRES),
                    c.GetDeviceCaps(VERTRES)};
    });
}

class QtPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        UseDrawingTestState(2018);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Files() const {
        return QDir(dir.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
};

TEST_F(QtPrintTest, AJobOfOneDocumentWritesTheChosenFile) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(Path("chosen.pdf"));
    PrintRig rig;
    RunPrintJob(FindPrintJob(1, false), printer, rig.prompter, [](int) {});

    EXPECT_EQ(Files(), QStringList{"chosen.pdf"});
    EXPECT_EQ(PdfInfo(Path("chosen.pdf"), "Pages"), "1");
    EXPECT_TRUE(IsA5Portrait(PdfInfo(Path("chosen.pdf"), "Page size")));
    EXPECT_EQ(PdfInfo(Path("chosen.pdf"), "Title"), "カレンダー１_L");
    const std::string text = PdfText(Path("chosen.pdf"));
    EXPECT_NE(text.find("2018 DIARY"), std::string::npos) << text;
    EXPECT_NE(text.find("平成 30 年"), std::string::npos) << text;
    EXPECT_EQ(rig.prompter.boxes.size(), 1u) << "the confirmation only";
}

TEST_F(QtPrintTest, SeveralDocumentsGoToFilesNamedAfterTheirTitles) {
    QFile keep(Path("repeat.pdf"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("not a print");
    keep.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(Path("chosen.pdf"));
    PrintRig rig;
    RunPrintJob(ThreeDocuments, printer, rig.prompter, [](int) {});

    // Named in the order printed; the user's file of a title's name stays.
    EXPECT_EQ(Files(), (QStringList{"01_repeat.pdf", "02_pair.pdf", "03_repeat.pdf", "repeat.pdf"}));
    EXPECT_NE(PdfText(Path("01_repeat.pdf")).find("first"), std::string::npos);
    EXPECT_EQ(PdfInfo(Path("02_pair.pdf"), "Pages"), "2");
    EXPECT_NE(PdfText(Path("03_repeat.pdf")).find("fourth"), std::string::npos);
    EXPECT_EQ(PdfInfo(Path("03_repeat.pdf"), "Title"), "repeat");
    EXPECT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), "not a print");
    EXPECT_EQ(rig.prompter.boxes,
              std::vector<std::string>{"(i) " + SavedDocumentsText(3, QDir(dir.path()).absolutePath())});
    EXPECT_EQ(printer.outputFileName(), Path("chosen.pdf")) << "the user's choice stays for next time";
}

TEST_F(QtPrintTest, ADocumentCutShortByAnErrorIsNotKept) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(Path("chosen.pdf"));
    PrintRig rig;
    EXPECT_THROW(RunPrintJob(FailsOnTheSecondSheet, printer, rig.prompter, [](int) {}), std::runtime_error);
    EXPECT_EQ(Files(), QStringList{"01_good.pdf"}) << "the finished document is kept, the broken one not";
    EXPECT_NE(PdfText(Path("01_good.pdf")).find("good"), std::string::npos);

    EXPECT_THROW(WriteSheetPdf(FailsOnTheSecondSheet, 2, Path("sheet.pdf")), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(Path("sheet.pdf")));

    // The export's job is one set: none of its documents without the others.
    QDir(dir.path()).mkdir("job");
    EXPECT_THROW(WriteJobDocuments(FailsOnTheSecondSheet, Path("job")), std::runtime_error);
    EXPECT_EQ(QDir(Path("job")).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{});
}

TEST_F(QtPrintTest, TheCanvasReportsThePrintableAreaOfTheJobsA5Paper) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(Path("caps.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printer.setCopyCount(3);
    PrintRig rig;
    RunPrintJob(RecordCaps, printer, rig.prompter, [](int) {});

    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.copyCount(), 3) << "nothing else of the set-up changes";
    // The whole A5 sheet, whatever margins the printer was given: the page
    // frame's origin is the paper's corner.
    const int dpi = PdfPrinter::Resolution;
    EXPECT_EQ(capsSeen.horzSizeMm, 148);
    EXPECT_EQ(capsSeen.vertSizeMm, 210);
    EXPECT_NEAR(capsSeen.horzRes, 148 / 25.4 * dpi, 0.005 * capsSeen.horzRes);
    EXPECT_NEAR(capsSeen.vertRes, 210 / 25.4 * dpi, 0.005 * capsSeen.vertRes);
}

TEST_F(QtPrintTest, PdfTextIsTextInEmbeddedSubsetFonts) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(Path("calendar.pdf"));
    PrintRig rig;
    RunPrintJob(FindPrintJob(2, false), printer, rig.prompter, [](int) {});
    const std::string fonts = PdfFonts(Path("calendar.pdf"));
    EXPECT_NE(fonts.find("IPAexGothic"), std::string::npos) << fonts;
    EXPECT_TRUE(AllFontsEmbedded(fonts)) << fonts;
    // The typeface file is 4 MB; only the glyphs drawn go into the PDF.
    EXPECT_LT(QFileInfo(Path("calendar.pdf")).size(), 200 * 1024);
}

TEST_F(QtPrintTest, WriteSheetPdfWritesTheOneSheetAsked) {
    EXPECT_EQ(WriteSheetPdf(ThreeDocuments, 3, Path("sheet.pdf")), 4);
    EXPECT_EQ(Files(), QStringList{"sheet.pdf"});
    EXPECT_EQ(PdfInfo(Path("sheet.pdf"), "Pages"), "1");
    EXPECT_TRUE(IsA5Portrait(PdfInfo(Path("sheet.pdf"), "Page size")));
    EXPECT_EQ(PdfInfo(Path("sheet.pdf"), "Title"), "pair");
    const std::string text = PdfText(Path("sheet.pdf"));
    EXPECT_NE(text.find("third"), std::string::npos) << text;
    EXPECT_EQ(text.find("second"), std::string::npos) << text;

    EXPECT_EQ(WriteSheetPdf(ThreeDocuments, 5, Path("none.pdf")), 4);
    EXPECT_FALSE(QFileInfo::exists(Path("none.pdf")));
}

// The export writes its PDF without the print system; the sheet is the one
// the printer writes to a file, word for word at the same places, in the
// same fonts on the same paper.
TEST_F(QtPrintTest, TheExportsSheetIsTheSheetThePrinterWritesToAFile) {
    for (const PrintJob job : {FindPrintJob(1, false), FindPrintJob(2, false)}) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer);
        printer.setOutputFileName(Path("printer.pdf"));
        PrintRig rig;
        RunPrintJob(job, printer, rig.prompter, [](int) {});
        ASSERT_EQ(WriteSheetPdf(job, 1, Path("export.pdf")), 1);
        // The words and their boxes; the creation time, which differs
        // whenever the two files were made in different seconds, left out.
        const auto words = [](const QString& file) {
            return CommandOutput("pdftotext -bbox " + Quoted(file) +
                                 " - 2>&1 | grep -v 'name=\"CreationDate\"'");
        };
        EXPECT_EQ(words(Path("export.pdf")), words(Path("printer.pdf")));
        EXPECT_EQ(PdfFonts(Path("export.pdf")), PdfFonts(Path("printer.pdf")));
        EXPECT_EQ(PdfInfo(Path("export.pdf"), "Page size"), PdfInfo(Path("printer.pdf"), "Page size"));
        EXPECT_EQ(PdfInfo(Path("export.pdf"), "Title"), PdfInfo(Path("printer.pdf"), "Title"));
    }
}

// The words of every page of a PDF file with their boxes (without the
// document information, whose time of creation differs), and its fonts by
// name, type and encoding (their object numbers aside).
std::string Words(const QString& file) {
    const std::string html = CommandOutput("pdftotext -bbox " + Quoted(file) + " - 2>&1");
    const std::size_t body = html.find("<body>");
    return body == std::string::npos ? html : html.substr(body);
}
std::string FontNames(const QString& file) {
    std::string names;
    std::istringstream lines(PdfFonts(file));
    for (std::string line; std::getline(lines, line);) names += line.substr(0, 54) + "\n";
    return names;
}

// The export draws a whole job into one PDF and cuts it into documents;
// every document is the one the printer writes to a file of its own, page
// for page and word for word, in the same fonts and under the same title.
TEST_F(QtPrintTest, TheExportsDocumentsAreThoseThePrinterWritesToFiles) {
    for (const PrintJob job : {Print004a, Print004b, ThreeDocuments}) {
        QDir(Path("printer")).removeRecursively();
        QDir(Path("export")).removeRecursively();
        QDir(dir.path()).mkdir("printer");
        QDir(dir.path()).mkdir("export");
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer);
        printer.setOutputFileName(Path("printer/chosen.pdf"));
        PrintRig rig;
        RunPrintJob(job, printer, rig.prompter, [](int) {});
        const QStringList written = WriteJobDocuments(job, Path("export"));
        std::vector<std::string> names, printed;
        for (const QString& file : written) names.push_back(QFileInfo(file).fileName().toStdString());
        for (const QString& file : QDir(Path("printer")).entryList(QDir::Files))
            printed.push_back(file.toStdString());
        std::sort(names.begin(), names.end());
        std::sort(printed.begin(), printed.end());
        ASSERT_EQ(names, printed) << "the same documents";
        ASSERT_GT(names.size(), 1u);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const QString mine = Path(QString::fromStdString("export/" + name));
            const QString theirs = Path(QString::fromStdString("printer/" + name));
            EXPECT_EQ(Words(mine), Words(theirs));
            EXPECT_EQ(FontNames(mine), FontNames(theirs));
            for (const char* key : {"Title", "Pages", "Page size"})
                EXPECT_EQ(PdfInfo(mine, key), PdfInfo(theirs, key)) << key;
            EXPECT_TRUE(AllFontsEmbedded(PdfFonts(mine)));
        }
    }
}

TEST_F(QtPrintTest, WriteJobDocumentsNamesEveryDocumentByItsTitle) {
    const QStringList written = WriteJobDocuments(FindPrintJob(1, false), dir.path());
    EXPECT_EQ(written, QStringList{QDir(dir.path()).absoluteFilePath("カレンダー１_L.pdf")});
    EXPECT_EQ(Files(), QStringList{"カレンダー１_L.pdf"});
}

#ifdef RLIMIT_FSIZE
// The print to a file, the export's sheet and the export's job on a disk
// that fills up: each reports the failure and the good file of the same
// name stays whole, with no temporary file left beside it.
TEST_F(QtPrintTest, AFullDiskLeavesTheOldFileWholeAndFails) {
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"print to a file",
         [this] {
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFileName(Path("カレンダー１_L.pdf"));
             PrintRig rig;
             RunPrintJob(FindPrintJob(1, false), printer, rig.prompter, [](int) {});
         }},
        {"sheet", [this] { WriteSheetPdf(FindPrintJob(1, false), 1, Path("カレンダー１_L.pdf")); }},
        {"job", [this] { WriteJobDocuments(FindPrintJob(1, false), dir.path()); }},
    };
    WriteSheetPdf(FindPrintJob(1, false), 1, Path("カレンダー１_L.pdf"));
    QFile good(Path("カレンダー１_L.pdf"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray before = good.readAll();
    good.close();
    ASSERT_GT(before.size(), 8192);
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        bool failed = false;
        try {
            FullDisk full(8192);
            write();
        } catch (const FileError& e) {
            failed = true;
            EXPECT_EQ(e.failure.path, QFileInfo(Path("カレンダー１_L.pdf")).absoluteFilePath()) << e.what();
        } catch (const std::exception& e) {
            failed = true;
            ADD_FAILURE() << "not a file error: " << e.what();
        }
        EXPECT_TRUE(failed) << "reported as written";
        ASSERT_TRUE(good.open(QIODevice::ReadOnly));
        EXPECT_TRUE(good.readAll() == before) << "the old file changed";
        good.close();
        EXPECT_EQ(Files(), QStringList{"カレンダー１_L.pdf"});
    }
}

// The documents of a job are written side by side; when every one of them
// fails, the failure reported is the first document's, and no file is left.
TEST_F(QtPrintTest, AJobOnAFullDiskNamesItsFirstDocument) {
    bool failed = false;
    try {
        FullDisk full(4096);   // less than any monthly sheet's file
        WriteJobDocuments(Print004a, dir.path());
    } catch (const FileError& e) {
        failed = true;
        EXPECT_EQ(e.failure.path, QDir(dir.path()).absoluteFilePath("01_予定表２_1_L.pdf")) << e.what();
    }
    EXPECT_TRUE(failed) << "reported as written";
    EXPECT_EQ(Files(), QStringList{});
}
#endif

// A job of three documents whose second is long: on a disk that fills up
// part way, the short ones could be written and the long one not.  Each
// page says `word`; `count` documents are printed.
const char* word = "old";
int count = 3;
void ShortLongShort(PrintContext& context) {
    for (int d = 0; d < count; ++d) {
        context.printer.SetTitle("doc_" + std::to_string(d + 1));
        context.printer.BeginDoc();
        for (int page = 0; page < (d == 1 ? 40 : 1); ++page) {
            if (page > 0) context.printer.NewPage();
            Canvas& canvas = context.printer.PageCanvas();
            canvas.TextOut(100, 100, word);
            for (int line = 0; line < 100; ++line) {
                canvas.MoveTo(100 + 7 * line, 200);
                canvas.LineTo(300 + 11 * line, 1500 + 3 * page);
            }
        }
        context.printer.EndDoc();
    }
}

class JobSetTest : public QtPrintTest {
protected:
    void SetUp() override {
        QtPrintTest::SetUp();
        word = "old";
        count = 3;
    }
    // Every file of the folder with its bytes.
    std::map<QString, QByteArray> Contents() const {
        std::map<QString, QByteArray> contents;
        for (const QString& name : Files()) {
            QFile file(Path(name));
            contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(folder)");
        }
        return contents;
    }
    void WriteNote(const QString& name) {
        QFile note(Path(name));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.write("the user's own");
    }
};

#ifdef RLIMIT_FSIZE
// The disk fills up after the short documents: none of the new set
// replaces the old, which stays byte for byte.
TEST_F(JobSetTest, ADiskFullPartWayLeavesTheOldSetAsItWas) {
    WriteJobDocuments(ShortLongShort, dir.path());
    WriteNote("notes.txt");
    const auto before = Contents();
    ASSERT_EQ(before.size(), 4u);
    const qint64 shortSize = QFileInfo(Path("01_doc_1.pdf")).size();
    const qint64 longSize = QFileInfo(Path("02_doc_2.pdf")).size();
    ASSERT_GT(longSize, shortSize + 8192) << "the long document is the one that fails";

    word = "new";
    try {
        FullDisk full(static_cast<rlim_t>(shortSize + 4096));
        WriteJobDocuments(ShortLongShort, dir.path());
        ADD_FAILURE() << "reported as written";
    } catch (const FileError& e) {
        EXPECT_EQ(e.failure.path, QDir(dir.path()).absoluteFilePath("02_doc_2.pdf")) << e.what();
    }
    EXPECT_EQ(Contents(), before);
    EXPECT_NE(PdfText(Path("01_doc_1.pdf")).find("old"), std::string::npos);
}
#endif

// A rename that fails part way (a folder where the second file goes) puts
// back the files already replaced.
TEST_F(JobSetTest, AFailedRenamePutsBackWhatWasReplaced) {
    WriteJobDocuments(ShortLongShort, dir.path());
    ASSERT_TRUE(QFile::remove(Path("02_doc_2.pdf")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("02_doc_2.pdf"));
    WriteNote("doc_9.pdf");   // the earlier version's name: it would go
    const auto before = Contents();

    word = "new";
    EXPECT_THROW(WriteJobDocuments(ShortLongShort, dir.path()), FileError);
    EXPECT_EQ(Contents(), before);
    EXPECT_NE(PdfText(Path("01_doc_1.pdf")).find("old"), std::string::npos);
}

// The folder holds exactly the new set: the job's files that it has no
// successor for go (also those named as earlier versions named them),
// the user's files stay.
TEST_F(JobSetTest, FilesOfEarlierRunsGoTheUsersFilesStay) {
    WriteJobDocuments(ShortLongShort, dir.path());
    for (const char* name : {"doc_3.pdf", "doc_2_02.pdf", "notes.pdf", "03_doc_3.txt", "03_doc_3.pdf.bak",
                             "doc.pdf", "docs_3.pdf"})
        WriteNote(name);
    word = "new";
    count = 2;
    const QStringList written = WriteJobDocuments(ShortLongShort, dir.path());
    EXPECT_EQ(written, (QStringList{QDir(dir.path()).absoluteFilePath("01_doc_1.pdf"),
                                    QDir(dir.path()).absoluteFilePath("02_doc_2.pdf")}));
    EXPECT_EQ(Files(), (QStringList{"01_doc_1.pdf", "02_doc_2.pdf", "03_doc_3.pdf.bak", "03_doc_3.txt",
                                    "doc.pdf", "docs_3.pdf", "notes.pdf"}));
    EXPECT_NE(PdfText(Path("02_doc_2.pdf")).find("new"), std::string::npos);
}

// A job that replaces another (the page type's other job) takes that
// job's files too.
TEST_F(JobSetTest, TheFilesOfTheOtherJobOfThePageTypeGo) {
    WriteJobDocuments(Print004a, dir.path());
    ASSERT_EQ(Files().size(), 12);
    JobFileOptions options;
    options.replacing = {Print004a, Print004b};
    WriteJobDocuments(Print004b, dir.path(), options);
    EXPECT_EQ(Files(), (QStringList{"01_予定表２_1_L.pdf", "02_予定表２_2_R.pdf"}));
}

// Holding folders of killed runs go with the next run into the folder;
// one that a running program holds stays.
TEST_F(JobSetTest, TheNextRunRemovesHoldingFoldersOfKilledRuns) {
    const QString unlocked = Path(".shiorigo-print-AAAAAA");
    const QString dead = Path(".shiorigo-print-BBBBBB");
    ASSERT_TRUE(QDir().mkpath(unlocked + "/sub"));
    ASSERT_TRUE(QDir().mkpath(dead));
    QFile lock(dead + "/lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("999999999\nshiorigo-export\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    std::filesystem::last_write_time(
        unlocked.toStdString(),
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(DocumentFiles::LeftoverAge + 1));
    const QString fresh = Path(".shiorigo-print-CCCCCC");
    ASSERT_TRUE(QDir().mkpath(fresh));
    std::optional<DocumentFiles> running(std::in_place, dir.path());
    const QStringList live = QDir(dir.path()).entryList({".shiorigo-print-*"}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(live.size(), 4);

    WriteJobDocuments(FindPrintJob(1, false), dir.path());
    QStringList left = QDir(dir.path()).entryList({".shiorigo-print-*"}, QDir::Dirs | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left.size(), 2) << left.join(' ').toStdString();
    EXPECT_TRUE(left.contains(".shiorigo-print-CCCCCC")) << "a lock may be under way";
    EXPECT_FALSE(left.contains(".shiorigo-print-AAAAAA"));
    EXPECT_FALSE(left.contains(".shiorigo-print-BBBBBB"));
    running.reset();
    EXPECT_EQ(QDir(dir.path()).entryList({".shiorigo-print-*"}, QDir::Dirs | QDir::Hidden),
              QStringList{".shiorigo-print-CCCCCC"});
}

// Holding folders locked with another's lock (the sets of one year run)
// count as held as long as any of them is: a run into one of their folders
// leaves them alone, whichever goes first.
TEST_F(JobSetTest, HoldingFoldersSharingALockStayWhileTheirRunLasts) {
    ASSERT_TRUE(QDir().mkpath(Path("first")));
    ASSERT_TRUE(QDir().mkpath(Path("second")));
    const auto holdings = [&](const char* folder) {
        return QDir(Path(folder)).entryList({".shiorigo-print-*"}, QDir::Dirs | QDir::Hidden);
    };
    std::optional<DocumentFiles> first(std::in_place, Path("first"));
    std::optional<DocumentFiles> second(std::in_place, Path("second"), QString(), &*first);
    ASSERT_EQ(holdings("second").size(), 1);
    const QString held = holdings("second").front();
    // One lock file under two names, naming this process as a lock of its
    // own would.
    EXPECT_EQ(std::filesystem::hard_link_count((Path("second") + "/" + held + "/lock").toStdString()), 2u);
    QFile lock(Path("second") + "/" + held + "/lock");
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(lock.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
    lock.close();

    first.reset();
    WriteJobDocuments(FindPrintJob(1, false), Path("second"));
    EXPECT_EQ(holdings("second"), QStringList{held});
    EXPECT_TRUE(QFileInfo::exists(Path("second") + "/" + held + "/lock"));
    second.reset();
    EXPECT_TRUE(holdings("second").isEmpty());
    EXPECT_TRUE(holdings("first").isEmpty());
}

// Writers side by side delivering a document of the same name: each
// replaces the file in one step, so none finds the name taken or gone.
TEST_F(QtPrintTest, DocumentsDeliveredSideBySideNeverCollide) {
    constexpr int Writers = 8;
    constexpr int Rounds = 150;
    std::atomic<int> failures = 0;
    std::string firstFailure;
    std::mutex firstMutex;
    std::vector<std::thread> writers;
    for (int w = 0; w < Writers; ++w) {
        writers.emplace_back([&, w] {
            for (int round = 0; round < Rounds; ++round) {
                try {
                    DocumentFiles files(dir.path());
                    QFile document(files.Next("same"));
                    if (!document.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write");
                    document.write(QByteArray::number(w));
                    document.close();
                    files.Deliver();
                } catch (const std::exception& e) {
                    if (failures++ == 0) {
                        std::lock_guard lock(firstMutex);
                        firstFailure = e.what();
                    }
                }
            }
        });
    }
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(failures, 0) << "first: " << firstFailure;
    EXPECT_EQ(Files(), QStringList{"same.pdf"});
}

}   // namespace
