#include "DocumentFiles.h"

#include <stdexcept>

#include <QDir>
#include <QFile>

#include "DocumentNames.h"

namespace {

void MoveReplacing(const QString& from, const QString& to) {
    if (QFile::exists(to) && !QFile::remove(to))
        throw std::runtime_error("ファイルを置き換えられませんでした: " + to.toStdString());
    if (!QFile::rename(from, to))
        throw std::runtime_error("ファイルを保存できませんでした: " + to.toStdString());
}

}  // namespace

DocumentFiles::DocumentFiles(const QString& folder, const QString& singleFile)
    : folder_(QDir(folder).absolutePath()),
      singleFile_(singleFile),
      holding_(QDir(folder).filePath(".shiorigo-print-XXXXXX")) {
    if (!holding_.isValid())
        throw std::runtime_error("フォルダに書き込めません: " + folder_.toStdString());
}

QString DocumentFiles::Next(const std::string& title) {
    titles_.push_back(title);
    return holding_.filePath(QString::number(titles_.size()) + ".pdf");
}

QStringList DocumentFiles::Deliver() {
    const std::vector<std::string> names = DocumentFileNames(titles_);
    const bool single = titles_.size() == 1 && !singleFile_.isEmpty();
    QStringList delivered;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const QString written = holding_.filePath(QString::number(i + 1) + ".pdf");
        if (!QFile::exists(written)) continue;
        const QString target =
            single ? singleFile_ : QDir(folder_).filePath(QString::fromStdString(names[i]));
        MoveReplacing(written, target);
        delivered << target;
    }
    titles_.clear();
    return delivered;
}
