/*
 * Turns the text of a CMap into a map from code to UTF-16 text, and such a map back into a CMap.
 * Reading cuts out the spans between section keywords, splits each into hex strings and brackets,
 * and takes these in pairs or as ranges. Writing emits single entries only, so a range that was
 * read comes back as one line a code.
 */
#include "PdfTextLayer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "PdfPacking.h"

namespace {

// The hex strings and brackets of a CMap section, in order: "<0041>" as
// its value, "[" and "]" as themselves.
struct Token {
    enum Kind { Hex, Open, Close } kind;
    QByteArray hex;
};

// Text outside the brackets is skipped. A "<" that is never closed ends the scan, and the tokens
// before it are kept.
std::vector<Token> Tokens(const QByteArray& text) {
    std::vector<Token> tokens;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '[') tokens.push_back({Token::Open, {}});
        if (text[at] == ']') tokens.push_back({Token::Close, {}});
        if (text[at] != '<') continue;
        const qsizetype close = text.indexOf('>', at);
        if (close < 0) break;
        QByteArray hex;
        for (qsizetype i = at + 1; i < close; ++i)
            if (std::isxdigit(static_cast<unsigned char>(text[i]))) hex += text[i];
        tokens.push_back({Token::Hex, hex});
        // Going on from the ">" keeps the string's content from being scanned for brackets.
        at = close;
    }
    return tokens;
}

quint32 Code(const QByteArray& hex) { return hex.toUInt(nullptr, 16); }

// Four digits make a unit and an incomplete last group is dropped: "D83DDE00" gives two units,
// "004" none.
std::u16string Units(const QByteArray& hex) {
    std::u16string units;
    for (qsizetype at = 0; at + 4 <= hex.size(); at += 4)
        units += static_cast<char16_t>(hex.mid(at, 4).toUInt(nullptr, 16));
    return units;
}

// `units` appended to `out` as hex digits, four capitals a unit.
void AppendHex(std::string& out, std::u16string_view units) {
    char hex[4];
    for (const char16_t unit : units) out.append(hex, static_cast<std::size_t>(PutPdfHex4(hex, unit) - hex));
}

// The sections between `begin` and `end` keywords.
std::vector<QByteArray> Sections(const QByteArray& cmap, const char* begin, const char* end) {
    std::vector<QByteArray> sections;
    for (qsizetype at = cmap.indexOf(begin); at >= 0; at = cmap.indexOf(begin, at)) {
        at += static_cast<qsizetype>(std::strlen(begin));
        const qsizetype stop = cmap.indexOf(end, at);
        // A section without its end keyword is left out.
        if (stop < 0) break;
        sections.push_back(cmap.mid(at, stop - at));
        at = stop;
    }
    return sections;
}

}   // namespace

std::map<quint32, std::u16string> ReadCMap(const QByteArray& cmap) {
    std::map<quint32, std::u16string> entries;
    for (const QByteArray& section : Sections(cmap, "beginbfchar", "endbfchar")) {
        const std::vector<Token> tokens = Tokens(section);
        for (std::size_t i = 0; i + 1 < tokens.size(); i += 2)
            if (tokens[i].kind == Token::Hex && tokens[i + 1].kind == Token::Hex)
                entries[Code(tokens[i].hex)] = Units(tokens[i + 1].hex);
    }
    // Ranges are read after the single entries, so a range's text replaces a single entry's for
    // the same code.
    for (const QByteArray& section : Sections(cmap, "beginbfrange", "endbfrange")) {
        const std::vector<Token> tokens = Tokens(section);
        for (std::size_t i = 0; i + 2 < tokens.size();) {
            // Without two codes here the start of the next range is unknown, so the rest of the
            // section is given up.
            if (tokens[i].kind != Token::Hex || tokens[i + 1].kind != Token::Hex) break;
            const quint32 low = Code(tokens[i].hex), high = Code(tokens[i + 1].hex);
            if (tokens[i + 2].kind == Token::Hex) {
                // Consecutive codes, the last unit of the text counting up.
                std::u16string text = Units(tokens[i + 2].hex);
                // <0003> <0005> <0041> gives 3 → A, 4 → B, 5 → C. An empty text gives no entries,
                // and the test for it also guards back().
                for (quint32 code = low; code <= high && !text.empty(); ++code, ++text.back())
                    entries[code] = text;
                i += 3;
                continue;
            }
            std::size_t at = i + 3;
            // One text a code, from the token after the bracket. Texts beyond `high` are passed
            // over but not stored, so that `at` still stops at the closing bracket, which the step
            // below skips.
            for (quint32 code = low; at < tokens.size() && tokens[at].kind == Token::Hex; ++code, ++at)
                if (code <= high) entries[code] = Units(tokens[at].hex);
            i = at + 1;
        }
    }
    return entries;
}

QByteArray WriteCMap(const std::map<quint32, std::u16string>& entries) {
    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n"
        "12 dict begin\n"
        "begincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n"
        "/CMapType 2 def\n"
        "1 begincodespacerange\n"
        "<0000> <FFFF>\n"
        "endcodespacerange\n";
    // An entry of one unit takes 14 characters; the rest of the 20 leaves room for longer texts
    // and the section lines.
    cmap.reserve(cmap.size() + 160 + entries.size() * 20);
    // At most a hundred entries a section.
    auto entry = entries.begin();
    // 250 entries make sections of 100, 100 and 50; an empty map makes none. The inner loop moves
    // `entry` on.
    while (entry != entries.end()) {
        const auto count =
            std::min<std::size_t>(100, static_cast<std::size_t>(std::distance(entry, entries.end())));
        cmap += std::to_string(count);
        cmap += " beginbfchar\n";
        for (std::size_t i = 0; i < count; ++i, ++entry) {
            cmap += '<';
            AppendHex(cmap, std::u16string{static_cast<char16_t>(entry->first)});
            cmap += "> <";
            AppendHex(cmap, entry->second);
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap +=
        "endcmap\n"
        "CMapName currentdict /CMap defineresource pop\n"
        "end\n"
        "end\n";
    return QByteArray::fromStdString(cmap);
}
