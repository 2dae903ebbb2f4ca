/*
 * Writes files so that a failed or short write ends in a FileError. An OutputFile is used in the
 * order Open, writes to Device, Commit: WholeWrites gathers the bytes, Drain passes them to the
 * QSaveFile, and the first failure stays in `failed` and `reason` until Commit throws it.
 * ReplaceFile runs that whole sequence, while WriteHeldFile and MoveOver do the writing and the
 * renaming as separate steps.
 */
#include "OutputFile.h"

#include "FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

std::string What(const FileFailure& failure) { return FailureText(failure).toStdString(); }

}   // namespace

// The base class is built before the member, so What() reads `cause` before it is moved from.
FileError::FileError(FileFailure cause) : std::runtime_error(What(cause)), failure(std::move(cause)) {}

QString FailureText(const FileFailure& failure) {
    const QString what =
        failure.kind == FileFailure::Kind::Folder ? QStringLiteral("フォルダ") : QStringLiteral("ファイル");
    return what + QStringLiteral("に書き込めませんでした: ") + QDir::toNativeSeparators(failure.path) +
           QStringLiteral("\n") + failure.reason;
}

std::string FailureTextEnglish(const FileFailure& failure) {
    const char* what = failure.kind == FileFailure::Kind::Folder ? "folder" : "file";
    return std::string("cannot write the ") + what + " '" +
           PathBytes(QDir::toNativeSeparators(failure.path)) + "': " + failure.reason.toStdString();
}

// Success may mean only that the bytes were gathered. After 60000 bytes nothing is written yet;
// 10000 more pass the 65536 of Piece, and all 70000 go out together.
qint64 OutputFile::WholeWrites::writeData(const char* data, qint64 length) {
    constexpr qsizetype Piece = 64 * 1024;
    if (failed) return -1;
    pending_.append(data, length);
    if (pending_.size() >= Piece && !Drain()) return -1;
    return length;
}

bool OutputFile::WholeWrites::Drain() {
    for (qsizetype done = 0; !failed && done < pending_.size();) {
        const qint64 written = file_.write(pending_.constData() + done, pending_.size() - done);
        // Zero counts as a failure too, or the loop would never end.
        if (written <= 0) {
            failed = true;
            reason = file_.errorString();
            break;
        }
        done += written;
    }
    pending_.clear();
    return !failed;
}

OutputFile::OutputFile(const QString& path) : path_(path), file_(path) {}

OutputFile::~OutputFile() {
    // Bytes still gathered are dropped here, not drained, as the temporary is discarded anyway.
    device_.close();
    if (file_.isOpen()) file_.cancelWriting();
}

void OutputFile::Open() {
    // A missing folder is named as such: the temporary goes there first.
    const QFileInfo info(path_);
    if (!info.absoluteDir().exists())
        throw FileError({FileFailure::Kind::Folder, info.absolutePath(), qt_error_string(ENOENT)});
    if (info.isDir()) Fail(qt_error_string(EISDIR));
    // Unbuffered, so that write() tells Drain at once how many bytes the system took.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(file_.errorString());
    device_.open(QIODevice::WriteOnly);
}

void OutputFile::Commit() {
    // A second Commit ends here too, because commit() closes the file.
    if (!file_.isOpen()) throw std::logic_error("OutputFile::Commit before Open");
    // The last piece is usually shorter than Piece and still waits in memory; closing the device
    // would not write it.
    device_.Drain();
    device_.close();
    if (device_.failed || file_.error() != QFileDevice::NoError || !file_.flush()) {
        // Read before cancelWriting(), which sets an error text of its own.
        const QString reason = device_.failed ? device_.reason : file_.errorString();
        file_.cancelWriting();
        file_.commit();   // discards the temporary
        Fail(reason);
    }
    if (!file_.commit()) Fail(file_.errorString());
}

void OutputFile::Fail(QString reason) {
    throw FileError({FileFailure::Kind::File, QFileInfo(path_).absoluteFilePath(), std::move(reason)});
}

void ReplaceFile(const QString& path, const QByteArray& bytes) {
    OutputFile file(path);
    file.Open();
    // The result can be ignored: a failure is remembered in the device and thrown by Commit.
    file.Device().write(bytes);
    file.Commit();
}

void WriteHeldFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    const auto fail = [&](const QString& reason) {
        file.close();
        QFile::remove(path);
        throw FileError({FileFailure::Kind::File, QFileInfo(path).absoluteFilePath(), reason});
    };
    // Thrown directly and not through `fail`, which would remove the file: with NewOnly, one
    // already there belongs to someone else.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw FileError({FileFailure::Kind::File, QFileInfo(path).absoluteFilePath(), file.errorString()});
    // A write cut short by a full disk says nothing of its own, only that
    // fewer bytes went: the write of the rest says why.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) fail(file.errorString());
        done += written;
    }
    file.close();
    // close() returns nothing, so a failure while closing shows only here.
    if (file.error() != QFileDevice::NoError) fail(file.errorString());
}

// QFile::rename would refuse an existing `to`; std::filesystem replaces it and takes names that Qt
// cannot.
void MoveOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(NativePath(from), NativePath(to), error);
    if (error)
        throw FileError(
            {FileFailure::Kind::File, AbsolutePathOf(to), QString::fromLocal8Bit(error.message())});
}
