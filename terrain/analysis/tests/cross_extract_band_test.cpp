// Sections made of a few lone lines crossing the section line, extracted
// with the dialog's settings: the band cleared about the centre line, a lone
// point, and a run that only lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cross_section_fixture.h"

namespace {

constexpr double kBandRoadY = 1225, kBandRoadX = 2025;

class CrossExtractBand : public CrossSectionTest {
protected:
    // A line of the surface across the section line at chainage 100, at the offset.
    void Rung(double offset, unsigned short surface) {
        const double y = kBandRoadY + offset, x = kBandRoadX + 100;
        const std::string name = "R" + std::to_string(m_rungs++);
        const unsigned a = Point(name + "a", y, x - 1, Plane(y, x - 1), surface);
        Line(a, Point(name + "b", y, x + 1, Plane(y, x + 1), surface));
    }
    int m_rungs = 0;
};

TEST_F(CrossExtractBand, TheCentreBandIsClearedAndALonePointTakenAsTheCentre) {
    const struct {
        const char* what;
        std::vector<double> crossings;
        const char* minimum;
        std::vector<double> offsets;
        bool interpolatedAtCentre;
    } cases[] = {
        {"minimum 0 keeps every point", {-5, -1.5, 1.5, 5}, "0", {-5, -1.5, 1.5, 5}, false},
        {"minimum 2 clears the band", {-5, -1.5, 1.5, 5}, "2", {-5, 0, 5}, true},
        {"a point on the centre line moves onto it", {-5, 0.000004, 5}, "2", {-5, 0, 5}, false},
        {"one point", {3}, "0", {0}, false},
    };
    unsigned short surface = 3;  // each case its own lines
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        for (double offset : c.crossings)
            Rung(offset, surface);
        Road(StraightRoad(kBandRoadX, kBandRoadY, 25, 0, 9, 25));
        Stored(100, 100, "20,20", surface++);
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type 1007 ") + c.minimum);
        uiQueueAnswer(IDOK);  // the report's destinations
        terrainCrossSectionExtract();
        const std::vector<SECTMEM> points = Saved().at(100);
        EXPECT_EQ(Offsets(points), c.offsets);
        if (c.crossings.size() == 1) {
            ASSERT_EQ(points.size(), 1u);
            EXPECT_NEAR(points[0].elevation, Plane(kBandRoadY + 3, kBandRoadX + 100), 0.001);
        } else {
            ExpectOnGround(points, Plane, kBandRoadY, kBandRoadX + 100, 1, 0);
        }
    }
}

TEST_F(CrossExtractBand, WithoutStoringTheSectionsAreStillListed) {
    for (double offset : {-5.0, 5.0})
        Rung(offset, 3);
    Road(StraightRoad(kBandRoadX, kBandRoadY, 25, 0, 9, 25));
    Stored(75, 125, "20,20", 3);
    uiQueueAnswer(IDOK, "press 1177");
    uiQueueAnswer(IDOK);  // the report's destinations
    terrainCrossSectionExtract();
    EXPECT_TRUE(Chainages(Saved()).empty());
    int listed = 0;
    for (const std::string& line : ReportLines())
        listed += line.rfind("  Chainage", 0) == 0 ? 1 : 0;
    EXPECT_EQ(listed, 1) << "only chainage 100 has crossings";
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Chainage     100.000 Pts    2"), lines.end());
}

}  // namespace
