// The outlines of a TrueType font cut down to the glyphs a PDF file draws.
// The pages' text names glyphs by their numbers in the whole font; a cut
// numbers the glyphs it keeps anew, one after the other, and says which
// glyph each became (a PDF file's CIDToGIDMap), so that its tables hold
// the kept glyphs alone.  The font's names keep their Unicode records
// only: the Macintosh ones repeat them in an older encoding.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include <QByteArray>
#include <QPainterPath>

// Where a font's tables are read from: `table` gives a table by its tag
// (empty where the font has none), any but the outlines; `outlines` gives
// `length` bytes of the outlines ('glyf') from `offset`, empty past their
// end.
struct TrueTypeSource {
    std::function<QByteArray(const char* tag)> table;
    std::function<QByteArray(quint32 offset, quint32 length)> outlines;
};

// A font program cut for a PDF file, and the glyph of the cut each glyph
// of the font became.
struct TrueTypeCut {
    QByteArray program;             // empty: the font has no outlines to cut
    std::vector<quint16> glyphOf;   // by the font's glyph number, up to the last kept; 0: not kept
};

// A TrueType font program for a PDF file, made from the tables of `font`:
// the outlines of `glyphs`, of glyph 0 and of the parts those are built
// of, without their hinting instructions, with their metrics, numbered
// in the font's order from 0 (glyph 0 stays glyph 0; a composite glyph
// names its parts by their new numbers).  Only what a PDF reader needs of
// an embedded CID font is kept: 'head', 'hhea', 'maxp', 'hmtx', 'loca'
// and 'glyf', and its names and notices ('name', without its Macintosh
// records).  An empty program when the font has no TrueType outlines it
// can read.
TrueTypeCut TrueTypeForPdf(const TrueTypeSource& font, const std::set<quint32>& glyphs);

// A TrueType font program for a PDF file traced from outlines a font keeps
// in another form (PostScript outlines): `outlines` gives the glyphs kept,
// each a path in font units as Qt draws it (y downwards), cubic curves
// traced as quadratic ones; every other glyph of the font's `count` is
// empty and without metrics.  Glyphs keep their numbers.  `font.table`
// gives the font's 'head', 'hhea', 'hmtx' and 'name'.  Empty when those
// cannot be read.
QByteArray TrueTypeTracedForPdf(const TrueTypeSource& font, quint32 count,
                                const std::map<quint32, QPainterPath>& outlines);
