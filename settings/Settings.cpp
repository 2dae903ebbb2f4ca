#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <optional>

#include "FilePaths.h"
#include "IniFile.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

namespace {

const QString Section = QStringLiteral("CONFIG");
// The holiday and era rules have a section of their own, so that CONFIG
// keeps its twelve keys for older files and other programs reading them.
const QString CalendarSection = QStringLiteral("CALENDAR");
const QString RulesKey = QStringLiteral("Rules");
// The personal events likewise: the calendar file and its colour.
const QString EventsSection = QStringLiteral("EVENTS");
const QString EventFileKey = QStringLiteral("File");
const QString EventColorKey = QStringLiteral("Color");
// The window options have a section of their own, named after their menu
// (表示); section names are compared without case, so not "Window", which
// other programs' hand-written files use.
const QString WindowSection = QStringLiteral("VIEW");
// The planner year's start month, written only when it is not January, so
// the file of a user who never chose one stays as it was.
const QString YearSection = QStringLiteral("YEAR");
const QString StartMonthKey = QStringLiteral("StartMonth");
// The print layout (A4に2面, 両面印刷), named after what it sets.
const QString LayoutSection = QStringLiteral("LAYOUT");
struct LayoutKey {
    const char* key;
    bool PrintLayout::*option;
};
constexpr LayoutKey LayoutKeys[] = {
    {"A4TwoUp", &PrintLayout::a4TwoUp},
    {"Duplex", &PrintLayout::duplex},
};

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
    if (text.isEmpty() || (base == 16 && (text.front() == '+' || text.front() == '-'))) return std::nullopt;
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

// The bytes read, if they are text: no control characters but tabs and
// line ends.
std::optional<QByteArray> TextOnly(const QByteArray& bytes, SettingsRead& read) {
    const auto control = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
    };
    if (std::any_of(bytes.begin(), bytes.end(), control)) {
        read.refusal = SettingsRead::Refusal::NotText;
        return std::nullopt;
    }
    read.state = SettingsRead::State::Read;
    read.empty = bytes.isEmpty();
    return bytes;
}

// The same for a file whose name Qt cannot pass to the system (bytes that
// are no UTF-8), through the standard library.
std::optional<QByteArray> LoadBytesByName(const QString& path, SettingsRead& read) {
    namespace fs = std::filesystem;
    const fs::path name = NativePath(path);
    std::error_code error;
    const fs::file_status status = fs::status(name, error);
    if (!fs::exists(status)) return std::nullopt;
    read.state = SettingsRead::State::Refused;
    if (!fs::is_regular_file(status)) {
        read.refusal = SettingsRead::Refusal::NotAFile;
        return std::nullopt;
    }
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        read.refusal = SettingsRead::Refusal::Unreadable;
        read.reason = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    QByteArray bytes(MaxSettingsFileSize + 1, Qt::Uninitialized);
    file.read(bytes.data(), bytes.size());
    bytes.resize(static_cast<qsizetype>(file.gcount()));
    if (bytes.size() > MaxSettingsFileSize) {
        read.refusal = SettingsRead::Refusal::TooLarge;
        return std::nullopt;
    }
    if (file.bad()) {
        read.refusal = SettingsRead::Refusal::Unreadable;
        read.reason = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    return TextOnly(bytes, read);
}

// The bytes of the settings file, if it is one that may be read.
std::optional<QByteArray> LoadBytes(const QString& path, SettingsRead& read) {
    if (HasForeignBytes(path)) return LoadBytesByName(path, read);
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
    return TextOnly(bytes, read);
}

// The first key of the settings whose value is too long to be one.
std::optional<QString> KeyTooLong(const IniFile& file) {
    // clang-format off
    static const char* const keys[] = {"PageLR",       "Continuous",   "MonJE",       "DayJE",
                                       "FontName",     "PageOffsetXL", "PageOffsetXR", "PageOffsetY",
                                       "PrintRokuyo",  "UserColor1",   "UserColor2",  "StartMonday"};
    // clang-format on
    for (const char* key : keys) {
        const auto value = file.Value(Section, QLatin1String(key));
        if (value && value->toUtf8().size() > MaxSettingValueSize) return QLatin1String(key);
    }
    const auto rules = file.Value(CalendarSection, RulesKey);
    if (rules && rules->toUtf8().size() > MaxSettingValueSize) return RulesKey;
    const auto startMonth = file.Value(YearSection, StartMonthKey);
    if (startMonth && startMonth->toUtf8().size() > MaxSettingValueSize) return StartMonthKey;
    return std::nullopt;
}

void WriteKeys(IniFile& ini, bool continuous) {
    const auto text = [&](const char* key, const std::string& value) {
        ini.Write(Section, QLatin1String(key), QString::fromStdString(value));
    };
    const auto number = [&](const char* key, std::int64_t value) {
        ini.Write(Section, QLatin1String(key), QString::number(value));
    };
    text("PageLR", settings.pageLR);
    number("Continuous", continuous ? 1 : 0);
    text("MonJE", settings.monJE);
    text("DayJE", settings.dayJE);
    text("FontName", settings.fontName);
    number("PageOffsetXL", settings.pageOffsetXL);
    number("PageOffsetXR", settings.pageOffsetXR);
    number("PageOffsetY", settings.pageOffsetY);
    number("PrintRokuyo", settings.printRokuyo ? 1 : 0);
    number("UserColor1", static_cast<std::int32_t>(settings.userColor1));
    number("UserColor2", static_cast<std::int32_t>(settings.userColor2));
    number("StartMonday", settings.startMonday ? 1 : 0);
}

// The settings file parsed, if it is one that may be read; empty otherwise.
IniFile LoadIni(const QString& path, SettingsRead& read) {
    const std::optional<QByteArray> bytes = LoadBytes(path, read);
    IniFile file = IniFile::Parse(bytes.value_or(QByteArray()));
    if (const auto key = KeyTooLong(file)) {
        read.state = SettingsRead::State::Refused;
        read.refusal = SettingsRead::Refusal::ValueTooLong;
        read.reason = *key;
        return IniFile::Parse(QByteArray());
    }
    return file;
}

}   // namespace

WindowOptions windowOptions;

QString RefusalText(const SettingsRead& read) {
    switch (read.refusal) {
    case SettingsRead::Refusal::NotAFile: return QStringLiteral("通常のファイルではありません");
    case SettingsRead::Refusal::TooLarge: return QStringLiteral("1 MB を超えています");
    case SettingsRead::Refusal::Unreadable: return read.reason;
    case SettingsRead::Refusal::NotText: return QStringLiteral("文字以外のデータを含んでいます");
    case SettingsRead::Refusal::ValueTooLong:
        return read.reason + QStringLiteral(" の値が ") + QString::number(MaxSettingValueSize) +
               QStringLiteral(" バイトを超えています");
    case SettingsRead::Refusal::None: break;
    }
    return {};
}

SettingsRead ReadSettingsFile(const QString& path) {
    SettingsRead result;
    const IniFile file = LoadIni(path, result);
    result.hasSettings = file.HasSection(Section) || file.HasSection(CalendarSection);
    const Reader read(file);
    settings.pageLR = read.Text("PageLR", DefaultPageLR);
    result.continuous = read.Boolean("Continuous", false);
    settings.printCon = result.continuous;
    settings.monJE = read.Text("MonJE", DefaultJE);
    settings.dayJE = read.Text("DayJE", DefaultJE);
    settings.fontName = read.Text("FontName", DefaultFontName);
    settings.pageOffsetXL = LimitedPageOffset(read.Integer("PageOffsetXL", DefaultOffsetX));
    settings.pageOffsetXR = LimitedPageOffset(read.Integer("PageOffsetXR", DefaultOffsetX));
    settings.pageOffsetY = LimitedPageOffset(read.Integer("PageOffsetY", DefaultOffsetY));
    settings.printRokuyo = read.Boolean("PrintRokuyo", false);
    settings.userColor1 = static_cast<TColor>(read.Integer("UserColor1", DefaultUserColor1));
    settings.userColor2 = static_cast<TColor>(read.Integer("UserColor2", DefaultUserColor2));
    settings.startMonday = read.Boolean("StartMonday", false);
    // A file without the key, or with a word this version does not know,
    // follows the current law.
    const auto rules = file.Value(CalendarSection, RulesKey);
    calendarRules = rules ? ParseCalendarRules(rules->toStdString()).value_or(CalendarRules::Current)
                          : CalendarRules::Current;
    const auto events = file.Value(EventsSection, EventFileKey);
    settings.eventFile = events ? events->toStdString() : std::string();
    const auto eventColorText = file.Value(EventsSection, EventColorKey);
    const auto eventColorValue = eventColorText ? ParseInteger(*eventColorText) : std::nullopt;
    settings.eventColor =
        static_cast<TColor>(eventColorValue.value_or(static_cast<std::int32_t>(DefaultEventColor)));
    // A month that is none (0, 13, no number) starts the year in January.
    const auto startMonthText = file.Value(YearSection, StartMonthKey);
    const auto startMonth = startMonthText ? ParseInteger(*startMonthText) : std::nullopt;
    settings.startMonth = startMonth && IsStartMonth(*startMonth) ? *startMonth : FirstStartMonth;
    settings.printLayout = {};
    for (const LayoutKey& key : LayoutKeys) {
        const auto value = file.Value(LayoutSection, QLatin1String(key.key));
        const auto number = value ? ParseInteger(*value) : std::nullopt;
        settings.printLayout.*key.option = number.value_or(0) != 0;
    }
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
    IniFile ini = LoadIni(path, read);
    if (read.state == SettingsRead::State::Refused) {
        return FileFailure{FileFailure::Kind::File, QFileInfo(path).absoluteFilePath(), RefusalText(read)};
    }
    ini.EraseSection(Section);
    WriteKeys(ini, continuous);
    ini.EraseSection(CalendarSection);
    ini.Write(CalendarSection, RulesKey,
              QString::fromUtf8(CalendarRulesName(calendarRules).data(),
                                static_cast<qsizetype>(CalendarRulesName(calendarRules).size())));
    // Without events chosen the file stays as it was before they existed.
    ini.EraseSection(EventsSection);
    if (!settings.eventFile.empty() || settings.eventColor != DefaultEventColor) {
        ini.Write(EventsSection, EventFileKey, QString::fromStdString(settings.eventFile));
        ini.Write(EventsSection, EventColorKey,
                  QString::number(static_cast<std::int32_t>(settings.eventColor)));
    }
    ini.EraseSection(YearSection);
    if (settings.startMonth != FirstStartMonth)
        ini.Write(YearSection, StartMonthKey, QString::number(settings.startMonth));
    // Written only while one is on, as the window options.
    ini.EraseSection(LayoutSection);
    if (settings.printLayout != PrintLayout{}) {
        for (const LayoutKey& key : LayoutKeys)
            ini.Write(LayoutSection, QLatin1String(key.key),
                      QString::number(settings.printLayout.*key.option ? 1 : 0));
    }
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

std::optional<FileFailure> WriteSettingsFile(const QString& folder, const QString& name, bool continuous) {
    const QDir dir(folder);
    if (!dir.exists()) {
        std::error_code error;
        // A new account may have no configuration folder yet either.
        std::filesystem::create_directories(std::filesystem::path(dir.absolutePath().toStdU16String()),
                                            error);
        if (error)
            return FileFailure{FileFailure::Kind::Folder, dir.absolutePath(),
                               QString::fromLocal8Bit(error.message())};
        if (!dir.exists())   // a file in the folder's place
            return FileFailure{FileFailure::Kind::Folder, dir.absolutePath(), qt_error_string(ENOTDIR)};
    }
    return SaveSettingsFile(dir.filePath(name), continuous);
}
