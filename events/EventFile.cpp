#include "EventFile.h"

#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include "DayCount.h"
#include "EventReaderEntry.h"

namespace {

struct EventReader {
    ReadEventFileEntry readFile = nullptr;
    ReadEventTextEntry readText = nullptr;
    std::string problem;   // why it is not loaded
};

// The reader module, loaded at the first calendar file and kept for the
// life of the process: from lib/shiorigo beside the program's folder where
// it is installed so (not the program's folder itself, whose plug-in search
// would take it for a plug-in), else from where the build made it.
const EventReader& Reader() {
    static EventReader reader;
    static std::once_flag once;
    std::call_once(once, [] {
        QStringList places;
        if (QCoreApplication::instance())
            places << QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral("../lib/shiorigo/" SHIORIGO_EVENTREADER_NAME));
        places << QStringLiteral(SHIORIGO_EVENTREADER_BUILT);
        QStringList errors;
        for (const QString& place : places) {
            QLibrary library(place);
            if (library.load()) {
                reader.readFile =
                    reinterpret_cast<ReadEventFileEntry>(library.resolve(ReadEventFileEntryName));
                reader.readText =
                    reinterpret_cast<ReadEventTextEntry>(library.resolve(ReadEventTextEntryName));
                if (reader.readFile && reader.readText) return;
                reader.readFile = nullptr;
                reader.readText = nullptr;
            }
            errors << library.errorString();
        }
        reader.problem =
            "the calendar reader cannot be loaded: " + errors.join(QStringLiteral("; ")).toStdString();
    });
    return reader;
}

EventFileResult NotRead(std::string problem) {
    EventFileResult result;
    result.state = EventFileState::Unreadable;
    result.problem = std::move(problem);
    return result;
}

}   // namespace

EventFileResult ReadEventFile(const std::string& path, int firstDay, int lastDay) {
    const EventReader& reader = Reader();
    if (!reader.readFile) return NotRead(reader.problem);
    EventFileResult result;
    std::string error;
    if (!reader.readFile(path, firstDay, lastDay, result, error)) return NotRead(error);
    return result;
}

EventFileResult ReadEventText(std::string_view text, int firstDay, int lastDay, int parts) {
    const EventReader& reader = Reader();
    if (!reader.readText) return NotRead(reader.problem);
    EventFileResult result;
    std::string error;
    if (!reader.readText(text, firstDay, lastDay, parts, result, error)) return NotRead(error);
    return result;
}

// The month before the planner year's first (for January, December of the
// year before) to the month after its last (January of the next year).
int FirstPrintedDay(int year, int startMonth) {
    return startMonth == 1 ? daycount::EncodeDate(year - 1, 12, 1)
                           : daycount::EncodeDate(year, startMonth - 1, 1);
}
int LastPrintedDay(int year, int startMonth) {
    return startMonth == 12 ? daycount::EncodeDate(year + 2, 1, 1) - 1
                            : daycount::EncodeDate(year + 1, startMonth + 1, 1) - 1;
}
