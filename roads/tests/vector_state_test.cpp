#include <gtest/gtest.h>

#include "shell/vector_state.h"

#if defined(__x86_64__)
#include <cpuid.h>

namespace {

// The processor tells which register parts are in use only where it has
// the second form of XGETBV.
bool vectorStateReadable() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__builtin_cpu_supports("avx") || !__get_cpuid_count(0xD, 1, &a, &b, &c, &d))
        return false;
    return (a & (1u << 2)) != 0;
}

bool vectorUpperHalvesInUse() {
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1u << 2)) != 0;
}

// A 256-bit write the compiler does not see, so it adds no clearing of its own.
void dirtyVectorUpperHalves() {
    __asm__ volatile("vpcmpeqd %%ymm7, %%ymm7, %%ymm7" ::: "xmm7");
}

}  // namespace

TEST(VectorState, ClearingLeavesNoUpperHalvesInUse) {
    if (!vectorStateReadable())
        GTEST_SKIP() << "the processor does not tell which register parts are in use";
    dirtyVectorUpperHalves();
    ASSERT_TRUE(vectorUpperHalvesInUse());
    roadClearVectorState();
    EXPECT_FALSE(vectorUpperHalvesInUse());
}
#endif
