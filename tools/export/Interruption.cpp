/*
 * Turns SIGINT and SIGTERM into an exception: the handler only stores the signal's number, and
 * StopIfInterrupted() throws it at the next checkpoint. The mark is not cleared, so later
 * checkpoints throw again.
 */
#include "Interruption.h"

#include <csignal>
#include <cstdlib>

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void MarkInterrupted(int signal) { caught = signal; }

}   // namespace

Interrupted::Interrupted(int s) : std::runtime_error("interrupted"), signal(s) {}

void CatchInterruptions() {
    // signal() returns the earlier handler, so an ignored signal shows only once replaced, and is
    // then put back.
    for (const int signal : {SIGINT, SIGTERM})
        if (std::signal(signal, MarkInterrupted) == SIG_IGN) std::signal(signal, SIG_IGN);
}

void StopIfInterrupted() {
    if (const int signal = caught) throw Interrupted(signal);
}

void EndBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);   // where the signal does not end a process
}
