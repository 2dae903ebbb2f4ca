// Files the program writes (PDF and PNG files, the settings file) replace
// the file at their path only once they are whole: the bytes go to a
// temporary file beside the destination, every write and the final flush
// are checked, and the temporary is then renamed over the old file in one
// step.  A failure leaves the old file as it was, removes the temporary
// and says which file failed and why.
#pragma once

#include <QSaveFile>
#include <QString>

#include <stdexcept>

// What could not be written: a folder or a file, its path, and the
// system's words for the cause.
struct FileFailure {
    enum class Kind { Folder, File };
    Kind kind = Kind::File;
    QString path;
    QString reason;
};

// A FileFailure as an exception.  what() is the message the window shows.
class FileError : public std::runtime_error {
public:
    explicit FileError(FileFailure cause);
    const FileFailure failure;
};

// The window's words for a failure: which folder or file, and why.
QString FailureText(const FileFailure& failure);
// The same in English, for the export tool.
std::string FailureTextEnglish(const FileFailure& failure);

class OutputFile {
public:
    explicit OutputFile(const QString& path);
    // A file never committed is discarded: its temporary is removed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Starts the temporary file beside the destination; FileError when it
    // cannot be made (a missing folder, no permission, a folder in the
    // file's place).
    void Open();
    // The temporary file, open for writing.  A write that fails (also one
    // that is cut short) fails every write after it; writers that do not
    // look are caught out by Commit().
    QIODevice& Device() { return device_; }
    // Checks that every byte reached the temporary file and renames it over
    // the destination; FileError otherwise, the old file untouched.
    void Commit();

    const QString& Path() const { return path_; }

private:
    // Gathers the writes and hands them to the (unbuffered) temporary file
    // in large pieces, insisting that every byte is taken: a file write cut
    // short by a full disk reports no error of its own, only fewer bytes;
    // the write of the rest then says why.
    class WholeWrites : public QIODevice {
    public:
        explicit WholeWrites(QSaveFile& file) : file_(file) {}
        bool isSequential() const override { return true; }
        // Writes out what is gathered; false once any write failed.
        bool Drain();
        bool failed = false;
        QString reason;

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 length) override;

    private:
        QSaveFile& file_;
        QByteArray pending_;
    };

    [[noreturn]] void Fail(QString reason);

    QString path_;
    QSaveFile file_;
    WholeWrites device_{file_};
};

// `bytes` as the whole file at `path`, replaced in one step; FileError when
// that fails.
void ReplaceFile(const QString& path, const QByteArray& bytes);

// `bytes` as a new file at `path` in a holding folder, every write checked
// but not synced: the file is synced with the rest of its set
// (SyncToDisk) before it is put in place.  A file of that name is an
// error; FileError when any byte cannot be written, the part written
// removed.
void WriteHeldFile(const QString& path, const QByteArray& bytes);

// Renames `from` to `to` in one step, replacing a file at `to`: no moment
// in which `to` is missing, so writers running side by side never collide.
// FileError naming `to` when the rename fails.
void MoveOver(const QString& from, const QString& to);
