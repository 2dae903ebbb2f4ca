// The pages of one PDF file as a PdfCanvas draws them, and the file they
// make: the pages' contents, the typefaces they draw with (each embedding
// the glyphs of these pages only) and a text layer that names each glyph
// by the character drawn with it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include "PdfCanvas.h"

class DrawnGlyphs;

// The character each glyph of a typeface was drawn for, by typeface.
using GlyphNames = std::map<const PdfTypeface*, std::map<quint32, char32_t>>;
// Text maps made for one set of glyph names, by typeface and glyphs: the
// files of a job mostly draw the same glyphs of a font.
using TextMaps = std::map<std::pair<const PdfTypeface*, std::set<quint32>>, QByteArray>;

class PdfPages {
public:
    // Pages of `layout` (whose device `texts` lays out on), drawn on a
    // canvas of the device's page `caps`.
    PdfPages(PdfCanvas::Texts& texts, const QPageLayout& layout, DeviceCaps caps);

    PdfCanvas& Canvas() { return canvas_; }
    // Ends the page drawn and begins the next.
    void NewPage();
    // Ends the last page.
    void End();

    // The file, titled `title`, its glyphs named from `names` (else by the
    // lowest character their font gives them); the text maps are kept in
    // `made`, if given, for the next file of the same names.
    QByteArray File(const QString& title, const GlyphNames& names, TextMaps* made = nullptr) const;

    // Adds the names of the glyphs these pages drew, from what `drawn`
    // noted, to `names`: the lowest character drawn that the font gives
    // the glyph.
    void NameGlyphs(const DrawnGlyphs& drawn, GlyphNames& names) const;

private:
    PdfCanvas canvas_;
    QRect paper_;                     // in points
    std::vector<QByteArray> pages_;   // each page's content, as its packed stream object
};
