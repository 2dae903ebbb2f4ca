/*
 * Turns path bytes into a QString and back, and splits paths on top of that. PathFromBytes steps
 * through its input with CharacterLength and stores a byte it rejects as a code unit from
 * FirstStandIn upwards; PathBytes turns such units into bytes again. NativePath and PathFromNative
 * use this pair where the system's paths are char, and plain UTF-16 elsewhere.
 */
#include "FilePaths.h"

#include <algorithm>
#include <system_error>
#include <type_traits>

#include <QDir>

namespace {

constexpr char16_t FirstStandIn = 0xDC80;

bool IsStandIn(char16_t unit) { return unit >= FirstStandIn && unit <= FirstStandIn + 0x7F; }

// The length of the UTF-8 character at `at`, or 0 when the bytes there are
// none (a stray continuation byte, a character cut short, an overlong or
// surrogate form, a code point beyond U+10FFFF).
std::size_t CharacterLength(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 could only start overlong forms and 0xF5 upwards only codes beyond U+10FFFF,
    // so they get 0, as continuation bytes do.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    if (at + length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    // The lead byte does not rule these out: E0 80 80 gives 0, F4 90 80 80 gives 0x110000 and ED
    // A0 80 gives 0xD800.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}   // namespace

QString PathFromBytes(std::string_view bytes) {
    QString path;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = CharacterLength(bytes, at);
        if (length == 0) {
            path +=
                QChar(static_cast<char16_t>(FirstStandIn + (static_cast<unsigned char>(bytes[at]) - 0x80)));
            // Only the rejected byte is passed over, since the next one may start a character: in
            // E9 41 the E9 becomes 0xDCE9 and the 41 stays "A".
            ++at;
            continue;
        }
        path += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
        at += length;
    }
    return path;
}

std::string PathBytes(const QString& path) {
    std::string bytes;
    qsizetype run = 0;   // start of the text not yet converted
    const auto flush = [&](qsizetype end) { bytes += path.mid(run, end - run).toStdString(); };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (!IsStandIn(unit)) continue;
        flush(i);
        bytes += static_cast<char>(unit - FirstStandIn + 0x80);
        run = i + 1;
    }
    flush(path.size());
    return bytes;
}

std::filesystem::path NativePath(const QString& path) {
    if constexpr (std::is_same_v<std::filesystem::path::value_type, char>)
        return std::filesystem::path(PathBytes(path));
    else
        return std::filesystem::path(path.toStdU16String());
}

QString PathFromNative(const std::filesystem::path& path) {
    if constexpr (std::is_same_v<std::filesystem::path::value_type, char>)
        return PathFromBytes(path.native());
    else
        return QString::fromStdU16String(path.u16string());
}

QString AbsolutePathOf(const QString& path) {
    std::error_code error;
    // An error leaves the path as given, still cleaned. cleanPath() then resolves ".." by text
    // alone, without following links.
    const std::filesystem::path absolute = std::filesystem::absolute(NativePath(path), error);
    return QDir::cleanPath(PathFromNative(error ? NativePath(path) : absolute));
}

// Made absolute first, so that a bare name yields the current folder; the root is its own folder,
// which ends a walk upwards.
QString FolderOf(const QString& path) {
    return PathFromNative(NativePath(AbsolutePathOf(path)).parent_path());
}

// Empty for a path that ends in a separator.
QString FileNameOf(const QString& path) { return PathFromNative(NativePath(path).filename()); }

bool HasForeignBytes(const QString& path) {
    return std::any_of(path.begin(), path.end(), [](QChar c) { return IsStandIn(c.unicode()); });
}
