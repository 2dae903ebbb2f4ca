// Ctrl-C and the end of a session (SIGINT, SIGTERM) while the tool writes:
// the signal only marks the run as interrupted; the run stops at its next
// checkpoint by throwing Interrupted, every holding folder and temporary
// file is removed as the stack unwinds, and the tool then ends by the same
// signal, so that its parent sees the usual status (128 + the signal's
// number in a shell).
#pragma once

#include <stdexcept>

struct Interrupted : std::runtime_error {
    explicit Interrupted(int signal);
    int signal;
};

// Catches SIGINT and SIGTERM from now on (for the commands that write
// files; a command that waits for the user keeps Ctrl-C as it is).  A
// signal the tool was started to ignore stays ignored.
void CatchInterruptions();

// Throws Interrupted if a signal came since CatchInterruptions().
void StopIfInterrupted();

// Ends the process by `signal`, as if it had never been caught.
[[noreturn]] void EndBySignal(int signal);
