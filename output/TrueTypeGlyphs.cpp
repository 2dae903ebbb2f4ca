#include "TrueTypeGlyphs.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// Big-endian numbers of the font file.
quint32 U16(const QByteArray& data, qsizetype at) {
    return (static_cast<quint32>(static_cast<uchar>(data[at])) << 8) | static_cast<uchar>(data[at + 1]);
}

quint32 U32(const QByteArray& data, qsizetype at) { return (U16(data, at) << 16) | U16(data, at + 2); }

void PutU16(QByteArray& data, qsizetype at, quint32 value) {
    data[at] = static_cast<char>((value >> 8) & 0xFF);
    data[at + 1] = static_cast<char>(value & 0xFF);
}

void PutU32(QByteArray& data, qsizetype at, quint32 value) {
    PutU16(data, at, value >> 16);
    PutU16(data, at + 2, value & 0xFFFF);
}

void AppendU16(QByteArray& data, quint32 value) {
    data += static_cast<char>((value >> 8) & 0xFF);
    data += static_cast<char>(value & 0xFF);
}

void AppendU32(QByteArray& data, quint32 value) {
    AppendU16(data, value >> 16);
    AppendU16(data, value & 0xFFFF);
}

// The sum of a table's big-endian 32-bit words, the last one padded with
// zeros.
quint32 CheckSum(const QByteArray& table) {
    const auto* bytes = reinterpret_cast<const uchar*>(table.constData());
    const qsizetype size = table.size(), whole = size / 4 * 4;
    quint32 sum = 0;
    for (qsizetype at = 0; at < whole; at += 4)
        sum += (quint32(bytes[at]) << 24) | (quint32(bytes[at + 1]) << 16) | (quint32(bytes[at + 2]) << 8) |
               bytes[at + 3];
    quint32 last = 0;
    for (qsizetype at = whole; at < whole + 4; ++at) last = (last << 8) | (at < size ? bytes[at] : 0u);
    return whole < size ? sum + last : sum;
}

struct Table {
    quint32 tag = 0;
    QByteArray data;
};

constexpr quint32 Tag(const char (&name)[5]) {
    return (static_cast<quint32>(name[0]) << 24) | (static_cast<quint32>(name[1]) << 16) |
           (static_cast<quint32>(name[2]) << 8) | static_cast<quint32>(name[3]);
}

// Calls `visit(at, flags)` for each component of a composite glyph (where
// its record starts, its flags), in order; returns where the components
// end, or -1 where they run past the glyph.
template <typename Visit>
qsizetype ForEachComponent(const QByteArray& glyph, Visit visit) {
    constexpr quint32 ArgsAreWords = 0x0001, HasScale = 0x0008, MoreComponents = 0x0020, HasXYScale = 0x0040,
                      HasTwoByTwo = 0x0080;
    qsizetype at = 10;
    for (;;) {
        if (at + 4 > glyph.size()) return -1;
        const quint32 flags = U16(glyph, at);
        visit(at, flags);
        at += 4 + ((flags & ArgsAreWords) ? 4 : 2);
        if (flags & HasScale)
            at += 2;
        else if (flags & HasXYScale)
            at += 4;
        else if (flags & HasTwoByTwo)
            at += 8;
        if (!(flags & MoreComponents)) return at <= glyph.size() ? at : -1;
    }
}

bool IsComposite(const QByteArray& glyph) {
    return glyph.size() >= 10 && static_cast<qint16>(U16(glyph, 0)) < 0;
}

// The glyphs a composite glyph is built of; none for a simple glyph.
std::vector<quint32> PartsOf(const QByteArray& glyph) {
    std::vector<quint32> parts;
    if (IsComposite(glyph))
        ForEachComponent(glyph, [&](qsizetype at, quint32) { parts.push_back(U16(glyph, at + 2)); });
    return parts;
}

// A 'name' table without its Macintosh-platform records, which repeat the
// Unicode ones in an older encoding (as font subsetters leave them out);
// the table as it was when it has none, or is of a format it does not know.
QByteArray UnicodeNames(const QByteArray& name) {
    if (name.size() < 6 || U16(name, 0) != 0) return name;
    const quint32 count = U16(name, 2), storage = U16(name, 4);
    if (name.size() < 6 + 12 * static_cast<qsizetype>(count) || storage > static_cast<quint64>(name.size()))
        return name;
    QByteArray records, strings;
    quint32 kept = 0;
    std::map<std::pair<quint32, quint32>, quint32> placed;   // old offset, length → new offset
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * static_cast<qsizetype>(i);
        if (U16(name, record) == 1) continue;   // Macintosh
        const quint32 length = U16(name, record + 8), offset = U16(name, record + 10);
        if (storage + offset + length > static_cast<quint64>(name.size())) return name;
        const auto [at, added] = placed.try_emplace({offset, length}, static_cast<quint32>(strings.size()));
        if (added) strings += name.mid(storage + offset, length);
        records += name.mid(record, 10);
        AppendU16(records, at->second);
        ++kept;
    }
    if (kept == count) return name;
    QByteArray out;
    AppendU16(out, 0);
    AppendU16(out, kept);
    AppendU16(out, 6 + 12 * kept);
    return out + records + strings;
}

// A font file of `tables` after `header` (its first twelve bytes): the
// directory, then each table on a four-byte boundary, with the checksums
// made anew and the whole file's adjustment in 'head'.
QByteArray FontFile(QByteArray header, std::vector<Table>& tables) {
    const auto head =
        std::find_if(tables.begin(), tables.end(), [](const Table& t) { return t.tag == Tag("head"); });
    if (head != tables.end()) PutU32(head->data, 8, 0);
    const quint32 tableCount = static_cast<quint32>(tables.size());
    QByteArray out = std::move(header);
    const qsizetype directory = out.size();
    out.resize(directory + 16 * static_cast<qsizetype>(tableCount), '\0');
    std::map<quint32, qsizetype> tableAt;
    for (quint32 i = 0; i < tableCount; ++i) {
        const Table& table = tables[i];
        const qsizetype record = directory + 16 * static_cast<qsizetype>(i);
        PutU32(out, record, table.tag);
        PutU32(out, record + 4, CheckSum(table.data));
        PutU32(out, record + 8, static_cast<quint32>(out.size()));
        PutU32(out, record + 12, static_cast<quint32>(table.data.size()));
        tableAt[table.tag] = out.size();
        out += table.data;
        while (out.size() % 4 != 0) out += '\0';
    }
    if (head != tables.end()) PutU32(out, tableAt.at(Tag("head")) + 8, 0xB1B0AFBAu - CheckSum(out));
    return out;
}

// A glyph's outline without its hinting instructions: a PDF reader draws
// the outline as it stands, and the instructions call on programs of the
// font ('fpgm', 'prep') a PDF's font need not carry.
QByteArray WithoutInstructions(const QByteArray& glyph) {
    if (glyph.size() < 10) return glyph;
    const auto contours = static_cast<qint16>(U16(glyph, 0));
    if (contours >= 0) {
        const qsizetype lengthAt = 10 + 2 * static_cast<qsizetype>(contours);
        if (lengthAt + 2 > glyph.size()) return glyph;
        const qsizetype length = U16(glyph, lengthAt);
        if (lengthAt + 2 + length > glyph.size()) return glyph;
        QByteArray out = glyph.left(lengthAt);
        AppendU16(out, 0);
        return out + glyph.mid(lengthAt + 2 + length);
    }
    constexpr quint32 HasInstructions = 0x0100;
    QByteArray out = glyph;
    const qsizetype end = ForEachComponent(
        glyph, [&](qsizetype at, quint32 flags) { PutU16(out, at, flags & ~HasInstructions); });
    return end >= 0 ? out.left(end) : glyph;
}

// A TrueType font file for a PDF of `tables` (glyf, head, hhea, hmtx, loca
// and maxp, in that order), the font's names and notices (its copyright
// and licence) going with them.
QByteArray PdfFontFile(const TrueTypeSource& font, std::vector<Table> tables) {
    if (const QByteArray names = font.table("name"); !names.isEmpty())
        tables.push_back({Tag("name"), UnicodeNames(names)});
    QByteArray header;
    AppendU32(header, 0x00010000);
    AppendU16(header, static_cast<quint32>(tables.size()));
    AppendU16(header, 64);   // the largest power of two ≤ 7 tables, times 16
    AppendU16(header, 2);
    AppendU16(header, 16 * static_cast<quint32>(tables.size()) - 64);
    return FontFile(header, tables);
}

}   // namespace

TrueTypeCut TrueTypeForPdf(const TrueTypeSource& font, const std::set<quint32>& glyphs) {
    QByteArray head = font.table("head"), hhea = font.table("hhea"), maxp = font.table("maxp");
    const QByteArray hmtx = font.table("hmtx"), loca = font.table("loca");
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || loca.isEmpty()) return {};
    const bool longOffsets = U16(head, 50) != 0;
    const quint32 count = U16(maxp, 4);
    const quint32 metrics = std::min<quint32>(U16(hhea, 34), count);
    const qsizetype entry = longOffsets ? 4 : 2;
    if (count == 0 || metrics == 0 || loca.size() < entry * (static_cast<qsizetype>(count) + 1) ||
        hmtx.size() < 4 * static_cast<qsizetype>(metrics) + 2 * static_cast<qsizetype>(count - metrics))
        return {};
    const auto offset = [&](quint32 glyph) {
        return longOffsets ? U32(loca, entry * glyph) : 2 * U16(loca, entry * glyph);
    };
    // Each outline read once, from where the font keeps it.
    std::map<quint32, QByteArray> outlines;
    const auto outline = [&](quint32 glyph) -> const QByteArray& {
        const auto [at, added] = outlines.try_emplace(glyph);
        const quint32 from = offset(glyph), to = offset(glyph + 1);
        if (added && from < to) at->second = font.outlines(from, to - from);
        return at->second;
    };

    // The glyphs asked for, the missing-glyph box, and the parts of each.
    std::vector<quint32> kept;
    std::vector<quint32> pending(glyphs.begin(), glyphs.end());
    pending.push_back(0);
    while (!pending.empty()) {
        const quint32 glyph = pending.back();
        pending.pop_back();
        if (glyph >= count || outlines.count(glyph)) continue;
        kept.push_back(glyph);
        const std::vector<quint32> parts = PartsOf(outline(glyph));
        pending.insert(pending.end(), parts.begin(), parts.end());
    }
    // Numbered anew in the font's order, the missing-glyph box first.
    std::sort(kept.begin(), kept.end());
    TrueTypeCut cut;
    cut.glyphOf.assign(kept.back() + 1, 0);
    for (std::size_t i = 0; i < kept.size(); ++i) cut.glyphOf[kept[i]] = static_cast<quint16>(i);
    const auto keptCount = static_cast<qsizetype>(kept.size());

    // The kept outlines one after the other, each on a four-byte boundary,
    // a composite glyph's parts named by their new numbers.
    qsizetype glyfSize = 0;
    for (const quint32 g : kept) glyfSize += (outline(g).size() + 3) / 4 * 4;
    QByteArray newGlyf, newLoca(4 * (keptCount + 1), '\0'), newHmtx(4 * keptCount, '\0');
    newGlyf.reserve(glyfSize);
    for (qsizetype i = 0; i < keptCount; ++i) {
        const quint32 g = kept[static_cast<std::size_t>(i)];
        PutU32(newLoca, 4 * i, static_cast<quint32>(newGlyf.size()));
        QByteArray glyph = WithoutInstructions(outline(g));
        if (IsComposite(glyph)) {
            ForEachComponent(glyph, [&](qsizetype at, quint32) {
                const quint32 part = U16(glyph, at + 2);
                PutU16(glyph, at + 2, part < cut.glyphOf.size() ? cut.glyphOf[part] : 0);
            });
        }
        newGlyf += glyph;
        while (newGlyf.size() % 4 != 0) newGlyf += '\0';
        const quint32 advance = U16(hmtx, 4 * static_cast<qsizetype>(std::min(g, metrics - 1)));
        const quint32 side = g < metrics ? U16(hmtx, 4 * static_cast<qsizetype>(g) + 2)
                                         : U16(hmtx, 4 * static_cast<qsizetype>(metrics) + 2 * (g - metrics));
        PutU16(newHmtx, 4 * i, advance);
        PutU16(newHmtx, 4 * i + 2, side);
    }
    PutU32(newLoca, 4 * keptCount, static_cast<quint32>(newGlyf.size()));
    PutU16(head, 50, 1);   // long offsets
    PutU16(hhea, 34, static_cast<quint32>(keptCount));
    PutU16(maxp, 4, static_cast<quint32>(keptCount));

    cut.program = PdfFontFile(font, {{Tag("glyf"), newGlyf},
                                     {Tag("head"), head},
                                     {Tag("hhea"), hhea},
                                     {Tag("hmtx"), newHmtx},
                                     {Tag("loca"), newLoca},
                                     {Tag("maxp"), maxp}});
    return cut;
}

namespace {

struct TracedPoint {
    qint32 x = 0, y = 0;
    bool onCurve = true;
};

// A glyph's outline in TrueType's form: each contour its points, a cubic
// curve split in two halves, each half traced by the quadratic curve with
// the same ends and tangents at its middle.
QByteArray TracedGlyph(const QPainterPath& path, qint32& xMin) {
    std::vector<std::vector<TracedPoint>> contours;
    const auto at = [](QPointF p) { return TracedPoint{qRound(p.x()), -qRound(p.y()), true}; };
    QPointF current;
    for (int e = 0; e < path.elementCount(); ++e) {
        const QPainterPath::Element element = path.elementAt(e);
        const QPointF point(element.x, element.y);
        if (element.isMoveTo()) {
            contours.emplace_back();
            contours.back().push_back(at(point));
        } else if (contours.empty()) {
            continue;
        } else if (element.isLineTo()) {
            contours.back().push_back(at(point));
        } else if (element.isCurveTo() && e + 2 < path.elementCount()) {
            const QPointF c1 = point, c2(path.elementAt(e + 1).x, path.elementAt(e + 1).y),
                          end(path.elementAt(e + 2).x, path.elementAt(e + 2).y);
            e += 2;
            // The halves of the cubic (de Casteljau at one half).
            const QPointF a = (current + c1) / 2, b = (c1 + c2) / 2, c = (c2 + end) / 2, ab = (a + b) / 2,
                          bc = (b + c) / 2, middle = (ab + bc) / 2;
            const QPointF halves[2][4] = {{current, a, ab, middle}, {middle, bc, c, end}};
            for (const auto& h : halves) {
                TracedPoint control = at((3 * (h[1] + h[2]) - (h[0] + h[3])) / 4);
                control.onCurve = false;
                contours.back().push_back(control);
                contours.back().push_back(at(h[3]));
            }
            current = end;
            continue;
        }
        current = point;
    }
    // A contour closes by itself: a last point on the first is left out.
    std::erase_if(contours, [](std::vector<TracedPoint>& contour) {
        if (contour.size() > 1 && contour.back().onCurve && contour.back().x == contour.front().x &&
            contour.back().y == contour.front().y)
            contour.pop_back();
        return contour.size() < 2;
    });
    if (contours.empty()) return {};
    qint32 yMin = 1 << 30, xMax = -(1 << 30), yMax = -(1 << 30);
    xMin = 1 << 30;
    for (const auto& contour : contours)
        for (const TracedPoint& p : contour) {
            xMin = std::min(xMin, p.x);
            yMin = std::min(yMin, p.y);
            xMax = std::max(xMax, p.x);
            yMax = std::max(yMax, p.y);
        }
    QByteArray glyph;
    AppendU16(glyph, static_cast<quint32>(contours.size()));
    for (const qint32 v : {xMin, yMin, xMax, yMax}) AppendU16(glyph, static_cast<quint32>(v) & 0xFFFF);
    std::size_t last = 0;
    for (const auto& contour : contours) {
        last += contour.size();
        AppendU16(glyph, static_cast<quint32>(last - 1));
    }
    AppendU16(glyph, 0);   // no instructions
    QByteArray flags, xs, ys;
    qint32 x = 0, y = 0;
    for (const auto& contour : contours)
        for (const TracedPoint& p : contour) {
            flags += static_cast<char>(p.onCurve ? 1 : 0);   // both coordinates as words
            AppendU16(xs, static_cast<quint32>(p.x - x) & 0xFFFF);
            AppendU16(ys, static_cast<quint32>(p.y - y) & 0xFFFF);
            x = p.x;
            y = p.y;
        }
    return glyph + flags + xs + ys;
}

}   // namespace

QByteArray TrueTypeTracedForPdf(const TrueTypeSource& font, quint32 count,
                                const std::map<quint32, QPainterPath>& outlines) {
    QByteArray head = font.table("head"), hhea = font.table("hhea");
    const QByteArray hmtx = font.table("hmtx");
    const quint32 metrics = std::min<quint32>(U16(hhea, 34), count);
    if (head.size() < 54 || hhea.size() < 36 || count == 0 || metrics == 0 ||
        hmtx.size() < 4 * static_cast<qsizetype>(metrics))
        return {};
    std::map<quint32, QPainterPath> kept(outlines);
    kept.try_emplace(0);   // the missing-glyph box, empty where it is not drawn
    const quint32 glyphs = std::min(count, kept.rbegin()->first + 1);
    QByteArray newGlyf, newLoca(4 * (static_cast<qsizetype>(glyphs) + 1), '\0'),
        newHmtx(4 * static_cast<qsizetype>(glyphs), '\0');
    quint32 maxPoints = 0, maxContours = 0;
    for (quint32 g = 0; g < glyphs; ++g) {
        PutU32(newLoca, 4 * static_cast<qsizetype>(g), static_cast<quint32>(newGlyf.size()));
        const auto outline = kept.find(g);
        if (outline == kept.end()) continue;
        qint32 xMin = 0;
        const QByteArray glyph = TracedGlyph(outline->second, xMin);
        if (!glyph.isEmpty()) {
            const quint32 contours = U16(glyph, 0);
            maxContours = std::max(maxContours, contours);
            maxPoints = std::max(maxPoints, U16(glyph, 10 + 2 * static_cast<qsizetype>(contours) - 2) + 1);
        }
        newGlyf += glyph;
        while (newGlyf.size() % 4 != 0) newGlyf += '\0';
        PutU16(newHmtx, 4 * static_cast<qsizetype>(g),
               U16(hmtx, 4 * static_cast<qsizetype>(std::min(g, metrics - 1))));
        PutU16(newHmtx, 4 * static_cast<qsizetype>(g) + 2,
               glyph.isEmpty() ? 0 : static_cast<quint32>(xMin) & 0xFFFF);
    }
    PutU32(newLoca, 4 * static_cast<qsizetype>(glyphs), static_cast<quint32>(newGlyf.size()));
    PutU16(head, 50, 1);   // long offsets
    PutU16(hhea, 34, glyphs);
    // A TrueType font's maximum profile: glyph count and the largest glyph.
    QByteArray maxp(32, '\0');
    PutU32(maxp, 0, 0x00010000);
    PutU16(maxp, 4, glyphs);
    PutU16(maxp, 6, maxPoints);
    PutU16(maxp, 8, maxContours);
    PutU16(maxp, 14, 2);   // zones
    return PdfFontFile(font, {{Tag("glyf"), newGlyf},
                              {Tag("head"), head},
                              {Tag("hhea"), hhea},
                              {Tag("hmtx"), newHmtx},
                              {Tag("loca"), newLoca},
                              {Tag("maxp"), maxp}});
}
