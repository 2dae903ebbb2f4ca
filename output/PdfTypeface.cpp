#include "PdfTypeface.h"

#include <QFont>
#include <algorithm>
#include <iterator>
#include <string>
#include <QList>
#include <QString>

#include "DrawnGlyphs.h"
#include "FontFiles.h"
#include "PdfPacking.h"
#include "TrueTypeGlyphs.h"

namespace {

// Big-endian numbers of a font table; 0 past its end.
quint32 U16(const QByteArray& table, qsizetype at) {
    if (at < 0 || at + 2 > table.size()) return 0;
    return (static_cast<quint32>(static_cast<uchar>(table[at])) << 8) | static_cast<uchar>(table[at + 1]);
}
quint32 U32(const QByteArray& table, qsizetype at) { return (U16(table, at) << 16) | U16(table, at + 2); }
qint32 S16(const QByteArray& table, qsizetype at) { return static_cast<qint16>(U16(table, at)); }

// Whether a font file's table directory (its records) lists PostScript
// outlines ('CFF ' or 'CFF2').
bool HasPostScriptOutlines(const QByteArray& records) {
    for (qsizetype record = 0; record + 16 <= records.size(); record += 16)
        if (records.mid(record, 4) == "CFF " || records.mid(record, 4) == "CFF2") return true;
    return false;
}

// The typefaces read so far, by PostScript name and font header (which
// holds the font's checksum and dates): glyph runs of the same font come
// with a font object of their own on every thread.
struct Known {
    std::mutex lock;
    std::map<std::pair<QByteArray, QByteArray>, std::unique_ptr<PdfTypeface>> typefaces;
    std::map<std::pair<QByteArray, QByteArray>, bool> refused;
};

Known& KnownTypefaces() {
    static Known known;
    return known;
}

}   // namespace

const PdfTypeface* PdfTypeface::Of(const QRawFont& font) {
    if (!font.isValid()) return nullptr;
    const std::pair<QByteArray, QByteArray> key{PostScriptName(font), font.fontTable("head")};
    Known& known = KnownTypefaces();
    std::lock_guard guard(known.lock);
    if (const auto found = known.typefaces.find(key); found != known.typefaces.end())
        return found->second.get();
    if (known.refused.count(key)) return nullptr;
    // Embedding as the licence allows (the OS/2 table's fsType): not where
    // it is restricted, nor where only bitmaps may be embedded.
    const quint32 fsType = U16(font.fontTable("OS/2"), 8);
    if (fsType == 2 || (fsType & 0x200)) {
        known.refused[key] = true;
        return nullptr;
    }
    // Outlines it can embed: TrueType ones ('glyf') cut, PostScript ones
    // traced as TrueType ones.
    auto typeface = std::make_unique<PdfTypeface>(font);
    if (typeface->advances_.empty() || (typeface->glyfLength_ == 0 && !typeface->traced_) ||
        typeface->Program({}).isEmpty()) {
        known.refused[key] = true;
        return nullptr;
    }
    return known.typefaces.emplace(key, std::move(typeface)).first->second.get();
}

void PdfTypeface::OpenFile(const QByteArray& postscriptName, const QByteArray& head) {
    // The tables a PDF's font needs are read whole; the outlines, glyph by
    // glyph as a file draws them, only where they are needed.
    static const char* const Small[] = {"head", "hhea", "maxp", "hmtx", "loca", "OS/2", "post", "name"};
    for (const FontFileFace& face : FontFilesNamed(postscriptName)) {
        file_.setFileName(face.path);
        if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) continue;
        const auto read = [this](qint64 at, qint64 length) {
            return file_.seek(at) ? file_.read(length) : QByteArray();
        };
        // A collection's faces each have a directory of their own.
        qint64 directory = 0;
        const QByteArray start = read(0, 12);
        if (start.startsWith("ttcf")) {
            if (face.index < 0 || static_cast<quint32>(face.index) >= U32(start, 8)) {
                file_.close();
                continue;
            }
            directory = U32(read(12 + 4 * static_cast<qint64>(face.index), 4), 0);
        }
        const quint32 count = U16(read(directory + 4, 2), 0);
        const QByteArray records = read(directory + 12, 16 * static_cast<qint64>(count));
        std::map<QByteArray, QByteArray> tables;
        for (quint32 i = 0; i + 1 <= count && 16 * static_cast<qsizetype>(i + 1) <= records.size(); ++i) {
            const qsizetype record = 16 * static_cast<qsizetype>(i);
            const QByteArray tag = records.mid(record, 4);
            const quint32 offset = U32(records, record + 8), length = U32(records, record + 12);
            if (offset + static_cast<qint64>(length) > file_.size()) continue;
            if (tag == "glyf") {
                glyfOffset_ = offset;
                glyfLength_ = length;
            } else if (std::find(std::begin(Small), std::end(Small), tag) != std::end(Small)) {
                tables[tag] = read(offset, length);
            }
        }
        if (tables["head"] == head && (glyfLength_ > 0 || HasPostScriptOutlines(records))) {
            traced_ = glyfLength_ == 0;
            tables_ = std::move(tables);
            return;
        }
        glyfLength_ = 0;
        file_.close();
    }
    // No file of the font found: its tables as Qt reads them.
    for (const char* tag : Small) tables_[tag] = font_.fontTable(tag);
    glyf_ = font_.fontTable("glyf");
    glyfLength_ = static_cast<quint32>(glyf_.size());
    traced_ = glyf_.isEmpty() && (!font_.fontTable("CFF ").isEmpty() || !font_.fontTable("CFF2").isEmpty());
}

QByteArray PdfTypeface::Outlines(quint32 offset, quint32 length) const {
    if (offset > glyfLength_ || length > glyfLength_ - offset) return {};
    if (!file_.isOpen()) return glyf_.mid(offset, length);
    // Each outline read from the file once: the files of a run cut the
    // same glyphs (digits, weekday names) again and again.
    std::lock_guard guard(fileLock_);
    QByteArray& outline = outlines_[offset];
    if (outline.size() != static_cast<qsizetype>(length) && file_.seek(glyfOffset_ + offset))
        outline = file_.read(length);
    return outline;
}

QByteArray PdfTypeface::Table(const char* tag) const {
    const auto found = tables_.find(QByteArray(tag));
    return found == tables_.end() ? QByteArray() : found->second;
}

PdfTypeface::PdfTypeface(const QRawFont& font) : font_(font) {
    OpenFile(PostScriptName(font), font.fontTable("head"));
    const QByteArray head = Table("head"), hhea = Table("hhea"), maxp = Table("maxp"), hmtx = Table("hmtx"),
                     os2 = Table("OS/2"), post = Table("post");
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6) return;
    unitsPerEm_ = U16(head, 18) > 0 ? U16(head, 18) : 1000;
    const quint32 count = U16(maxp, 4), metrics = std::min(U16(hhea, 34), count);
    if (count == 0 || metrics == 0 || hmtx.size() < 4 * static_cast<qsizetype>(metrics)) return;
    advances_.resize(count);
    for (quint32 g = 0; g < count; ++g)
        advances_[g] = U16(hmtx, 4 * static_cast<qsizetype>(std::min(g, metrics - 1)));

    // The face's own style, as the font system reads it: from the OS/2
    // table's selection bits where it has one, else from the header's.
    if (os2.size() >= 64) {
        const quint32 selection = U16(os2, 62);
        boldFace_ = selection & 0x20;
        italicFace_ = selection & 0x201;
    } else {
        boldFace_ = U16(head, 44) & 1;
        italicFace_ = U16(head, 44) & 2;
    }

    nameInFont_ = PostScriptName(font);
    QByteArray name = nameInFont_;
    if (name.isEmpty()) name = font.familyName().toLatin1();
    name.replace(' ', '_');
    baseFont_ = name;

    // The descriptor as the font system measures the font: ascent and
    // descent from the horizontal header, or from the OS/2 table's
    // typographic ones where the font says to use them or has no others
    // (then its Windows ones where it has no typographic ones), the box of every
    // glyph, the underline's thickness as the stem.
    qint32 ascent = S16(hhea, 4), descent = S16(hhea, 6);
    if (os2.size() >= 78 && (U16(os2, 62) & 0x80)) {   // the typographic metrics asked for
        ascent = S16(os2, 68);
        descent = S16(os2, 70);
    }
    if (ascent == 0 && descent == 0 && os2.size() >= 78) {
        ascent = S16(os2, 68);
        descent = S16(os2, 70);
        if (ascent == 0 && descent == 0) {
            ascent = static_cast<qint32>(U16(os2, 74));
            descent = -static_cast<qint32>(U16(os2, 76));
        }
    }
    const double scale = 1000.0 / unitsPerEm_;
    const auto number = [](double value) { return PdfNumber(value) + ' '; };
    descriptor_ = "/Flags 4\n/FontBBox [" + number(S16(head, 36) * scale) + number(S16(head, 38) * scale) +
                  number(S16(head, 40) * scale) + number(S16(head, 42) * scale) +
                  "]\n/ItalicAngle 0\n/Ascent " + number(ascent * scale) + "\n/Descent " +
                  number(descent * scale) + "\n/CapHeight " + number(ascent * scale) + "\n/StemV " +
                  number(S16(post, 10) * scale) + "\n";
}

bool PdfTypeface::MadeBold(const QRawFont& font) const { return font.weight() >= QFont::Bold && !boldFace_; }

bool PdfTypeface::MadeItalic(const QRawFont& font) const {
    return font.style() != QFont::StyleNormal && !italicFace_;
}

QByteArray PdfTypeface::SubsetName(const std::set<quint32>& glyphs) const {
    // Six capitals from the glyphs kept: files keeping other glyphs of the
    // font name their subsets apart.
    quint64 hash = 1469598103934665603ULL;
    for (const quint32 glyph : glyphs) hash = (hash ^ glyph) * 1099511628211ULL;
    QByteArray tag;
    for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
    return tag + '+' + baseFont_;
}

QByteArray PdfTypeface::Widths(const std::set<quint32>& glyphs) const {
    const auto width = [this](quint32 glyph) {
        const quint32 advance = glyph < advances_.size() ? advances_[glyph] : 0;
        return qRound(advance * 1000.0 / unitsPerEm_);
    };
    // Written into a string of its own: a number and its space are a few
    // characters, appended one by one.
    std::string out = "/W [";
    char number[24];
    const auto put = [&](long long value) {
        out.append(number, static_cast<std::size_t>(PutPdfInteger(number, value) - number));
    };
    for (auto g = glyphs.begin(); g != glyphs.end();) {
        put(*g);
        out += '[';
        quint32 next = *g;
        for (; g != glyphs.end() && *g == next; ++g, ++next) put(width(*g));
        out += "]\n";
    }
    out += "]\n";
    return QByteArray::fromStdString(out);
}

const QByteArray& PdfTypeface::Program(const std::set<quint32>& glyphs) const {
    return CutOf(glyphs).program;
}

const QByteArray& PdfTypeface::GlyphMap(const std::set<quint32>& glyphs) const {
    return CutOf(glyphs).glyphMap;
}

const PdfTypeface::Cut& PdfTypeface::CutOf(const std::set<quint32>& glyphs) const {
    {
        std::lock_guard guard(lock_);
        if (const auto found = programs_.find(glyphs); found != programs_.end()) return found->second;
    }
    // Cut with the lock released: other threads cut other glyphs meanwhile.
    TrueTypeCut cut;
    const TrueTypeSource source{[this](const char* tag) { return Table(tag); },
                                [this](quint32 offset, quint32 length) { return Outlines(offset, length); }};
    if (traced_) {
        // The outlines at the size of the em, in font units, as Qt draws them.
        std::map<quint32, QPainterPath> outlines;
        {
            std::lock_guard guard(fileLock_);
            QRawFont em = font_;
            em.setPixelSize(unitsPerEm_);
            for (const quint32 glyph : glyphs) outlines[glyph] = em.pathForGlyph(glyph);
        }
        cut.program = TrueTypeTracedForPdf(source, static_cast<quint32>(advances_.size()), outlines);
    } else {
        cut = TrueTypeForPdf(source, glyphs);
    }
    Cut body;
    if (!cut.program.isEmpty())
        body.program =
            StreamBody("/Length1 " + QByteArray::number(cut.program.size()) + " /Filter /FlateDecode ",
                       Deflated(cut.program));
    // The glyphs renumbered: the pages name them by the font's numbers (their
    // CIDs), two bytes a CID tell the program's.
    bool same = true;
    for (std::size_t g = 0; g < cut.glyphOf.size() && same; ++g)
        same = cut.glyphOf[g] == g || cut.glyphOf[g] == 0;
    if (!same) {
        QByteArray map(2 * static_cast<qsizetype>(cut.glyphOf.size()), Qt::Uninitialized);
        char* at = map.data();
        for (const quint16 glyph : cut.glyphOf) {
            *at++ = static_cast<char>(glyph >> 8);
            *at++ = static_cast<char>(glyph & 0xFF);
        }
        body.glyphMap = StreamBody("/Filter /FlateDecode ", Deflated(map));
    }
    std::lock_guard guard(lock_);
    return programs_.try_emplace(glyphs, std::move(body)).first->second;
}

char32_t PdfTypeface::LowestCharacterOf(quint32 glyph) const {
    std::lock_guard guard(lock_);
    if (!lowest_) {
        lowest_ = std::make_unique<std::map<quint32, char32_t>>();
        QString chars(0x10000, Qt::Uninitialized);
        for (int c = 0; c < 0x10000; ++c)
            chars[c] = QChar(static_cast<char16_t>(c >= 0xD800 && c < 0xE000 ? 0 : c));
        QList<quint32> glyphs(chars.size());
        int count = static_cast<int>(glyphs.size());
        if (font_.glyphIndexesForChars(chars.constData(), static_cast<int>(chars.size()), glyphs.data(),
                                       &count))
            for (int c = count - 1; c > 0; --c)
                if (glyphs[c] != 0) (*lowest_)[glyphs[c]] = static_cast<char32_t>(c);
    }
    const auto found = lowest_->find(glyph);
    return found == lowest_->end() ? 0 : found->second;
}
