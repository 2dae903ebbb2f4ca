// Print jobs through the real CUPS spooler to a cups-pdf queue: the
// documents arrive as PDF files of A5 portrait pages, one per sheet, and the
// spooler names each job after its document.  Without a spooler the tests
// are skipped, never passed.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "FakePrinter.h"
#include "JobSteps.h"
#include "PdfTools.h"
#include "PrintJobs.h"
#include "DrawingTestState.h"
#include "QtPrintRun.h"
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

std::set<int> JobIds(const char* which) {
    const std::string list =
        CommandOutput(std::string("lpstat -W ") + which + " -o " + Queue + " 2>/dev/null");
    std::set<int> ids;
    const std::regex id(std::string(Queue) + "-([0-9]+)");
    for (std::sregex_iterator it(list.begin(), list.end(), id), end; it != end; ++it)
        ids.insert(std::stoi((*it)[1]));
    return ids;
}

std::string UserName() {
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_name : "root";
}

// The name the spooler keeps for a job; it shows it to the job's owner.
std::string JobName(int jobId, const QTemporaryDir& scratch) {
    const QString test = scratch.filePath("job-name.test");
    std::ofstream(test.toStdString())
        << "{\n OPERATION Get-Job-Attributes\n GROUP operation-attributes-tag\n"
           " ATTR charset attributes-charset utf-8\n"
           " ATTR naturalLanguage attributes-natural-language en\n"
           " ATTR uri printer-uri $uri\n ATTR integer job-id $job_id\n"
           " ATTR name requesting-user-name " << UserName() << "\n"
           " ATTR keyword requested-attributes job-name\n STATUS successful-ok\n"
           " DISPLAY job-name\n}\n";
    const std::string out =
        CommandOutput("ipptool -d job_id=" + std::to_string(jobId) + " ipp://localhost/printers/" +
                      Queue + " " + Quoted(test) + " 2>&1");
    // The table: a heading, a rule, then the value.
    const std::size_t rule = out.find("---\n");
    if (rule == std::string::npos) return "(ipptool: " + out + ")";
    const std::size_t start = rule + 4;
    return out.substr(start, out.find('\n', start) - start);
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
    const Printed printed = PrintOnQueue(Print001);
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

}  // namespace
