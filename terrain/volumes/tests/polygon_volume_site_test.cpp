// Polygon volumes run as the user runs them, on small sites whose volumes a
// hand computation gives: a box cut and two parallel planes inside a fence
// and a clicked rectangle, GEOS's count of the nodes inside asymmetric
// polygons, and the question where the terrace reaches beyond the ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/yes_all_message_box.h"
#include "grid_volume_compute.h"
#include "grid_volume_site.h"
#include "polygon_geos_reference.h"
#include "polygon_volume.h"
#include "terrain/polygon_volume.h"

namespace {

struct PolyVolumeRun {
    int byPolygon = 0;
    int byLevel = 1;
    double level = 97;
    double search = 10;  // the box 10 m beyond the polygon
    int bandMode = 1;
    std::string fence;
};

class PolyVolumeSite : public GridVolumeSiteTest {
protected:
    void SetUp() override {
        GridVolumeSiteTest::SetUp();
        m_cad->gsSetSnapMode(0);  // clicks go where they are put
    }
    // The job's settings, as the dialog shows them and its OK takes them.
    static void Settings(const PolyVolumeRun& run) {
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        coreSetJobDefaultInt("Terrain", "WorkSurf", 2);
        coreSetJobDefault("PolyVolume", "FenceName", run.fence.c_str());
        coreSetJobDefaultInt("PolyVolume", "ByPolygon", run.byPolygon);
        coreSetJobDefaultInt("PolyVolume", "ByLevel", run.byLevel);
        coreSetJobDefaultDouble("PolyVolume", "Level", run.level, 3);
        coreSetJobDefaultDouble("PolyVolume", "Search", run.search, 3);
        coreSetJobDefaultInt("DTM", "BandVol", run.bandMode);
        coreSetJobDefaultDouble("DTM", "Compact", 100, 3);
        coreSetJobDefaultDouble("DTM", "Topsoil", 0, 3);
    }
    // The command with its dialog answered OK and the report's Print
    // Manager OK; a clicked polygon is clicked vertex by vertex (y, x) and
    // closed on its first vertex.
    void Run(const PolyVolumeRun& run, const tWorldPoints& clicks = {}) {
        Settings(run);
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        terrainDtmPolygonVolume();
        for (const auto& [y, x] : clicks)
            Click(y, x);
        if (!clicks.empty())
            Click(clicks.front().first, clicks.front().second);
    }
    // The rectangle from (y1, x1) to (y2, x2) clockwise or not, closed for a fence.
    static tWorldPoints Rectangle(double y1, double x1, double y2, double x2, bool clockwise, bool closed) {
        tWorldPoints corners{{y1, x1}, {y1, x2}, {y2, x2}, {y2, x1}};
        if (!clockwise)
            std::reverse(corners.begin(), corners.end());
        if (closed)
            corners.push_back(corners.front());
        return corners;
    }
    bool Reported(const std::string& line) const {
        const std::vector<std::string> lines = ReportLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static int Questions() {
        int asked = 0;
        for (const ModalRecord& r : uiModalRecords())
            asked += r.text == std::to_string(CYessAllMessageBox::kResourceId) ? 1 : 0;
        return asked;
    }
    static const PolyVolumeState& State() { return terrainPolyVolume(); }
    // 80 m by 60 m from (y0, x0): flat ground at 100, or ground rising
    // across both axes under a terrace surface 1.5 m above it.
    void Site(double y0, double x0, bool planes) {
        NewSite(y0 + 30, x0 + 40);
        const auto ground = [planes](double x, double y) { return planes ? 100 + x / 20 - y / 50 : 100.0; };
        Lattice("G", y0, x0, Steps(0, 80, 20), Steps(0, 60, 20), 1, ground);
        if (planes)
            Lattice("T", y0, x0, Steps(0, 80, 20), Steps(0, 60, 20), 2,
                    [&](double x, double y) { return ground(x, y) + 1.5; });
        View(y0 - 10, x0 - 10, y0 + 70, x0 + 90);
    }
};

struct BoxSite {
    std::string name;
    double y0, x0;
    bool clicked;
    bool clockwise;
    bool terraceSurface;  // else the level
    double cut, fill;
    int bandMode = 1;
};

TEST_F(PolyVolumeSite, ABoxCutAndTwoParallelPlanesInsideAFenceOrAClickedPolygonGiveTheirVolume) {
    // The rectangle is 30 m in x by 20 m in y: its 600 nodes of x above the
    // smaller x and y below the larger each stand for a square metre.
    // Level: flat ground at 100, the terrace at 97. Planes: the ground rises
    // across both axes, the terrace lies 1.5 m above it.
    const BoxSite sites[] = {
        {"box cut, fence", 1000, 2000, false, true, false, 1800, 0},
        {"box cut, fence the other way round", 1000, 2000, false, false, false, 1800, 0},
        {"box cut, clicked", 1000, 2000, true, true, false, 1800, 0},
        {"box cut, clicked the other way round, negative coordinates", -480, -320, true, false, false, 1800,
         0},
        {"box cut by prism, fence", 1000, 2000, false, true, false, 1800, 0, 0},
        {"two planes, fence", 1000, 2000, false, true, true, 0, 900},
        {"two planes, clicked, negative coordinates", -480, -320, true, true, true, 0, 900},
    };
    for (const BoxSite& s : sites) {
        Site(s.y0, s.x0, s.terraceSurface);
        PolyVolumeRun run;
        run.byLevel = s.terraceSurface ? 0 : 1;
        run.bandMode = s.bandMode;
        const double y1 = s.y0 + 10, x1 = s.x0 + 20, y2 = s.y0 + 30, x2 = s.x0 + 50;
        if (s.clicked) {
            run.byPolygon = 1;
            Run(run, Rectangle(y1, x1, y2, x2, s.clockwise, false));
        } else {
            StoredFence("Fence Names", 1, "Pit", "Pit", Rectangle(y1, x1, y2, x2, s.clockwise, true));
            run.fence = "Pit";
            Run(run);
        }
        EXPECT_FALSE(HookRunning()) << s.name;
        EXPECT_NEAR(State().cutVolume, s.cut, 1e-6) << s.name;
        EXPECT_NEAR(State().fillVolume, s.fill, 1e-6) << s.name;
        EXPECT_NEAR(State().cutArea, s.cut > 0 ? 600 : 0, 1e-6) << s.name;
        EXPECT_NEAR(State().fillArea, s.fill > 0 ? 600 : 0, 1e-6) << s.name;
        EXPECT_EQ(State().interval, 1) << s.name;
        EXPECT_EQ(State().polygon.GetSize(), 0) << s.name;
        if (s.bandMode == 0) {
            // By prism: each prism's volume in the band of its mean depth.
            EXPECT_TRUE(Reported("  NOTE: Volume table is calculated by prism")) << s.name;
            EXPECT_TRUE(Reported("   0.000 to  1.000         51.000             0.000")) << s.name;
            EXPECT_TRUE(Reported("   1.000 to  2.000         96.000             0.000")) << s.name;
            EXPECT_TRUE(Reported("   2.000 to  3.000       1653.000             0.000")) << s.name;
            EXPECT_TRUE(Reported("                         1800.000             0.000")) << s.name;
        } else if (s.cut > 0) {
            EXPECT_TRUE(Reported("     1800.00 cu.m. total Cut.")) << s.name;
            // By band: the 551 cells between the nodes inside give 1,102
            // prisms 3 m deep, through the first three bands; each of the
            // 96 cells across a side has a prism of two corners inside (2 m)
            // and one of one (1 m); the corner cells add six of one corner
            // (the diagonal runs through the inside corner of two of them).
            EXPECT_TRUE(Reported("   0.000 to  1.000        650.000             0.000")) << s.name;
            EXPECT_TRUE(Reported("   1.000 to  2.000        599.000             0.000")) << s.name;
            EXPECT_TRUE(Reported("   2.000 to  3.000        551.000             0.000")) << s.name;
            EXPECT_TRUE(Reported("   3.000 to  4.000          0.000             0.000")) << s.name;
            EXPECT_TRUE(Reported("                         1800.000             0.000")) << s.name;
            EXPECT_TRUE(Reported("     1800.00 cu.m. of excess Cut and:-")) << s.name;
        } else {
            EXPECT_TRUE(Reported("      900.00 cu.m. total Fill.")) << s.name;
            EXPECT_TRUE(Reported("  Search Distance    : 10.000")) << s.name;
            EXPECT_TRUE(Reported("      900.00 cu.m. of Fill shortfall and:-")) << s.name;
        }
        // Every square metre of the polygon is in cut or fill.
        for (const std::string& line : ReportLines())
            EXPECT_EQ(line.find("neutral"), std::string::npos) << s.name << ": " << line;
        m_report.Clear();
        uiClearAnswers();
    }
}

TEST_F(PolyVolumeSite, ARightClickStartsThePolygonAfreshAndAnEndedOneComputesNothing) {
    Site(1000, 2000, false);
    PolyVolumeRun run;
    run.byPolygon = 1;
    Run(run);
    Click(1005, 2005);
    Click(1005, 2070);
    RightClick(1040, 2040);
    for (const auto& [y, x] : Rectangle(1010, 2020, 1030, 2050, true, true))
        Click(y, x);
    EXPECT_NEAR(State().cutVolume, 1800, 1e-6);
    m_report.Clear();
    Run(run);
    Click(1010, 2020);
    Click(1010, 2050);
    End();
    EXPECT_TRUE(ReportLines().empty());
}

struct GeosSite {
    std::string name;
    tWorldPoints offsets;  // (y, x) from the site's origin
    double interval;
    bool reversed;
};

TEST_F(PolyVolumeSite, TheFillInsideAnAsymmetricPolygonIsItsDepthOverTheNodesGeosFindsInside) {
    // Flat ground at 98 under a terrace at 100: every node strictly inside
    // stands for an interval squared of 2 m fill. The search distance
    // widens the box by 10 m, to the ground's points 10 m apart beyond the
    // polygon, so that every row's ground reaches past it.
    const tWorldPoints arrow{{10.3, 20.7}, {10.9, 60.2}, {35.7, 63.4}, {24.2, 41.1}, {37.5, 22.6}};
    const tWorldPoints wide{{20.3, 50.7}, {25.9, 2560.2}, {150.7, 2540.4}, {90.2, 1300.1}, {160.5, 60.6}};
    const GeosSite sites[] = {
        {"arrow", arrow, 1, false},
        {"arrow the other way round", arrow, 1, true},
        {"2,550 m wide, a 3 m interval", wide, 3, false},
        {"2,550 m wide the other way round", wide, 3, true},
    };
    const double y0 = -700, x0 = -1500;
    for (const GeosSite& s : sites) {
        double lowY = 1e300, highY = -1e300, lowX = 1e300, highX = -1e300;
        for (const auto& [y, x] : s.offsets) {
            lowY = std::min(lowY, y), highY = std::max(highY, y);
            lowX = std::min(lowX, x), highX = std::max(highX, x);
        }
        NewSite(y0 + (lowY + highY) / 2, x0 + (lowX + highX) / 2, highX - lowX + 200);
        const auto around = [](double low, double high) {
            return Steps(std::floor(low / 10) * 10 - 30, std::ceil(high / 10) * 10 + 30, 10);
        };
        Lattice("G", y0, x0, around(lowX, highX), around(lowY, highY), 1,
                [](double, double) { return 98.0; });
        View(y0 + lowY - 40, x0 + lowX - 40, y0 + highY + 40, x0 + highX + 40);
        tWorldPoints fence;
        for (const auto& [y, x] : s.offsets)
            fence.emplace_back(y0 + y, x0 + x);
        if (s.reversed)
            std::reverse(fence.begin(), fence.end());
        const GeosPolygonReference geos(fence);
        fence.push_back(fence.front());
        StoredFence("Fence Names", 1, "Arrow", "Arrow", fence);
        // The nodes: x down from the box's largest, y up from its smallest.
        double minY = 1e300, maxY = -1e300, maxX = -1e300;
        for (const auto& [y, x] : fence) {
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            maxX = std::max(maxX, x);
        }
        minY -= 10, maxY += 10, maxX += 10;
        long inside = 0;
        for (double y = minY; y <= maxY; y += s.interval)
            for (int i = 0; i < 1000; ++i) {
                const double x = maxX - i * s.interval;
                ASSERT_EQ(geos.Contains(y, x), geos.Covers(y, x)) << s.name << ": a node on the outline";
                inside += geos.Contains(y, x) ? 1 : 0;
            }
        PolyVolumeRun run;
        run.level = 100;
        run.fence = "Arrow";
        Run(run);
        const double cell = s.interval * s.interval;
        EXPECT_EQ(State().interval, s.interval) << s.name;
        EXPECT_NEAR(State().fillVolume, 2 * cell * inside, 1e-6) << s.name;
        EXPECT_NEAR(State().fillArea, cell * inside, 1e-6) << s.name;
        EXPECT_EQ(State().cutVolume, 0) << s.name;
        // The rest of the polygon's area, told when above a square metre
        // (the wide polygon's nodes stand for more than its area).
        const double rest = geos.Area() - cell * inside;
        char line[96];
        std::snprintf(line, sizeof line,
                      "     %7.2lf sq.m. area that is either neutral or beyond surface extents.", rest);
        EXPECT_EQ(Reported(line), rest > 1) << s.name << ": " << line;
        m_report.Clear();
        uiClearAnswers();
    }
}

struct BeyondCase {
    std::string name;
    std::vector<ModalAnswer> answers;
    int questions;
    bool reported;
};

TEST_F(PolyVolumeSite, TheTerraceBeyondTheGroundIsAskedAboutAndTakesTheGroundsEndHeight) {
    // The ground ends at x 40, the terrace surface at 44; the polygon's
    // nodes at x 41 and 42 of its four rows lie beyond the ground.
    std::vector<ModalAnswer> yes(8, ModalAnswer{IDOK, ""});
    const BeyondCase cases[] = {
        {"Yes each time", yes, 8, true},
        {"Yes to All", {{0, "press 9088"}}, 1, true},
        {"No", {{IDCANCEL, ""}}, 1, false},
    };
    for (const BeyondCase& c : cases) {
        NewSite(1020, 2020);
        Lattice("G", 1000, 2000, Steps(0, 40, 10), Steps(0, 20, 10), 1, [](double, double) { return 100.0; });
        std::vector<double> terraceXs = Steps(0, 40, 10);
        terraceXs.push_back(44);
        Lattice("T", 1000, 2000, terraceXs, Steps(0, 20, 10), 2, [](double, double) { return 101.0; });
        View(990, 1990, 1030, 2050);
        StoredFence("Fence Names", 1, "Edge", "Edge", Rectangle(1010, 2010, 1014, 2042, true, true));
        PolyVolumeRun run;
        run.byLevel = 0;
        run.fence = "Edge";
        Settings(run);
        uiQueueAnswer(IDOK);  // the dialog
        for (const ModalAnswer& a : c.answers)
            uiQueueAnswer(a.result, a.text);
        uiQueueAnswer(IDOK);  // the Print Manager
        terrainDtmPolygonVolume();
        EXPECT_EQ(Questions(), c.questions) << c.name;
        EXPECT_EQ(!ReportLines().empty(), c.reported) << c.name;
        if (c.reported) {
            EXPECT_NEAR(State().fillVolume, 32 * 4, 1e-6) << c.name;
        } else {
            // Marked where it was first asked: the top row's node at x 42.
            const GridVolumeFamily& f = terrainFamilies().gridVolume;
            EXPECT_EQ(f.errorMarkerY, 1010) << c.name;
            EXPECT_EQ(f.errorMarkerX, 2042) << c.name;
        }
        m_report.Clear();
        uiClearAnswers();
    }
}

TEST_F(PolyVolumeSite, EachRowOfTerraceWithoutGroundIsToldOfAndLeftOut) {
    // The ground reaches y 20, the terrace 40: of the box's rows 0 to 40 the
    // twenty above 20 have terrace crossings and no ground.
    Lattice("G", 1000, 2000, Steps(0, 40, 10), Steps(0, 20, 10), 1, [](double, double) { return 100.0; });
    Lattice("T", 1000, 2000, Steps(0, 40, 10), Steps(0, 40, 10), 2, [](double, double) { return 101.0; });
    StoredFence("Fence Names", 1, "Strip", "Strip", Rectangle(1010, 2010, 1030, 2030, true, true));
    PolyVolumeRun run;
    run.byLevel = 0;
    run.fence = "Strip";
    Run(run);
    int told = 0;
    for (const ModalRecord& r : uiModalRecords())
        told += r.kind == "MessageBox" && r.text == "Missing ground - Volumes will be incorrect" ? 1 : 0;
    EXPECT_EQ(told, 20);
    // The 20 nodes of each row from 10 to 20 have both surfaces, a metre
    // of fill a square metre each.
    EXPECT_NEAR(State().fillVolume, 11 * 20, 1e-6);
}

TEST_F(PolyVolumeSite, AFenceWithoutNodesIsReportedAndNothingIsComputed) {
    Lattice("G", 1000, 2000, Steps(0, 40, 10), Steps(0, 20, 10), 1, [](double, double) { return 100.0; });
    coreSetJobDefault("Fence Names", "Item1", "Empty");
    PolyVolumeRun run;
    run.fence = "Empty";
    Settings(run);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    terrainDtmPolygonVolume();
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "The selected fence was undefined");
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(PolyVolumeSite, AFenceWithANodeThatIsNotANumberIsUndefinedAndNothingIsComputed) {
    // A damaged job entry: the volume came out over a polygon with no place.
    Site(1000, 2000, false);
    StoredFence("Fence Names", 1, "Pit", "Pit", Rectangle(1010, 2020, 1030, 2050, true, true));
    coreSetJobDefault("Pit", "Node2", "nan,2050");
    PolyVolumeRun run;
    run.fence = "Pit";
    Run(run);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "The selected fence was undefined");
    EXPECT_TRUE(ReportLines().empty());
}

struct ThroughCase {
    bool reversed;
    int bandMode;
    double band0Cut, band0Fill, band1Cut, band1Fill;
};

TEST_F(PolyVolumeSite, ATerraceThroughTheGroundInsideAConcavePolygonGivesItsCutAndFill) {
    // Two planes crossing inside a clicked arrow, no vertex on a node: the
    // terrace lies (x − 40) / 20 + (y − 20) / 60 above the ground. The
    // figures are the prisms over the nodes inside, summed apart from the
    // program.
    const tWorldPoints arrow{{10.3, 20.7}, {10.9, 60.2}, {35.7, 63.4}, {24.2, 41.1}, {37.5, 22.6}};
    const ThroughCase cases[] = {
        {false, 1, 186.800, 239.526, 0.079, 6.186},
        {true, 1, 186.800, 239.526, 0.079, 6.186},
        {false, 0, 183.300, 190.526, 3.579, 55.186},
        {true, 0, 183.300, 190.526, 3.579, 55.186},
    };
    for (const ThroughCase& c : cases) {
        const std::string name =
            std::string(c.reversed ? "reversed" : "as drawn") + (c.bandMode ? ", bands" : ", prisms");
        NewSite(1030, 2040);
        const auto ground = [](double x, double y) { return 100 + x / 20 - y / 50; };
        Lattice("G", 1000, 2000, Steps(0, 80, 20), Steps(0, 60, 20), 1, ground);
        Lattice("T", 1000, 2000, Steps(0, 80, 20), Steps(0, 60, 20), 2,
                [&](double x, double y) { return ground(x, y) + (x - 40) / 20 + (y - 20) / 60; });
        View(990, 1990, 1070, 2090);
        tWorldPoints clicks;
        for (const auto& [y, x] : arrow)
            clicks.emplace_back(1000 + y, 2000 + x);
        if (c.reversed)
            std::reverse(clicks.begin(), clicks.end());
        PolyVolumeRun run;
        run.byPolygon = 1;
        run.byLevel = 0;
        run.bandMode = c.bandMode;
        Run(run, clicks);
        EXPECT_EQ(Questions(), 0) << name;
        EXPECT_NEAR(State().cutVolume, 186.879167, 1e-5) << name;
        EXPECT_NEAR(State().fillVolume, 245.7125, 1e-5) << name;
        EXPECT_NEAR(State().cutArea, 390.166667, 1e-5) << name;
        EXPECT_NEAR(State().fillArea, 393.5, 1e-5) << name;
        char band[2][96];
        std::snprintf(band[0], sizeof band[0], "   0.000 to  1.000      %9.3lf         %9.3lf", c.band0Cut,
                      c.band0Fill);
        std::snprintf(band[1], sizeof band[1], "   1.000 to  2.000      %9.3lf         %9.3lf", c.band1Cut,
                      c.band1Fill);
        EXPECT_TRUE(Reported(band[0])) << name << ": " << band[0];
        EXPECT_TRUE(Reported(band[1])) << name << ": " << band[1];
        EXPECT_TRUE(Reported("   2.000 to  3.000          0.000             0.000")) << name;
        m_report.Clear();
        uiClearAnswers();
    }
}

TEST_F(PolyVolumeSite, TheTerraceBeyondEitherEndOfTheGroundTakesTheHeightOfThatEnd) {
    // The ground rises along x from 100.4 at x 4 to 103.6 at x 36; the flat
    // terrace at 101 reaches from x 0 to 40. The nodes at x 37 to 39 take
    // 103.6, those at x 2 and 3 take 100.4. The figures are the prisms over
    // the nodes inside, summed apart from the program.
    const struct {
        int bandMode;
        double band0, band1, band2;  // cut
        double band0Fill;
    } cases[] = {{1, 410.667, 221.733, 54.0, 52.8}, {0, 104.167, 258.233, 324.0, 52.8}};
    for (const auto& c : cases) {
        NewSite(1010, 2020);
        Lattice("G", 1000, 2000, {4, 12, 20, 28, 36}, Steps(0, 20, 10), 1,
                [](double x, double) { return 100 + x / 10; });
        Lattice("T", 1000, 2000, Steps(0, 40, 10), Steps(0, 20, 10), 2, [](double, double) { return 101.0; });
        View(990, 1990, 1030, 2050);
        StoredFence("Fence Names", 1, "Edge", "Edge", Rectangle(1002, 2001, 1018, 2039, false, true));
        PolyVolumeRun run;
        run.byLevel = 0;
        run.fence = "Edge";
        run.bandMode = c.bandMode;
        Settings(run);
        uiQueueAnswer(IDOK);             // the dialog
        uiQueueAnswer(0, "press 9088");  // Yes to All
        uiQueueAnswer(IDOK);             // the Print Manager
        terrainDtmPolygonVolume();
        EXPECT_EQ(Questions(), 1) << c.bandMode;
        EXPECT_NEAR(State().cutVolume, 686.4, 1e-6) << c.bandMode;
        EXPECT_NEAR(State().fillVolume, 52.8, 1e-6) << c.bandMode;
        EXPECT_NEAR(State().cutArea, 464, 1e-6) << c.bandMode;
        EXPECT_NEAR(State().fillArea, 128, 1e-6) << c.bandMode;
        EXPECT_NEAR(-State().bands[0].cut, c.band0, 5e-4) << c.bandMode;
        EXPECT_NEAR(-State().bands[1].cut, c.band1, 5e-4) << c.bandMode;
        EXPECT_NEAR(-State().bands[2].cut, c.band2, 5e-4) << c.bandMode;
        EXPECT_NEAR(State().bands[0].fill, c.band0Fill, 5e-4) << c.bandMode;
        m_report.Clear();
        uiClearAnswers();
    }
}

}  // namespace
