// What the contour command refuses, and the height range it accepts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tin_contour_fixture.h"

namespace {

constexpr const char* kRangeRefused =
    "No contours are possible as height range is\nless than specified contour interval";

class TinContourRefusals : public TinContourTest {
protected:
    // A 3 by 3 grid 50 apart, its heights row by row.
    void Grid(const std::vector<double>& heights) {
        Site([&](double dy, double dx) { return heights[static_cast<std::size_t>(dy / 50 * 3 + dx / 50)]; },
             3, 50);
    }
    static std::vector<std::string> ErrorTexts() {
        std::vector<std::string> texts;
        for (const ModalRecord& box : MessageBoxesCaptioned("Error"))
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(TinContourRefusals, AnyRangeThatHoldsALevelIsContoured) {
    const struct {
        const char* what;
        std::vector<double> heights;
        std::vector<double> levels;  // none: refused
    } cases[] = {
        {"one level inside, less than two intervals", {0.5, 0.7, 0.9, 1.1, 1.3, 1.5, 1.7, 1.8, 1.9}, {1}},
        {"two levels", {0.5, 0.9, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4}, {1, 2}},
        {"no level inside", {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9}, {}},
        // Zero is a height never levelled: it does not lower the range.
        {"a point of height zero", {0, 5.2, 5.3, 5.4, 5.5, 5.6, 5.7, 5.8, 5.9}, {}},
        {"heights of zero alone", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
            dbfRemCoord(ref);
        std::filesystem::remove(ContourPath());
        Grid(c.heights);
        ByInterval(1, 0, {IDOK});
        const tContourFile file = ReadContours();
        if (c.levels.empty()) {
            EXPECT_EQ(ErrorTexts(), std::vector<std::string>{kRangeRefused});
            EXPECT_FALSE(file.read);
            continue;
        }
        EXPECT_TRUE(ErrorTexts().empty());
        ASSERT_TRUE(file.read);
        EXPECT_DOUBLE_EQ(file.header.lowLevel, c.levels.front());
        EXPECT_DOUBLE_EQ(file.header.highLevel, c.levels.back());
        for (double level : c.levels)
            EXPECT_FALSE(file.At(level).empty()) << level;
    }
}

TEST_F(TinContourRefusals, PointsWithoutLinesHaveNoPerimeter) {
    Point("A", 1100, 2100, 1.5);
    Point("B", 1200, 2100, 3.5);
    ByInterval(1, 0, {IDOK});
    EXPECT_EQ(ErrorTexts(),
              std::vector<std::string>{"No perimeter could be found\nConnecting line not found"});
    EXPECT_FALSE(ReadContours().read);
}

TEST_F(TinContourRefusals, ASiteReachingOutOfTheViewIsContouredAfterZoomingAll) {
    Grid({0.5, 0.7, 0.9, 1.1, 1.3, 1.5, 1.7, 1.8, 2.5});
    View(1120, 2070, 1160, 2100);
    ByInterval(1);
    EXPECT_TRUE(ErrorTexts().empty());
    RRect view;
    dbfGetViewRect(view);
    EXPECT_LE(view.minY, kY0);
    EXPECT_GE(view.maxY, kY0 + 100);
    const tContourFile file = ReadContours();
    ASSERT_TRUE(file.read);
    EXPECT_FALSE(file.At(1).empty());
    EXPECT_FALSE(file.At(2).empty());
}

}  // namespace
