// The documents of a whole print job as PDF files, drawn into one PDF and
// cut into a file per document once the job is done.  Each typeface is
// embedded once for the job instead of once for every document: embedding
// is most of the work of a short document.  A document's file holds its
// own pages, text and positions exactly as a PdfPrinter would write them,
// and of the job's typefaces the glyphs its own pages draw (PdfSplit.h).
// The text layer names the characters the job drew (PdfTextLayer.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "DrawnGlyphs.h"
#include "Printer.h"
#include "QtCanvas.h"

class DocumentFiles;

class PdfJobPrinter : public Printer {
public:
    // Finish() writes the files unsynced: the caller syncs them in one go
    // (SyncToDisk) before putting them in place.  `writers` files are cut
    // and written side by side at most (4 by default; 1 for a caller
    // already running several jobs side by side).
    static constexpr std::size_t DefaultWriters = 4;

    explicit PdfJobPrinter(DocumentFiles& files, std::size_t writers = DefaultWriters);
    ~PdfJobPrinter() override;

    // The pages are A5 portrait whatever is asked.
    void SetA5Portrait() override { paper_ = Paper::A5Portrait; }
    void SetPaper(Paper paper) override { paper_ = paper; }
    void SetTitle(const std::string& title) override { title_ = title; }
    void BeginDoc() override;
    void NewPage() override;
    // The document is complete; its file is written by Finish().
    void EndDoc() override;
    Canvas& PageCanvas() override;

    // Writes the file of every document that ended, each whole or not at
    // all (FileError naming the document's file, the first in the order
    // printed when several fail); a document still open is left out.
    // Nothing more can be printed afterwards.
    void Finish();

private:
    struct Document {
        QString file;   // where DocumentFiles wants it
        std::string title;
        int firstPage = 0;
        int pages = 0;
        bool ended = false;
    };

    DocumentFiles& files_;
    std::size_t writers_;
    std::string title_;
    Paper paper_ = Paper::A5Portrait;
    Paper writerPaper_ = Paper::A5Portrait;   // of the writer's next page
    QBuffer pdf_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> canvas_;
    DrawnGlyphs glyphs_;   // what the text layer should say
    std::vector<Document> documents_;
    int pages_ = 0;
    bool open_ = false;
    bool finished_ = false;
};
