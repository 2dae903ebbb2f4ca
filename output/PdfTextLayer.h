// The text layer of a PDF as the program drew it.  QPdfWriter names each
// glyph of an embedded font by the lowest character the font maps to it, so
// with a font that maps 月 and the Kangxi radical ⽉ to one glyph a search
// for 月 finds nothing, and every space copies as a tab.  Each font's
// /ToUnicode CMap is rewritten to name a glyph by the character drawn with
// it, where that is another than the writer chose.
#pragma once

#include <map>
#include <string>

#include <QByteArray>

class DrawnGlyphs;
class PdfPageSource;

// The CMaps of `pdf` that name a glyph otherwise than `drawn` says, by
// object number, as they should read; for PdfPageSource::Extract.
std::map<int, QByteArray> CMapsAsDrawn(const PdfPageSource& pdf, const DrawnGlyphs& drawn);

// The code → text entries of a CMap's bfchar and bfrange sections, the
// text as UTF-16 code units; and a CMap of such entries.
std::map<quint32, std::u16string> ReadCMap(const QByteArray& cmap);
QByteArray WriteCMap(const std::map<quint32, std::u16string>& entries);
