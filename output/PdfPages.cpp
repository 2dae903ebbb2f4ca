/*
 * Collects the packed pages of one document and assembles them, with their fonts and text layer,
 * into a complete PDF. NewPage() and End() move what the canvas has drawn into a list of stream
 * objects. NameGlyphs() then fills a glyph table that several documents can share, and File()
 * reads it, so it has to run first. File() works out object numbers before the bodies exist, so
 * its arithmetic and the order of its pushes must change together.
 */
#include "PdfPages.h"

#include <QDateTime>

#include "DrawnGlyphs.h"
#include "PdfPacking.h"
#include "PdfTextLayer.h"
#include "PdfTypeface.h"

namespace {

QByteArray Ref(int number) { return QByteArray::number(number) + " 0 R"; }

// The moment a file is written, as its document information gives it.
QByteArray CreationDate() {
    const QDateTime now = QDateTime::currentDateTime();
    QByteArray date = "(D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    // Seconds east of UTC: 32400 gives 540 minutes and so +09'00'. The sign is written separately,
    // which is why the minutes come from the absolute value.
    const int offset = now.offsetFromUtc();
    if (offset == 0) return date + "Z)";
    const int minutes = std::abs(offset) / 60;
    return date + (offset < 0 ? '-' : '+') + QByteArray::number(minutes / 60).rightJustified(2, '0') + '\'' +
           QByteArray::number(minutes % 60).rightJustified(2, '0') + "')";
}

std::u16string Utf16(char32_t c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    // Beyond 16 bits a surrogate pair is needed: U+20BB7 less 0x10000 is 0x10BB7, whose upper bits
    // 0x42 give D842 and lower ten bits 0x3B7 give DFB7.
    c -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

}   // namespace

PdfPages::PdfPages(PdfCanvas::Texts& texts, const QPageLayout& layout, DeviceCaps caps)
    : canvas_(texts, caps, layout.fullRectPoints().height()), paper_(layout.fullRectPoints()) {}

// Each page is packed as it ends: a job holds its documents until its
// last sheet is drawn, and a page packed is a fifth of its size or less.
void PdfPages::NewPage() {
    // The dictionary names a filter, so Packed() copies this stream as it stands instead of
    // compressing it twice.
    pages_.push_back(StreamBody("/Filter /FlateDecode ", Deflated(canvas_.TakePage())));
}

// The last page has no NewPage() after it, so one NewPage() and then End() make two pages. Without
// End() the last page would be missing from the file.
void PdfPages::End() { NewPage(); }

void PdfPages::NameGlyphs(const DrawnGlyphs& drawn, GlyphNames& names) const {
    for (const PdfCanvas::FontUse& font : canvas_.Fonts()) {
        const auto [entry, added] = names.try_emplace(font.typeface);
        // A typeface already entered by an earlier document is skipped: `drawn` is looked up by
        // font, not by document, so its names are complete after the first pass.
        if (!added) continue;
        const DrawnGlyphs::FontUse* use = drawn.Find(font.typeface->NameInFont());
        if (!use) continue;
        for (const char32_t c : use->chars) {
            const quint32 glyph = DrawnGlyphs::GlyphOf(use->font, c);
            // Glyph 0 means the font lacks the character. When two characters share a glyph, the
            // first one met keeps it.
            if (glyph != 0) entry->second.try_emplace(glyph, c);
        }
    }
}

QByteArray PdfPages::File(const QString& title, const GlyphNames& names, TextMaps* made) const {
    const std::vector<PdfCanvas::FontUse>& fonts = canvas_.Fonts();
    const int pages = static_cast<int>(pages_.size());
    // 1 the document information, 2 the catalog, 3 the page tree, then each
    // page and its content, the pages' resources and graphics state, and
    // five objects a font, six where its cut renumbers its glyphs.
    const int resources = 4 + 2 * pages, state = resources + 1;
    // With two pages, the pages take objects 4 to 7, resources 8, state 9, and the first font
    // starts at 10. The next font starts at 15, or at 16 if the first has a glyph map.
    std::vector<int> fontAt;
    for (int at = state + 1; const PdfCanvas::FontUse& font : fonts) {
        fontAt.push_back(at);
        at += font.typeface->GlyphMap(font.glyphs).isEmpty() ? 5 : 6;
    }
    // Object N is bodies[N - 1], so a push added, dropped or moved shifts every later reference.
    std::vector<QByteArray> bodies;
    bodies.push_back("<<\n/Title " + PdfTextString(title) + "\n/Creator ()\n/CreationDate " + CreationDate() +
                     "\n>>\n");
    bodies.push_back("<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n");
    QByteArray kids;
    for (int p = 0; p < pages; ++p) kids += Ref(4 + 2 * p) + '\n';
    bodies.push_back("<<\n/Type /Pages\n/Kids [\n" + kids + "]\n/Count " + QByteArray::number(pages) +
                     "\n>>\n");
    const QByteArray mediaBox = "/MediaBox [0 0 " + QByteArray::number(paper_.width()) + ' ' +
                                QByteArray::number(paper_.height()) + "]\n";
    for (int p = 0; p < pages; ++p) {
        bodies.push_back("<<\n/Type /Page\n/Parent 3 0 R\n/Contents " + Ref(5 + 2 * p) + "\n/Resources " +
                         Ref(resources) + '\n' + mediaBox + ">>\n");
        bodies.push_back(pages_[static_cast<std::size_t>(p)]);
    }
    QByteArray fontNames;
    for (std::size_t f = 0; f < fonts.size(); ++f)
        fontNames += "/F" + QByteArray::number(f + 1) + ' ' + Ref(fontAt[f]) + '\n';
    bodies.push_back("<<\n/ExtGState << /GSa " + Ref(state) + " >>\n/Font <<\n" + fontNames + ">>\n>>\n");
    bodies.push_back(
        "<<\n/Type /ExtGState\n/SA true\n/SM 0.02\n/ca 1.0\n/CA 1.0\n/AIS false\n/SMask /None>>\n");
    for (std::size_t f = 0; f < fonts.size(); ++f) {
        const PdfTypeface& typeface = *fonts[f].typeface;
        const std::set<quint32>& glyphs = fonts[f].glyphs;
        const int type0 = fontAt[f];
        const QByteArray& glyphMap = typeface.GlyphMap(glyphs);
        bodies.push_back("<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + typeface.BaseFont() +
                         "\n/Encoding /Identity-H\n/DescendantFonts [" + Ref(type0 + 1) + "]\n/ToUnicode " +
                         Ref(type0 + 4) + ">>\n");
        // Without a glyph map the codes on the pages serve directly as glyph numbers of the
        // embedded font; otherwise the map stream, the font's sixth object, translates them.
        bodies.push_back("<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont /" + typeface.BaseFont() +
                         "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>\n"
                         "/FontDescriptor " +
                         Ref(type0 + 2) + "\n/CIDToGIDMap " +
                         (glyphMap.isEmpty() ? QByteArray("/Identity") : Ref(type0 + 5)) + '\n' +
                         typeface.Widths(glyphs) + ">>\n");
        bodies.push_back("<< /Type /FontDescriptor\n/FontName /" + typeface.SubsetName(glyphs) + '\n' +
                         typeface.DescriptorEntries() + "/FontFile2 " + Ref(type0 + 3) + "\n>>\n");
        bodies.push_back(typeface.Program(glyphs));
        // Each glyph named by the character the job drew with it, else by
        // the lowest character the font gives it.
        const auto textMap = [&] {
            std::map<quint32, std::u16string> entries;
            const auto named = names.find(&typeface);
            for (const quint32 glyph : glyphs) {
                char32_t c = 0;
                if (named != names.end())
                    if (const auto found = named->second.find(glyph); found != named->second.end())
                        c = found->second;
                if (c == 0) c = typeface.LowestCharacterOf(glyph);
                // A glyph with no known character is left out of the text map; it still draws, but
                // has no text to copy or search.
                if (c != 0) entries[glyph] = Utf16(c);
            }
            return StreamBody("/Filter /FlateDecode ", Deflated(WriteCMap(entries)));
        };
        if (!made) {
            bodies.push_back(textMap());
        } else {
            // The key holds no glyph names, so one `made` must not be used with different `names`:
            // it would return maps built from the earlier ones.
            const auto [known, added] = made->try_emplace({&typeface, glyphs});
            if (added) known->second = textMap();
            bodies.push_back(known->second);
        }
        // Must come last and under the same condition as the count of six above, or the next
        // font's references miss by one.
        if (!glyphMap.isEmpty()) bodies.push_back(glyphMap);
    }
    // Packed() raises the 1.4 to 1.5, which object streams require. The bytes above 127 in the
    // second line mark the file as binary.
    return Packed("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", bodies);
}
