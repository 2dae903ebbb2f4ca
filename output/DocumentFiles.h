// Where the documents of a print job go when the printer writes files, so
// that a job of several documents never overwrites one file with the next.
// While the job runs each document is written to a holding folder beside
// the destination (".shiorigo-print-XXXXXX", locked by the process that
// writes it); Deliver() then gives every document its final name, or
// DeliverSet() puts them all in as one set.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class DocumentFiles {
public:
    // The documents go to `folder`, named after their titles.  A job of
    // exactly one document writes `singleFile` instead, when one is given.
    // The holding folder is locked with the lock of `lockedWith` where
    // one is given that outlives this one's constructor (several sets of one
    // run), with a lock of its own otherwise.  Throws FileError when no
    // file can be written in `folder`.
    explicit DocumentFiles(const QString& folder, const QString& singleFile = {},
                           const DocumentFiles* lockedWith = nullptr);

    // The file the next document, titled `title`, is written to.
    QString Next(const std::string& title);

    // The name the latest document would be delivered under, for telling
    // the user which document failed.
    QString LatestTarget() const;
    // The name document `document` (from 0, in the order printed) would be
    // delivered under, given the documents so far.
    QString TargetOf(std::size_t document) const;

    // Moves the written documents to their final names, each renamed over
    // a file of that name in one step, and returns them in the order
    // printed.  Documents that were never written are left out.
    QStringList Deliver();

    // Puts every written document into the folder as one set
    // (ReplaceFileSet): all of them replace the files of their names, and
    // the files `isOld` picks that the set has no document for go, or on a
    // failure (FileError) the folder stays exactly as it was.  Returns the
    // files in the order printed.  The folder's new names are synced to
    // disk before it returns, unless `syncNames` is false: then the caller
    // syncs them (SyncToDisk on the folder) before it reports the set.
    QStringList DeliverSet(const std::function<bool(const QString& name)>& isOld, bool syncNames = true);

    // The documents written so far and the holding folder that has them,
    // for syncing them to disk.
    QStringList Written() const;

    const QString& Folder() const { return folder_; }
    // The titles of the documents begun so far, in the order printed.
    const std::vector<std::string>& Titles() const { return titles_; }

    // Removes the holding folders in `folder` that no running program
    // holds: those of a run that was killed, or that crashed, before it
    // could remove its own.  A holding folder without a lock (as older
    // versions left them) goes once it is LeftoverAge seconds old.
    static void RemoveLeftovers(const QString& folder);
    static constexpr int LeftoverAge = 60;

private:
    QString Target(const std::vector<std::string>& names, std::size_t document) const;

    QString folder_;
    QString singleFile_;
    QTemporaryDir holding_;
    std::unique_ptr<QLockFile> lock_;   // removed before the holding folder; none where the lock is shared
    std::vector<std::string> titles_;
};
