/*
 * Numbers the sheets across all documents of the job and opens a document behind only at the
 * picked number; a number never reached prints nothing.
 */
#include "SheetPicker.h"

SheetPicker::SheetPicker(Printer& target, int sheet) : target_(target), sheet_(sheet) {}

void SheetPicker::SetA5Portrait() { target_.SetA5Portrait(); }

void SheetPicker::SetTitle(const std::string& title) { title_ = title; }

void SheetPicker::BeginDoc() { StartSheet(); }

void SheetPicker::NewPage() {
    // The old sheet ends before the count moves on, while Picked() still refers to it.
    EndSheet();
    StartSheet();
}

void SheetPicker::EndDoc() { EndSheet(); }

Canvas& SheetPicker::PageCanvas() {
    if (Picked()) return target_.PageCanvas();
    return blank_;
}

void SheetPicker::StartSheet() {
    ++current_;
    if (!Picked()) return;
    target_.SetTitle(title_);
    target_.BeginDoc();
}

void SheetPicker::EndSheet() {
    if (Picked()) target_.EndDoc();
}
