#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <optional>

#include "IniFile.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

namespace {

const QString Section = QStringLiteral("CONFIG");
// The holiday and era rules have a section of their own, so that CONFIG
// keeps its twelve keys for older files and other programs reading them.
const QString CalendarSection = QStringLiteral("CALENDAR");
const QString RulesKey = QStringLiteral("Rules");
// The window options have a section of their own, named after their menu
// (表示); section names are compared without case, so not "Window", which
// other programs' hand-written files use.
const QString WindowSection = QStringLiteral("VIEW");

// The window options and their keys.
struct WindowKey {
    const char* key;
    bool WindowOptions::*option;
};
constexpr WindowKey WindowKeys[] = {
    {"PreviewFollows", &WindowOptions::previewFollows},
    {"FitWindow", &WindowOptions::fitWindow},
    {"StatusLine", &WindowOptions::statusLine},
    {"GuidedPrint", &WindowOptions::guidedPrint},
};

// Defaults of a first run.
const char* const DefaultPageLR = "L";
const char* const DefaultJE = "J";
const char* const DefaultFontName = "Tahoma";
constexpr std::int32_t DefaultOffsetX = 3;
constexpr std::int32_t DefaultOffsetY = 0;
constexpr TColor DefaultUserColor1 = 0x00000000;   // black
constexpr TColor DefaultUserColor2 = 0x00000080;   // maroon

// A whole 32-bit number: decimal with an optional sign, or hexadecimal
// after "0x" or "$"; nothing for any other text or a number out of range.
std::optional<std::int32_t> ParseInteger(QString text) {
    int base = 10;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        text = text.mid(2);
        base = 16;
    } else if (text.startsWith(QLatin1Char('$'))) {
        text = text.mid(1);
        base = 16;
    }
    if (text.isEmpty() || (base == 16 && (text.front() == '+' || text.front() == '-')))
        return std::nullopt;
    bool ok = false;
    if (base == 10) {
        const int value = text.toInt(&ok, 10);
        return ok ? std::optional<std::int32_t>(value) : std::nullopt;
    }
    const uint value = text.toUInt(&ok, 16);
    return ok ? std::optional<std::int32_t>(static_cast<std::int32_t>(value)) : std::nullopt;
}

class Reader {
public:
    explicit Reader(const IniFile& file) : file_(file) {}

    std::string Text(const char* key, const char* fallback) const {
        const auto value = file_.Value(Section, QLatin1String(key));
        return value ? value->toStdString() : std::string(fallback);
    }
    std::int32_t Integer(const char* key, std::int32_t fallback) const {
        const auto value = file_.Value(Section, QLatin1String(key));
        const auto number = value ? ParseInteger(*value) : std::nullopt;
        return number.value_or(fallback);
    }
    bool Boolean(const char* key, bool fallback) const { return Integer(key, fallback) != 0; }

private:
    const IniFile& file_;
};

// The bytes of the settings file, if it is one that may be read.
std::optional<QByteArray> LoadBytes(const QString& path, SettingsRead& read) {
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    read.state = SettingsRead::State::Refused;
    // Looked at before it is opened: opening a pipe waits for a writer.
    if (!info.isFile()) {
        read.refusal = SettingsRead::Refusal::NotAFile;
        return std::nullopt;
    }
    if (info.size() > MaxSettingsFileSize) {
        read.refusal = SettingsRead::Refusal::TooLarge;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.refusal = SettingsRead::Refusal::Unreadable;
        read.reason = file.errorString();
        return std::nullopt;
    }
    // It may have grown since it was looked at.
    const QByteArray bytes = file.read(MaxSettingsFileSize + 1);
    if (bytes.size() > MaxSettingsFileSize) {
        read.refusal = SettingsRead::Refusal::TooLarge;
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        read.refusal = SettingsRead::Refusal::Unreadable;
        read.reason = file.errorString();
        return std::nullopt;
    }
    read.state = SettingsRead::State::Read;
    read.empty = bytes.isEmpty();
    return bytes;
}

void WriteKeys(IniFile& ini, bool continuous) {
    const auto text = [&](const char* key, const std::string& value) {
        ini.Write(Section, QLatin1String(key), QString::fromStdString(value));
    };
    const auto number = [&](const char* key, std::int64_t value) {
        ini.Write(Section, QLatin1String(key), QString::number(value));
    };
    text("PageLR", pageLR);
    number("Continuous", continuous ? 1 : 0);
    text("MonJE", monJE);
    text("DayJE", dayJE);
    text("FontName", fontName);
    number("PageOffsetXL", pageOffsetXL);
    number("PageOffsetXR", pageOffsetXR);
    number("PageOffsetY", pageOffsetY);
    number("PrintRokuyo", printRokuyo ? 1 : 0);
    number("UserColor1", static_cast<std::int32_t>(userColor1));
    number("UserColor2", static_cast<std::int32_t>(userColor2));
    number("StartMonday", startMonday ? 1 : 0);
}

}  // namespace

WindowOptions windowOptions;

QString RefusalText(const SettingsRead& read) {
    switch (read.refusal) {
    case SettingsRead::Refusal::NotAFile: return QStringLiteral("通常のファイルではありません");
    case SettingsRead::Refusal::TooLarge: return QStringLiteral("1 MB を超えています");
    case SettingsRead::Refusal::Unreadable: return read.reason;
    case SettingsRead::Refusal::None: break;
    }
    return {};
}

SettingsRead ReadSettingsFile(const QString& path) {
    SettingsRead result;
    const std::optional<QByteArray> bytes = LoadBytes(path, result);
    const IniFile file = IniFile::Parse(bytes.value_or(QByteArray()));
    const Reader read(file);
    pageLR = read.Text("PageLR", DefaultPageLR);
    result.continuous = read.Boolean("Continuous", false);
    monJE = read.Text("MonJE", DefaultJE);
    dayJE = read.Text("DayJE", DefaultJE);
    fontName = read.Text("FontName", DefaultFontName);
    pageOffsetXL = read.Integer("PageOffsetXL", DefaultOffsetX);
    pageOffsetXR = read.Integer("PageOffsetXR", DefaultOffsetX);
    pageOffsetY = read.Integer("PageOffsetY", DefaultOffsetY);
    printRokuyo = read.Boolean("PrintRokuyo", false);
    userColor1 = static_cast<TColor>(read.Integer("UserColor1", DefaultUserColor1));
    userColor2 = static_cast<TColor>(read.Integer("UserColor2", DefaultUserColor2));
    startMonday = read.Boolean("StartMonday", false);
    // A file without the key, or with a word this version does not know,
    // follows the current law.
    const auto rules = file.Value(CalendarSection, RulesKey);
    calendarRules = rules ? ParseCalendarRules(rules->toStdString()).value_or(CalendarRules::Current)
                          : CalendarRules::Current;
    windowOptions = {};
    for (const WindowKey& key : WindowKeys) {
        const auto value = file.Value(WindowSection, QLatin1String(key.key));
        const auto number = value ? ParseInteger(*value) : std::nullopt;
        windowOptions.*key.option = number.value_or(0) != 0;
    }
    return result;
}

std::optional<FileFailure> SaveSettingsFile(const QString& path, bool continuous) {
    // An existing file that cannot be read is left alone rather than
    // replaced by one that lacks its other sections.
    SettingsRead read;
    const std::optional<QByteArray> old = LoadBytes(path, read);
    if (read.state == SettingsRead::State::Refused) {
        return FileFailure{FileFailure::Kind::File, QFileInfo(path).absoluteFilePath(),
                           RefusalText(read)};
    }
    IniFile ini = IniFile::Parse(old.value_or(QByteArray()));
    ini.EraseSection(Section);
    WriteKeys(ini, continuous);
    ini.EraseSection(CalendarSection);
    ini.Write(CalendarSection, RulesKey,
              QString::fromUtf8(CalendarRulesName(calendarRules).data(),
                                static_cast<qsizetype>(CalendarRulesName(calendarRules).size())));
    ini.EraseSection(WindowSection);
    if (windowOptions != WindowOptions{}) {
        for (const WindowKey& key : WindowKeys)
            ini.Write(WindowSection, QLatin1String(key.key),
                      QString::number(windowOptions.*key.option ? 1 : 0));
    }
    try {
        ReplaceFile(path, ini.Serialize());
    } catch (const FileError& e) {
        return e.failure;
    }
    return std::nullopt;
}

std::optional<FileFailure> WriteSettingsFile(const QString& folder, const QString& name,
                                             bool continuous) {
    const QDir dir(folder);
    if (!dir.exists()) {
        std::error_code error;
        // A new account may have no configuration folder yet either.
        std::filesystem::create_directories(
            std::filesystem::path(dir.absolutePath().toStdU16String()), error);
        if (error)
            return FileFailure{FileFailure::Kind::Folder, dir.absolutePath(),
                               QString::fromLocal8Bit(error.message())};
        if (!dir.exists())   // a file in the folder's place
            return FileFailure{FileFailure::Kind::Folder, dir.absolutePath(),
                               qt_error_string(ENOTDIR)};
    }
    return SaveSettingsFile(dir.filePath(name), continuous);
}
