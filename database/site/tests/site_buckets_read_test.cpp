// The buckets a kept cut read answer for every bucket it read, and pass by
// those within their range that it did not.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "site_buckets_read.h"

namespace {

TEST(SiteBucketsReadTest, HoldsTheBucketsReadAndPassesTheOthersBetween) {
    tSiteBucketsRead read;
    // A point's own row of buckets and the row a block above it.
    for (std::uint32_t bucket : {89u, 92u, 117u})
        read.Add(bucket);
    const struct {
        std::vector<std::uint32_t> changed;
        bool held;
    } cases[] = {
        {{}, false},
        {{92}, true},
        {{89}, true},
        {{117}, true},
        {{90, 91, 100, 116}, false},  // within the range, none read
        {{3, 88, 118, 400}, false},   // outside it
        {{10, 100, 117, 900}, true},  // one among others
        {{92 + 32}, false},           // the same bit, past the range
    };
    for (const auto& c : cases)
        EXPECT_EQ(read.HoldsOneOf(c.changed), c.held) << ::testing::PrintToString(c.changed);
}

// Joined as a block's reads are from its points'.
TEST(SiteBucketsReadTest, ReadsJoinedHoldWhatEitherRead) {
    tSiteBucketsRead low, high, joined;
    low.Add(5);
    high.AddPoint(40 * kPointsPerBucket + 1);  // the first place of bucket 40
    joined.Add(low);
    joined.Add(high);
    EXPECT_TRUE(joined.HoldsOneOf({5}));
    EXPECT_TRUE(joined.HoldsOneOf({40}));
    EXPECT_FALSE(joined.HoldsOneOf({6, 39, 41}));
    EXPECT_FALSE(tSiteBucketsRead{}.HoldsOneOf({0, 5}));
}

}  // namespace
