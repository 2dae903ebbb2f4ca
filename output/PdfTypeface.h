// A typeface as the PDF files of the jobs embed it: a TrueType font
// program cut down to the glyphs a file draws (a font of PostScript
// outlines traced as TrueType ones), named by glyph number
// (Identity-H, the glyph number being the character code), with the
// descriptor, widths and style a PDF reader needs.  Read once from the
// font for the whole process; a file's cut font is made once for every
// file that draws the same glyphs of it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>

#include <QByteArray>
#include <QFile>
#include <QRawFont>

class PdfTypeface {
public:
    // The typeface of `font` (a glyph run's font), shared by every thread;
    // null where its glyphs cannot be embedded (neither TrueType outlines
    // nor an OpenType font's PostScript ones, or a licence that forbids
    // embedding), whose texts are drawn as shapes.
    static const PdfTypeface* Of(const QRawFont& font);

    // Whether texts in `font` (of this typeface) are drawn emboldened or
    // slanted by the program because the typeface has no bold or italic
    // face of its own.
    bool MadeBold(const QRawFont& font) const;
    bool MadeItalic(const QRawFont& font) const;

    // The font's PostScript name as its naming table has it, and as the
    // PDF's /BaseFont (spaces made underscores).
    const QByteArray& NameInFont() const { return nameInFont_; }
    const QByteArray& BaseFont() const { return baseFont_; }
    // The name of the font's PostScript name for the descriptor
    // (/FontName), its subset tag before it, made from `glyphs`.
    QByteArray SubsetName(const std::set<quint32>& glyphs) const;
    // The descriptor's entries after its name: flags, box, angle, ascent,
    // descent, cap height and stem, in thousandths of the em.
    QByteArray DescriptorEntries() const { return descriptor_; }
    // The widths of `glyphs` as a CID font's /W array ("/W [...]").
    QByteArray Widths(const std::set<quint32>& glyphs) const;
    // The font program with the outlines of `glyphs` only, as the body of
    // a packed /FontFile2 stream; empty where the font cannot be cut.
    const QByteArray& Program(const std::set<quint32>& glyphs) const;
    // The glyph of that program each of `glyphs` became, as the body of a
    // packed /CIDToGIDMap stream; empty where they kept their numbers.
    const QByteArray& GlyphMap(const std::set<quint32>& glyphs) const;

    // The lowest character of the Basic Multilingual Plane the font maps
    // to `glyph`, 0 for none: the name of a glyph no drawn character gives.
    char32_t LowestCharacterOf(quint32 glyph) const;

    // What the font needs besides its name: its outlines and metrics.
    explicit PdfTypeface(const QRawFont& font);

private:
    // A table of the font by its tag, empty where it has none; its
    // outlines ('glyf') from `offset` on, empty past their end.
    QByteArray Table(const char* tag) const;
    QByteArray Outlines(quint32 offset, quint32 length) const;
    // Finds the font's file (the one whose header is `head`) and reads its
    // tables but the outlines; else reads them all through Qt.
    void OpenFile(const QByteArray& postscriptName, const QByteArray& head);

    QRawFont font_;        // at any size: its tables, traced outlines and character map
    mutable QFile file_;   // the font's file, open while the typeface lives
    mutable std::mutex fileLock_;
    quint32 glyfOffset_ = 0, glyfLength_ = 0;
    bool traced_ = false;   // PostScript outlines, embedded traced as TrueType ones
    QByteArray glyf_;       // the outlines, where no file was found
    mutable std::map<quint32, QByteArray> outlines_;   // read from the file, by offset
    std::map<QByteArray, QByteArray> tables_;          // by tag
    QByteArray nameInFont_;
    QByteArray baseFont_;
    QByteArray descriptor_;
    qreal unitsPerEm_ = 1000;
    std::vector<quint32> advances_;   // by glyph, in font units
    bool boldFace_ = false;
    bool italicFace_ = false;
    mutable std::mutex lock_;
    struct Cut {
        QByteArray program;    // the /FontFile2 stream's body
        QByteArray glyphMap;   // the /CIDToGIDMap stream's body, empty for the identity
    };
    const Cut& CutOf(const std::set<quint32>& glyphs) const;
    mutable std::map<std::set<quint32>, Cut> programs_;
    mutable std::unique_ptr<std::map<quint32, char32_t>> lowest_;   // made when first asked for
};
