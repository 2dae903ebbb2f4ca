// The message boxes the main window shows.  The program shows them with
// QMessageBox; tests put a recorder in their place so nothing waits for a
// click.
#pragma once

#include <QString>

class QWidget;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Information with an OK button (the version box).
    virtual void Information(QWidget* parent, const QString& text) = 0;
    // A command that failed: error icon, OK button.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // Something that could not be done: error icon, a single Abort button.
    virtual void Abort(QWidget* parent, const QString& text) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void Abort(QWidget* parent, const QString& text) override;
};
