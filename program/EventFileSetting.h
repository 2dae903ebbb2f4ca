// The setting 予定ファイル: the calendar file whose events the sheets and the
// preview print.  Reading it for the year into printEvents, the message for
// a file with problems, and the dialog that chooses or clears the file.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// Reads settings.eventFile (none: no events) for calendar.ThisYear into printEvents.  The
// message naming the file and its first problem when it could not be read
// whole; empty otherwise.
QString LoadEventFile();

// The path in a line of its own, 参照… for a file chooser, 解除 to clear it.
class EventFileDialog : public QDialog {
public:
    EventFileDialog(const QString& file, QWidget* parent);
    QString File() const;

private:
    QLineEdit* path_;
};
