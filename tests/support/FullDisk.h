// A disk that fills up mid-write, for as long as a FullDisk lives: files of
// this process may grow to a few bytes only, and a write beyond fails as on
// a full disk (the signal such a write raises is ignored meanwhile).
#pragma once

#include <csignal>
#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#endif

#ifdef RLIMIT_FSIZE
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};
#endif
