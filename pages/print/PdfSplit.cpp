/*
 * Cuts a range of pages out of a PDF and makes it a complete PDF of its own, working on the bytes
 * without a general parser. The constructor reads the cross-reference table once and records for
 * each object its bounds and the objects it refers to. Extract() then follows those references
 * from the wanted pages, gives the objects found new numbers and copies them out with a new table.
 * The layout has to be plain: a table starting at object 0, generation 0 and a page tree of one
 * level. A layout found to differ is refused with std::runtime_error.
 */
#include "PdfSplit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <stdexcept>

namespace {

[[noreturn]] void Refuse(const char* what) {
    throw std::runtime_error(std::string("PDF not split: ") + what);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The whole number at `at`, moving `at` past its digits; -1 when there is
// none or it is too large to be an offset or an object number.
long long NumberAt(const QByteArray& text, qsizetype& at) {
    if (at >= text.size() || !IsDigit(text[at])) return -1;
    constexpr long long Largest = 1LL << 40;
    long long value = 0;
    // Digits beyond the limit are still passed over but no longer added, so the value cannot
    // overflow and `at` ends behind the whole number.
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
    // A start in the middle of a number is no reference: a scan standing at the 2 of "12 0 R"
    // would otherwise read object 2.
    if (at > 0 && (IsDigit(text[at - 1]) || text[at - 1] == '.')) return -1;
    qsizetype i = at;
    const long long number = NumberAt(text, i);
    if (number < 0 || i >= limit || !IsSpace(text[i])) return -1;
    SkipSpace(text, i);
    const long long generation = NumberAt(text, i);
    // In "0 12 0 R" the attempt at the first 0 fails here with generation 12, and the scan finds
    // "12 0 R" further on.
    if (generation != 0 || i >= limit || !IsSpace(text[i])) return -1;
    SkipSpace(text, i);
    if (i >= limit || text[i] != 'R') return -1;
    ++i;
    if (i < limit && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) return -1;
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
        // The key has to end here, or "/Length" would be found in "/Length1".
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
        int depth = 0;
        for (qsizetype i = at; i < to; ++i) {
            if (text[i] == '\\') {
                // The escaped character is passed over, so in "(a\)b)" the first ")" closes
                // nothing.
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
        // The first "]" ends the array, so it must hold no array of its own.
        const qsizetype close = text.indexOf(']', at);
        if (close >= 0 && close < to) return close + 1;
    }
    Refuse("a value it cannot read");
}

}  // namespace

// A hex string beginning with FEFF, the mark of big-endian UTF-16, so the title needs no escaping;
// an empty title gives <FEFF>.
QByteArray PdfTextString(const QString& text) {
    QByteArray hex("<FEFF");
    // The added bit 16 forces five hex digits, of which the first is dropped, so that each UTF-16
    // unit keeps its leading zeros: "A" is 0x41, then 10041, then 0041.
    for (const QChar c : text) hex += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return hex + '>';
}

PdfPageSource::PdfPageSource(const QByteArray& pdf) : pdf_(pdf) {
    // The cross-reference table: "xref", "0 N", then N entries.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) Refuse("no startxref");
    qsizetype at = startxref + 9;
    SkipSpace(pdf, at);
    const long long xref = NumberAt(pdf, at);
    if (xref < 0 || xref >= startxref || pdf.indexOf("xref", xref) != xref) Refuse("no xref table");
    at = xref + 4;
    SkipSpace(pdf, at);
    if (NumberAt(pdf, at) != 0) Refuse("a cross-reference table in pieces");
    SkipSpace(pdf, at);
    const long long count = NumberAt(pdf, at);
    if (count <= 0) Refuse("an empty cross-reference table");
    std::vector<std::pair<qsizetype, int>> starts;   // offset, object number
    for (int number = 0; number < count; ++number) {
        SkipSpace(pdf, at);
        const long long offset = NumberAt(pdf, at);
        SkipSpace(pdf, at);
        NumberAt(pdf, at);
        SkipSpace(pdf, at);
        if (offset < 0 || at >= pdf.size()) Refuse("a short cross-reference table");
        const char kind = pdf[at++];
        // Free entries (f) hold no object; their numbers stay out of objects_, and At() refuses a
        // reference to them.
        if (kind == 'n') {
            if (offset >= xref) Refuse("an object past the table");
            starts.emplace_back(offset, number);
        }
    }
    // In file order each object is bounded by the start of the next, the last one by the table.
    std::sort(starts.begin(), starts.end());
    if (starts.empty()) Refuse("no objects");
    // Everything before the first object is the header, which Extract() copies as it is.
    header_ = starts.front().first;

    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto [start, number] = starts[i];
        const qsizetype next = i + 1 < starts.size() ? starts[i + 1].first : xref;
        Object object;
        object.start = start;
        qsizetype body = start;
        if (NumberAt(pdf, body) != number) Refuse("an object where the table says another");
        SkipSpace(pdf, body);
        if (NumberAt(pdf, body) != 0) Refuse("an object of a later generation");
        SkipSpace(pdf, body);
        if (pdf.indexOf("obj", body) != body) Refuse("no obj keyword");
        body += 3;
        SkipSpace(pdf, body);
        object.body = body;
        // Searched backwards from the next object, so that the same letters inside a stream do not
        // end the object early.
        const qsizetype endobj = pdf.lastIndexOf("endobj", next);
        if (endobj < body) Refuse("no endobj");
        object.end = endobj;
        // References live in the dictionary; a stream's data is not read.
        object.dictionaryEnd = endobj;
        // The keyword counts only right after ">>", white space aside; the same letters elsewhere
        // in the dictionary are passed over.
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
    pages_ = ReferencesIn(pdf, kids, EndOfValue(pdf, kids, tree.dictionaryEnd));
    // A kid with kids of its own is an inner node, not a page, and taking it for one would shift
    // the page numbers.
    for (const int page : pages_)
        if (ValueOf(pdf, At(page).body, At(page).dictionaryEnd, "/Kids") >= 0)
            Refuse("a page tree of more than one level");
}

const PdfPageSource::Object& PdfPageSource::At(int number) const {
    const auto found = objects_.find(number);
    if (found == objects_.end()) Refuse("a reference to a missing object");
    return found->second;
}

// Copies an object's text up to its stream with each reference replaced: with 17 mapped to 5,
// "/Font 17 0 R" becomes "/Font 5 0 R". `copied` marks how far the source has been taken over, so
// the text between references goes across unchanged. The range is the one the constructor
// searched, so the references met here are those in object.references.
QByteArray PdfPageSource::Renumbered(const Object& object,
                                     const std::map<int, int>& numbers) const {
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
        // Leaving the old number would point at some other object of the new file, or at none.
        if (renumbered == numbers.end()) Refuse("a reference out of the pages");
        text += pdf_.mid(copied, at - copied);
        text += QByteArray::number(renumbered->second) + " 0 R";
        copied = at = end;
    }
    text += pdf_.mid(copied, object.dictionaryEnd - copied);
    return text;
}

// A font is known by having both keys in one object; each result pairs the font's name, without
// its slash, with the object number of its map in the source file. PlainStream() takes such a
// number, and the replacements given to Extract() are keyed the same way.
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
        while (nameEnd < to && !IsSpace(pdf_[nameEnd]) && !std::strchr("/<>[]()", pdf_[nameEnd]))
            ++nameEnd;
        maps.push_back({pdf_.mid(base + 1, nameEnd - base - 1), cmapNumber});
    }
    return maps;
}

// The stream's bytes when they can be read as they stand; empty when the object has no stream, the
// stream has a filter, or its length is not a number written in the dictionary or does not fit in
// the object.
QByteArray PdfPageSource::PlainStream(int number) const {
    const Object& object = At(number);
    if (object.dictionaryEnd >= object.end) return {};
    if (ValueOf(pdf_, object.body, object.dictionaryEnd, "/Filter") >= 0) return {};
    const qsizetype lengthValue = ValueOf(pdf_, object.body, object.dictionaryEnd, "/Length");
    qsizetype lengthEnd = lengthValue;
    // "/Length 42" is read below, while "/Length 42 0 R" names another object and gives an empty
    // result. A failed ReferenceAt() leaves lengthEnd at the start of the value.
    if (lengthValue < 0 || ReferenceAt(pdf_, lengthValue, object.dictionaryEnd, lengthEnd) >= 0)
        return {};
    const long long length = NumberAt(pdf_, lengthEnd);
    qsizetype data = object.dictionaryEnd + 6;   // after "stream"
    if (data < object.end && pdf_[data] == '\r') ++data;
    if (data < object.end && pdf_[data] == '\n') ++data;
    if (length < 0 || data + length > object.end) return {};
    return pdf_.mid(data, length);
}

// Pages count from 0: first 2 and count 3 take the third to the fifth page.
QByteArray PdfPageSource::Extract(int first, int count, const QString& title,
                                  const std::map<int, QByteArray>& streams) const {
    if (first < 0 || count < 1 || first + count > PageCount()) Refuse("pages it does not have");
    const std::vector<int> pages(pages_.begin() + first, pages_.begin() + first + count);

    // What the pages and the catalog use, but not the page tree itself (each
    // page names it as its parent) nor the other pages.
    std::set<int> used;
    std::vector<int> pending(pages.begin(), pages.end());
    const std::vector<int>& catalogUses = At(root_).references;
    pending.insert(pending.end(), catalogUses.begin(), catalogUses.end());
    while (!pending.empty()) {
        const int number = pending.back();
        pending.pop_back();
        // The check of `used` also ends cycles, as objects may refer to each other; the other
        // three are left out because they get fixed numbers and are written separately.
        if (number == pageTree_ || number == root_ || number == info_ || used.count(number)) continue;
        used.insert(number);
        const std::vector<int>& uses = At(number).references;
        pending.insert(pending.end(), uses.begin(), uses.end());
    }

    // 1 the document information, 2 the catalog, 3 the page tree, then the
    // objects used, in the order of the whole file.
    std::vector<int> order(used.begin(), used.end());
    std::sort(order.begin(), order.end(),
              [this](int a, int b) { return At(a).start < At(b).start; });
    std::map<int, int> numbers{{info_, 1}, {root_, 2}, {pageTree_, 3}};
    // Ten used objects get the numbers 4 to 13.
    for (std::size_t i = 0; i < order.size(); ++i) numbers[order[i]] = static_cast<int>(i) + 4;

    QByteArray out = pdf_.left(header_);
    std::vector<qsizetype> offsets;
    // The table at the end takes an object's number from its place in `offsets`, so add() must be
    // called for 1, 2, 3 and on without a gap.
    const auto add = [&](int number, const QByteArray& body) {
        offsets.push_back(out.size());
        out += QByteArray::number(number) + " 0 obj\n" + body;
        if (!out.endsWith('\n')) out += '\n';
        out += "endobj\n";
    };

    // The document information with the title of this document.
    const Object& info = At(info_);
    // The information's own references were not followed above, so one to an object that got no
    // number is refused here.
    QByteArray infoText = Renumbered(info, numbers);
    const qsizetype titleValue = ValueOf(infoText, 0, infoText.size(), "/Title");
    if (titleValue >= 0) {
        infoText.replace(titleValue, EndOfValue(infoText, titleValue, infoText.size()) - titleValue,
                         PdfTextString(title));
    } else {
        const qsizetype open = infoText.indexOf("<<");
        if (open < 0) Refuse("a document information that is no dictionary");
        infoText.insert(open + 2, "\n/Title " + PdfTextString(title));
    }
    add(1, infoText);
    add(2, Renumbered(At(root_), numbers));

    // The page tree with these pages only.
    const Object& tree = At(pageTree_);
    // Not passed through Renumbered(), because the old list may name pages that have no new
    // number.
    QByteArray treeText = pdf_.mid(tree.body, tree.dictionaryEnd - tree.body);
    const qsizetype kids = ValueOf(treeText, 0, treeText.size(), "/Kids");
    QByteArray kidList("[\n");
    for (const int page : pages) kidList += QByteArray::number(numbers.at(page)) + " 0 R\n";
    kidList += "]";
    treeText.replace(kids, EndOfValue(treeText, kids, treeText.size()) - kids, kidList);
    // Looked up after the kids were replaced, as that may have moved it.
    qsizetype countValue = ValueOf(treeText, 0, treeText.size(), "/Count");
    if (countValue < 0) Refuse("a page tree without a count");
    qsizetype countEnd = countValue;
    NumberAt(treeText, countEnd);
    treeText.replace(countValue, countEnd - countValue, QByteArray::number(count));
    // A reference besides the kids, such as one to shared resources, would still have its old
    // number.
    if (!ReferencesIn(treeText, 0, treeText.size()).empty() &&
        ReferencesIn(treeText, 0, treeText.size()).size() != pages.size())
        Refuse("a page tree that refers to more than its pages");
    add(3, treeText);

    for (const int number : order) {
        const Object& object = At(number);
        const auto stream = streams.find(number);
        if (stream != streams.end()) {
            // The old dictionary goes with the old data, so no filter or length of it remains.
            add(numbers.at(number), "<< /Length " + QByteArray::number(stream->second.size()) +
                                        " >>\nstream\n" + stream->second + "\nendstream\n");
            continue;
        }
        // The stream part is empty for an object without one, as its dictionaryEnd is its end.
        add(numbers.at(number),
            Renumbered(object, numbers) +
                pdf_.mid(object.dictionaryEnd, object.end - object.dictionaryEnd));
    }

    const qsizetype xref = out.size();
    // Each entry takes exactly 20 bytes, the space before the line end included, because readers
    // find entry N by calculation. With 13 objects the counts here and in /Size are 14, entry 0
    // being the head of the free list.
    out += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(offsets.size() + 1) +
           "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}
