#pragma once
// Runs a step with the files this process writes limited to a size, so that
// a write past it fails as on a full disk (the limit's signal is ignored).

#include <signal.h>
#include <sys/resource.h>

template <typename Step>
auto WithFileSizeLimit(rlim_t bytes, Step step) {
    rlimit kept{};
    getrlimit(RLIMIT_FSIZE, &kept);
    auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    const auto result = step();
    setrlimit(RLIMIT_FSIZE, &kept);
    signal(SIGXFSZ, previous);
    return result;
}
