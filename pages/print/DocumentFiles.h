// Where the documents of a print job go when the printer writes files, so
// that a job of several documents never overwrites one file with the next.
// While the job runs each document is written to a holding folder beside
// the destination; Deliver() then gives every document its final name.
#pragma once

#include <string>
#include <vector>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class DocumentFiles {
public:
    // The documents go to `folder`, named after their titles.  A job of
    // exactly one document writes `singleFile` instead, when one is given.
    // Throws FileError when no file can be written in `folder`.
    explicit DocumentFiles(const QString& folder, const QString& singleFile = {});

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

    const QString& Folder() const { return folder_; }

private:
    QString Target(const std::vector<std::string>& names, std::size_t document) const;

    QString folder_;
    QString singleFile_;
    QTemporaryDir holding_;
    std::vector<std::string> titles_;
};
