#include "PdfFiles.h"

#include "DiskSync.h"
#include "FilePaths.h"

#include "AnswerOk.h"
#include "BlankCanvas.h"
#include "DocumentFiles.h"
#include "DocumentNames.h"
#include "PdfJobPrinter.h"
#include "PdfPrinter.h"
#include "SheetCounter.h"
#include "SheetPicker.h"
#include "TwoUpPrinter.h"

namespace {

// A printer in front of another that calls a checkpoint as every sheet
// begins.
class CheckedPrinter : public Printer {
public:
    CheckedPrinter(Printer& target, const std::function<void()>& checkpoint)
        : target_(target), checkpoint_(checkpoint) {}

    void SetA5Portrait() override { target_.SetA5Portrait(); }
    void SetPaper(Paper paper) override { target_.SetPaper(paper); }
    void SetSides(Sides sides) override { target_.SetSides(sides); }
    void SetTitle(const std::string& title) override { target_.SetTitle(title); }
    void BeginDoc() override {
        Check();
        target_.BeginDoc();
    }
    void NewPage() override {
        Check();
        target_.NewPage();
    }
    void EndDoc() override { target_.EndDoc(); }
    Canvas& PageCanvas() override { return target_.PageCanvas(); }

private:
    void Check() {
        if (checkpoint_) checkpoint_();
    }
    Printer& target_;
    const std::function<void()>& checkpoint_;
};

// A printer that keeps the titles of the documents and draws nothing.
class TitlePrinter : public Printer {
public:
    void SetA5Portrait() override {}
    void SetPaper(Paper) override {}
    void SetTitle(const std::string& title) override { title_ = title; }
    void BeginDoc() override { titles.push_back(title_); }
    void NewPage() override {}
    void EndDoc() override {}
    Canvas& PageCanvas() override { return blank_; }

    std::vector<std::string> titles;

private:
    std::string title_;
    BlankCanvas blank_;
};

// Whether the titles of `other`'s documents are those the run of `job`
// about to be printed gives: the job itself, printed as it prints on its
// own (two sheets on A4 print other documents).
bool TitledByItsRun(PrintJob other, PrintJob job, const PrintSettings& settings) {
    return other == job && !settings.printLayout.a4TwoUp;
}

// The events of a run that only names or counts a job's documents: none.
// Events add texts to the days of a sheet, never a sheet or a document,
// and the run draws on a blank canvas.
const EventDays& NoEvents() {
    static const EventDays none;
    return none;
}

std::vector<std::string> TitlesOf(PrintJob job, const PrintInputs& inputs) {
    TitlePrinter printer;
    AnswerOk answers;
    PrintContext context{printer, answers, [](int) {}, inputs.settings, inputs.calendar, NoEvents()};
    job(context);
    return printer.titles;
}

}   // namespace

int JobSheets(PrintJob job, const PrintInputs& inputs) {
    TitlePrinter blank;
    SheetCounter counter(blank);
    AnswerOk answers;
    PrintContext context{counter, answers, [](int) {}, inputs.settings, inputs.calendar, NoEvents()};
    job(context);
    return counter.Sheets();
}

std::vector<std::string> JobDocumentTitles(PrintJob job) {
    return TitlesOf(job, {settings, calendar, printEvents});
}

StagedJobSet::StagedJobSet(std::unique_ptr<DocumentFiles> files, std::vector<std::string> ownTitles,
                           int sheets)
    : files_(std::move(files)), ownTitles_(std::move(ownTitles)), sheets_(sheets) {}

StagedJobSet::~StagedJobSet() = default;

QStringList StagedJobSet::Written() const { return files_->Written(); }

const QString& StagedJobSet::Folder() const { return files_->Folder(); }

QStringList StagedJobSet::Deliver() {
    return files_->DeliverSet(
        [&](const QString& name) { return IsDocumentFileOf(name.toStdString(), ownTitles_); }, false);
}

std::unique_ptr<StagedJobSet> StageJobDocuments(PrintJob job, const QString& folder,
                                                const JobFileOptions& options, const PrintInputs& inputs,
                                                std::unique_ptr<DocumentFiles> holding) {
    if (!holding) DocumentFiles::RemoveLeftovers(folder);
    std::vector<std::string> ownTitles;
    for (const PrintJob other : options.replacing) {
        if (TitledByItsRun(other, job, inputs.settings)) continue;
        const std::vector<std::string> titles = TitlesOf(other, inputs);
        ownTitles.insert(ownTitles.end(), titles.begin(), titles.end());
    }
    auto files = holding ? std::move(holding) : std::make_unique<DocumentFiles>(folder);
    AnswerOk answers;
    PdfJobPrinter pdf(*files);
    CheckedPrinter checked(pdf, options.checkpoint);
    SheetCounter counter(checked);
    PrintContext context{counter, answers, [](int) {}, inputs.settings, inputs.calendar, inputs.events};
    RunInPrintLayout(job, context);
    pdf.Finish();
    if (options.checkpoint) options.checkpoint();
    ownTitles.insert(ownTitles.end(), files->Titles().begin(), files->Titles().end());
    const int sheets = counter.Sheets();
    return std::make_unique<StagedJobSet>(std::move(files), std::move(ownTitles), sheets);
}

QStringList WriteJobDocuments(PrintJob job, const QString& folder, const JobFileOptions& options) {
    DocumentFiles::RemoveLeftovers(folder);
    std::vector<std::string> ownTitles;
    for (const PrintJob other : options.replacing) {
        if (TitledByItsRun(other, job, settings)) continue;
        const std::vector<std::string> titles = JobDocumentTitles(other);
        ownTitles.insert(ownTitles.end(), titles.begin(), titles.end());
    }
    // A failure anywhere leaves the holding folder to be removed with every
    // document in it: nothing reaches the folder.
    // The files are written unsynced and brought to disk together, once:
    // one wait for the disk instead of one a file.
    DocumentFiles files(folder);
    AnswerOk answers;
    PdfJobPrinter pdf(files);
    CheckedPrinter checked(pdf, options.checkpoint);
    SheetCounter counter(checked);
    PrintContext context{counter, answers, [](int) {}, settings, calendar, printEvents};
    RunInPrintLayout(job, context);
    pdf.Finish();
    if (options.sheets) *options.sheets = counter.Sheets();
    if (options.checkpoint) options.checkpoint();
    SyncToDisk(files.Written());
    ownTitles.insert(ownTitles.end(), files.Titles().begin(), files.Titles().end());
    return files.DeliverSet(
        [&](const QString& name) { return IsDocumentFileOf(name.toStdString(), ownTitles); });
}

int WriteSheetPdf(PrintJob job, int sheet, const QString& file, const std::function<void()>& checkpoint) {
    DocumentFiles::RemoveLeftovers(FolderOf(file));
    DocumentFiles files(FolderOf(file), AbsolutePathOf(file));
    int seen = 0;
    {
        PdfPrinter pdf(files);
        SheetPicker picker(pdf, sheet);
        AnswerOk answers;
        PrintContext context{picker, answers, [](int) {}, settings, calendar, printEvents};
        job(context);
        seen = picker.SheetsSeen();
    }
    if (checkpoint) checkpoint();
    files.Deliver();
    return seen;
}
