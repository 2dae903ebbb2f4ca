#include "ProgramWindows.h"

#include "UnitMain.h"
#include "UnitOffset.h"
#include "UnitYear.h"

ProgramWindows::ProgramWindows()
    : main_(std::make_unique<TFormMain>()),
      year_(std::make_unique<TFormYear>(main_.get())),
      offset_(std::make_unique<TFormOffset>(main_.get())) {
    FormYear = year_.get();
    FormOffset = offset_.get();
}

ProgramWindows::~ProgramWindows() {
    FormYear = nullptr;
    FormOffset = nullptr;
    // The dialogs before the window that is their parent.
    offset_.reset();
    year_.reset();
    main_.reset();
}
