#include "FileSet.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>

#include "FilePaths.h"
#include "OutputFile.h"

namespace {

namespace fs = std::filesystem;

fs::path Native(const QString& path) { return NativePath(path); }

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw FileError({FileFailure::Kind::File, AbsolutePathOf(path), reason});
}

QString Reason(const std::error_code& error) { return QString::fromLocal8Bit(error.message()); }

void Rename(const QString& from, const QString& to, const QString& named) {
    std::error_code error;
    fs::rename(Native(from), Native(to), error);
    if (error) Fail(named, Reason(error));
}

// The steps done so far, to be undone in reverse.
class Journal {
public:
    Journal(const QDir& folder, const QDir& backup) : folder_(folder), backup_(backup) {}

    // The old file of `name` is kept in the backup: as a second name of the
    // same file where the disk allows (the old file stays in place until the
    // new one is renamed over it), else moved there.
    void KeepOld(const QString& name) {
        const QString from = folder_.filePath(name), to = backup_.filePath(name);
        std::error_code error;
        fs::create_hard_link(Native(from), Native(to), error);
        if (error) Rename(from, to, from);
        steps_.push_back({Step::Kept, name});
    }
    void PutNew(const QString& staged, const QString& name, bool replacing) {
        Rename(staged, folder_.filePath(name), folder_.filePath(name));
        steps_.push_back({replacing ? Step::Replaced : Step::Added, name});
    }
    void TakeOut(const QString& name) {
        Rename(folder_.filePath(name), backup_.filePath(name), folder_.filePath(name));
        steps_.push_back({Step::TakenOut, name});
    }

    // Puts the folder back as it was, as far as the disk lets it.
    void Undo() noexcept {
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            const fs::path here = Native(folder_.filePath(step->name));
            const fs::path kept = Native(backup_.filePath(step->name));
            std::error_code ignored;
            switch (step->kind) {
            case Step::Added: fs::remove(here, ignored); break;
            case Step::Kept:
                // Moved away, or a second name of a file still in place.
                if (!fs::exists(fs::symlink_status(here, ignored))) fs::rename(kept, here, ignored);
                break;
            case Step::Replaced:
            case Step::TakenOut: fs::rename(kept, here, ignored); break;
            }
        }
        steps_.clear();
    }

private:
    struct Step {
        enum Kind { Kept, Added, Replaced, TakenOut } kind;
        QString name;
    };
    QDir folder_, backup_;
    std::vector<Step> steps_;
};

bool Exists(const QString& path, bool* isFolder) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(Native(path), error);
    *isFolder = fs::is_directory(status);
    return fs::exists(status);
}

}   // namespace

QStringList ReplaceFileSet(const QString& folder, const std::vector<StagedFile>& files,
                           const std::function<bool(const QString& name)>& isOld, const QString& backup) {
    const QDir dir(folder);
    std::set<QString> names;
    for (const StagedFile& file : files) names.insert(file.name);
    // Listed through the system's own names: the folder's may hold bytes
    // that are no UTF-8.
    QStringList stale;
    std::error_code error;
    for (fs::directory_iterator entry(Native(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_directory(ignored)) continue;
        const QString name = PathFromNative(entry->path().filename());
        if (!names.count(name) && isOld(name)) stale << name;
    }
    if (error) Fail(folder, Reason(error));
    stale.sort();

    Journal journal(dir, QDir(backup));
    QStringList delivered;
    try {
        for (const StagedFile& file : files) {
            const QString target = dir.filePath(file.name);
            bool isFolder = false;
            const bool replacing = Exists(target, &isFolder);
            if (isFolder) Fail(target, qt_error_string(EISDIR));
            if (replacing) journal.KeepOld(file.name);
            journal.PutNew(file.staged, file.name, replacing);
            delivered << target;
        }
        for (const QString& name : stale) journal.TakeOut(name);
    } catch (...) {
        journal.Undo();
        throw;
    }
    return delivered;
}
