/*
 * Loads the chosen calendar file's events into printEvents and lets the user pick that file. The
 * dialog only edits a path: it changes no setting itself, so its caller takes File(), stores it
 * and calls LoadEventFile. The load depends on the calendar's year and start month as well, so a
 * change to either calls for another one.
 */
#include "EventFileSetting.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "EventFile.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

QString LoadEventFile() {
    // Cleared before the early return, so that taking the file away also takes its events away.
    printEvents.clear();
    if (settings.eventFile.empty()) return {};
    EventFileResult read =
        ReadEventFile(settings.eventFile, FirstPrintedDay(calendar.ThisYear, calendar.StartMonth),
                      LastPrintedDay(calendar.ThisYear, calendar.StartMonth));
    // Taken over before the state is looked at: what could be read of a faulty file is still
    // printed. Only the days are moved out; state and problem stay usable below.
    printEvents = std::move(read.days);
    if (read.state == EventFileState::Read) return {};
    const QString named = QDir::toNativeSeparators(QString::fromStdString(settings.eventFile));
    // Both texts go into one arg() call, so a %2 inside a file name is not taken for a
    // placeholder.
    const QString problem = QString::fromStdString(read.problem);
    if (read.state == EventFileState::Unreadable)
        return QStringLiteral("予定ファイル %1 を読めません: %2").arg(named, problem);
    return QStringLiteral("予定ファイル %1 の一部を読めませんでした: %2").arg(named, problem);
}

EventFileDialog::EventFileDialog(const QString& file, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EventFileDialog"));
    setWindowTitle(QStringLiteral("予定ファイル"));
    path_ = new QLineEdit(file, this);
    path_->setObjectName(QStringLiteral("EventFilePath"));
    path_->setMinimumWidth(360);
    auto* browse = new QPushButton(QStringLiteral("参照(&B)…"), this);
    browse->setObjectName(QStringLiteral("EventFileBrowse"));
    auto* clear = new QPushButton(QStringLiteral("解除(&C)"), this);
    clear->setObjectName(QStringLiteral("EventFileClear"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, path_, &QLineEdit::clear);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen =
            QFileDialog::getOpenFileName(this, QStringLiteral("予定ファイル"), path_->text(),
                                         QStringLiteral("iCalendar (*.ics *.ICS);;すべてのファイル (*)"));
        // Cancelling the chooser gives an empty name, which must not wipe the path already
        // entered.
        if (!chosen.isEmpty()) path_->setText(QDir::toNativeSeparators(chosen));
    });
    auto* row = new QHBoxLayout;
    row->addWidget(path_);
    row->addWidget(browse);
    row->addWidget(clear);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

// Undoes the native separators shown in the field; a path of blanks alone counts as no file.
QString EventFileDialog::File() const { return QDir::fromNativeSeparators(path_->text().trimmed()); }
