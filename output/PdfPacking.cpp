#include "PdfPacking.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <libdeflate.h>

namespace {

// A compressor for each thread, kept for the next stream: the streams are
// many and mostly a few kilobytes.  The fastest setting: the files come
// out only a few per cent larger than at zlib's default.
constexpr int PackingLevel = 1;

struct Compressor {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(PackingLevel);
    ~Compressor() { libdeflate_free_compressor(compressor); }
};

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}   // namespace

QByteArray Deflated(QByteArrayView data) {
    thread_local Compressor packer;
    if (!packer.compressor) throw std::runtime_error("PDF stream not packed");
    const std::size_t bound =
        libdeflate_zlib_compress_bound(packer.compressor, static_cast<std::size_t>(data.size()));
    QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
    const std::size_t packed = libdeflate_zlib_compress(
        packer.compressor, data.data(), static_cast<std::size_t>(data.size()), out.data(), bound);
    if (packed == 0) throw std::runtime_error("PDF stream not packed");
    out.resize(static_cast<qsizetype>(packed));
    return out;
}

QByteArray StreamBody(const QByteArray& dictionary, const QByteArray& data) {
    return "<< " + dictionary + "/Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
           "\nendstream\n";
}

namespace {

// Where the keyword "stream" after an object's dictionary stands in its
// body; -1 for an object that is no stream.
qsizetype StreamKeyword(const QByteArray& body) {
    for (qsizetype s = body.indexOf("stream"); s >= 0; s = body.indexOf("stream", s + 1)) {
        qsizetype before = s;
        while (before > 0 && IsSpace(body[before - 1])) --before;
        if (before >= 2 && body[before - 1] == '>' && body[before - 2] == '>') return s;
    }
    return -1;
}

}   // namespace

QByteArray Packed(QByteArray header, const std::vector<QByteArray>& bodies) {
    if (header.startsWith("%PDF-1.") && header.size() > 7 && header[7] < '5') header[7] = '5';
    QByteArray out = std::move(header);
    // Grown once: the pieces are added one after the other, the largest
    // (the pages' packed contents, the fonts) copied once each.
    qsizetype most = out.size() + 512;
    for (const QByteArray& body : bodies) most += body.size() + 32;
    out.reserve(most);
    struct Entry {
        int type = 1;          // 1 at an offset, 2 in the object stream
        qsizetype field = 0;   // the offset, or the object stream's number
        int index = 0;         // within the object stream
    };
    std::vector<Entry> entries(bodies.size() + 3);   // 0 and the two streams too
    const int objectStream = static_cast<int>(bodies.size()) + 1;
    const int crossReference = objectStream + 1;
    QByteArray packedNumbers, packedBodies;
    int packedCount = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const QByteArray& body = bodies[i];
        const qsizetype streamAt = StreamKeyword(body);
        if (streamAt < 0) {
            entries[number] = {2, objectStream, packedCount++};
            packedNumbers += QByteArray::number(number) + ' ' + QByteArray::number(packedBodies.size()) + ' ';
            packedBodies += body;
            continue;
        }
        entries[number] = {1, out.size(), 0};
        // A plain stream whose dictionary says nothing but its length
        // ("<< /Length N >>", as text maps are written) is packed.
        const QByteArray dictionary = body.left(streamAt);
        qsizetype data = streamAt + 6;
        if (data < body.size() && body[data] == '\r') ++data;
        if (data < body.size() && body[data] == '\n') ++data;
        const qsizetype end = body.lastIndexOf("endstream");
        if (dictionary.count('/') == 1 && dictionary.contains("/Length") && !dictionary.contains(" R") &&
            end > data + 64) {
            qsizetype length = end;
            if (length > data && body[length - 1] == '\n') --length;
            if (length > data && body[length - 1] == '\r') --length;
            out += QByteArray::number(number) + " 0 obj\n" +
                   StreamBody("/Filter /FlateDecode ",
                              Deflated(QByteArrayView(body).sliced(data, length - data))) +
                   "endobj\n";
            continue;
        }
        out += QByteArray::number(number);
        out += " 0 obj\n";
        out += body;
        out += "endobj\n";
    }
    entries[objectStream] = {1, out.size(), 0};
    packedNumbers += '\n';
    out += QByteArray::number(objectStream) + " 0 obj\n" +
           StreamBody("/Type /ObjStm /N " + QByteArray::number(packedCount) + " /First " +
                          QByteArray::number(packedNumbers.size()) + " /Filter /FlateDecode ",
                      Deflated(packedNumbers + packedBodies)) +
           "endobj\n";
    entries[crossReference] = {1, out.size(), 0};
    QByteArray table;
    table.reserve(7 * static_cast<qsizetype>(entries.size()));
    for (std::size_t number = 0; number < entries.size(); ++number) {
        const Entry& entry = entries[number];
        const int type = number == 0 ? 0 : entry.type;
        const quint64 field = number == 0 ? 0 : static_cast<quint64>(entry.field);
        const int last = number == 0 ? 0xFFFF : entry.index;
        table += static_cast<char>(type);
        for (int shift = 24; shift >= 0; shift -= 8) table += static_cast<char>((field >> shift) & 0xFF);
        table += static_cast<char>((last >> 8) & 0xFF);
        table += static_cast<char>(last & 0xFF);
    }
    out += QByteArray::number(crossReference) + " 0 obj\n" +
           StreamBody("/Type /XRef /Size " + QByteArray::number(entries.size()) +
                          " /W [1 4 2] /Info 1 0 R /Root 2 0 R /Filter /FlateDecode ",
                      Deflated(table)) +
           "endobj\nstartxref\n" + QByteArray::number(entries[crossReference].field) + "\n%%EOF\n";
    return out;
}

namespace {

// Writes the number into `buffer` (32 bytes), returns its length: its
// whole part, then, unless they are all zero, the first nine digits of the
// number less the whole part's digits, trailing zeros kept.
int WriteNumber(char* buffer, double value) {
    char* at = buffer;
    if (value != value) {   // not a number
        *at++ = '0';
        return 1;
    }
    if (value < 0) {
        *at++ = '-';
        value = -value;
    }
    auto whole = static_cast<unsigned int>(value);
    int fraction = static_cast<int>((value - static_cast<double>(whole)) * 1000000000);
    if (fraction == 1000000000) {
        ++whole;
        fraction = 0;
    }
    int places = 9;   // of the fraction, one fewer for each digit of the whole part
    if (whole == 0) {
        *at++ = '0';
    } else {
        char digits[12];
        int count = 0;
        for (; whole != 0; whole /= 10) digits[count++] = static_cast<char>('0' + whole % 10);
        for (int i = 0; i < count; ++i) {
            *at++ = digits[count - 1 - i];
            fraction /= 10;
        }
        places = std::max(0, places - count);
    }
    if (fraction != 0) {
        *at++ = '.';
        for (int i = places - 1; i >= 0; --i, fraction /= 10) at[i] = static_cast<char>('0' + fraction % 10);
        at += places;
    }
    return static_cast<int>(at - buffer);
}

}   // namespace

QByteArray PdfNumber(double value) {
    char buffer[32];
    return QByteArray(buffer, WriteNumber(buffer, value));
}

void AppendPdfNumber(QByteArray& out, double value) {
    char buffer[33];
    out.append(buffer, PutPdfNumber(buffer, value) - buffer);
}

char* PutPdfNumber(char* at, double value) {
    at += WriteNumber(at, value);
    *at++ = ' ';
    return at;
}

void AppendPdfInteger(QByteArray& out, long long value) {
    char buffer[24];
    out.append(buffer, PutPdfInteger(buffer, value) - buffer);
}

char* PutPdfInteger(char* at, long long value) {
    at = std::to_chars(at, at + 20, value).ptr;
    *at++ = ' ';
    return at;
}

char* PutPdfHex4(char* at, quint32 value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    for (int i = 3; i >= 0; --i, value >>= 4) at[i] = digits[value & 0xF];
    return at + 4;
}

QByteArray PdfTextString(const QString& text) {
    QByteArray hex("<FEFF");
    for (const QChar c : text) hex += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return hex + '>';
}
