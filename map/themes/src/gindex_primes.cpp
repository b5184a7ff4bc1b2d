// The hash-table sizes of the reindexing.

#include "map/themes/gindex_primes.h"

#include <algorithm>
#include <array>

namespace {

// Must stay in ascending order, since the lookup below is a binary search.
constexpr std::array kSizes{107,    131,    157,    191,    229,    277,    337,    409,    491,
                            589,    709,    853,    1031,   1237,   1487,   1787,   2147,   2579,
                            3097,   3719,   4463,   5363,   6449,   7741,   9293,   11153,  13397,
                            16087,  19307,  23173,  27809,  33377,  40057,  48071,  57689,  69233,
                            83081,  99703,  119653, 143587, 172307, 206777, 248137, 297767, 357337,
                            428807, 514571, 617489, 740989, 889211, 1067057};
static_assert(kSizes.size() == 51);

}  // namespace

// Gives the first size strictly greater than n: 0 gives 107, 107 gives 131 and 10000 gives 11153.
// From 1067057 up there is no greater size, so the last one is returned and may be smaller than n.
int CPrimes::GetNextBiggestPrime(int n) {
    const auto next = std::upper_bound(kSizes.begin(), kSizes.end(), n);
    return next == kSizes.end() ? kSizes.back() : *next;
}
