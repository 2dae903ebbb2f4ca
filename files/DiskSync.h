// Bringing a set of written files to disk in one go.  Syncing files one by
// one waits for the disk once per file; a year's set of several hundred
// files is synced together instead, with the system's own batch where it
// has one.
#pragma once

#include <QStringList>

// Returns once every byte written to `paths` (files or folders) before the
// call, and every name given in those folders, is on disk.  FileError
// naming the path whose disk (or file) could not be synced.
void SyncToDisk(const QStringList& paths);

// Returns once the names given in `folder` (files renamed or moved into
// it) are on disk, so that a file reported as delivered is still there
// after a crash.  FileError naming the folder when it cannot be synced.
// Windows journals a folder's entries as they change: nothing to do there.
void SyncFolder(const QString& folder);
