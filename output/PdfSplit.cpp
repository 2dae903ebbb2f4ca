/*
 * Cuts a run of pages out of one finished PDF and builds a PDF of its own from them. The
 * constructor reads the cross-reference table into objects_, each with its offsets and references,
 * and finds the catalog, the document information and the pages; the other methods work on those
 * offsets in pdf_. Extract gathers what the chosen pages use, swaps in the streams given and the
 * fonts FontsOfPages cuts, numbers the objects anew and hands their bodies to Packed. Cut fonts
 * and text maps are cached, so later Extract calls can reuse them. A file structure it cannot
 * follow ends in Refuse's exception.
 */
#include "PdfSplit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <stdexcept>

#include <zlib.h>

#include "PdfPacking.h"
#include "PdfTextLayer.h"
#include "TrueTypeGlyphs.h"

namespace {

[[noreturn]] void Refuse(const char* what) {
    throw std::runtime_error(std::string("PDF not split: ") + what);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The whole number at `at`, moving `at` past its digits; -1 when there is
// none or it is too large to be an offset or an object number.
long long NumberAt(const QByteArray& text, qsizetype& at) {
    // The digits must begin at `at` itself: a sign or a space there gives -1 and leaves `at` where
    // it was.
    if (at >= text.size() || !IsDigit(text[at])) return -1;
    // Digits beyond the limit are still stepped over but no longer added, so `value` cannot
    // overflow, and `at` ends behind the number even when the result is -1.
    constexpr long long Largest = 1LL << 40;
    long long value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        if (value <= Largest) value = value * 10 + (text[at] - '0');
    return value <= Largest ? value : -1;
}

void SkipSpace(const QByteArray& text, qsizetype& at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
}

// A reference "N 0 R" starting at `at`: its object number, and `end` after
// it; -1 when there is none.
int ReferenceAt(const QByteArray& text, qsizetype at, qsizetype limit, qsizetype& end) {
    // A scan that goes on byte by byte must not find a reference in the tail of a number: in "1.5
    // 0 R" the try at 1 fails on the point, and without this test the try at 5 would give object
    // 5.
    if (at > 0 && (IsDigit(text[at - 1]) || text[at - 1] == '.')) return -1;
    qsizetype i = at;
    const long long number = NumberAt(text, i);
    if (number < 0 || i >= limit || !IsSpace(text[i])) return -1;
    SkipSpace(text, i);
    const long long generation = NumberAt(text, i);
    // A missing number is -1 and fails here too. Following generation 0 alone fits the
    // constructor, which refuses objects of a later one.
    if (generation != 0 || i >= limit || !IsSpace(text[i])) return -1;
    SkipSpace(text, i);
    if (i >= limit || text[i] != 'R') return -1;
    ++i;
    // A longer word is no reference: the colour operator in "0 0 RG" begins with an R as well.
    if (i < limit && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) return -1;
    // Written on success only; PlainStream counts on `end` keeping its value when there is no
    // reference.
    end = i;
    return static_cast<int>(number);
}

// Every reference in text[from, to), in order.
std::vector<int> ReferencesIn(const QByteArray& text, qsizetype from, qsizetype to) {
    std::vector<int> found;
    for (qsizetype at = from; at < to;) {
        qsizetype end = 0;
        const int number = IsDigit(text[at]) ? ReferenceAt(text, at, to, end) : -1;
        if (number < 0) {
            ++at;
            continue;
        }
        found.push_back(number);
        at = end;
    }
    return found;
}

// Where the value of `key` ("/Kids") begins in text[from, to), -1 without it.
// Only the range is searched: a key an object lacks would otherwise be
// looked for through the rest of the file, for every object.
qsizetype ValueOf(const QByteArray& text, qsizetype from, qsizetype to, const char* key) {
    const QByteArrayView name(key);
    from = std::clamp<qsizetype>(from, 0, text.size());
    to = std::clamp<qsizetype>(to, from, text.size());
    const QByteArrayView range = QByteArrayView(text).sliced(from, to - from);
    for (qsizetype found = range.indexOf(name); found >= 0; found = range.indexOf(name, found + 1)) {
        const qsizetype after = from + found + name.size();
        // A letter or digit behind the name means a longer one, so /Length is not found in
        // /Length1 nor /Font in /FontDescriptor, and the search goes on.
        if (after < to && (std::isalnum(static_cast<unsigned char>(text[after])))) continue;
        qsizetype value = after;
        SkipSpace(text, value);
        return value;
    }
    return -1;
}

// The end of the PDF string or array that starts at `at` ("(" or "[" or "<").
qsizetype EndOfValue(const QByteArray& text, qsizetype at, qsizetype to) {
    if (at >= to) Refuse("a value missing");
    if (text[at] == '(') {
        // Parentheses may nest, so the string ends where the depth is back at 0: "(a(b)c)" counts
        // 1, 2, 1, 0, and the result is the offset behind the last one.
        int depth = 0;
        for (qsizetype i = at; i < to; ++i) {
            // The byte after a backslash is stepped over, so that an escaped parenthesis is not
            // counted.
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '(') {
                ++depth;
            } else if (text[i] == ')' && --depth == 0) {
                return i + 1;
            }
        }
    } else if (text[at] == '<' && at + 1 < to && text[at + 1] != '<') {
        const qsizetype close = text.indexOf('>', at);
        if (close >= 0 && close < to) return close + 1;
    } else if (text[at] == '[') {
        // The first bracket closes the array, so this is for flat lists such as /Kids, not for
        // arrays within arrays.
        const qsizetype close = text.indexOf(']', at);
        if (close >= 0 && close < to) return close + 1;
    }
    // Reached by a value of another kind, a dictionary among them, and by one that does not close
    // before `to`.
    Refuse("a value it cannot read");
}

// The data of a /FlateDecode stream, unpacked; none when it is damaged.
// Unpacked straight into the array, grown as it fills.
std::optional<QByteArray> Inflated(QByteArrayView packed) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    // A first guess at the unpacked size: 3000 packed bytes get 12000, 100 get the floor of 4096.
    // The floor also keeps the size above 0, from which doubling could never grow it.
    QByteArray out(std::max<qsizetype>(4 * packed.size(), 4096), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (static_cast<qsizetype>(z.total_out) == out.size()) out.resize(2 * out.size());
        // total_out is how far the array is filled. The pointer is worked out anew each round
        // because resize may have moved the data.
        z.next_out = reinterpret_cast<Bytef*>(out.data()) + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - static_cast<qsizetype>(z.total_out));
        status = inflate(&z, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    const uLong size = z.total_out;
    inflateEnd(&z);
    // zlib reports Z_STREAM_END only when the stream is complete and its checksum fits; with any
    // other status the part already unpacked is dropped too.
    if (status != Z_STREAM_END) return std::nullopt;
    out.resize(static_cast<qsizetype>(size));
    return out;
}

// Characters of a set as a table by byte, the NUL among them as
// std::strchr counts its terminator: looked up for every byte of a page.
struct ByteSet {
    explicit constexpr ByteSet(const char* chars) {
        for (; *chars; ++chars) has[static_cast<unsigned char>(*chars)] = true;
        has[0] = true;
    }
    bool operator()(char c) const { return has[static_cast<unsigned char>(c)]; }
    bool has[256] = {};
};
constexpr ByteSet Delimiters(" \n\r\t()<>[]{}/%");
constexpr ByteSet Closers("[]{}>)");

bool IsDelimiter(char c) { return Delimiters(c); }

// A word of the content against an operator's name, without a call.
template <std::size_t N>
bool Is(QByteArrayView word, const char (&name)[N]) {
    // N counts the literal's closing NUL: "Tf" has an N of 3, and two bytes are compared.
    return word.size() == static_cast<qsizetype>(N - 1) && std::memcmp(word.data(), name, N - 1) == 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The codes drawn in a page's content with each font, by the font's
// resource name (each code two bytes, as a font with the Identity-H
// encoding reads them).  False where the content holds what this reading
// does not follow: an inline image, text before any font, a code cut in
// half.
bool CodesByFontName(const QByteArray& content, std::map<QByteArray, std::set<quint32>>& codes) {
    // Operands stand before their operator, so strings and names are gathered here until an
    // operator word has used them, and are then cleared. Arrays need no handling of their own:
    // "[<0003> -20 <0004>] TJ" leaves two strings waiting for TJ.
    std::vector<QByteArray> strings;
    std::vector<QByteArrayView> names;   // within `content`
    QByteArray font;
    std::vector<QByteArray> savedFonts;
    const qsizetype size = content.size();
    const char* const text = content.constData();   // read byte by byte
    for (qsizetype at = 0; at < size;) {
        const char c = text[at];
        if (IsSpace(c)) {
            ++at;
        } else if (IsDigit(c) || c == '-' || c == '.' || c == '+') {
            // A number, an operand of no interest here: most of a page.
            for (++at; at < size && !IsDelimiter(text[at]);) ++at;
        } else if (c == '%') {
            while (at < size && text[at] != '\n' && text[at] != '\r') ++at;
        } else if (c == '(') {
            QByteArray bytes;
            int depth = 1;
            for (++at; at < size && depth > 0; ++at) {
                char b = text[at];
                if (b == '\\' && at + 1 < size) {
                    b = text[++at];
                    if (b >= '0' && b <= '7') {
                        // Up to three octal digits: \101 gives 1 * 64 + 0 * 8 + 1 = 65, the letter
                        // A. The loop ends behind the last digit, so `at` goes back one for the
                        // outer loop's own step.
                        int value = 0;
                        for (int digits = 0; digits < 3 && at < size && text[at] >= '0' && text[at] <= '7';
                             ++digits, ++at)
                            value = value * 8 + (text[at] - '0');
                        --at;
                        bytes += static_cast<char>(value & 0xFF);
                        continue;
                    }
                    if (b == '\r' || b == '\n') {
                        // A backslash before a line end joins the two lines and adds no byte; CR
                        // LF counts as one line end.
                        if (b == '\r' && at + 1 < size && text[at + 1] == '\n') ++at;
                        continue;
                    }
                    // Pairs of an escape letter and the byte it stands for. A character without a
                    // pair, such as an escaped parenthesis, stands for itself.
                    const char* escapes = "n\nr\rt\tb\bf\f";
                    for (const char* e = escapes; *e; e += 2)
                        if (*e == b) b = e[1];
                    bytes += b;
                    continue;
                }
                if (b == '(') ++depth;
                // Leaves `at` on the closing parenthesis, which is not part of the string; the
                // step below the loop passes it.
                if (b == ')' && --depth == 0) break;
                bytes += b;
            }
            ++at;
            strings.push_back(bytes);
        } else if (c == '<' && at + 1 < size && text[at + 1] == '<') {
            at += 2;
        } else if (c == '>' && at + 1 < size && text[at + 1] == '>') {
            at += 2;
        } else if (c == '<') {
            const qsizetype close = content.indexOf('>', at);
            if (close < 0) return false;
            // Pairs of hex digits, anything else between them skipped; a
            // last digit alone is followed by 0.
            QByteArray bytes;
            bytes.reserve((close - at) / 2);
            int high = -1;
            for (qsizetype i = at + 1; i < close; ++i) {
                const int digit = HexValue(text[i]);
                if (digit < 0) continue;
                if (high < 0) {
                    high = digit;
                } else {
                    bytes += static_cast<char>(high << 4 | digit);
                    high = -1;
                }
            }
            if (high >= 0) bytes += static_cast<char>(high << 4);
            strings.push_back(std::move(bytes));
            at = close + 1;
        } else if (c == '/') {
            qsizetype end = at + 1;
            while (end < size && !IsDelimiter(text[end])) ++end;
            // Kept without the slash, as FontsOfPages keeps the names of the resources it compares
            // these with.
            names.push_back(QByteArrayView(content).sliced(at + 1, end - at - 1));
            at = end;
        } else if (Closers(c)) {
            // NUL comes here too, as ByteSet counts it. With every delimiter dealt with by now,
            // the word below has at least one byte, so word[0] exists and the loop moves on.
            ++at;
        } else {
            qsizetype end = at;
            while (end < size && !IsDelimiter(text[end])) ++end;
            const QByteArrayView word = QByteArrayView(content).sliced(at, end - at);
            at = end;
            if (IsDigit(word[0]) || word[0] == '-' || word[0] == '+' || word[0] == '.' || Is(word, "true") ||
                Is(word, "false") || Is(word, "null"))
                continue;   // an operand
            if (Is(word, "Tf")) {
                if (names.empty()) return false;
                // The size was skipped as a number, so "/F7 12 Tf" leaves F7 as the last name.
                font = names.back().toByteArray();
            } else if (Is(word, "Tj") || Is(word, "TJ") || Is(word, "'") || Is(word, "\"")) {
                for (const QByteArray& string : strings) {
                    // Two bytes make one code, high byte first: <00240025> adds 0x24 and 0x25. The
                    // check comes before the reading, which takes string[i + 1] without a test of
                    // its own.
                    if (string.size() % 2 != 0 || font.isEmpty()) return false;
                    std::set<quint32>& drawn = codes[font];
                    for (qsizetype i = 0; i < string.size(); i += 2)
                        drawn.insert((static_cast<quint32>(static_cast<uchar>(string[i])) << 8) |
                                     static_cast<uchar>(string[i + 1]));
                }
            } else if (Is(word, "q")) {
                // The font belongs to the graphics state that q saves and Q restores: after "/F1 9
                // Tf q /F2 9 Tf Q" text is drawn with F1 again. A Q without its q changes nothing.
                savedFonts.push_back(font);
            } else if (Is(word, "Q")) {
                if (!savedFonts.empty()) {
                    font = savedFonts.back();
                    savedFonts.pop_back();
                }
            } else if (Is(word, "BI")) {
                // The raw bytes of an image would be read as strings and operators from here on.
                return false;
            }
            strings.clear();
            names.clear();
        }
    }
    return true;
}

}   // namespace

// Writes the text as a hex string in UTF-16, high byte first, behind the byte order mark FEFF. The
// added 0x10000 keeps leading zeros: A is 0x41, becomes 10041, and without its first digit 0041,
// so "A" gives <FEFF0041>. A character outside the basic plane takes two such groups.
QByteArray PdfTextString(const QString& text) {
    QByteArray hex("<FEFF");
    for (const QChar c : text) hex += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return hex + '>';
}

// Refuses whatever does not fit the one plain layout it reads, so that the other methods can count
// on body <= dictionaryEnd <= end for every object.
PdfPageSource::PdfPageSource(const QByteArray& pdf) : pdf_(pdf) {
    // The cross-reference table: "xref", "0 N", then N entries.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) Refuse("no startxref");
    qsizetype at = startxref + 9;
    SkipSpace(pdf, at);
    const long long xref = NumberAt(pdf, at);
    // The offset must lead to the very word xref. A cross-reference stream begins with an object
    // number instead and is refused here.
    if (xref < 0 || xref >= startxref || pdf.indexOf("xref", xref) != xref) Refuse("no xref table");
    at = xref + 4;
    SkipSpace(pdf, at);
    // The loop below takes an entry's place in the table as its object number, which holds only
    // for a section that starts at 0.
    if (NumberAt(pdf, at) != 0) Refuse("a cross-reference table in pieces");
    SkipSpace(pdf, at);
    const long long count = NumberAt(pdf, at);
    if (count <= 0) Refuse("an empty cross-reference table");
    std::vector<std::pair<qsizetype, int>> starts;   // offset, object number
    for (int number = 0; number < count; ++number) {
        SkipSpace(pdf, at);
        // "0000000016 00000 n" gives offset 16. The generation is only stepped over, since the
        // object's own header is checked for it below.
        const long long offset = NumberAt(pdf, at);
        SkipSpace(pdf, at);
        NumberAt(pdf, at);
        SkipSpace(pdf, at);
        if (offset < 0 || at >= pdf.size()) Refuse("a short cross-reference table");
        const char kind = pdf[at++];
        // A free entry, marked f, adds no object but still uses up its number.
        if (kind == 'n') {
            if (offset >= xref) Refuse("an object past the table");
            starts.emplace_back(offset, number);
        }
    }
    // By offset, not by number: an object then ends before the start of the next one, and the last
    // before the table.
    std::sort(starts.begin(), starts.end());
    if (starts.empty()) Refuse("no objects");
    header_ = starts.front().first;

    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto [start, number] = starts[i];
        const qsizetype next = i + 1 < starts.size() ? starts[i + 1].first : xref;
        Object object;
        object.start = start;
        qsizetype body = start;
        // The table's offset is tested against the object's own "N 0 obj", so a table that does
        // not fit the file is noticed before any bytes are copied by it.
        if (NumberAt(pdf, body) != number) Refuse("an object where the table says another");
        SkipSpace(pdf, body);
        if (NumberAt(pdf, body) != 0) Refuse("an object of a later generation");
        SkipSpace(pdf, body);
        if (pdf.indexOf("obj", body) != body) Refuse("no obj keyword");
        body += 3;
        SkipSpace(pdf, body);
        object.body = body;
        // Searched backwards from the next object, so that the same word in a stream's data does
        // not end the object early.
        const qsizetype endobj = pdf.lastIndexOf("endobj", next);
        if (endobj < body) Refuse("no endobj");
        object.end = endobj;
        // References live in the dictionary; a stream's data is not read.
        object.dictionaryEnd = endobj;
        // The keyword counts only behind the >> of a dictionary, with at most white space between;
        // the one inside "endstream" follows a d and is passed over. Without a stream
        // dictionaryEnd stays equal to end, which PlainStream and StreamData test for.
        for (qsizetype s = pdf.indexOf("stream", body); s >= 0 && s < endobj;
             s = pdf.indexOf("stream", s + 1)) {
            qsizetype before = s;
            while (before > body && IsSpace(pdf[before - 1])) --before;
            if (before - 2 >= body && pdf[before - 1] == '>' && pdf[before - 2] == '>') {
                object.dictionaryEnd = s;
                break;
            }
        }
        object.references = ReferencesIn(pdf, body, object.dictionaryEnd);
        objects_[number] = std::move(object);
    }

    const QByteArray trailer = pdf.mid(xref, startxref - xref);
    const auto trailerReference = [&](const char* key) {
        const qsizetype value = ValueOf(trailer, 0, trailer.size(), key);
        qsizetype end = 0;
        const int number = value < 0 ? -1 : ReferenceAt(trailer, value, trailer.size(), end);
        if (number < 0 || !objects_.count(number)) Refuse("a trailer without its references");
        return number;
    };
    info_ = trailerReference("/Info");
    root_ = trailerReference("/Root");

    const Object& root = At(root_);
    const qsizetype pagesValue = ValueOf(pdf, root.body, root.dictionaryEnd, "/Pages");
    qsizetype end = 0;
    pageTree_ = pagesValue < 0 ? -1 : ReferenceAt(pdf, pagesValue, root.dictionaryEnd, end);
    if (pageTree_ < 0) Refuse("a catalog without pages");
    const Object& tree = At(pageTree_);
    const qsizetype kids = ValueOf(pdf, tree.body, tree.dictionaryEnd, "/Kids");
    if (kids < 0 || pdf[kids] != '[') Refuse("a page tree without kids");
    // Reading stops at the end of the array, so other references in the tree's dictionary are not
    // taken for pages. The order of /Kids is the page order, which Extract counts from 0.
    pages_ = ReferencesIn(pdf, kids, EndOfValue(pdf, kids, tree.dictionaryEnd));
    // A kid with /Kids of its own is a branch, not a page, and taking it for one would put every
    // later page number out.
    for (const int page : pages_)
        if (ValueOf(pdf, At(page).body, At(page).dictionaryEnd, "/Kids") >= 0)
            Refuse("a page tree of more than one level");
}

// Throws for a number the table does not have, so its callers need no test; code that can go on
// without the object asks objects_ first.
const PdfPageSource::Object& PdfPageSource::At(int number) const {
    const auto found = objects_.find(number);
    if (found == objects_.end()) Refuse("a reference to a missing object");
    return found->second;
}

// Copies the dictionary in runs between its references, `copied` being the first byte not yet
// written. With 16 numbered 4, "/F7 16 0 R >>" becomes "/F7 4 0 R >>". A stream behind the
// dictionary is left to the caller.
QByteArray PdfPageSource::Renumbered(const Object& object, const std::map<int, int>& numbers) const {
    QByteArray text;
    qsizetype copied = object.body;
    for (qsizetype at = object.body; at < object.dictionaryEnd;) {
        qsizetype end = 0;
        const int number = IsDigit(pdf_[at]) ? ReferenceAt(pdf_, at, object.dictionaryEnd, end) : -1;
        if (number < 0) {
            ++at;
            continue;
        }
        const auto renumbered = numbers.find(number);
        // Left with its old number, the reference would lead to some other object of the new file,
        // or to none.
        if (renumbered == numbers.end()) Refuse("a reference out of the pages");
        text += pdf_.mid(copied, at - copied);
        text += QByteArray::number(renumbered->second) + " 0 R";
        copied = at = end;
    }
    text += pdf_.mid(copied, object.dictionaryEnd - copied);
    return text;
}

// Takes each object with both a /ToUnicode reference and a /BaseFont name, and pairs that name,
// without its slash, with the text map's object number. Fonts that share a map give an entry each.
std::vector<PdfPageSource::UnicodeMap> PdfPageSource::UnicodeMaps() const {
    std::vector<UnicodeMap> maps;
    for (const auto& [number, object] : objects_) {
        const qsizetype from = object.body, to = object.dictionaryEnd;
        const qsizetype cmap = ValueOf(pdf_, from, to, "/ToUnicode");
        const qsizetype base = ValueOf(pdf_, from, to, "/BaseFont");
        if (cmap < 0 || base < 0 || pdf_[base] != '/') continue;
        qsizetype end = 0;
        const int cmapNumber = ReferenceAt(pdf_, cmap, to, end);
        if (cmapNumber < 0 || !objects_.count(cmapNumber)) continue;
        qsizetype nameEnd = base + 1;
        while (nameEnd < to && !IsSpace(pdf_[nameEnd]) && !std::strchr("/<>[]()", pdf_[nameEnd])) ++nameEnd;
        maps.push_back({pdf_.mid(base + 1, nameEnd - base - 1), cmapNumber});
    }
    return maps;
}

// Reads a stream only if it has no filter and its length stands in the dictionary itself. Anything
// else gives an empty array, the same as a stream of length 0.
QByteArray PdfPageSource::PlainStream(int number) const {
    const Object& object = At(number);
    if (object.dictionaryEnd >= object.end) return {};
    if (ValueOf(pdf_, object.body, object.dictionaryEnd, "/Filter") >= 0) return {};
    const qsizetype lengthValue = ValueOf(pdf_, object.body, object.dictionaryEnd, "/Length");
    // Starts at the value and stays there when ReferenceAt finds no reference, so NumberAt below
    // reads the direct length from it.
    qsizetype lengthEnd = lengthValue;
    if (lengthValue < 0 || ReferenceAt(pdf_, lengthValue, object.dictionaryEnd, lengthEnd) >= 0) return {};
    const long long length = NumberAt(pdf_, lengthEnd);
    qsizetype data = object.dictionaryEnd + 6;   // after "stream"
    // The line end after the keyword, CR LF or LF, is not part of the data that /Length counts.
    if (data < object.end && pdf_[data] == '\r') ++data;
    if (data < object.end && pdf_[data] == '\n') ++data;
    if (length < 0 || data + length > object.end) return {};
    return pdf_.mid(data, length);
}

// Goes further than PlainStream: it follows a length kept in an object of its own and unpacks
// /FlateDecode. A stream it cannot read gives nullopt, so an empty one can still be told apart.
std::optional<QByteArray> PdfPageSource::StreamData(int number) const {
    const Object& object = At(number);
    if (object.dictionaryEnd >= object.end) return std::nullopt;
    const qsizetype lengthValue = ValueOf(pdf_, object.body, object.dictionaryEnd, "/Length");
    if (lengthValue < 0) return std::nullopt;
    qsizetype end = 0;
    long long length = -1;
    const int lengthObject = ReferenceAt(pdf_, lengthValue, object.dictionaryEnd, end);
    if (lengthObject >= 0) {
        const auto found = objects_.find(lengthObject);
        if (found == objects_.end()) return std::nullopt;
        // The body of a length object is the bare number.
        qsizetype at = found->second.body;
        length = NumberAt(pdf_, at);
    } else {
        qsizetype at = lengthValue;
        length = NumberAt(pdf_, at);
    }
    qsizetype data = object.dictionaryEnd + 6;   // after "stream"
    if (data < object.end && pdf_[data] == '\r') ++data;
    if (data < object.end && pdf_[data] == '\n') ++data;
    // A length that reaches past endobj cannot be right, and sliced() below must stay within the
    // object.
    if (length < 0 || data + length > object.end) return std::nullopt;
    const QByteArrayView bytes = QByteArrayView(pdf_).sliced(data, static_cast<qsizetype>(length));
    const qsizetype filter = ValueOf(pdf_, object.body, object.dictionaryEnd, "/Filter");
    if (filter < 0) return bytes.toByteArray();
    // The name has 12 characters, and the byte behind them must end it. Another filter, or a list
    // of filters in brackets, gives nullopt.
    if (QByteArrayView(pdf_).sliced(filter).startsWith("/FlateDecode") &&
        (filter + 12 >= object.dictionaryEnd || IsSpace(pdf_[filter + 12]) || pdf_[filter + 12] == '>' ||
         pdf_[filter + 12] == '/'))
        return Inflated(bytes);
    return std::nullopt;
}

// Gives 0 for no reference and for one to an object the table lacks. Object 0 itself never counts
// as found, so callers can test the result as a condition.
int PdfPageSource::ReferenceOf(int number, const char* key) const {
    const Object& object = At(number);
    const qsizetype value = ValueOf(pdf_, object.body, object.dictionaryEnd, key);
    qsizetype end = 0;
    const int found = value < 0 ? -1 : ReferenceAt(pdf_, value, object.dictionaryEnd, end);
    return found > 0 && objects_.count(found) ? found : 0;
}

bool PdfPageSource::HasName(int number, const char* key, const char* value) const {
    const Object& object = At(number);
    const qsizetype at = ValueOf(pdf_, object.body, object.dictionaryEnd, key);
    const qsizetype length = static_cast<qsizetype>(std::strlen(value));
    if (at < 0 || at + length > object.dictionaryEnd || QByteArrayView(pdf_).sliced(at, length) != value)
        return false;
    // The name must end here too: /Identity does not match /Identity-H, because a hyphen is no
    // delimiter.
    const qsizetype after = at + length;
    return after >= object.dictionaryEnd || IsDelimiter(pdf_[after]);
}

// Gathers the codes drawn with each font object, joins them by font file, then cuts each file
// along with its glyph sets and text maps. The result holds new bodies by object number. It is
// empty as soon as one page cannot be followed, since a glyph missed there would be lost from the
// cut font.
std::map<int, QByteArray> PdfPageSource::FontsOfPages(const std::vector<int>& pages,
                                                      const std::map<int, QByteArray>& streams) const {
    // The name → object pairs of a dictionary "<< /F7 16 0 R ... >>" at
    // `at` (or in the object a reference there leads to); false for
    // anything else.
    const auto namedReferences = [this](qsizetype at, qsizetype to, std::map<QByteArray, int>& named) {
        if (at < 0) return true;   // no such dictionary: nothing named
        qsizetype end = 0;
        const int indirect = ReferenceAt(pdf_, at, to, end);
        // Both bounds move to the other object, as `to` still belonged to the dictionary that held
        // the reference.
        if (indirect >= 0) {
            const Object& object = At(indirect);
            at = object.body;
            to = object.dictionaryEnd;
            SkipSpace(pdf_, at);
        }
        if (at + 1 >= to || pdf_[at] != '<' || pdf_[at + 1] != '<') return false;
        for (at += 2;;) {
            SkipSpace(pdf_, at);
            if (at + 1 < to && pdf_[at] == '>' && pdf_[at + 1] == '>') return true;
            if (at >= to || pdf_[at] != '/') return false;
            qsizetype nameEnd = at + 1;
            while (nameEnd < to && !IsDelimiter(pdf_[nameEnd])) ++nameEnd;
            const QByteArray name = pdf_.mid(at + 1, nameEnd - at - 1);
            at = nameEnd;
            SkipSpace(pdf_, at);
            const int number = ReferenceAt(pdf_, at, to, end);
            if (number < 0 || !objects_.count(number)) return false;
            named[name] = number;
            at = end;
        }
    };

    // The codes drawn with each font object, page by page.
    std::map<int, std::set<quint32>> drawn;
    for (const int page : pages) {
        const Object& pageObject = At(page);
        const int resources = ReferenceOf(page, "/Resources");
        if (resources == 0) return {};
        const Object& resourceObject = At(resources);
        std::map<QByteArray, int> fonts;
        if (!namedReferences(ValueOf(pdf_, resourceObject.body, resourceObject.dictionaryEnd, "/Font"),
                             resourceObject.dictionaryEnd, fonts))
            return {};
        std::vector<int> contents;
        const qsizetype contentsValue = ValueOf(pdf_, pageObject.body, pageObject.dictionaryEnd, "/Contents");
        if (contentsValue < 0) continue;
        if (pdf_[contentsValue] == '[') {
            contents =
                ReferencesIn(pdf_, contentsValue, EndOfValue(pdf_, contentsValue, pageObject.dictionaryEnd));
        } else {
            qsizetype end = 0;
            const int number = ReferenceAt(pdf_, contentsValue, pageObject.dictionaryEnd, end);
            if (number < 0) return {};
            contents.push_back(number);
        }
        // Enters every font the page names, even one it draws nothing with, so that such a font is
        // cut as well, with an empty set of codes.
        for (const auto& [name, number] : fonts) drawn[number];
        std::map<QByteArray, std::set<quint32>> codes;
        for (const int content : contents) {
            const std::optional<QByteArray> data = StreamData(content);
            // `codes` grows over all parts of the page, but each part is read with no font set at
            // its start; one that draws before its own Tf makes the result empty.
            if (!data || !CodesByFontName(*data, codes)) return {};
        }
        for (const auto& [name, used] : codes) {
            // A resource name holds for its page only: F1 may be another font on the next one. So
            // the codes go over to the object number page by page.
            const auto font = fonts.find(name);
            if (font == fonts.end()) return {};
            drawn[font->second].insert(used.begin(), used.end());
        }
    }

    // The embedded TrueType fonts whose codes are their glyph numbers
    // (Identity-H through /CIDToGIDMap /Identity), as QPdfWriter embeds
    // them, with the glyph sets and text maps that go with each.
    struct FontFile {
        // What all fonts sharing one embedded file need together; the file can be cut only once
        // for all of them.
        std::set<quint32> glyphs;
        std::set<int> glyphSets, textMaps;
    };
    std::map<int, FontFile> files;
    // Kept by text map, not by file: a map needs the codes of the fonts that name it, the file
    // those of every font that shares it.
    std::map<int, std::set<quint32>> textMapCodes;
    for (const auto& [font, codes] : drawn) {
        // A font that fails this or a later test is never entered in `files`, so it does not cause
        // a cut.
        if (!HasName(font, "/Subtype", "/Type0") || !HasName(font, "/Encoding", "/Identity-H")) continue;
        const Object& fontObject = At(font);
        const qsizetype descendants =
            ValueOf(pdf_, fontObject.body, fontObject.dictionaryEnd, "/DescendantFonts");
        if (descendants < 0 || pdf_[descendants] != '[') continue;
        const std::vector<int> cidFonts =
            ReferencesIn(pdf_, descendants, EndOfValue(pdf_, descendants, fontObject.dictionaryEnd));
        if (cidFonts.size() != 1 || !objects_.count(cidFonts.front())) continue;
        const int cidFont = cidFonts.front();
        // With both maps the identity, the code drawn is the glyph number, and the codes can go
        // into `glyphs` as they are.
        if (!HasName(cidFont, "/Subtype", "/CIDFontType2") || !HasName(cidFont, "/CIDToGIDMap", "/Identity"))
            continue;
        const int descriptor = ReferenceOf(cidFont, "/FontDescriptor");
        const int file = descriptor ? ReferenceOf(descriptor, "/FontFile2") : 0;
        if (file == 0) continue;
        FontFile& entry = files[file];
        // Fonts that share the file add up: one drawing 3 and 4 and another drawing 4 and 9 leave
        // 3, 4 and 9 to be kept.
        entry.glyphs.insert(codes.begin(), codes.end());
        if (const int glyphSet = ReferenceOf(descriptor, "/CIDSet")) entry.glyphSets.insert(glyphSet);
        if (const int textMap = ReferenceOf(font, "/ToUnicode")) {
            entry.textMaps.insert(textMap);
            textMapCodes[textMap].insert(codes.begin(), codes.end());
        }
    }

    // The files of a job mostly draw the same glyphs of a font (its
    // digits, the names of the days): what is cut for one file is kept for
    // the next, and what every cut starts from is read once.
    std::map<int, QByteArray> replaced;
    for (const auto& [file, entry] : files) {
        // The glyphs are part of the key, because other pages may need another cut of the same
        // font; the unpacked program is cached by file alone and serves all of them.
        const CutFont& cutFont = Cached(cutFonts_, {file, entry.glyphs}, [&] {
            CutFont made;
            const std::optional<QByteArray>& font =
                Cached(fontPrograms_, file, [&] { return StreamData(file); });
            if (font) {
                const QByteArray cut = TrueTypeKeeping(*font, entry.glyphs, &made.kept);
                // An empty cut, or one that changes nothing, leaves the body empty, and the file,
                // its glyph sets and its text maps are then passed over below. /Length1 is the
                // size before packing, hence that of `cut`.
                if (!cut.isEmpty() && cut != *font)
                    made.body =
                        StreamBody("/Length1 " + QByteArray::number(cut.size()) + " /Filter /FlateDecode ",
                                   Deflated(cut));
            }
            return made;
        });
        if (cutFont.body.isEmpty()) continue;   // kept whole
        // The glyphs TrueTypeKeeping reports, not those asked for, so that the glyph set agrees
        // with the font as it was cut.
        const std::set<quint32>& kept = cutFont.kept;
        replaced[file] = cutFont.body;
        for (const int glyphSet : entry.glyphSets) {
            const QByteArray& body = Cached(glyphSets_, {glyphSet, kept}, [&] {
                std::optional<QByteArray> bits = StreamData(glyphSet);
                if (!bits) return QByteArray();
                // One bit for each glyph, the highest bit of a byte first: glyph 10 is bit 2 of
                // byte 1, mask 0x80 >> 2 = 0x20. The AND only clears bits and never adds a glyph
                // the set did not have.
                for (qsizetype i = 0; i < bits->size(); ++i) {
                    char mask = 0;
                    for (int bit = 0; bit < 8; ++bit)
                        if (kept.count(static_cast<quint32>(i * 8 + bit)))
                            mask |= static_cast<char>(0x80 >> bit);
                    (*bits)[i] = static_cast<char>((*bits)[i] & mask);
                }
                return StreamBody({}, *bits);
            });
            if (!body.isEmpty()) replaced[glyphSet] = body;
        }
        for (const int textMap : entry.textMaps) {
            // Text maps are written packed here already, as Packed would
            // write them, so that each is packed once for the whole job.
            const auto given = streams.find(textMap);
            // Part of both keys below, so that what was made from one given text is not used for
            // another.
            const QByteArray givenData = given != streams.end() ? given->second : QByteArray();
            const std::set<quint32>& codes = textMapCodes[textMap];
            const QByteArray& body = Cached(textMaps_, {textMap, codes, givenData}, [&] {
                const std::optional<std::map<quint32, std::u16string>>& read =
                    Cached(readTextMaps_, {textMap, givenData}, [&] {
                        const std::optional<QByteArray> cmap = given != streams.end()
                                                                   ? std::optional<QByteArray>(givenData)
                                                                   : StreamData(textMap);
                        return cmap ? std::optional(ReadCMap(*cmap)) : std::nullopt;
                    });
                if (!read) return QByteArray();
                // A copy, as the map read stays in the cache whole for other sets of codes.
                std::map<quint32, std::u16string> entries = *read;
                const std::size_t before = entries.size();
                std::erase_if(entries, [&](const auto& e) { return !codes.count(e.first); });
                // Nothing was dropped, so the empty result leaves the text map as it was given or
                // as it stands in the file.
                if (entries.size() == before) return QByteArray();
                return StreamBody("/Filter /FlateDecode ", Deflated(WriteCMap(entries)));
            });
            if (!body.isEmpty()) replaced[textMap] = body;
        }
    }
    return replaced;
}

QByteArray PdfPageSource::Extract(int first, int count, const QString& title,
                                  const std::map<int, QByteArray>& streams) const {
    if (first < 0 || count < 1 || first + count > PageCount()) Refuse("pages it does not have");
    const std::vector<int> pages(pages_.begin() + first, pages_.begin() + first + count);

    // What the pages and the catalog use, but not the page tree itself (each
    // page names it as its parent) nor the other pages.  An object written
    // anew (by object number in `replaced`) refers to nothing.
    const auto usedWith = [&](const std::map<int, QByteArray>& replaced) {
        // Follows the references with a stack instead of recursion; `used` also stops it from
        // going round in circles where objects refer to each other.
        std::set<int> used;
        std::vector<int> pending(pages.begin(), pages.end());
        const std::vector<int>& catalogUses = At(root_).references;
        pending.insert(pending.end(), catalogUses.begin(), catalogUses.end());
        while (!pending.empty()) {
            const int number = pending.back();
            pending.pop_back();
            // The tree, the catalog and the information have fixed numbers and are written
            // separately. Going through the tree would bring in every page of the file.
            if (number == pageTree_ || number == root_ || number == info_ || used.count(number)) continue;
            used.insert(number);
            // The object itself is kept, but what its old text referred to is not: the length
            // object of a replaced stream drops out unless something else uses it.
            if (replaced.count(number)) continue;
            const std::vector<int>& uses = At(number).references;
            pending.insert(pending.end(), uses.begin(), uses.end());
        }
        return used;
    };

    // Objects written anew, whole: the streams given, and the fonts cut
    // down to the glyphs of these pages.  A drawing of its own (a form, as
    // an annotation's appearance) may draw glyphs the pages' contents do
    // not: where the pages use one, the fonts stay whole.
    std::map<int, QByteArray> replaced;
    for (const auto& [number, data] : streams) replaced[number] = StreamBody({}, data);
    std::set<int> used = usedWith(replaced);
    const bool anyForm = std::any_of(used.begin(), used.end(),
                                     [this](int number) { return HasName(number, "/Subtype", "/Form"); });
    if (!anyForm) {
        std::map<int, QByteArray> fonts = FontsOfPages(pages, streams);
        if (!fonts.empty()) {
            // insert leaves keys that are already there alone, so a text map cut for these pages
            // wins over the whole one from `streams`.
            fonts.insert(replaced.begin(), replaced.end());   // the fonts' own text maps first
            replaced = std::move(fonts);
            // Gathered again, because objects that only the replaced fonts referred to are no
            // longer needed.
            used = usedWith(replaced);
        }
    }

    // 1 the document information, 2 the catalog, 3 the page tree, then the
    // objects used, in the order of the whole file.
    std::vector<int> order(used.begin(), used.end());
    std::sort(order.begin(), order.end(), [this](int a, int b) { return At(a).start < At(b).start; });
    // The page tree is in the map though the walk skips it, since each page's /Parent must get its
    // new number.
    std::map<int, int> numbers{{info_, 1}, {root_, 2}, {pageTree_, 3}};
    // Objects 9, 12 and 16, if they stand in that order in the file, become 4, 5 and 6.
    for (std::size_t i = 0; i < order.size(); ++i) numbers[order[i]] = static_cast<int>(i) + 4;

    // Objects by their new numbers (1 up), each body with its line break.
    std::vector<QByteArray> bodies;
    const auto add = [&](int number, QByteArray body) {
        // A body's place in the list is its number less 1, so a gap or a swap here would turn
        // every later reference wrong.
        if (number != static_cast<int>(bodies.size()) + 1) Refuse("objects out of order");
        if (!body.endsWith('\n')) body += '\n';
        bodies.push_back(std::move(body));
    };

    // The document information with the title of this document.
    const Object& info = At(info_);
    QByteArray infoText = Renumbered(info, numbers);
    const qsizetype titleValue = ValueOf(infoText, 0, infoText.size(), "/Title");
    if (titleValue >= 0) {
        infoText.replace(titleValue, EndOfValue(infoText, titleValue, infoText.size()) - titleValue,
                         PdfTextString(title));
    } else {
        const qsizetype open = infoText.indexOf("<<");
        if (open < 0) Refuse("a document information that is no dictionary");
        // The 2 is the length of "<<": the title becomes the first entry of the dictionary.
        infoText.insert(open + 2, "\n/Title " + PdfTextString(title));
    }
    add(1, infoText);
    add(2, Renumbered(At(root_), numbers));

    // The page tree with these pages only.
    const Object& tree = At(pageTree_);
    // Taken with its old numbers, as Renumbered would refuse the kids that are not in this
    // document. The whole list is replaced below.
    QByteArray treeText = pdf_.mid(tree.body, tree.dictionaryEnd - tree.body);
    const qsizetype kids = ValueOf(treeText, 0, treeText.size(), "/Kids");
    QByteArray kidList("[\n");
    for (const int page : pages) kidList += QByteArray::number(numbers.at(page)) + " 0 R\n";
    kidList += "]";
    treeText.replace(kids, EndOfValue(treeText, kids, treeText.size()) - kids, kidList);
    // Looked up only now, because the new /Kids has moved the text behind it.
    qsizetype countValue = ValueOf(treeText, 0, treeText.size(), "/Count");
    if (countValue < 0) Refuse("a page tree without a count");
    qsizetype countEnd = countValue;
    // Called only to move countEnd past the old digits; the number itself is not needed.
    NumberAt(treeText, countEnd);
    treeText.replace(countValue, countEnd - countValue, QByteArray::number(count));
    // A reference other than the kids would still carry its old number here, so there must be
    // exactly one for each page.
    if (!ReferencesIn(treeText, 0, treeText.size()).empty() &&
        ReferencesIn(treeText, 0, treeText.size()).size() != pages.size())
        Refuse("a page tree that refers to more than its pages");
    add(3, treeText);

    // `order` is also the order of the new numbers from 4 up, which `add` insists on.
    for (const int number : order) {
        const Object& object = At(number);
        const auto anew = replaced.find(number);
        if (anew != replaced.end()) {
            add(numbers.at(number), anew->second);
            continue;
        }
        // Only the dictionary gets new numbers. The stream is copied byte for byte, so its length
        // still holds; for an object without one this last part is empty.
        add(numbers.at(number),
            Renumbered(object, numbers) + pdf_.mid(object.dictionaryEnd, object.end - object.dictionaryEnd));
    }

    return Packed(pdf_.left(header_), bodies);
}
