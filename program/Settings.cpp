#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdint>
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

IniFile LoadIniFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return IniFile{};
    return IniFile::Parse(file.readAll());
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

// Writes the whole file beside the old one and swaps it in only when every
// byte is on disk.  Unbuffered, so a short write (a full disk) is seen here:
// a buffered QSaveFile may commit a truncated file after one.
bool ReplaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            out.cancelWriting();
            return false;
        }
        done += written;
    }
    return out.commit();
}

}  // namespace

bool ReadSettingsFile(const QString& path) {
    const IniFile file = LoadIniFile(path);
    const Reader read(file);
    pageLR = read.Text("PageLR", DefaultPageLR);
    const bool continuous = read.Boolean("Continuous", false);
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
    return continuous;
}

bool SaveSettingsFile(const QString& path, bool continuous) {
    // An existing file that cannot be read is left alone rather than
    // replaced by one that lacks its other sections.
    QFile existing(path);
    if (existing.exists() && !existing.open(QIODevice::ReadOnly)) return false;
    IniFile ini = IniFile::Parse(existing.isOpen() ? existing.readAll() : QByteArray());
    existing.close();
    ini.EraseSection(Section);
    WriteKeys(ini, continuous);
    ini.EraseSection(CalendarSection);
    ini.Write(CalendarSection, RulesKey,
              QString::fromUtf8(CalendarRulesName(calendarRules).data(),
                                static_cast<qsizetype>(CalendarRulesName(calendarRules).size())));

    return ReplaceFile(path, ini.Serialize());
}

bool WriteSettingsFile(const QString& folder, const QString& name, bool continuous) {
    QDir dir(folder);
    if (!dir.exists() && !dir.mkdir(dir.absolutePath())) return false;
    return SaveSettingsFile(dir.filePath(name), continuous);
}
