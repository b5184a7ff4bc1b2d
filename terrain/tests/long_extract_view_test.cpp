// The road window during a long section: a segment is drawn when a screen's
// picture has passed since the last one drawn, and the run ends on its last
// segment however soon it came.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/base/fake_tick_source.h"
#include "core/defaults.h"
#include "database/roadwindow/road_window_calls.h"
#include "long_section_fixture.h"

namespace {

class LongExtractView : public LongSectionTest {};

TEST_F(LongExtractView, TheWindowEndsOnTheLastSegmentWhenItCameTooSoonToBeDue) {
    // The window stays after the run, with the view it showed last.
    coreSetDefaultInt("Global", "RoadWindow", 1);
    Site(Plane);
    const std::vector<std::pair<double, double>> bends = {{1015, 2012}, {1105, 2090}, {1180, 2185}};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < bends.size(); ++i) {
        names.push_back("BEND" + std::to_string(i + 1));
        Point(names.back(), bends[i].first, bends[i].second, 0, kBendSurface);
    }
    // A clock that stands still: after the first segment none is due.
    tFakeTickSource clock;
    clock.Now() = cadSystemTickCount();
    AnswerByName("", names);
    uiQueueAnswer(IDYES);  // "Add section to road 1"
    Start(terrainLongSectionExtract);

    // The segments' chainages start at 0 each, so their levels tell them
    // apart: the view stands round the shown one's levels.
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    const auto middle = [&](std::size_t a) {
        return (Plane(bends[a].first, bends[a].second) + Plane(bends[a + 1].first, bends[a + 1].second)) / 2;
    };
    ASSERT_GT(std::fabs(middle(0) - middle(1)), 0.5);
    EXPECT_NEAR((view.bottom + view.top) / 2, middle(1), 0.1) << "the first segment's is " << middle(0);
}

}  // namespace
