// The road window during a long section: a segment is drawn when a screen's
// picture has passed since the last one drawn, and the run ends on its last
// segment done however soon it came and however the run ended.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/base/fake_tick_source.h"
#include "core/defaults.h"
#include "database/roadwindow/road_window_calls.h"
#include "long_section_fixture.h"

namespace {

class LongExtractView : public LongSectionTest {
protected:
    // The window stays after the run, with the view it showed last.
    void SetUp() override {
        LongSectionTest::SetUp();
        coreSetDefaultInt("Global", "RoadWindow", 1);
        Site(Plane);
    }
    // The bend points BEND1, BEND2, ... on their own surface; their names.
    std::vector<std::string> Bends(const std::vector<std::pair<double, double>>& bends) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < bends.size(); ++i) {
            names.push_back("BEND" + std::to_string(i + 1));
            Point(names.back(), bends[i].first, bends[i].second, 0, kBendSurface);
        }
        return names;
    }
    // The segments' chainages start at 0 each, so their levels tell them
    // apart: the view stands round the shown one's levels.
    static double ShownLevel() {
        _bsRECT view{};
        dbfRoadGetViewLimits(view);
        return (view.bottom + view.top) / 2;
    }
    static double MiddleLevel(const std::vector<std::pair<double, double>>& bends, std::size_t segment) {
        const auto& [y1, x1] = bends[segment];
        const auto& [y2, x2] = bends[segment + 1];
        return (Plane(y1, x1) + Plane(y2, x2)) / 2;
    }
};

TEST_F(LongExtractView, TheWindowEndsOnTheLastSegmentWhenItCameTooSoonToBeDue) {
    const std::vector<std::pair<double, double>> bends = {{1015, 2012}, {1105, 2090}, {1180, 2185}};
    const std::vector<std::string> names = Bends(bends);
    // A clock that stands still: after the first segment none is due.
    tFakeTickSource clock;
    clock.Now() = cadSystemTickCount();
    AnswerByName("", names);
    uiQueueAnswer(IDYES);  // "Add section to road 1"
    Start(terrainLongSectionExtract);

    ASSERT_GT(std::fabs(MiddleLevel(bends, 0) - MiddleLevel(bends, 1)), 0.5);
    EXPECT_NEAR(ShownLevel(), MiddleLevel(bends, 1), 0.1)
        << "the first segment's is " << MiddleLevel(bends, 0);
}

TEST_F(LongExtractView, EscapeInTheNextSegmentsScanLeavesTheWindowOnTheLastSegmentDone) {
    const std::vector<std::pair<double, double>> bends = {
        {1015, 2012}, {1105, 2090}, {1180, 2185}, {1100, 2190}};
    const std::vector<std::string> names = Bends(bends);
    // The clock stands still, so the second segment is passed over; Escape
    // is pressed as the third is scanned.
    tFakeTickSource clock;
    clock.Now() = cadSystemTickCount();
    bool pressed = false;
    clock.OnReading([&] {
        if (!pressed && HelpLine().find("Scanning BEND3 to BEND4") != std::string::npos) {
            m_cad->SetAbortFlag(true);
            pressed = true;
        }
    });
    AnswerByName("", names);
    uiQueueAnswer(IDYES);  // "Add section to road 1"
    Start(terrainLongSectionExtract);

    ASSERT_TRUE(pressed);
    const std::vector<StoredLongPoint> stored = Stored();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back().name, "BEND3") << "the run ended in the third segment";
    ASSERT_GT(std::fabs(MiddleLevel(bends, 0) - MiddleLevel(bends, 1)), 0.5);
    EXPECT_NEAR(ShownLevel(), MiddleLevel(bends, 1), 0.1)
        << "the first segment's is " << MiddleLevel(bends, 0);
}

}  // namespace
