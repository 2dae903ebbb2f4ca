// The text layer of a PDF: each embedded font's /ToUnicode CMap, naming
// the character each glyph stands for.  A glyph is named by the character
// the program drew with it (PdfPages): with a font that maps 月 and the
// Kangxi radical ⽉ to one glyph, a search for 月 finds the 月 drawn.
#pragma once

#include <map>
#include <string>

#include <QByteArray>

// The code → text entries of a CMap's bfchar and bfrange sections, the
// text as UTF-16 code units; and a CMap of such entries.
std::map<quint32, std::u16string> ReadCMap(const QByteArray& cmap);
QByteArray WriteCMap(const std::map<quint32, std::u16string>& entries);
