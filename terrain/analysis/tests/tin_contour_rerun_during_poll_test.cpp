// A contour run lets waiting messages through while it traces a level; a
// second contour run asked for there is not started (the two would share the
// work file and the settings), and the first goes on as if left alone: it
// draws each line as often and stores the same contours.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "escape_when.h"
#include "tin_contour_fixture.h"

namespace tin_contour_rerun {

using tSegments = std::map<std::string, int>;

// The segments drawn, each as its two ends in device units, with how often.
tSegments SegmentsOf(const std::vector<std::string>& calls) {
    tSegments segments;
    std::string at;
    for (const std::string& call : calls) {
        const std::string place = call.substr(call.find('('));
        if (call.rfind("MoveTo(", 0) == 0) {
            at = place;
        } else if (call.rfind("LineTo(", 0) == 0) {
            ++segments[at < place ? at + place : place + at];
            at = place;
        }
    }
    return segments;
}

class TinContourRerunDuringPoll : public TinContourTest {
protected:
    // Enough random points that a level's walks take many polls.
    void RandomSite(unsigned seed, int points) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> across(0, 200), wobble(-3, 3);
        for (int i = 0; i < points; ++i) {
            const double dy = across(random), dx = across(random);
            const double z = 20 + 8 * std::sin(dy / 31) * std::cos(dx / 23) + dy / 30 + wobble(random) / 4;
            Point("R" + std::to_string(i), kY0 + dy, kX0 + dx, std::round(z * 2) / 2);
        }
        Triangulate();
    }
};

// The first run traces the single level 21; the second, at second, is asked
// for in one of its polls once its walks are well under way.
class TinContourRerunAt : public TinContourRerunDuringPoll, public testing::WithParamInterface<double> {};

TEST_P(TinContourRerunAt, IsNotStartedAndTheInterruptedRunDrawsAndStoresAsAlone) {
    RandomSite(104, 12000);
    const double level = 21;
    const tSegments alone = SegmentsOf(CallsWhile([&] { Single(level); }));
    const tContourFile aloneFile = ReadContours();
    ASSERT_GT(alone.size(), 500u);
    int looks = 0;
    bool rerun = false;
    std::vector<std::string> secondCalls;
    EscapeWhen during(
        [&] {
            if (HelpLine().find("Tracking contour 21.000") != std::string::npos)
                ++looks;
            return looks >= 3;
        },
        [&] {
            rerun = true;
            Settings(0, 1, GetParam(), 0);
            uiQueueAnswer(IDOK);  // the settings, were they asked
            secondCalls = CallsWhile([] { terrainContourLines(); });
        });
    const tSegments first = SegmentsOf(CallsWhile([&] { Single(level); }));
    ASSERT_TRUE(rerun);
    EXPECT_TRUE(SegmentsOf(secondCalls).empty()) << "the second run drew";
    EXPECT_EQ(first, alone) << "the interrupted run drew otherwise than a run alone";
    const tContourFile firstFile = ReadContours();
    ASSERT_TRUE(firstFile.read);
    ASSERT_EQ(firstFile.lines.size(), aloneFile.lines.size()) << "the interrupted run's contour file";
    for (std::size_t i = 0; i < firstFile.lines.size(); ++i)
        EXPECT_EQ(firstFile.lines[i].points.size(), aloneFile.lines[i].points.size()) << "line " << i;
}

// At the same height and at another.
INSTANTIATE_TEST_SUITE_P(Heights, TinContourRerunAt, testing::Values(21.0, 24.0));

}  // namespace tin_contour_rerun
