// shiorigo-export year --dir DIR [--continuous] [--year Y] [--side L|R]
// [--settings FILE] [setting options]: the whole refill set of a year, the
// print job of every built-in page type that has one, each into a folder
// of its own in DIR named after its menu caption and number
// ("予定表 月_1P_4": the "/" of a caption cannot stand in a file name and
// becomes "_", as in document names).  The sheet-by-sheet job, or the
// continuous one with --continuous or the settings' continuous mark, as
// the print menu would choose.  Prints the files written, one a line; on
// standard error one line per page type as it is done and a summary.
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <iostream>

#include "DocumentNames.h"
#include "ExportCommand.h"
#include "ExportSession.h"
#include "OptionParser.h"
#include "OutputFile.h"
#include "PageTypes.h"
#include "PdfFiles.h"
#include "SettingOptions.h"

namespace {

struct YearOptions {
    bool continuous = false;
    QString dir;
    SessionOptions session;
};

constexpr AcceptedOption YearOwnOptions[] = {{"--continuous", false}, {"--dir", true}};

YearOptions ParseYearOptions(Args args) {
    const ParsedOptions parsed =
        ParseOptions(args, OptionList({YearOwnOptions, SessionOptionNames, SettingOptionNames}));
    YearOptions options;
    options.continuous = parsed.Flag("--continuous");
    if (!parsed.positional.empty())
        throw UsageError("year takes no page type, not '" + std::string(parsed.positional[0]) + "'");
    const auto dir = parsed.Value("--dir");
    if (!dir || dir->empty()) throw UsageError("year needs --dir DIR");
    options.dir = QString::fromUtf8(dir->data(), static_cast<qsizetype>(dir->size()));
    options.session = ParseSessionOptions(parsed);
    return options;
}

// The folder of a page type's documents: its caption and number.
QString FolderName(const PageType& type) {
    return QString::fromStdString(FileStem(type.caption) + "_" + std::to_string(type.number));
}

std::string Seconds(qint64 nanoseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(nanoseconds) / 1e9);
    return text;
}

std::string Plural(int count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

}  // namespace

int ExportYear(Args args, std::ostream& out) {
    QElapsedTimer whole;
    whole.start();
    const YearOptions options = ParseYearOptions(args);
    const bool continuous = ApplySession(options.session) || options.continuous;
    const auto app = StartGui();
    const CalendarOfYear calendar;

    const QDir dir(options.dir);
    int files = 0, sheets = 0, types = 0;
    for (int number = 1; number <= PageTypeCount; ++number) {
        const PageType& type = *FindPageType(number);
        std::cerr << "[" << number << "/" << PageTypeCount << "] " << type.caption << " (" << number
                  << "): ";
        const PrintJob job = FindPrintJob(number, continuous);
        if (!job) {
            std::cerr << "no print job yet" << std::endl;
            continue;
        }
        QElapsedTimer timer;
        timer.start();
        const QString folder = dir.filePath(FolderName(type));
        if (!QDir().mkpath(folder))
            throw FileError({FileFailure::Kind::Folder, QDir(folder).absolutePath(),
                             QStringLiteral("cannot be created")});
        int printed = 0;
        const QStringList written = WriteJobDocuments(job, folder, &printed);
        for (const QString& file : written) out << file.toStdString() << '\n';
        files += static_cast<int>(written.size());
        sheets += printed;
        ++types;
        std::cerr << Plural(static_cast<int>(written.size()), "file") << ", "
                  << Plural(printed, "sheet") << ", " << Seconds(timer.nsecsElapsed()) << std::endl;
    }
    std::cerr << "year " << options.session.year << ": " << Plural(types, "page type") << ", "
              << Plural(files, "file") << ", " << Plural(sheets, "sheet") << " in "
              << QDir::toNativeSeparators(dir.absolutePath()).toStdString() << ", "
              << Seconds(whole.nsecsElapsed()) << std::endl;
    return out ? 0 : 1;
}
