// The characters a canvas drew, by the font whose glyphs drew them (the
// chosen typeface or a fallback font of it).  A PDF writer names each glyph
// of a font by one character the font maps to it, and several may map to
// one glyph: 月 and the Kangxi radical ⽉, the space and the tab.  Knowing
// what was drawn, the PDF's text layer can name the characters the program
// drew.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>

class DrawnGlyphs {
public:
    struct FontUse {
        QRawFont font;
        std::set<char32_t> chars;   // drawn with glyphs of this font
    };

    // Notes `text` drawn with the glyph runs its drawer laid it out in.
    // `key` identifies the font and text together: a text noted once under
    // a key is not read again.
    void Note(const QString& text, const QList<QGlyphRun>& runs, const std::string& key);

    // The use of the font of this PostScript name, null when nothing was
    // drawn with it.
    const FontUse* Find(const QByteArray& postscriptName) const;

    // The glyph `font` maps `c` to, 0 where it has none.
    static quint32 GlyphOf(const QRawFont& font, char32_t c);

private:
    // The PostScript name of a font drawn with, read from its naming table once.
    QByteArray NameOf(const QRawFont& font);

    std::vector<std::pair<QRawFont, QByteArray>> names_;
    std::unordered_set<std::string> noted_;
    std::map<QByteArray, FontUse> fonts_;   // by PostScript name
};

// The PostScript name of a font from its naming table; empty without one.
QByteArray PostScriptName(const QRawFont& font);
