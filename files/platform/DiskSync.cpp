// The system side of SyncToDisk.  Linux syncs each file system the paths
// lie on once (syncfs, which reports a failed write-back since 5.8); other
// POSIX systems sync every path; Windows flushes every file (its folders'
// entries are journalled by NTFS as they change).
#include "DiskSync.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include "FilePaths.h"
#include "OutputFile.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(Q_OS_LINUX)
#include <set>
#endif
#endif

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw FileError({FileFailure::Kind::File, AbsolutePathOf(path), reason});
}

#if !defined(Q_OS_WIN)
// The path opened for reading (enough to sync it), or -1 with errno set.
int OpenForSync(const QString& path) {
    int fd;
    do fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Syncs one file or folder (its entries) to disk; FileError naming it.
void SyncPath(const QString& path) {
    const int fd = OpenForSync(path);
    if (fd < 0) Fail(path, qt_error_string(errno));
    int result;
    do result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    const int error = errno;
    ::close(fd);
    if (result != 0) Fail(path, qt_error_string(error));
}
#endif

}   // namespace

void SyncToDisk(const QStringList& paths) {
#if defined(Q_OS_WIN)
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir()) continue;
        const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) Fail(path, qt_error_string(static_cast<int>(GetLastError())));
        const bool flushed = FlushFileBuffers(file);
        const DWORD error = GetLastError();
        CloseHandle(file);
        if (!flushed) Fail(path, qt_error_string(static_cast<int>(error)));
    }
#else
#if defined(Q_OS_LINUX)
    // One sync for each file system: the first path on it stands for all.
    std::set<dev_t> synced;
    for (const QString& path : paths) {
        struct stat status;
        if (::stat(NativePath(path).c_str(), &status) != 0) Fail(path, qt_error_string(errno));
        if (!synced.insert(status.st_dev).second) continue;
        const int fd = OpenForSync(path);
        if (fd < 0) Fail(path, qt_error_string(errno));
        const int result = ::syncfs(fd);
        const int error = errno;
        ::close(fd);
        if (result != 0) Fail(path, qt_error_string(error));
    }
#else
    for (const QString& path : paths) {
        SyncPath(path);
    }
#endif
#endif
}

void SyncFolder(const QString& folder) {
#if defined(Q_OS_WIN)
    Q_UNUSED(folder);
#else
    SyncPath(folder);
#endif
}
