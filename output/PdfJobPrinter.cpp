#include "PdfJobPrinter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>

#include "DocumentFiles.h"
#include "OutputFile.h"
#include "PdfDocument.h"
#include "PdfPacking.h"
#include "PdfPrinter.h"
#include "PdfSplit.h"
#include "PdfTextLayer.h"
#include "PdfTypeface.h"

namespace {

QByteArray Ref(int number) { return QByteArray::number(number) + " 0 R"; }

// The moment a file is written, as its document information gives it.
QByteArray CreationDate() {
    const QDateTime now = QDateTime::currentDateTime();
    QByteArray date = "(D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    const int offset = now.offsetFromUtc();
    if (offset == 0) return date + "Z)";
    const int minutes = std::abs(offset) / 60;
    return date + (offset < 0 ? '-' : '+') + QByteArray::number(minutes / 60).rightJustified(2, '0') + '\'' +
           QByteArray::number(minutes % 60).rightJustified(2, '0') + "')";
}

std::u16string Utf16(char32_t c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    c -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

}   // namespace

PdfJobPrinter::PdfJobPrinter(DocumentFiles& files, std::size_t writers) : files_(files), writers_(writers) {}

PdfJobPrinter::~PdfJobPrinter() = default;

QPdfWriter& PdfJobPrinter::Device(Paper paper) {
    std::unique_ptr<QPdfWriter>& device = devices_[paper];
    if (!device) {
        device = std::make_unique<QPdfWriter>(QString());
        device->setPageLayout(PdfPrinter::PageLayout(paper));
        device->setResolution(PdfPrinter::Resolution);
    }
    return *device;
}

void PdfJobPrinter::BeginDoc() {
    if (open_) throw std::logic_error("a print document is already open");
    if (finished_) throw std::logic_error("the job's files are already written");
    // Every document starts on a fresh canvas, as on a printer of its own.
    QPdfWriter& device = Device(paper_);
    const double height = PdfPrinter::PageLayout(paper_).fullRectPoints().height();
    Document document{files_.Next(title_), title_, paper_, nullptr, {}, false};
    document.canvas =
        std::make_unique<PdfCanvas>(device, PdfPrinter::Resolution, PrintableArea(device), height);
    document.canvas->NoteGlyphs(&glyphs_);
    documents_.push_back(std::move(document));
    open_ = true;
}

void PdfJobPrinter::NewPage() {
    if (!open_) throw std::runtime_error("新しいページを始められませんでした");
    Document& document = documents_.back();
    document.pages.push_back(document.canvas->TakePage());
}

void PdfJobPrinter::EndDoc() {
    if (!open_) throw std::logic_error("no print document is open");
    Document& document = documents_.back();
    document.pages.push_back(document.canvas->TakePage());
    document.ended = true;
    open_ = false;
}

Canvas& PdfJobPrinter::PageCanvas() {
    if (!open_) throw std::logic_error("no print document is open");
    return *documents_.back().canvas;
}

QByteArray PdfJobPrinter::FileOf(const Document& document,
                                 const std::map<const PdfTypeface*, std::map<quint32, char32_t>>& names) const {
    const std::vector<PdfCanvas::FontUse>& fonts = document.canvas->Fonts();
    const int pages = static_cast<int>(document.pages.size());
    // 1 the document information, 2 the catalog, 3 the page tree, then each
    // page and its content, the pages' resources and graphics state, and
    // five objects a font.
    const int resources = 4 + 2 * pages, state = resources + 1, firstFont = state + 1;
    std::vector<QByteArray> bodies;
    bodies.push_back("<<\n/Title " + PdfTextString(QString::fromStdString(document.title)) +
                     "\n/Creator ()\n/CreationDate " + CreationDate() + "\n>>\n");
    bodies.push_back("<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n");
    QByteArray kids;
    for (int p = 0; p < pages; ++p) kids += Ref(4 + 2 * p) + '\n';
    bodies.push_back("<<\n/Type /Pages\n/Kids [\n" + kids + "]\n/Count " + QByteArray::number(pages) + "\n>>\n");
    const QRect paper = PdfPrinter::PageLayout(document.paper).fullRectPoints();
    const QByteArray mediaBox = "/MediaBox [0 0 " + QByteArray::number(paper.width()) + ' ' +
                                QByteArray::number(paper.height()) + "]\n";
    for (int p = 0; p < pages; ++p) {
        bodies.push_back("<<\n/Type /Page\n/Parent 3 0 R\n/Contents " + Ref(5 + 2 * p) + "\n/Resources " +
                         Ref(resources) + '\n' + mediaBox + ">>\n");
        bodies.push_back(StreamBody("/Filter /FlateDecode ", Deflated(document.pages[static_cast<std::size_t>(p)])));
    }
    QByteArray fontNames;
    for (std::size_t f = 0; f < fonts.size(); ++f)
        fontNames += "/F" + QByteArray::number(f + 1) + ' ' + Ref(firstFont + 5 * static_cast<int>(f)) + '\n';
    bodies.push_back("<<\n/ExtGState << /GSa " + Ref(state) + " >>\n/Font <<\n" + fontNames + ">>\n>>\n");
    bodies.push_back(
        "<<\n/Type /ExtGState\n/SA true\n/SM 0.02\n/ca 1.0\n/CA 1.0\n/AIS false\n/SMask /None>>\n");
    for (std::size_t f = 0; f < fonts.size(); ++f) {
        const PdfTypeface& typeface = *fonts[f].typeface;
        const std::set<quint32>& glyphs = fonts[f].glyphs;
        const int type0 = firstFont + 5 * static_cast<int>(f);
        bodies.push_back("<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + typeface.BaseFont() +
                         "\n/Encoding /Identity-H\n/DescendantFonts [" + Ref(type0 + 1) + "]\n/ToUnicode " +
                         Ref(type0 + 4) + ">>\n");
        bodies.push_back("<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont /" + typeface.BaseFont() +
                         "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>\n"
                         "/FontDescriptor " +
                         Ref(type0 + 2) + "\n/CIDToGIDMap /Identity\n" + typeface.Widths(glyphs) + ">>\n");
        bodies.push_back("<< /Type /FontDescriptor\n/FontName /" + typeface.SubsetName(glyphs) + '\n' +
                         typeface.DescriptorEntries() + "/FontFile2 " + Ref(type0 + 3) + "\n>>\n");
        bodies.push_back(typeface.Program(glyphs));
        // Each glyph named by the character the job drew with it, else by
        // the lowest character the font gives it.
        std::map<quint32, std::u16string> entries;
        const auto named = names.find(&typeface);
        for (const quint32 glyph : glyphs) {
            char32_t c = 0;
            if (named != names.end())
                if (const auto found = named->second.find(glyph); found != named->second.end()) c = found->second;
            if (c == 0) c = typeface.LowestCharacterOf(glyph);
            if (c != 0) entries[glyph] = Utf16(c);
        }
        bodies.push_back(StreamBody("/Filter /FlateDecode ", Deflated(WriteCMap(entries))));
    }
    return Packed("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", bodies);
}

void PdfJobPrinter::Finish() {
    if (finished_ || documents_.empty()) return;
    finished_ = true;
    open_ = false;

    // The characters drawn with each glyph, for the text layer: the lowest
    // character drawn that the font gives the glyph.
    std::map<const PdfTypeface*, std::map<quint32, char32_t>> names;
    for (const Document& document : documents_) {
        for (const PdfCanvas::FontUse& font : document.canvas->Fonts()) {
            const auto [entry, added] = names.try_emplace(font.typeface);
            if (!added) continue;
            const DrawnGlyphs::FontUse* use = glyphs_.Find(font.typeface->NameInFont());
            if (!use) continue;
            for (const char32_t c : use->chars) {
                const quint32 glyph = DrawnGlyphs::GlyphOf(use->font, c);
                if (glyph != 0) entry->second.try_emplace(glyph, c);
            }
        }
    }
    const auto named = [&](std::size_t document, const FileError& e) {
        FileFailure failure = e.failure;
        failure.path = files_.TargetOf(document);
        return FileError(failure);
    };

    // The files are written side by side, unsynced for the caller's one
    // sync.  The first failure in the order of the documents is the one
    // reported.
    std::vector<std::exception_ptr> failures(documents_.size());
    std::atomic<std::size_t> next = 0;
    const auto writeFiles = [&] {
        for (std::size_t i = next++; i < documents_.size(); i = next++) {
            const Document& document = documents_[i];
            if (!document.ended) continue;
            try {
                WriteHeldFile(document.file, FileOf(document, names));
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        // Helper threads beside this one, one a file at most: none for one
        // file (or none).  Where the system gives fewer threads than asked
        // for, this thread writes what the others leave.
        const std::size_t files = std::min(documents_.size(), std::max<std::size_t>(1, writers_));
        const std::size_t helpers = files > 1 ? files - 1 : 0;
        std::vector<std::jthread> writers;
        writers.reserve(helpers);
        for (std::size_t w = 0; w < helpers; ++w) {
            try {
                writers.emplace_back(writeFiles);
            } catch (const std::system_error&) {
                break;
            }
        }
        writeFiles();
    }
    for (std::size_t i = 0; i < failures.size(); ++i) {
        if (!failures[i]) continue;
        try {
            std::rethrow_exception(failures[i]);
        } catch (const FileError& e) {
            throw named(i, e);
        }
    }
}
