#include "ExportSession.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <stdexcept>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "DocumentFiles.h"
#include "FilePaths.h"
#include "EventFile.h"
#include "OutputFile.h"
#include "PageTypes.h"
#include "PrintSettings.h"
#include "Settings.h"
#include "SettingsPath.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"

namespace {

std::string RefusalWords(const SettingsRead& read) {
    switch (read.refusal) {
    case SettingsRead::Refusal::NotAFile: return "not a regular file";
    case SettingsRead::Refusal::TooLarge:
        return "larger than " + std::to_string(MaxSettingsFileSize / 1024 / 1024) + " MB";
    case SettingsRead::Refusal::Unreadable: return read.reason.toStdString();
    case SettingsRead::Refusal::NotText: return "not a settings file (it holds binary data)";
    case SettingsRead::Refusal::ValueTooLong:
        return "the value of " + read.reason.toStdString() + " is longer than " +
               std::to_string(MaxSettingValueSize) + " bytes";
    case SettingsRead::Refusal::None: break;
    }
    return {};
}

// The events of the calendar file named by --events or the settings, for
// the year printed.  A file that cannot be read at all stops the command;
// one read in part prints what it could, after one line naming the problem.
void LoadPrintEvents() {
    printEvents.clear();
    if (settings.eventFile.empty()) return;
    EventFileResult read =
        ReadEventFile(settings.eventFile, FirstPrintedDay(calendar.ThisYear, calendar.StartMonth),
                      LastPrintedDay(calendar.ThisYear, calendar.StartMonth));
    const std::string named = "'" + settings.eventFile + "'";
    if (read.state == EventFileState::Unreadable)
        throw UsageError("the calendar file " + named + " cannot be read: " + read.problem);
    if (read.state == EventFileState::PartlyRead)
        std::cerr << "shiorigo-export: the calendar file " << named << " is read in part: " << read.problem
                  << '\n';
    printEvents = std::move(read.days);
}

}   // namespace

std::unique_ptr<QGuiApplication> StartGui() {
    // The tool shows no window and runs no event loop: the off-screen
    // platform draws the same pages without a display connection, and Qt's
    // own event dispatcher starts quicker than GLib's.  A platform the
    // user names is taken.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    static int argc = 1;
    static char name[] = "shiorigo-export";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

QString ProgramSettingsFile() { return SettingsFolder() + QStringLiteral("shiorigo.ini"); }

SessionOptions ParseSessionOptions(const ParsedOptions& parsed) {
    SessionOptions session;
    const auto year = parsed.Value("--year");
    session.year = year ? ParseYear(*year) : DefaultYear();
    if (const auto side = parsed.Value("--side")) {
        if (*side != "L" && *side != "R") throw UsageError("--side must be L or R");
        session.side = std::string(*side);
    }
    if (const auto file = parsed.Value("--settings")) session.settings = std::string(*file);
    session.overrides = SettingOverridesFrom(parsed);
    return session;
}

bool ApplySession(const SessionOptions& session) {
    const QString path = session.settings ? PathOption(*session.settings) : ProgramSettingsFile();
    const SettingsRead read = ReadSettingsFile(path);
    const std::string named = "'" + Shown(PathText(path), 300) + "'";
    if (session.settings) {
        if (read.state == SettingsRead::State::Missing) throw UsageError("--settings: no such file " + named);
        if (read.state == SettingsRead::State::Refused)
            throw UsageError("--settings: cannot read " + named + ": " + RefusalWords(read));
        if (read.empty) throw UsageError("--settings: the file " + named + " is empty");
        if (!read.hasSettings)
            throw UsageError("--settings: " + named +
                             " is not a settings file (it has no [CONFIG] or [CALENDAR] section)");
    } else if (read.state == SettingsRead::State::Refused) {
        std::cerr << "shiorigo-export: the settings file " << named << " is not read (" << RefusalWords(read)
                  << "); using the default settings\n";
    }
    ApplySettingOverrides(session.overrides);
    if (session.side) settings.pageLR = *session.side;
    // A planner year that starts after January ends in the next calendar
    // year, which must be a supported year too.
    if (session.year > LastSupportedYearFrom(settings.startMonth))
        throw UsageError("a year that starts in month " + std::to_string(settings.startMonth) +
                         " runs into the next year: years " + std::to_string(FirstSupportedYear) + " to " +
                         std::to_string(LastSupportedYearFrom(settings.startMonth)) + ", not " +
                         std::to_string(session.year));
    calendar.ThisYear = session.year;
    calendar.StartMonth = settings.startMonth;
    LoadPrintEvents();
    return read.continuous;
}

void WritePngFile(const QImage& image, const QString& path) {
    // Encoded in memory first: the encoder's own writes could fail half way.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode the picture as PNG");
    // Written in a holding folder and renamed into place, as the PDF files
    // are: a symbolic link at the path is replaced, not written through.
    DocumentFiles::RemoveLeftovers(FolderOf(path));
    DocumentFiles files(FolderOf(path), AbsolutePathOf(path));
    OutputFile picture(files.Next("picture"));
    picture.Open();
    picture.Device().write(png);
    try {
        picture.Commit();
    } catch (const FileError& e) {
        FileFailure failure = e.failure;
        failure.path = AbsolutePathOf(path);
        throw FileError(failure);
    }
    files.Deliver();
}

QString PathOption(std::string_view bytes) { return PathFromBytes(bytes); }

std::string PathText(const QString& path) { return PathBytes(QDir::toNativeSeparators(path)); }

void MakeFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(NativePath(folder), error);
    if (error)
        throw FileError(
            {FileFailure::Kind::Folder, AbsolutePathOf(folder), QString::fromLocal8Bit(error.message())});
}

std::string PageTypeRange() { return "1 to " + std::to_string(PageTypeCount); }

int ParsePageTypeNumber(std::string_view text) { return ParseNumber(text, 1, PageTypeCount, "page type"); }

std::vector<PrintJob> JobsOfPageType(int pageType) {
    std::vector<PrintJob> jobs;
    for (const bool continuous : {false, true}) {
        const PrintJob job = FindPrintJob(pageType, continuous);
        if (job && (jobs.empty() || jobs.front() != job)) jobs.push_back(job);
    }
    return jobs;
}

CalendarOfYear::CalendarOfYear() { MakeCalendar(); }

CalendarOfYear::~CalendarOfYear() { DestroyCalendar(); }
