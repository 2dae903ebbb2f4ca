// The message boxes the main window shows.  The program shows them with
// QMessageBox; tests put a recorder in their place so nothing waits for a
// click.
#pragma once

#include <QString>

#include <functional>
#include <vector>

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

// Boxes held back instead of shown, to be shown later in the same order:
// what start-up has to say waits until the window stands on the screen.
class HeldBoxes : public MessageBoxes {
public:
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void Abort(QWidget* parent, const QString& text) override;

    bool Empty() const { return held_.empty(); }
    // Shows every held box through `boxes` and forgets them.
    void ShowThrough(MessageBoxes& boxes);

private:
    std::vector<std::function<void(MessageBoxes&)>> held_;
};
