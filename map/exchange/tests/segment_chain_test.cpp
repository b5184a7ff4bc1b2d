// The chaining of a drawing object's loose line segments into one run,
// against runs worked out by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "segment_chain.h"

namespace {

struct tChainCase {
    const char* what;
    std::vector<_CadPt> segments;  // pairs of ends
    std::vector<_CadPt> chain;
};

class SegmentChain : public ::testing::TestWithParam<tChainCase> {};

TEST_P(SegmentChain, FollowsTheEndsThatMeetFromAFreeEnd) {
    const tChainCase& c = GetParam();
    std::vector<_CadPt> output{{-7, -7}};  // what the list held before stays first
    ASSERT_TRUE(SortAndBuildSegmentList(c.segments, output));
    ASSERT_EQ(output.size(), c.chain.size() + 1) << c.what;
    EXPECT_EQ(output[0].x, -7);
    for (std::size_t i = 0; i < c.chain.size(); ++i) {
        EXPECT_DOUBLE_EQ(output[i + 1].x, c.chain[i].x) << c.what << ", point " << i;
        EXPECT_DOUBLE_EQ(output[i + 1].y, c.chain[i].y) << c.what << ", point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentChain,
    ::testing::Values(
        // Drawn out of order and against the run: C-B, D-C, A-B of A(0,0)
        // B(10,0) C(10,10) D(20,10); the free end of largest first
        // coordinate starts.
        tChainCase{"open chain",
                   {{10, 10}, {10, 0}, {20, 10}, {10, 10}, {0, 0}, {10, 0}},
                   {{20, 10}, {10, 10}, {10, 0}, {0, 0}}},
        tChainCase{"ends within 1e-6 meet",
                   {{0, 0}, {1, 0}, {1 + 5e-7, 0}, {2, 0}},
                   {{2, 0}, {1 + 5e-7, 0}, {0, 0}}},
        tChainCase{
            "ends 2e-6 apart do not", {{0, 0}, {1, 0}, {1 + 2e-6, 0}, {2, 0}}, {{2, 0}, {1 + 2e-6, 0}}},
        // Every end meets another: the end of largest first coordinate starts.
        tChainCase{"closed triangle",
                   {{0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {0, 0}},
                   {{1, 0}, {0, 0}, {0, 1}, {1, 0}}},
        // All ends on one vertical: the ends that meet do not sort side by
        // side, yet (0,1) is no free end.
        tChainCase{"vertical run given from its middle",
                   {{0, 1}, {0, 2}, {0, 0}, {0, 1}},
                   {{0, 2}, {0, 1}, {0, 0}}},
        // (2e-7,0) meets (0,0) with (1e-7,3) sorted between them.
        tChainCase{"ends that meet with another end sorted between",
                   {{-5, 0}, {2e-7, 0}, {0, 0}, {1e-7, 3}},
                   {{1e-7, 3}, {0, 0}, {-5, 0}}},
        tChainCase{"a single segment", {{1, 1}, {4, 5}}, {{4, 5}, {1, 1}}},
        tChainCase{"a lone last point is no segment", {{0, 0}, {3, 4}, {9, 9}}, {{3, 4}, {0, 0}}},
        tChainCase{"nothing", {}, {}}));

}  // namespace
