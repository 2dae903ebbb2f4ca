// Print jobs through the real CUPS spooler to cups-pdf queues: the
// documents arrive as PDF files of A5 portrait pages, one per sheet, and the
// spooler names each job after its document.  What arrives from the
// window's print command and from shiorigo-export's print command is the
// exported document, page for page: the same drawing at the same place
// (within 0.1 mm) in the same colours.  A queue that refuses jobs is
// reported.  Without a spooler the tests are skipped, never passed.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include "FakePrinter.h"
#include "JobSteps.h"
#include "MessageBoxes.h"
#include "PdfPixels.h"
#include "PdfTools.h"
#include "PageTypes.h"
#include "PrintJobs.h"
#include "DrawingTestState.h"
#include "PrintSettings.h"
#include "QtPrintRun.h"
#include "UnitKyureki.h"
#include "UnitMain.h"
#include "YearCalendars.h"

namespace {

constexpr const char* Queue = "ShiorigoTestPDF";
constexpr auto Patience = std::chrono::seconds(90);

// The folders cups-pdf writes to: its Out setting with ${HOME} for the
// user printing, and the folder of anonymous jobs.
QStringList PdfFolders() {
    std::string out = "${HOME}/PDF";
    std::ifstream conf("/etc/cups/cups-pdf.conf");
    for (std::string line; std::getline(conf, line);)
        if (line.rfind("Out ", 0) == 0) out = line.substr(4);
    const passwd* user = getpwuid(getuid());
    const std::string home = user ? user->pw_dir : "";
    const std::size_t at = out.find("${HOME}");
    if (at != std::string::npos) out.replace(at, 7, home);
    return {QString::fromStdString(out), "/var/spool/cups-pdf/ANONYMOUS"};
}

// The PDF files there with the time each was last written: cups-pdf names
// a file after the job's title, so a new job may rewrite an old file.
using PdfFileTimes = std::map<QString, QDateTime>;

PdfFileTimes PdfFiles() {
    PdfFileTimes files;
    for (const QString& folder : PdfFolders())
        for (const QFileInfo& f : QDir(folder).entryInfoList({"*.pdf"}, QDir::Files))
            files[f.absoluteFilePath()] = f.lastModified();
    return files;
}

std::set<int> JobIdsOf(const char* queue, const char* which) {
    const std::string list =
        CommandOutput(std::string("lpstat -W ") + which + " -o " + queue + " 2>/dev/null");
    std::set<int> ids;
    const std::regex id(std::string(queue) + "-([0-9]+) ");
    for (std::sregex_iterator it(list.begin(), list.end(), id), end; it != end; ++it)
        ids.insert(std::stoi((*it)[1]));
    return ids;
}

std::set<int> JobIds(const char* which) { return JobIdsOf(Queue, which); }

// The job's attribute `name` as the spooler keeps it ("" without one).
std::string JobAttribute(const std::string& queue, int id, const std::string& name,
                         const QTemporaryDir& scratch) {
    const QString test = scratch.filePath("job.test");
    std::ofstream(test.toStdString()) << "{\nOPERATION Get-Job-Attributes\nGROUP operation-attributes-tag\n"
                                         "ATTR charset attributes-charset utf-8\n"
                                         "ATTR naturalLanguage attributes-natural-language en\n"
                                         "ATTR uri printer-uri $uri\nATTR integer job-id $job_id\n"
                                         "ATTR name requesting-user-name $user\n"
                                         "ATTR keyword requested-attributes "
                                      << name << "\nDISPLAY " << name << "\n}\n";
    const std::string out =
        CommandOutput("ipptool -t -d job_id=" + std::to_string(id) + " ipp://localhost/printers/" + queue +
                      " " + Quoted(test) + " 2>&1");
    std::smatch m;
    if (std::regex_search(out, m, std::regex(name + " \\([a-zA-Z]+\\) = ([^\\n]+)"))) return m[1];
    return "";
}

// The name the spooler keeps for a job; it shows it to the job's owner.
std::string JobName(int jobId, const QTemporaryDir& scratch) {
    return JobAttribute(Queue, jobId, "job-name", scratch);
}

struct Printed {
    int jobId = 0;
    QString pdf;
};

// Waits for one new finished job and one new PDF file.
Printed WaitForJob(const std::set<int>& jobsBefore, const PdfFileTimes& filesBefore) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    Printed printed;
    while (std::chrono::steady_clock::now() < deadline) {
        if (printed.jobId == 0)
            for (int id : JobIds("completed"))
                if (!jobsBefore.count(id)) printed.jobId = id;
        if (printed.pdf.isEmpty())
            for (const auto& [file, written] : PdfFiles()) {
                const auto before = filesBefore.find(file);
                if (before == filesBefore.end() || before->second != written) printed.pdf = file;
            }
        if (printed.jobId != 0 && !printed.pdf.isEmpty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return printed;
}

// Three calendar sheets as one document, as the continuous jobs print runs.
void ThreeSheetRun(PrintContext& context) {
    SheetRun run{"上旬を", {}};
    for (int i = 1; i <= 3; ++i)
        run.sheets.push_back({"", "予定表１上_" + std::to_string(i) + "_", Canvas002});
    ContinuousJob(context, run, SheetRun{"下旬を", {}}, "用紙を用意して下さい (3ページ必要です)");
}

class CupsPrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        spoolerProblem = CommandOutput(std::string(PDF_QUEUE_SCRIPT) + " " + Queue + " 2>&1 >/dev/null");
        if (spoolerProblem.empty() &&
            CommandOutput(std::string("lpstat -p ") + Queue + " 2>&1").find("idle") == std::string::npos &&
            CommandOutput(std::string("lpstat -p ") + Queue + " 2>&1").find("printing") == std::string::npos)
            spoolerProblem = "the queue is neither idle nor printing";
    }

    void SetUp() override {
        if (!spoolerProblem.empty()) GTEST_SKIP() << "no print spooler: " << spoolerProblem;
        UseDrawingTestState(2018);
    }

    // Prints the job on the queue and returns the job and its PDF.
    Printed PrintOnQueue(PrintJob job) {
        const std::set<int> jobsBefore = JobIds("all");
        const PdfFileTimes filesBefore = PdfFiles();
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(Queue);
        EXPECT_TRUE(printer.isValid()) << "Qt does not know the queue";
        EXPECT_TRUE(printer.outputFileName().isEmpty());
        PrintRig rig;
        RunPrintJob(job, printer, rig.prompter, [](int) {});
        return WaitForJob(jobsBefore, filesBefore);
    }

    static std::string spoolerProblem;
    QTemporaryDir scratch;
};

std::string CupsPrintTest::spoolerProblem;

TEST_F(CupsPrintTest, ASheetArrivesAsOneA5PortraitPageNamedAfterItsDocument) {
    const Printed printed = PrintOnQueue(FindPrintJob(1, false));
    ASSERT_NE(printed.jobId, 0) << "no finished job within the time allowed";
    ASSERT_FALSE(printed.pdf.isEmpty()) << "no PDF in " << PdfFolders().join(", ").toStdString();
    EXPECT_EQ(JobName(printed.jobId, scratch), "カレンダー１_L");
    EXPECT_EQ(PdfInfo(printed.pdf, "Pages"), "1");
    EXPECT_TRUE(IsA5Portrait(PdfInfo(printed.pdf, "Page size"))) << PdfInfo(printed.pdf, "Page size");
    // cups-pdf turns text into glyph drawings, so look for ink, not text.
    EXPECT_GT(InkShare(printed.pdf), 0.01) << "the calendar reached the paper";
    QFile::remove(printed.pdf);
}

TEST_F(CupsPrintTest, ARunArrivesAsOneDocumentWithAPagePerSheet) {
    const Printed printed = PrintOnQueue(ThreeSheetRun);
    ASSERT_NE(printed.jobId, 0) << "no finished job within the time allowed";
    ASSERT_FALSE(printed.pdf.isEmpty()) << "no PDF in " << PdfFolders().join(", ").toStdString();
    EXPECT_EQ(JobName(printed.jobId, scratch), "予定表１上_1_L");
    EXPECT_EQ(PdfInfo(printed.pdf, "Pages"), "3");
    EXPECT_TRUE(IsA5Portrait(PdfInfo(printed.pdf, "Page size"))) << PdfInfo(printed.pdf, "Page size");
    QFile::remove(printed.pdf);
}

// --- The print path end to end ---------------------------------------------

// Queues of these tests' own, each a cups-pdf instance writing to its own
// folder with the job number in every file's name.
struct OwnQueue {
    const char* name;
    int marginPoints;   // what the printer cannot print from every edge
    std::string Folder() const { return std::string("/var/spool/cups-pdf/") + name; }
};
constexpr OwnQueue PathQueue{"ShiorigoPrintPath", 0};
constexpr OwnQueue EdgeQueue{"ShiorigoPrintEdges", 12};
constexpr OwnQueue RefusingQueue{"ShiorigoPrintRefusing", 0};

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// shiorigo-export with the words given (already quoted for the shell) and
// `input` on its standard input.
ToolRun RunTool(const std::string& words, const std::string& input, const QTemporaryDir& scratch) {
    const QString in = scratch.filePath("tool.in"), out = scratch.filePath("tool.out"),
                  err = scratch.filePath("tool.err");
    std::ofstream(in.toStdString()) << input;
    ToolRun run;
    const std::string status =
        CommandOutput(std::string(SHIORIGO_EXPORT_TOOL) + " " + words + " <" + Quoted(in) + " >" +
                      Quoted(out) + " 2>" + Quoted(err) + "; echo $?");
    run.status = std::atoi(status.c_str());
    run.out = CommandOutput("cat " + Quoted(out));
    run.err = CommandOutput("grep -v XDG_RUNTIME_DIR " + Quoted(err));
    return run;
}

// The jobs a print command reports, "QUEUE-N TITLE" a line: job number and title.
std::vector<std::pair<int, std::string>> SentJobs(const std::string& out, const char* queue) {
    std::vector<std::pair<int, std::string>> jobs;
    const std::regex line(std::string("^") + queue + "-([0-9]+) (.+)$");
    std::istringstream lines(out);
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        if (std::regex_match(text, m, line)) jobs.emplace_back(std::stoi(m[1]), m[2]);
    }
    return jobs;
}

// The PDF cups-pdf made of job `id` of the queue, once the job is done;
// empty when none comes within the time allowed.
QString ArrivedPdf(const OwnQueue& queue, int id) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    const QString prefix = QString("job_%1-").arg(id);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string done =
            CommandOutput(std::string("lpstat -W completed -o ") + queue.name + " 2>/dev/null");
        if (done.find(std::string(queue.name) + "-" + std::to_string(id) + " ") != std::string::npos)
            for (const QFileInfo& f :
                 QDir(QString::fromStdString(queue.Folder())).entryInfoList({prefix + "*.pdf"}, QDir::Files))
                return f.absoluteFilePath();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
}

// Checks the arrived document against the exported one, page for page: as
// many A5 pages; on each the drawing within 0.1 mm of the export's (two
// pixels at 508 dots per inch, measured on the top 30 mm, whose text keeps
// its shape through the spooler); the heading (the words in the top 10 mm)
// without a coloured pixel; and about as much coloured ink as the export.
void ExpectSameDocument(const QString& arrived, const QString& exported) {
    const std::string pages = PdfInfo(exported, "Pages");
    ASSERT_EQ(PdfInfo(arrived, "Pages"), pages);
    // A5 to the point (the queue's paper is exactly A5; Qt writes whole points).
    double width = 0, height = 0;
    const std::string size = PdfInfo(arrived, "Page size");
    EXPECT_EQ(std::sscanf(size.c_str(), "%lf x %lf", &width, &height), 2) << size;
    EXPECT_NEAR(width, 148 / 25.4 * 72, 1) << size;
    EXPECT_NEAR(height, 210 / 25.4 * 72, 1) << size;
    const std::vector<PdfWord> words = PdfWords(exported);
    for (int page = 1; page <= std::atoi(pages.c_str()); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const PagePixels myTop = RenderPage(exported, page, 508, 0, 30);
        const PagePixels theirTop = RenderPage(arrived, page, 508, 0, 30);
        ASSERT_FALSE(myTop.Empty() || theirTop.Empty());
        const Alignment at = AlignInk(myTop, theirTop, 8);
        EXPECT_LE(std::abs(at.dx), 2) << "moved across by " << at.dx / myTop.PixelsPerMm() << " mm";
        EXPECT_LE(std::abs(at.dy), 2) << "moved down by " << at.dy / myTop.PixelsPerMm() << " mm";
        EXPECT_GT(at.matched, 0.8) << "of the export's ink found in place";

        const PagePixels mine = RenderPage(exported, page, 127);
        const PagePixels theirs = RenderPage(arrived, page, 127);
        ASSERT_FALSE(mine.Empty() || theirs.Empty());
        double left = 1e9, top = 1e9, right = 0, bottom = 0;
        for (const PdfWord& w : words)
            if (w.page == page && w.top < 10) {
                left = std::min(left, w.left);
                top = std::min(top, w.top);
                right = std::max(right, w.right);
                bottom = std::max(bottom, w.bottom);
            }
        ASSERT_LT(left, right) << "the page has a heading";
        const InkCount heading = CountInk(theirs, left - 0.5, top - 0.5, right + 0.5, bottom + 0.5);
        EXPECT_GT(heading.ink, 50);
        EXPECT_EQ(heading.coloured, 0) << "the heading is black: of " << heading.ink << " ink pixels";
        // The coloured days and rokuyo stay coloured (small coloured text
        // comes out thinner from the spooler's glyph outlines).
        const int colouredMine = CountInk(mine, 0, 0, 148, 210).coloured;
        const int colouredTheirs = CountInk(theirs, 0, 0, 148, 210).coloured;
        EXPECT_GT(colouredTheirs, colouredMine / 2);
        EXPECT_LT(colouredTheirs, colouredMine * 3 / 2 + 50);
    }
}

class PrintPathCupsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const OwnQueue& queue : {PathQueue, EdgeQueue, RefusingQueue}) {
            if (!problem.empty()) break;
            problem = CommandOutput(std::string(PDF_QUEUE_SCRIPT) + " " + queue.name + " " + queue.Folder() +
                                    " " + std::to_string(queue.marginPoints) + " 2>&1 >/dev/null");
        }
        if (problem.empty())
            CommandOutput(std::string("cupsreject -r 'closed for the test' ") + RefusingQueue.name);
    }

    void SetUp() override {
        if (!problem.empty()) GTEST_SKIP() << "no print spooler: " << problem;
        UseDrawingTestState(2027);
    }

    // The settings the tool prints and exports with: those of the window
    // below (UseDrawingTestState) with rokuyo.
    std::string Settings() {
        const QString file = scratch.filePath("shiorigo.ini");
        std::ofstream(file.toStdString())
            << "[CONFIG]\nPageLR=L\nContinuous=0\nMonJE=J\nDayJE=J\nFontName=IPAexGothic\n"
               "PageOffsetXL=0\nPageOffsetXR=0\nPageOffsetY=0\nPrintRokuyo=1\nUserColor1=0\n"
               "UserColor2=128\nStartMonday=0\n";
        return " --year 2027 --settings " + Quoted(file);
    }

    // The exported documents of job 4 with rokuyo, by title.
    std::map<std::string, QString> Exported(bool continuous) {
        const QString folder = scratch.filePath(continuous ? "export-b" : "export-a");
        const ToolRun run =
            RunTool("job 4" + Settings() + " --dir " + Quoted(folder) + (continuous ? " --continuous" : ""),
                    "", scratch);
        EXPECT_EQ(run.status, 0) << run.err;
        std::map<std::string, QString> files;
        for (const QFileInfo& f : QDir(folder).entryInfoList({"*.pdf"}, QDir::Files))
            files[PdfInfo(f.absoluteFilePath(), "Title")] = f.absoluteFilePath();
        return files;
    }

    void ExpectArrivedAsExported(const OwnQueue& queue, const std::vector<std::pair<int, std::string>>& jobs,
                                 const std::map<std::string, QString>& exported) {
        for (const auto& [id, title] : jobs) {
            SCOPED_TRACE(title);
            const auto file = exported.find(title);
            ASSERT_NE(file, exported.end()) << "no exported document of that title";
            const QString arrived = ArrivedPdf(queue, id);
            ASSERT_FALSE(arrived.isEmpty()) << "job " << id << " did not arrive";
            ExpectSameDocument(arrived, file->second);
            // SHIORIGO_KEEP_PRINTED keeps what arrived, for a look at it.
            if (qEnvironmentVariableIsEmpty("SHIORIGO_KEEP_PRINTED")) QFile::remove(arrived);
        }
    }

    static std::string problem;
    QTemporaryDir scratch;
};

std::string PrintPathCupsTest::problem;

// Job 4 with rokuyo as two continuous runs: the orange of the rokuyo never
// carries over to the next page or the next run's first page, and every
// page is the exported page.  (The window's test below prints the job
// sheet by sheet, twice.)
TEST_F(PrintPathCupsTest, ThePrintCommandDeliversTheExportedDocuments) {
    const std::map<std::string, QString> runs = Exported(true);
    ASSERT_EQ(runs.size(), 2u);
    const ToolRun run = RunTool(
        std::string("print 4 --continuous --yes --printer ") + PathQueue.name + Settings(), "", scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto jobs = SentJobs(run.out, PathQueue.name);
    EXPECT_EQ(jobs.size(), 2u) << run.out;
    ExpectArrivedAsExported(PathQueue, jobs, runs);
}

// The confirmations are asked on the terminal: Enter prints, "s" skips;
// a sheet the printer's edges would cut is asked about before it is sent.
TEST_F(PrintPathCupsTest, ThePrintCommandAsksOnTheTerminal) {
    // January printed, February skipped, then the input ends.
    ToolRun run =
        RunTool(std::string("print 4 --printer ") + PathQueue.name + " --year 2027 --font IPAexGothic",
                "\ns\n", scratch);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("1月を左ページに印刷します\n用紙を用意して下さい\nPut the paper in"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("no answer on standard input"), std::string::npos) << run.err;
    auto jobs = SentJobs(run.out, PathQueue.name);
    ASSERT_EQ(jobs.size(), 1u) << run.out;
    EXPECT_EQ(jobs[0].second, "予定表２_1_L");
    QFile::remove(ArrivedPdf(PathQueue, jobs[0].first));

    // The heading at the top edge is within the 12 points the printer
    // cannot print: asked, and "s" sends nothing of the job.
    run = RunTool(std::string("print 4 --printer ") + EdgeQueue.name +
                      " --year 2027 --font IPAexGothic --offsets 0,0,0",
                  "\ns\n", scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("「予定表２_1_L」の一部が、このプリンターの印刷できない用紙の端 (左 4.2 mm"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("2月を"), std::string::npos) << "the job ended there";
    EXPECT_EQ(SentJobs(run.out, EdgeQueue.name).size(), 0u) << run.out;
}

// A queue that refuses jobs, and a queue that is not there: one line and
// a non-zero status, nothing sent.
TEST_F(PrintPathCupsTest, ARefusedJobOrAMissingQueueIsOneLineAndAFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {RefusingQueue.name, "the printer 'ShiorigoPrintRefusing' did not accept the job: "},
        {"ShiorigoNoSuchQueue", "no printer queue named 'ShiorigoNoSuchQueue'"},
    };
    for (const auto& [queue, words] : cases) {
        SCOPED_TRACE(queue);
        const ToolRun run = RunTool(std::string("print 4 --yes --year 2027 --printer ") + queue, "", scratch);
        EXPECT_EQ(run.status, 1);
        const std::size_t at = run.err.find("shiorigo-export: print: ");
        ASSERT_NE(at, std::string::npos) << run.err;
        EXPECT_NE(run.err.find(words, at), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n', at) + 1, run.err.size()) << "one line, the last";
        EXPECT_EQ(run.out, "");
    }
    const ToolRun refused =
        RunTool(std::string("print 5 --yes --printer ") + RefusingQueue.name, "", scratch);
    EXPECT_NE(refused.err.find("closed for the test"), std::string::npos)
        << "the printer's reason: " << refused.err;
}

// --- The window's print command ---------------------------------------------

class RecordedErrors : public MessageBoxes {
public:
    explicit RecordedErrors(std::vector<QString>& errors) : errors_(errors) {}
    void Information(QWidget*, const QString&) override {}
    void Error(QWidget*, const QString& text) override { errors_.push_back(text); }
    void Abort(QWidget*, const QString& text) override { errors_.push_back(text); }

private:
    std::vector<QString>& errors_;
};

// Runs the window's print command of page type 4 from its menu, with the printer dialog
// accepted on `queue` (the print system's default for this process) and
// every confirmation answered OK.
void PrintFromTheWindow(TFormMain& form, const char* queue) {
    qputenv("PRINTER", queue);
    qputenv("LPDEST", queue);
    int dialogs = 0;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal); dialog && dialog->isVisible()) {
            // The printer chosen in the dialog's list of printers.
            // (Choosing one rebuilds parts of the dialog: one choice only.)
            for (QComboBox* list : dialog->findChildren<QComboBox*>())
                if (const int at = list->findText(queue); at >= 0) {
                    list->setCurrentIndex(at);
                    break;
                }
            ++dialogs;
            dialog->accept();
            EXPECT_EQ(dialog->printer()->printerName().toStdString(), queue);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();
    QAction* item = form.findChild<QAction*>("MMP4");
    ASSERT_NE(item, nullptr);
    item->trigger();   // the print menu's item, which shows what goes wrong
    EXPECT_EQ(dialogs, 1);
}

TEST_F(PrintPathCupsTest, TheWindowsPrintCommandDeliversTheExportedDocuments) {
    const std::map<std::string, QString> sheets = Exported(false);
    std::vector<QString> errors;
    TFormMain form;
    form.SetMessageBoxes(std::make_unique<RecordedErrors>(errors));
    UseDrawingTestState(2027);
    settings.printRokuyo = true;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        const std::set<int> before = JobIdsOf(PathQueue.name, "all");
        PrintFromTheWindow(form, PathQueue.name);
        EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
        std::vector<std::pair<int, std::string>> jobs;
        for (int id : JobIdsOf(PathQueue.name, "all"))
            if (!before.count(id))
                jobs.emplace_back(
                    id, "予定表２_" + std::to_string(jobs.size() + 1) + (jobs.size() % 2 == 0 ? "_L" : "_R"));
        ASSERT_EQ(jobs.size(), 12u);
        if (run == 1) {
            ExpectArrivedAsExported(PathQueue, jobs, sheets);
        } else {
            for (const auto& job : jobs) QFile::remove(ArrivedPdf(PathQueue, job.first));
        }
    }
    // A queue that refuses the job: the printer's reason in an error box,
    // and nothing after the refused document.
    PrintFromTheWindow(form, RefusingQueue.name);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].indexOf("ShiorigoPrintRefusing"), -1) << errors[0].toStdString();
    EXPECT_NE(errors[0].indexOf("closed for the test"), -1) << errors[0].toStdString();
}

// --- The print layout: what the queue is asked for -------------------------

constexpr OwnQueue LayoutQueue{"ShiorigoPrintLayout", 0};

// Each print layout option of the print command, and the jobs the queue
// takes: one two-sided document, A4 paper for two sheets to a page, the
// long edge for A5 leaves and the short edge for A4 leaves of A5 sheets.
TEST(PrintLayoutCupsTest, TheQueueIsAskedForThePaperAndTheSidesOfTheLayout) {
    QTemporaryDir scratch;
    const std::string problem = CommandOutput(std::string(PDF_QUEUE_SCRIPT) + " " + LayoutQueue.name + " " +
                                              LayoutQueue.Folder() + " 0 2>&1 >/dev/null");
    if (!problem.empty()) GTEST_SKIP() << "no print spooler: " << problem;
    if (CommandOutput("command -v ipptool").empty()) GTEST_SKIP() << "no ipptool";
    struct Case {
        const char* words;
        std::size_t jobs;
        const char* sides;   // "" for none asked (the queue's default)
        const char* media;
        const char* pages;   // of the first document that arrives
    };
    const Case cases[] = {
        {"print 4 --continuous", 2, "", "iso_a5_148x210mm", "6"},
        {"print 4 --duplex", 1, "two-sided-long-edge", "iso_a5_148x210mm", "13"},
        {"print 4 --layout a4-2up", 2, "", "iso_a4_210x297mm", "3"},
        {"print 4 --layout a4-2up --duplex", 1, "two-sided-short-edge", "iso_a4_210x297mm", "8"},
        // A single sheet is one-sided by nature: printed as without it.
        {"print 1 --duplex", 1, "", "iso_a5_148x210mm", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const ToolRun run = RunTool(std::string(c.words) +
                                        " --yes --year 2027 --font IPAexGothic "
                                        "--printer " +
                                        LayoutQueue.name,
                                    "", scratch);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto jobs = SentJobs(run.out, LayoutQueue.name);
        ASSERT_EQ(jobs.size(), c.jobs) << run.out;
        for (const auto& [id, title] : jobs) {
            const std::string sides = JobAttribute(LayoutQueue.name, id, "sides", scratch);
            if (*c.sides)
                EXPECT_EQ(sides, c.sides) << title;
            else
                EXPECT_TRUE(sides.empty() || sides == "one-sided") << title << ": " << sides;
            EXPECT_EQ(JobAttribute(LayoutQueue.name, id, "media", scratch), c.media) << title;
        }
        const QString arrived = ArrivedPdf(LayoutQueue, jobs.front().first);
        ASSERT_FALSE(arrived.isEmpty());
        EXPECT_EQ(PdfInfo(arrived, "Pages"), c.pages);
        for (const auto& job : jobs)
            if (qEnvironmentVariableIsEmpty("SHIORIGO_KEEP_PRINTED"))
                QFile::remove(ArrivedPdf(LayoutQueue, job.first));
    }
}

}   // namespace
