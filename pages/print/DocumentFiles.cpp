/*
 * Documents are written under running numbers in a temporary folder and renamed on delivery, since
 * a name can depend on titles that come later. Next() counts a title and hands out the path, and
 * Deliver() works out the same numbers again to find the files.
 */
#include "DocumentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DocumentNames.h"
#include "OutputFile.h"

DocumentFiles::DocumentFiles(const QString& folder, const QString& singleFile)
    : folder_(QDir(folder).absolutePath()),
      singleFile_(singleFile),
      holding_(QDir(folder).filePath(".shiorigo-print-XXXXXX")) {
    if (!holding_.isValid())
        throw FileError({FileFailure::Kind::Folder, folder_, holding_.errorString()});
}

QString DocumentFiles::Next(const std::string& title) {
    titles_.push_back(title);
    return holding_.filePath(QString::number(titles_.size()) + ".pdf");
}

QString DocumentFiles::Target(const std::vector<std::string>& names, std::size_t document) const {
    // The single file applies only while exactly one title is known; a second title sends both
    // documents to the folder.
    if (titles_.size() == 1 && !singleFile_.isEmpty()) return QFileInfo(singleFile_).absoluteFilePath();
    return QDir(folder_).filePath(QString::fromStdString(names[document]));
}

QString DocumentFiles::LatestTarget() const {
    if (titles_.empty()) return folder_;
    return TargetOf(titles_.size() - 1);
}

QString DocumentFiles::TargetOf(std::size_t document) const {
    if (document >= titles_.size()) return folder_;
    // The answer can still change: a title "x" gives "x.pdf" while it is alone, but "x_01.pdf"
    // once a second "x" has come.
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
