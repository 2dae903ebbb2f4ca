/*
 * Owns the main window and makes the two dialogs on demand through a callback. Each dialog is
 * published in a global pointer, set when it is made and cleared before it is destroyed.
 */
#include "ProgramWindows.h"

#include "UnitMain.h"
#include "UnitOffset.h"
#include "UnitYear.h"

ProgramWindows::ProgramWindows() : main_(std::make_unique<TFormMain>()) {
    main_->SetDialogMaker([this] { MakeDialogs(); });
}

void ProgramWindows::MakeDialogs() {
    if (!year_) {
        year_ = std::make_unique<TFormYear>(main_.get());
        FormYear = year_.get();
    }
    if (!offset_) {
        offset_ = std::make_unique<TFormOffset>(main_.get());
        FormOffset = offset_.get();
    }
}

ProgramWindows::~ProgramWindows() {
    FormYear = nullptr;
    FormOffset = nullptr;
    // The dialogs before the window that is their parent.
    offset_.reset();
    year_.reset();
    main_.reset();
}
