// Labels along a contour line of a damaged file whose segment starts so far
// off that distances along it are coarser than the label spacing: the labels
// end there, never several at one place and never a walk that goes on for ever.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "site_contours_labels.h"

namespace {

struct tFarSegmentCase {
    const char* what;
    PNT_2D_record from, to;
    RRect window;  // maxY, minY, minX, maxX
};

// Each label's place, for a line of the segment at labels every 2 units.
std::vector<PNT_2D_record> LabelsAlongFarSegment(const tFarSegmentCase& c) {
    SiteContourSettings settings;
    settings.labelSpacing = 2;
    const CONTLINE line{2, 2, 10, 0, 0, 1, {}};
    const PNT_2D_record points[] = {c.from, c.to};
    std::vector<PNT_2D_record> placed;
    SiteContourLabels(settings, line, points, 2, c.window,
                      [&](const SiteContourLabel& label) { placed.push_back({label.x, label.y}); });
    return placed;
}

const tFarSegmentCase kFarSegments[] = {
    // Rounded far along it, the labels' places fall outside the small view:
    // the walk found none and never ended.
    {"diagonal through a small view", {-1e17, -1e17}, {1e17, 1e17}, RRect{5, -5, -5, 5}},
    // Each label came at the same rounded place, as many times as a line carries.
    {"across the view", {-1e17, 0}, {1e17, 0}, RRect{50, -50, -50, 50}},
    {"into the view from far below", {3, -4e17}, {3, 4e17}, RRect{50, -50, -50, 50}},
};

TEST(SiteContourLabelsFarSegment, LabelsEndWhereTheDistancesAreCoarserThanTheSpacing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const tFarSegmentCase& c : kFarSegments) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                alarm(20);
                std::exit(LabelsAlongFarSegment(c).size() <= 1 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST(SiteContourLabelsFarSegment, ASegmentNearByStillGetsItsLabelsEveryTwoUnits) {
    // The same view and spacing, the segment starting 1e6 off.
    const auto placed = LabelsAlongFarSegment({"near", {-1e6, 0}, {1e6, 0}, RRect{50, -50, -50, 50}});
    ASSERT_EQ(placed.size(), 51u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i].x, -50.0 + 2.0 * static_cast<double>(i), 1e-6);
        EXPECT_NEAR(placed[i].y, 0.0, 1e-6);
    }
}

}  // namespace
