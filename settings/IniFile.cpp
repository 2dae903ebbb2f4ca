#include "IniFile.h"

#include <QList>

#include <algorithm>

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The name inside "[...]", or nothing if the line is no section header.
std::optional<QString> HeaderName(const QByteArray& line) {
    const QByteArray text = line.trimmed();
    if (!text.startsWith('[')) return std::nullopt;
    const qsizetype close = text.indexOf(']');
    const QByteArray name = close < 0 ? text.mid(1) : text.mid(1, close - 1);
    return QString::fromUtf8(name.trimmed());
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> SplitKeyLine(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) return std::nullopt;
    QByteArray value = line.mid(equals + 1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return KeyLine{QString::fromUtf8(line.left(equals).trimmed()), QString::fromUtf8(value)};
}

// A value is one line: line breaks inside it would start new keys.
QByteArray OneLine(const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

}   // namespace

IniFile IniFile::Parse(const QByteArray& bytes) {
    IniFile file;
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    // Lines end in CR LF, LF or CR alone; the file keeps the kind its first
    // line has.
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    const auto firstBreak = std::find_if(text.cbegin(), text.cend(), isBreak);
    if (firstBreak != text.cend() && *firstBreak == '\r')
        file.lineEnd_ = firstBreak + 1 != text.cend() && firstBreak[1] == '\n' ? "\r\n" : "\r";
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isBreak(text[end])) ++end;
        const QByteArray line = text.mid(start, end - start);
        if (const auto name = HeaderName(line)) file.sections_.push_back(Section{*name, {}});
        file.sections_.back().lines.push_back(line);
        if (text.mid(end, 2) == "\r\n") ++end;
        start = end + 1;
    }
    return file;
}

QByteArray IniFile::Serialize() const {
    QByteArray out;
    for (const Section& section : sections_)
        for (const QByteArray& line : section.lines) out += line + lineEnd_;
    return out;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const {
    const qsizetype index = IndexOf(section);
    if (index < 0) return std::nullopt;
    for (const QByteArray& line : sections_[index].lines)
        if (const auto pair = SplitKeyLine(line); pair && SameName(pair->key, key)) return pair->value;
    return std::nullopt;
}

void IniFile::EraseSection(const QString& section) {
    // The lines before the first header (position 0) belong to no section.
    const auto named = std::remove_if(sections_.begin() + 1, sections_.end(),
                                      [&](const Section& s) { return SameName(s.name, section); });
    sections_.erase(named, sections_.end());
}

void IniFile::Write(const QString& section, const QString& key, const QString& value) {
    Section& target = FindOrAdd(section);
    const QByteArray line = key.toUtf8() + '=' + OneLine(value);
    for (QByteArray& existing : target.lines) {
        if (const auto pair = SplitKeyLine(existing); pair && SameName(pair->key, key)) {
            existing = line;
            return;
        }
    }
    // After the last key of the section, before any blank lines that end it.
    auto end = target.lines.end();
    while (end != target.lines.begin() + 1 && (end - 1)->trimmed().isEmpty()) --end;
    target.lines.insert(end, line);
}

qsizetype IniFile::IndexOf(const QString& section) const {
    // The lines before the first header (position 0) belong to no section.
    for (qsizetype i = 1; i < qsizetype(sections_.size()); ++i)
        if (SameName(sections_[i].name, section)) return i;
    return -1;
}

IniFile::Section& IniFile::FindOrAdd(const QString& section) {
    if (const qsizetype index = IndexOf(section); index >= 0) return sections_[index];
    sections_.push_back(Section{section, {'[' + section.toUtf8() + ']'}});
    return sections_.back();
}
