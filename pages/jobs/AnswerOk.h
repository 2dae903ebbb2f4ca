// A prompter that answers every confirmation with OK and shows nothing: for
// writing a job's documents without anyone at the screen.
#pragma once

#include "Prompter.h"

class AnswerOk : public Prompter {
public:
    bool Confirm(const std::string&) override { return true; }
    void Inform(const std::string&) override {}
};
