#pragma once
// What the processor says of its vector registers, for the tests of the
// layer's clearing: whether the upper halves of the AVX registers are in use,
// a way to put them in use that no compiler sees or undoes, and the steps of
// a table that leave them so.

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/vector_state.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

// The processor tells which register parts are in use only where it has the
// second form of XGETBV.
inline bool VectorStateReadable() {
#if defined(__x86_64__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__builtin_cpu_supports("avx") || !__get_cpuid_count(0xD, 1, &a, &b, &c, &d))
        return false;
    return (a & (1u << 2)) != 0;
#else
    return false;
#endif
}

inline bool VectorUpperHalvesInUse() {
#if defined(__x86_64__)
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1u << 2)) != 0;
#else
    return false;
#endif
}

// A 256-bit write the compiler does not see, so it adds no clearing of its own.
inline void DirtyVectorUpperHalves() {
#if defined(__x86_64__)
    __asm__ volatile("vpcmpeqd %%ymm7, %%ymm7, %%ymm7" ::: "xmm7");
#endif
}

struct VectorStateStep {
    const char* name;
    std::function<void()> run;
};

// The steps that hand the registers back in use, each started with them in
// use or clear: whatever Qt did inside, a step must return them clear.
inline std::vector<std::string> StepsLeavingUpperHalvesInUse(const std::vector<VectorStateStep>& steps,
                                                              bool startInUse) {
    std::vector<std::string> leftInUse;
    for (const VectorStateStep& step : steps) {
        if (startInUse) {
            DirtyVectorUpperHalves();
        } else {
            tvClearVectorState();
        }
        step.run();
        if (VectorUpperHalvesInUse())
            leftInUse.push_back(step.name);
    }
    return leftInUse;
}

#define SKIP_UNLESS_VECTOR_STATE_READABLE()                                              \
    do {                                                                                 \
        if (!VectorStateReadable())                                                      \
            GTEST_SKIP() << "the processor does not tell which register parts are in use"; \
    } while (false)
