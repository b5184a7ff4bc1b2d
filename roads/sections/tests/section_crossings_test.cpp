// The crossing pipes over the section editor's sections: each shape drawn
// through a recording device of the road window against its outline worked
// out by hand, the labels, the switches that leave the list empty, and a
// sewer link of the project's network table found across a road running
// aslant, and across a section skewed off square, where GEOS puts its
// crossing, and along the section line with both its ends.

#include <gtest/gtest.h>

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/network/cross_element.h"
#include "database/network/network_table_fields.h"
#include "database/network/network_table_sewer.h"
#include "database/road/section_file.h"
#include "network_table_fixture.h"
#include "section_editor_fixture.h"
#include "section_overlay_drawing.h"
#include "sections/section_crossings.h"

namespace {

constexpr int kCrossingPen = 5;

struct tCrossingSizes {
    const char* shape;
    int width, height, inner, depth, bottom, wall, haunch, barrels;
};

CrossEle* MakeCrossing(const tCrossingSizes& s, double offset, double level) {
    auto* e = new CrossEle;
    std::strcpy(e->shape, s.shape);
    std::strcpy(e->service, "Storm");
    std::strcpy(e->node, "D4");
    std::strcpy(e->nextNode, "D5");
    e->overallWidth = s.width;
    e->overallHeight = s.height;
    e->insideHeight = s.inner;
    e->size1 = s.depth;
    e->size2 = s.bottom;
    e->kneeHeight = s.wall;
    e->kneeOffset = s.haunch;
    e->count = s.barrels;
    e->offset = offset;
    e->level = level;
    return e;
}

// The arcs drawn, each by the pixel centre and half the width of its box.
struct tDrawnCircle {
    double x, y, radius;
};
std::vector<tDrawnCircle> CirclesDrawn(const std::vector<std::string>& calls) {
    std::vector<tDrawnCircle> circles;
    for (const std::string& call : calls) {
        int l = 0, t = 0, r = 0, b = 0;
        if (std::sscanf(call.c_str(), "Arc(%d,%d,%d,%d,", &l, &t, &r, &b) == 4)
            circles.push_back({(l + r) / 2.0, (t + b) / 2.0, std::abs(r - l) / 2.0});
    }
    return circles;
}

// The first line of each label at its place.
CPoint TextAt(const std::vector<std::string>& calls, const std::string& text) {
    for (const tDrawnText& t : roadDrawnTexts(calls))
        if (t.text == text)
            return t.at;
    return CPoint(-99999, -99999);
}

class SectionCrossingsTest : public SectionEditorTest {
protected:
    void TearDown() override {
        SectionCrossingList().Destroy();
        dbfSewerCloseFile(false);
        SectionEditorTest::TearDown();
    }
    static COLORREF Colour() { return roadState().cad->gsGetPenColor(kCrossingPen); }
    static void Zoom(double left, double right, double bottom, double top) {
        _bsRECT rect{};
        rect.left = left, rect.right = right, rect.bottom = bottom, rect.top = top;
        dbfRoadZoom(rect);
    }
    // The list holding the one crossing, drawn.
    static std::vector<std::string> DrawnAlone(CrossEle* crossing) {
        UI_LIST& list = SectionCrossingList();
        list.Destroy();
        list.Add(crossing);
        return Drawn([&] { DrawCrossingList(&list, kCrossingPen); });
    }
};

TEST_F(SectionCrossingsTest, EachShapeIsDrawnAsItsBarrelsAboutTheOffsetOnTheInvert) {
    Open();
    struct Case {
        const char* what;
        tCrossingSizes sizes;
        double offset, level;
        std::vector<std::vector<std::pair<double, double>>> outlines;
    } cases[] = {
        {"two boxes 1.2 m apart", {"Box", 1200, 600, 0, 0, 0, 0, 0, 2}, 5, 98,
         {{{3.8, 98}, {5, 98}, {5, 98.6}, {3.8, 98.6}, {3.8, 98}},
          {{5, 98}, {6.2, 98}, {6.2, 98.6}, {5, 98.6}, {5, 98}}}},
        {"a custom shape centred on its bottom width", {"Custom", 900, 600, 0, 0, 450, 0, 0, 1}, 5, 98,
         {{{4.55, 97.925}, {5.45, 97.925}, {5.45, 98.525}, {4.55, 98.525}, {4.55, 97.925}}}},
        {"a portal with walls and haunches", {"Portal", 2000, 1500, 0, 0, 0, 1000, 400, 1}, -3, 97,
         {{{-4, 97}, {-2, 97}, {-2, 98}, {-2.4, 98.5}, {-3.6, 98.5}, {-4, 98}, {-4, 97}}}},
        {"an open drain without a bottom", {"Open Drain", 1500, 2000, 0, 600, 0, 0, 0, 1}, 2, 99,
         {{{0.5, 99.6}, {2, 99}, {4, 99.6}}}},
        {"an open drain with a bottom", {"Open Drain", 1500, 2000, 0, 600, 1000, 0, 0, 1}, 2, 99,
         {{{0, 99.6}, {1.5, 99}, {2.5, 99}, {4.5, 99.6}}}},
    };
    for (const Case& c : cases) {
        Zoom(c.offset - 3, c.offset + 3, c.level - 1.5, c.level + 2);
        std::vector<std::string> expected;
        for (const auto& outline : c.outlines) {
            const std::vector<std::string> lines = overlayPixelPolyline(outline);
            expected.insert(expected.end(), lines.begin(), lines.end());
        }
        std::sort(expected.begin(), expected.end());
        const std::vector<std::string> calls = DrawnAlone(MakeCrossing(c.sizes, c.offset, c.level));
        EXPECT_EQ(overlayLinesInColour(calls, Colour()), expected) << c.what;
        EXPECT_TRUE(CirclesDrawn(calls).empty()) << c.what;
    }
}

// Two pipes of 600 side by side about offset 10: circles 0.3 m either side,
// each on the invert with its inside diameter.
TEST_F(SectionCrossingsTest, ADoubleBarrelPipeIsTwoCirclesAPipeWidthApartWithItsLabelBelow) {
    Open();
    Zoom(9, 11, 97, 99.5);
    const std::vector<std::string> calls =
        DrawnAlone(MakeCrossing({"Pipe", 600, 0, 500, 0, 0, 0, 0, 2}, 10, 98));
    const std::vector<tDrawnCircle> circles = CirclesDrawn(calls);
    ASSERT_EQ(circles.size(), 2u);
    const double metre = dbfRoadWindowCoords(11, 98).x - dbfRoadWindowCoords(10, 98).x;
    for (std::size_t i = 0; i < 2; ++i) {
        const CPoint centre = dbfRoadWindowCoords(i == 0 ? 9.7 : 10.3, 98.25);
        EXPECT_NEAR(circles[i].x, centre.x, 1.0) << i;
        EXPECT_NEAR(circles[i].y, centre.y, 1.0) << i;
        EXPECT_NEAR(circles[i].radius, 0.3 * metre, 1.0) << i;
    }
    // Down the view from half the width under the invert: no height.
    EXPECT_EQ(TextAt(calls, "Storm D4 - D5"), dbfRoadWindowCoords(10, 98 - 0.3));
    EXPECT_NE(TextAt(calls, "Off=10.000 IL=98.000"), CPoint(-99999, -99999));
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("SelectFont(", 0) == 0 && c.find(",2700,") != std::string::npos;
    }));
}

// A pipe along the section from offset 12 back to 8: its outside below and
// above from end to end, its label across with the left end first.
TEST_F(SectionCrossingsTest, APipeAlongTheSectionIsItsTwoSidesWithTheLeftEndFirstInItsLabel) {
    Open();
    Zoom(6, 14, 96, 101);
    CrossEle* along = MakeCrossing({"Pipe", 600, 0, 500, 0, 0, 0, 0, 1}, 12, 98.5);
    std::strcpy(along->service, "Sewer");
    along->secondOffset = 8;
    along->secondLevel = 99;
    const std::vector<std::string> calls = DrawnAlone(along);
    EXPECT_EQ(overlayLinesInColour(calls, Colour()),
              (std::vector<std::string>{overlayPixelLine(8, 98.95, 12, 98.45), overlayPixelLine(8, 99.55, 12, 99.05)}));
    EXPECT_TRUE(CirclesDrawn(calls).empty());
    std::vector<std::string> texts;
    for (const tDrawnText& t : roadDrawnTexts(calls))
        texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Sewer D4 - D5", "Off=8.000   Off=12.000", "IL =99.000    IL=98.500"}));
    EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("SelectFont(", 0) == 0 && c.find(",2700,") != std::string::npos;
    }));
    // Another service names its one pipe.
    CrossEle* water = MakeCrossing({"Box", 1000, 500, 0, 0, 0, 0, 0, 1}, 9, 97);
    std::strcpy(water->service, "Water");
    std::strcpy(water->name, "W12");
    water->secondOffset = 13;
    water->secondLevel = 97.4;
    const std::vector<std::string> box = DrawnAlone(water);
    EXPECT_EQ(overlayLinesInColour(box, Colour()),
              (std::vector<std::string>{overlayPixelLine(9, 97, 13, 97.4), overlayPixelLine(9, 97.5, 13, 97.9)}));
    EXPECT_NE(TextAt(box, "Water W12"), CPoint(-99999, -99999));
    EXPECT_NE(TextAt(box, "Off=9.000   Off=13.000"), CPoint(-99999, -99999));
}

// Along the section each kind is its bottom and top lines: a custom shape's
// bottom its outside below the invert as a pipe's, a portal its height
// above, an open drain its depth, another kind its invert twice; the label
// across from the middle, half the crossing's size under the lower end.
TEST_F(SectionCrossingsTest, EachKindAlongTheSectionIsItsBottomAndTopWithItsLabelUnderTheLowerEnd) {
    Open();
    Zoom(4, 16, 95, 101);
    struct Case {
        const char* what;
        tCrossingSizes sizes;
        double low1, low2, high1, high2, drop;
    } cases[] = {
        {"custom", {"Custom", 800, 600, 500, 0, 0, 0, 0, 1}, 97.85, 98.85, 98.65, 99.65, 0.3},
        {"portal", {"Portal", 2000, 1500, 0, 0, 0, 1000, 400, 1}, 98, 99, 99.5, 100.5, 0.75},
        {"open drain", {"Open Drain", 1500, 2000, 0, 600, 1000, 0, 0, 1}, 98, 99, 98.6, 99.6, 0.75},
        {"open drain without a left side", {"Open Drain", 0, 2000, 0, 600, 0, 0, 0, 1}, 98, 99, 98.6, 99.6, 1.0},
        {"another kind", {"Egg", 900, 1200, 0, 0, 0, 0, 0, 1}, 98, 99, 98, 99, 0.6},
    };
    for (const Case& c : cases) {
        CrossEle* along = MakeCrossing(c.sizes, 7, 98);
        along->secondOffset = 13;
        along->secondLevel = 99;
        const std::vector<std::string> calls = DrawnAlone(along);
        std::vector<std::string> expected{overlayPixelLine(7, c.low1, 13, c.low2),
                                          overlayPixelLine(7, c.high1, 13, c.high2)};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(overlayLinesInColour(calls, Colour()), expected) << c.what;
        EXPECT_EQ(TextAt(calls, "Storm D4 - D5"), dbfRoadWindowCoords(10, 98 - c.drop)) << c.what;
    }
}

// A crossing point's label starts half its size under the invert: a box's
// height, an open drain's left side width or, without one, its right one.
TEST_F(SectionCrossingsTest, ACrossingPointsLabelStartsHalfItsSizeUnderTheInvert) {
    Open();
    Zoom(0, 10, 94, 101);
    struct Case {
        const char* what;
        tCrossingSizes sizes;
        double drop;
    } cases[] = {
        {"box", {"Box", 1200, 600, 0, 0, 0, 0, 0, 1}, 0.3},
        {"open drain", {"Open Drain", 1500, 2000, 0, 600, 0, 0, 0, 1}, 0.75},
        {"open drain without a left side", {"Open Drain", 0, 2000, 0, 600, 0, 0, 0, 1}, 1.0},
        {"three pipes", {"Pipe", 400, 0, 300, 0, 0, 0, 0, 3}, 0.2},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> calls = DrawnAlone(MakeCrossing(c.sizes, 5, 98));
        EXPECT_EQ(TextAt(calls, "Storm D4 - D5"), dbfRoadWindowCoords(5, 98 - c.drop)) << c.what;
        EXPECT_NE(TextAt(calls, "Off=5.000 IL=98.000"), CPoint(-99999, -99999)) << c.what;
    }
    // Three pipes one width apart about the offset.
    const std::vector<tDrawnCircle> circles =
        CirclesDrawn(DrawnAlone(MakeCrossing({"Pipe", 400, 0, 300, 0, 0, 0, 0, 3}, 5, 98)));
    ASSERT_EQ(circles.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(circles[i].x, dbfRoadWindowCoords(4.6 + 0.4 * static_cast<double>(i), 98).x, 1.0) << i;
    // Two open drains a whole drain's breadth apart.
    Zoom(0, 12, 97, 100);
    const std::vector<std::string> drains =
        DrawnAlone(MakeCrossing({"Open Drain", 1500, 2000, 0, 600, 1000, 0, 0, 2}, 6, 99));
    std::vector<std::string> expected;
    for (const double c : {3.75, 8.25}) {
        const std::vector<std::string> one =
            overlayPixelPolyline({{c - 2, 99.6}, {c - 0.5, 99}, {c + 0.5, 99}, {c + 2.5, 99.6}});
        expected.insert(expected.end(), one.begin(), one.end());
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(overlayLinesInColour(drains, Colour()), expected);
}

struct tPlanPoint {
    double east, north;
};

// A road running at a bearing of 35 degrees, its chainage points 20 m
// apart, and one sewer link of the project's table crossing it aslant near
// chainage 40.
class SectionSewerCrossingTest : public SectionCrossingsTest {
protected:
    static constexpr double kBearing = 35 * std::numbers::pi / 180;
    static constexpr double kNorth0 = 1000, kEast0 = 5000;

    // A point by its offset to the right of chainage c and its distance on.
    static tPlanPoint At(double chainage, double offset, double on) {
        const double along = chainage + on;
        return {kEast0 + along * std::sin(kBearing) + offset * std::cos(kBearing),
                kNorth0 + along * std::cos(kBearing) - offset * std::sin(kBearing)};
    }
    static void SkewTheRoad() {
        for (double c : kChainages) {
            double at = c;
            const unsigned record = dbfFindChainage(at, 1);
            CHGBASE r{};
            ASSERT_NE(dbfGrabChg(record, &r), 0);
            const tPlanPoint p = At(c, 0, 0);
            r.x = p.north;
            r.y = p.east;
            ASSERT_NE(dbfStoreChg(record, &r), 0);
        }
    }
    void OpenSewer(tPlanPoint from, tPlanPoint to, double in, double out) {
        std::ofstream(m_jobs / "Site.sed") << "[Link Type 1]\nName=PVC\nType=Pipe\nSet1=160,150,170\n";
        const auto row = [](const char* node, const char* next, const char* link, tPlanPoint p, double inLevel,
                            double outLevel) {
            return tNetworkRow{{"NODE", node},          {"NEXT_NODE", next},
                               {"SUBNET", "0001"},      {"BRANCH", "0001"},
                               {"LINKNO", link},        {"Y_COORD", std::to_string(p.east)},
                               {"X_COORD", std::to_string(p.north)}, {"INLEVEL", std::to_string(inLevel)},
                               {"OUTLEVEL", std::to_string(outLevel)}, {"SIZE1", "160"},
                               {"L_TYPE", "PVC"},       {"NO", "1"}};
        };
        const std::string sewer = (m_jobs / "Site.sew").string();
        roadWriteNetworkTable(sewer, dbfSewerFieldList(),
                              {row("S1", "S2", "0001", from, in, out), row("S2", "", "0002", to, out, out)});
        std::string name = sewer;
        ASSERT_NE(dbfSewerOpenFile(name.data()), nullptr);
        uiClearAnswers();
    }
};

// GEOS's meeting of two plan segments; false when they do not meet.
bool OverlayGeosMeet(tPlanPoint a1, tPlanPoint a2,
                     tPlanPoint b1, tPlanPoint b2,
                     tPlanPoint& met) {
    GEOSContextHandle_t h = GEOS_init_r();
    const auto segment = [&](tPlanPoint p, tPlanPoint q) {
        GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, 2, 2);
        GEOSCoordSeq_setXY_r(h, s, 0, p.east, p.north);
        GEOSCoordSeq_setXY_r(h, s, 1, q.east, q.north);
        return GEOSGeom_createLineString_r(h, s);
    };
    GEOSGeometry* a = segment(a1, a2);
    GEOSGeometry* b = segment(b1, b2);
    GEOSGeometry* meet = GEOSIntersection_r(h, a, b);
    const bool found = meet != nullptr && GEOSGeomTypeId_r(h, meet) == GEOS_POINT &&
                       GEOSGeomGetX_r(h, meet, &met.east) == 1 && GEOSGeomGetY_r(h, meet, &met.north) == 1;
    for (GEOSGeometry* g : {a, b, meet})
        if (g != nullptr)
            GEOSGeom_destroy_r(h, g);
    GEOS_finish_r(h);
    return found;
}

TEST_F(SectionSewerCrossingTest, ASewerLinkAcrossTheSectionIsFoundWhereGeosMeetsItAndDrawnThere) {
    coreSetJobDefault("Vazuv", "CrossCrossingPipes", "1,5");
    coreSetJobDefault("LongSection", "CrossingPipes", "1,1");
    Open("20,80");
    SkewTheRoad();
    const tPlanPoint from = At(40, -6, 4), to = At(40, 1, -3.5);
    OpenSewer(from, to, 98.2, 97.6);
    Key(34);
    ASSERT_DOUBLE_EQ(sectionChainage(), 40.0);

    tPlanPoint met{};
    ASSERT_TRUE(OverlayGeosMeet(At(40, -100, 0), At(40, 100, 0), from, to, met));
    const tPlanPoint centre = At(40, 0, 0);
    // To the right of the road is a bearing a right angle on.
    const double offset = (met.east - centre.east) * std::cos(kBearing) - (met.north - centre.north) * std::sin(kBearing);
    const double run = std::hypot(met.east - from.east, met.north - from.north) /
                       std::hypot(to.east - from.east, to.north - from.north);
    const double level = 98.2 + (97.6 - 98.2) * run;

    const UI_LIST& list = SectionCrossingList();
    ASSERT_EQ(list.Count(), 1);
    const auto* found = static_cast<const CrossEle*>(list.First());
    EXPECT_NEAR(found->offset, offset, 1e-6);
    EXPECT_NEAR(found->level, level, 1e-6);
    EXPECT_EQ(found->overallWidth, 170);
    EXPECT_EQ(found->insideHeight, 150);

    Zoom(offset - 1, offset + 1, level - 1, level + 1);
    const std::vector<std::string> calls = Drawn([] { RedrawSectionEditor(); });
    const std::vector<tDrawnCircle> circles = CirclesDrawn(calls);
    ASSERT_EQ(circles.size(), 1u);
    const CPoint at = dbfRoadWindowCoords(offset, level + 0.075);
    EXPECT_NEAR(circles[0].x, at.x, 1.0);
    EXPECT_NEAR(circles[0].y, at.y, 1.0);
    char text[64];
    std::snprintf(text, sizeof text, "Off=%.3f IL=%.3f", offset, level);
    EXPECT_NE(TextAt(calls, "Sewer S1 - S2"), CPoint(-99999, -99999));
    EXPECT_NE(TextAt(calls, text), CPoint(-99999, -99999)) << text;

    // The next chainage's section line misses the link: the list is found
    // again, empty.
    Key(34);
    ASSERT_DOUBLE_EQ(sectionChainage(), 60.0);
    EXPECT_EQ(SectionCrossingList().Count(), 0);
    EXPECT_TRUE(CirclesDrawn(Drawn([] { RedrawSectionEditor(); })).empty());
}

// A section skewed 25 degrees off square: the line searched turns with it,
// and the crossing's offset is its distance along that skewed line.
TEST_F(SectionSewerCrossingTest, ASkewedSectionFindsTheLinkAlongItsSkewedLine) {
    coreSetJobDefault("Vazuv", "CrossCrossingPipes", "1,5");
    coreSetJobDefault("LongSection", "CrossingPipes", "1,1");
    Open("20,80");
    SkewTheRoad();
    constexpr int kSkew = 25;
    {
        double at = 40;
        const unsigned record = dbfFindChainage(at, 1);
        CHGBASE r{};
        ASSERT_NE(dbfGrabChg(record, &r), 0);
        r.skew = kSkew;
        ASSERT_NE(dbfStoreChg(record, &r), 0);
    }
    const tPlanPoint from = At(40, -6, 5), to = At(40, 3, -4);
    OpenSewer(from, to, 98.2, 97.6);
    Key(34);
    ASSERT_DOUBLE_EQ(sectionChainage(), 40.0);

    const double across = kBearing + std::numbers::pi / 2 + kSkew * std::numbers::pi / 180;
    const tPlanPoint centre = At(40, 0, 0);
    const auto onLine = [&](double offset) {
        return tPlanPoint{centre.east + offset * std::sin(across), centre.north + offset * std::cos(across)};
    };
    tPlanPoint met{};
    ASSERT_TRUE(OverlayGeosMeet(onLine(-100), onLine(100), from, to, met));
    const double offset = (met.east - centre.east) * std::sin(across) + (met.north - centre.north) * std::cos(across);
    const double run = std::hypot(met.east - from.east, met.north - from.north) /
                       std::hypot(to.east - from.east, to.north - from.north);
    const UI_LIST& list = SectionCrossingList();
    ASSERT_EQ(list.Count(), 1);
    const auto* found = static_cast<const CrossEle*>(list.First());
    EXPECT_NEAR(found->offset, offset, 1e-6);
    EXPECT_NEAR(found->level, 98.2 + (97.6 - 98.2) * run, 1e-6);
}

// A sewer link lying on the section line from offset 6 back to -3: found as
// one crossing along the section with both its ends, drawn as its outside
// below and above from end to end, its label listing the left end first.
TEST_F(SectionSewerCrossingTest, ALinkOnTheSectionLineIsFoundAlongItWithBothEnds) {
    coreSetJobDefault("Vazuv", "CrossCrossingPipes", "1,5");
    coreSetJobDefault("LongSection", "CrossingPipes", "1,1");
    Open("20,80");
    SkewTheRoad();
    OpenSewer(At(40, 6, 0), At(40, -3, 0), 98.2, 97.6);
    Key(34);
    ASSERT_DOUBLE_EQ(sectionChainage(), 40.0);
    const UI_LIST& list = SectionCrossingList();
    ASSERT_EQ(list.Count(), 1);
    const auto* found = static_cast<const CrossEle*>(list.First());
    EXPECT_NEAR(found->offset, 6, 1e-6);
    EXPECT_NEAR(found->level, 98.2, 1e-6);
    EXPECT_NEAR(found->secondOffset, -3, 1e-6);
    EXPECT_NEAR(found->secondLevel, 97.6, 1e-6);

    Zoom(-5, 8, 96, 100);
    const std::vector<std::string> calls = Drawn([] { RedrawSectionEditor(); });
    EXPECT_EQ(overlayLinesInColour(calls, Colour()),
              (std::vector<std::string>{overlayPixelLine(-3, 97.59, 6, 98.19), overlayPixelLine(-3, 97.76, 6, 98.36)}));
    EXPECT_NE(TextAt(calls, "Off=-3.000   Off=6.000"), CPoint(-99999, -99999));
    EXPECT_NE(TextAt(calls, "IL =97.600    IL=98.200"), CPoint(-99999, -99999));
}

TEST_F(SectionSewerCrossingTest, NoCrossingsAreLookedForWhenTheyAreNotShownOrNoNetworkIsChosen) {
    Open();
    SkewTheRoad();
    OpenSewer(At(0, -6, 4), At(0, 1, -3.5), 98.2, 97.6);
    struct Case {
        int shown;
        const char* networks;
        int found;
    } cases[] = {{1, "1,1", 1}, {0, "1,1", 0}, {1, "0,1", 0}, {1, nullptr, 0}, {1, "2,1", 0}};
    for (const Case& c : cases) {
        SectionCrossingList().Add(new CrossEle);
        sectionEditValues().showCrossingPipes = c.shown;
        if (c.networks)
            coreSetJobDefault("LongSection", "CrossingPipes", c.networks);
        else
            coreDeleteJobItem("LongSection", "CrossingPipes");
        LoadSectionCrossings();
        EXPECT_EQ(SectionCrossingList().Count(), c.found) << c.shown << " " << (c.networks ? c.networks : "none");
    }
    // Found, but not shown: nothing drawn.
    coreSetJobDefault("LongSection", "CrossingPipes", "1,1");
    sectionEditValues().showCrossingPipes = 1;
    LoadSectionCrossings();
    ASSERT_EQ(SectionCrossingList().Count(), 1);
    sectionEditValues().showCrossingPipes = 0;
    EXPECT_TRUE(CirclesDrawn(Drawn([] { DrawSectionCrossings(); })).empty());
    sectionEditValues().showCrossingPipes = 1;
    EXPECT_EQ(CirclesDrawn(Drawn([] { DrawSectionCrossings(); })).size(), 1u);
    // A chainage where no shown line has points keeps none of the crossings
    // of the chainage shown before.
    for (SectionLine& line : sectionEditValues().lines)
        line.shown = 0;
    ShowSectionAtChainage(0, 0, 0);
    EXPECT_EQ(SectionCrossingList().Count(), 0);
}

}  // namespace
