/*
 * Records which characters were drawn with which font, keyed by the font's PostScript name. Note
 * takes each glyph run of a text, gets its font's name through NameOf, and keeps those characters
 * whose glyph in that font occurs in the run. Find later hands out the collected set by name.
 */
#include "DrawnGlyphs.h"

#include <QGlyphRun>

namespace {

quint16 Word(const QByteArray& table, qsizetype at) {
    // Reading outside the table gives 0, so a missing table counts no records and yields an empty
    // name.
    if (at < 0 || at + 2 > table.size()) return 0;
    return static_cast<quint16>((static_cast<unsigned char>(table[at]) << 8) |
                                static_cast<unsigned char>(table[at + 1]));
}

}   // namespace

QByteArray PostScriptName(const QRawFont& font) {
    // The naming table: a header, records of six words, then the strings.
    const QByteArray table = font.fontTable("name");
    const int count = Word(table, 2);
    const int strings = Word(table, 4);
    QByteArray macName;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * i;
        const int platform = Word(table, record);
        const int nameId = Word(table, record + 6);
        const int length = Word(table, record + 8);
        const qsizetype offset = strings + Word(table, record + 10);
        // Name ID 6 is the PostScript name; a record whose string would run past the table is
        // skipped.
        if (nameId != 6 || offset + length > table.size()) continue;
        const QByteArray bytes = table.mid(offset, length);
        if (platform == 3 || platform == 0) {
            // UTF-16, big-endian; a PostScript name is plain ASCII.
            QByteArray name;
            for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) name += bytes[at + 1];
            return name;
        }
        // Kept only as a fallback, since a later Unicode or Windows record still wins.
        if (platform == 1 && macName.isEmpty()) macName = bytes;
    }
    return macName;
}

quint32 DrawnGlyphs::GlyphOf(const QRawFont& font, char32_t c) {
    const QString text = QString::fromUcs4(&c, 1);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    return glyphs.size() == 1 ? glyphs.front() : 0;
}

QByteArray DrawnGlyphs::NameOf(const QRawFont& font) {
    for (const auto& [known, name] : names_)
        if (known == font) return name;
    // An empty name is stored too, so such a font's table is not read again.
    names_.emplace_back(font, PostScriptName(font));
    return names_.back().second;
}

void DrawnGlyphs::Note(const QString& text, const QList<QGlyphRun>& runs, const std::string& key) {
    if (!noted_.insert(key).second) return;
    const QList<uint> chars = text.toUcs4();
    // A text of the Basic Multilingual Plane alone has its characters'
    // glyphs looked up in one go, one glyph a character.
    const bool oneUnitEach = chars.size() == text.size();
    QList<quint32> mapped(oneUnitEach ? text.size() : 0);
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        const QByteArray name = NameOf(raw);
        if (name.isEmpty()) continue;
        FontUse& use = fonts_[name];
        if (!use.font.isValid()) use.font = raw;
        const QList<quint32> glyphs = run.glyphIndexes();
        // Goes in as the room in `mapped` and comes back as the number of glyphs, so it is set
        // afresh for each run.
        int count = static_cast<int>(mapped.size());
        const bool looked = oneUnitEach &&
                            raw.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()),
                                                     mapped.data(), &count) &&
                            count == text.size();
        for (qsizetype i = 0; i < chars.size(); ++i) {
            const char32_t c = chars[i];
            if (use.chars.count(c)) continue;   // noted with a text before
            const quint32 glyph = looked ? mapped[i] : GlyphOf(raw, c);
            // Glyph 0 means the font lacks the character. One drawn with a substituted glyph, such
            // as a ligature, is not found in the run and stays unnoted.
            if (glyph != 0 && glyphs.contains(glyph)) use.chars.insert(c);
        }
    }
}

const DrawnGlyphs::FontUse* DrawnGlyphs::Find(const QByteArray& postscriptName) const {
    const auto found = fonts_.find(postscriptName);
    // Map entries do not move, so the pointer stays valid while later calls of Note add fonts.
    return found == fonts_.end() ? nullptr : &found->second;
}
