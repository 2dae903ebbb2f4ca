/*
 * Waits by putting the thread to sleep, at least as long as asked.
 */
#include "PrintContext.h"

#include <chrono>
#include <thread>

void SleepMilliseconds(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
