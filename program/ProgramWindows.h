// The windows the program starts with: the main window and the year and
// offset dialogs it owns, created in that order, the dialogs reachable
// through FormYear and FormOffset while they live.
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
    std::unique_ptr<TFormMain> main_;
    std::unique_ptr<TFormYear> year_;
    std::unique_ptr<TFormOffset> offset_;
};
