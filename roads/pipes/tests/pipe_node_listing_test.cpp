#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pipes/pipe_node_listing.h"

namespace {

std::vector<std::string> tListingOf(const std::vector<PIPE_NODE>& nodes) {
    std::vector<std::string> lines;
    PipeListing listing;
    for (const PIPE_NODE& n : nodes)
        for (const std::string& line : listing.Next(n))
            lines.push_back(line);
    return lines;
}

}  // namespace

TEST(PipeNodeListing, HeadingAsTheReportShowsIt) {
    const std::vector<std::string> heading = PipeListingHeading();
    ASSERT_EQ(heading.size(), 6u);
    EXPECT_EQ(heading[0], "  Pipe Nodes");
    EXPECT_EQ(heading[2], "");
    EXPECT_EQ(heading[4], "  Chainage   Name             Invert      Grade     Length  Acc.Len.");
}

// A drop shows the invert out under the invert column; the pipe after the
// manhole leaves at its invert out; a node within half a millimetre of the
// one before is listed without grade or length, and the next pipe starts
// from it.
TEST(PipeNodeListing, GradesLengthsDropsAndCoincidentNodes) {
    const std::vector<PIPE_NODE> nodes{
        {"", 0.0, 10.5, 0.0, 0},       {"MH1", 40.0, 10.2, 10.0, 1}, {"", 70.0, 9.64, 0.0, 0},
        {"", 70.0004, 9.6, 0.0, 0},    {"MH2", 100.0, 9.4, 9.4, 1},
    };
    const std::vector<std::string> expected{
        "  0.000                         10.500",
        "  40.000     MH1                10.200   -0.75000   40.001    40.001",
        "                                10.000",
        "  70.000                         9.640   -1.20000   30.002    70.003",
        "  70.000                         9.600",
        "  100.000    MH2                 9.400   -0.66668   30.000   100.003",
    };
    EXPECT_EQ(tListingOf(nodes), expected);
}

TEST(PipeNodeListing, AManholeWithoutADropHasOneLine) {
    const std::vector<std::string> lines =
        tListingOf({{"", 0.0, 5.0, 0.0, 0}, {"MH7", 10.0, 4.0, 4.0 + 1e-13, 1}});
    EXPECT_EQ(lines.size(), 2u);
}
