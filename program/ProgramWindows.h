// The windows the program starts with: the main window and the year and
// offset dialogs it owns, the dialogs reachable through FormYear and
// FormOffset while they live.  The dialogs are made at the first command
// that opens one, not before the window's first frame.
#pragma once

#include <memory>

class TFormMain;
class TFormYear;
class TFormOffset;

class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TFormMain& Main() { return *main_; }

private:
    // The year dialog, then the offset dialog, where not made yet.
    void MakeDialogs();

    std::unique_ptr<TFormMain> main_;
    std::unique_ptr<TFormYear> year_;
    std::unique_ptr<TFormOffset> offset_;
};
