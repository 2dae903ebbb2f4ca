#include "DocumentFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "DiskSync.h"
#include "DocumentNames.h"
#include "FilePaths.h"
#include "FileSet.h"
#include "OutputFile.h"

namespace {

const QString HoldingPrefix = QStringLiteral(".shiorigo-print-");
const QString LockName = QStringLiteral("lock");

// The folder the holding folder goes to: the destination, or where its
// name holds bytes that Qt's file classes cannot name, the nearest folder
// above it that they can (the same disk, as a rule, so the documents are
// still renamed into place).
QString HoldingBase(const QString& folder) {
    QString base = AbsolutePathOf(folder);
    while (HasForeignBytes(base)) base = FolderOf(base);
    return base;
}

}   // namespace

DocumentFiles::DocumentFiles(const QString& folder, const QString& singleFile, const DocumentFiles* lockedWith)
    : folder_(AbsolutePathOf(folder)),
      singleFile_(singleFile),
      holding_(QDir(HoldingBase(folder)).filePath(HoldingPrefix + QStringLiteral("XXXXXX"))) {
    // A missing folder is named as such, whoever holds the documents.
    std::error_code error;
    if (!std::filesystem::is_directory(NativePath(folder_), error))
        throw FileError(
            {FileFailure::Kind::Folder, folder_,
             qt_error_string(std::filesystem::exists(NativePath(folder_), error) ? ENOTDIR : ENOENT)});
    if (!holding_.isValid()) throw FileError({FileFailure::Kind::Folder, folder_, holding_.errorString()});
    // The lock tells a later run into this folder that the holding folder
    // is in use; once this process is gone it tells the opposite.  Taking
    // one waits for the disk (the lock file is synced, and with it all a
    // busy disk has pending): a holding folder locked with another shares
    // its lock file, a second name of it, where the disk allows.
    const QString lockPath = holding_.filePath(LockName);
    if (lockedWith && lockedWith->lock_) {
        std::error_code linkError;
        std::filesystem::create_hard_link(NativePath(lockedWith->lock_->fileName()), NativePath(lockPath),
                                          linkError);
        if (!linkError) return;
    }
    lock_ = std::make_unique<QLockFile>(lockPath);
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0))
        throw FileError(
            {FileFailure::Kind::Folder, folder_, QStringLiteral("cannot lock the holding folder")});
}

QString DocumentFiles::Next(const std::string& title) {
    titles_.push_back(title);
    return holding_.filePath(QString::number(titles_.size()) + ".pdf");
}

QString DocumentFiles::Target(const std::vector<std::string>& names, std::size_t document) const {
    if (titles_.size() == 1 && !singleFile_.isEmpty()) return QDir(folder_).filePath(FileNameOf(singleFile_));
    return QDir(folder_).filePath(QString::fromStdString(names[document]));
}

QString DocumentFiles::LatestTarget() const {
    if (titles_.empty()) return folder_;
    return TargetOf(titles_.size() - 1);
}

QString DocumentFiles::TargetOf(std::size_t document) const {
    if (document >= titles_.size()) return folder_;
    return Target(DocumentFileNames(titles_), document);
}

QStringList DocumentFiles::Deliver() {
    const std::vector<std::string> names = DocumentFileNames(titles_);
    QStringList delivered;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const QString written = holding_.filePath(QString::number(i + 1) + ".pdf");
        if (!QFile::exists(written)) continue;
        const QString target = Target(names, i);
        MoveOver(written, target);
        delivered << target;
    }
    titles_.clear();
    return delivered;
}

QStringList DocumentFiles::Written() const {
    QStringList written;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const QString file = holding_.filePath(QString::number(i + 1) + ".pdf");
        if (QFile::exists(file)) written << file;
    }
    written << holding_.path();
    return written;
}

QStringList DocumentFiles::DeliverSet(const std::function<bool(const QString& name)>& isOld, bool syncNames) {
    const std::vector<std::string> names = DocumentFileNames(titles_);
    std::vector<StagedFile> files;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const QString written = holding_.filePath(QString::number(i + 1) + ".pdf");
        if (QFile::exists(written)) files.push_back({written, QString::fromStdString(names[i])});
    }
    const QString backup = holding_.filePath(QStringLiteral("replaced"));
    if (!QDir().mkdir(backup))
        throw FileError({FileFailure::Kind::Folder, backup, QStringLiteral("cannot be created")});
    const QStringList delivered = ReplaceFileSet(folder_, files, isOld, backup);
    // The renames themselves reach the disk before the set counts as
    // delivered: otherwise a crash could lose a file already reported.
    if (syncNames) SyncFolder(folder_);
    titles_.clear();
    return delivered;
}

void DocumentFiles::RemoveLeftovers(const QString& folder) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList holdings =
        QDir(HoldingBase(folder))
            .entryInfoList({HoldingPrefix + QStringLiteral("*")},
                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& holding : holdings) {
        const QString lockPath = QDir(holding.filePath()).filePath(LockName);
        if (!QFileInfo::exists(lockPath)) {
            // Unlocked: left by an older version, or being made this moment.
            if (holding.lastModified().toUTC().secsTo(now) >= LeftoverAge)
                QDir(holding.filePath()).removeRecursively();
            continue;
        }
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;   // its program is running
        QDir(holding.filePath()).removeRecursively();
    }
}
