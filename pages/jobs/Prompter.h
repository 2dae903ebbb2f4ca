// The message boxes of a print job: message boxes in the program, scripted
// answers in tests and tools.
#pragma once

#include <string>

class Prompter {
public:
    virtual ~Prompter() = default;

    // A confirmation with OK and Cancel; true only when the user chose OK
    // (closing the box counts as Cancel).
    virtual bool Confirm(const std::string& text) = 0;
    // An information box with an OK button only.
    virtual void Inform(const std::string& text) = 0;
};
