// A settings file in the profile format: "[Section]" headers and
// "Key=Value" lines.  Section and key names match without regard to letter
// case.  Lines are kept as the bytes they were, so rewriting one section
// leaves every other section, comment and blank line of the file untouched.
// Lines may end in CR LF, LF or CR alone; the file is written back with the
// line ending of its first line.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class IniFile {
public:
    // Splits the file's bytes into sections; any bytes are accepted.
    static IniFile Parse(const QByteArray& bytes);
    QByteArray Serialize() const;

    // The value of the first `key` in the first `section`, spaces around it
    // and one pair of enclosing quotes removed; nothing if there is no such key.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // Whether the file has a section of that name.
    bool HasSection(const QString& section) const { return IndexOf(section) >= 0; }

    // Removes every section of that name with all its lines.
    void EraseSection(const QString& section);
    // Sets `key` in the first section of that name, adding the key at the
    // section's end or the section at the file's end where missing.
    void Write(const QString& section, const QString& key, const QString& value);

private:
    struct Section {
        QString name;                    // empty for the lines before the first header
        std::vector<QByteArray> lines;   // the header first, for a named section
    };

    // Position of the first section of that name, or -1.
    qsizetype IndexOf(const QString& section) const;
    Section& FindOrAdd(const QString& section);

    std::vector<Section> sections_ = std::vector<Section>(1);
    QByteArray lineEnd_ = "\n";
};
