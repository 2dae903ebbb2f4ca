// The documents of a whole print job as PDF files, one a document, their
// pages written by a canvas of our own (PdfCanvas): the texts, lines and
// fills a PdfPrinter draws on Qt's PDF writer, at the same places, each
// file embedding of its typefaces the glyphs its own pages draw.  The text
// layer names each glyph by the character the job drew with it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPdfWriter>

#include "DrawnGlyphs.h"
#include "PdfCanvas.h"
#include "PdfPages.h"
#include "Printer.h"

class DocumentFiles;

class PdfJobPrinter : public Printer {
public:
    // Finish() writes the files unsynced: the caller syncs them in one go
    // (SyncToDisk) before putting them in place.
    explicit PdfJobPrinter(DocumentFiles& files);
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
        std::unique_ptr<PdfPages> pages;
        bool ended = false;
    };
    // A PDF writer never begun on `paper`, whose resolution and page the
    // canvases lay out on, and the texts laid out on it.
    QPdfWriter& Device(Paper paper);
    PdfCanvas::Texts& TextsOn(Paper paper);

    DocumentFiles& files_;
    std::string title_;
    Paper paper_ = Paper::A5Portrait;
    DrawnGlyphs glyphs_;   // what the text layer should say
    std::map<Paper, std::unique_ptr<QPdfWriter>> devices_;
    std::map<Paper, std::unique_ptr<PdfCanvas::Texts>> texts_;
    std::vector<Document> documents_;
    bool open_ = false;
    bool finished_ = false;
};
