// A set of files put into a folder as one: the files of an earlier set are
// replaced all together or not at all.  The new files are written and
// synced elsewhere on the same disk first (a holding folder inside the
// destination); only renames remain, and a rename that fails puts back
// everything done before it.
#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

struct StagedFile {
    QString staged;   // the complete file, in the holding folder
    QString name;     // its name in the destination folder
};

// Moves `files` into `folder` under their names, each renamed over the
// file of its name, and takes out of the folder every other file whose
// name `isOld` picks (the earlier set's files that the new set has no
// successor for).  The old files wait in `backup`, an empty folder on the
// same disk, until the whole set is in: when any step fails they are put
// back, the new files taken out again, and FileError names the file that
// failed.  Returns the files delivered, in the order given.
QStringList ReplaceFileSet(const QString& folder, const std::vector<StagedFile>& files,
                           const std::function<bool(const QString& name)>& isOld, const QString& backup);
