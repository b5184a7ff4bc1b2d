// The slope categories: the lookup against numpy's plane fits, the tables
// read from the settings, and the sloped area by category painted and
// reported as the user runs it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "message_boxes.h"
#include "platform/ui/paint_dc.h"
#include "slope_categories.h"
#include "surface_model_fixture.h"
#include "terrain/surface_areas.h"
#include "terrain_families.h"

namespace {

// A triangle rising by grade per cent along x and by cross per cent along y.
TRIAG_3D_record Tilted(double grade, double cross) {
    return {{2000, 1000, 50}, {2100, 1000, 50 + grade}, {2000, 1100, 50 + cross}};
}

class SlopeCategories : public SurfaceModelTest {
protected:
    void SetUp() override {
        SurfaceModelTest::SetUp();
        terrainLoadSlopeTables();
    }
    COLORREF PixelAt(double h, double v) {
        ShowDrawn();
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(h, v, &px, &py);
        CClientDC dc(m_cad.get());
        return dc.GetPixel(static_cast<int>(px), static_cast<int>(py));
    }
    void Run() {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        m_report.Clear();
        terrainCalcSlopedArea();
    }
};

TEST_F(SlopeCategories, EachSlopeFallsInTheFirstRangeThatHoldsIt) {
    const struct {
        double grade, cross;
        int category;
    } cases[] = {
        {0, 0, 1},          // level
        {1.999, 0, 1},      //
        {2, 0, 2},          // exactly on a boundary: the upper range
        {0, -2, 2},         // falling, across
        {3.9999, 0, 2},     //
        {3.2, 2.4, 3},      // 4 per cent along the diagonal
        {127.9, 0, 64},     //
        {128, 0, kSlopeOver},  // the last range's upper bound is not in it
        {300, 0, kSlopeOver},  //
    };
    for (const auto& c : cases)
        EXPECT_EQ(terrainSlopeCategory(Tilted(c.grade, c.cross)), c.category) << c.grade << "," << c.cross;
    // Standing upright, or a millimetre off it, or with a vertical side: steeper
    // than every range. Of no area (corners in one line in space): no slope.
    const struct {
        TRIAG_3D_record triangle;
        int category;
    } faces[] = {
        {{{2000, 1000, 50}, {2100, 1000, 50}, {2100, 1000, 60}}, kSlopeOver},
        {{{2000, 1000, 50}, {2100, 1000, 50}, {2100, 1000.001, 60}}, kSlopeOver},
        {{{2000, 1000, 50}, {2000, 1000, 53}, {2030, 1040, 51}}, kSlopeOver},
        {{{2000, 1000, 50}, {2100, 1000, 50}, {2200, 1000, 50}}, 1},
        {{{2000, 1000, 50}, {2100, 1050, 52}, {2200, 1100, 54}}, 1},
    };
    for (const auto& face : faces)
        EXPECT_EQ(terrainSlopeCategory(face.triangle), face.category)
            << face.triangle.third.x << "," << face.triangle.third.y << "," << face.triangle.third.z;
}

TEST_F(SlopeCategories, SlopesAreThoseOfAPlaneFitOfEachTriangle) {
    SurfaceModel model;
    const double corners[][9] = {
        {0, 0, 0, 10, 1, 0.3, 2, 7, -1.1},       {5, 5, 100, 6, 9, 104, 1, 8, 97},
        {0, 0, 10, 3, 0, 10, 0, 4, 10},          {-20, 3, 5, -14, 12, 19, -25, 9, 1},
        {1000, 2000, 0, 1001, 2000, 3, 1000, 2001, -2}, {7, 1, 2, 9, 4, 2.5, 3, 6, 1.75},
    };
    for (const auto& c : corners) {
        const int first = static_cast<int>(model.points.size());
        for (int k = 0; k < 3; ++k)
            model.points.push_back({c[3 * k + 1], c[3 * k], c[3 * k + 2]});
        model.triangles.push_back({first, first + 1, first + 2});
    }
    View(-1e5, -1e5, 1e5, 1e5);
    const SurfaceSums ref = Reference(model, 0);
    ASSERT_EQ(ref.slopes.size(), model.triangles.size());
    for (std::size_t i = 0; i < model.triangles.size(); ++i) {
        const auto& p = model.points;
        const auto& t = model.triangles[i];
        const TRIAG_3D_record triangle{{p[t[0]].x, p[t[0]].y, p[t[0]].z},
                                       {p[t[1]].x, p[t[1]].y, p[t[1]].z},
                                       {p[t[2]].x, p[t[2]].y, p[t[2]].z}};
        EXPECT_NEAR(terrainTriangleSlope(triangle), ref.slopes[i], 1e-9 * (1 + ref.slopes[i])) << i;
    }
}

TEST_F(SlopeCategories, TheTablesComeFromTheSettingsWithTheirDefaults) {
    auto& colours = SlopeColourTable();
    auto& ranges = SlopeRangeTable();
    EXPECT_EQ(colours[1], 8404992u);
    EXPECT_EQ(colours[28], 46592u);
    EXPECT_EQ(colours[64], 255u);
    EXPECT_EQ(colours[kSlopeOver], 0u);
    EXPECT_EQ(ranges[1].from, 0);
    EXPECT_EQ(ranges[1].to, 2);
    EXPECT_EQ(ranges[64].from, 126);
    EXPECT_EQ(ranges[64].to, 128);

    coreSetDefault("Terrain", "SlopeColours", "1,2,3");
    coreSetDefaultInt("Terrain", "NoSlopeColour", 777);
    coreSetJobDefault("SlopeShade", "Category3", "5");  // one field: the upper bound is the default's
    coreSetJobDefault("SlopeShade", "Category4", "6.5,9.25");
    terrainLoadSlopeTables();
    EXPECT_EQ(colours[3], 3u);
    EXPECT_EQ(colours[4], 255u);  // a missing field
    EXPECT_EQ(colours[kSlopeOver], 777u);
    EXPECT_EQ(ranges[3].from, 5);
    EXPECT_EQ(ranges[3].to, 6);
    EXPECT_EQ(ranges[4].from, 6.5);
    EXPECT_EQ(ranges[4].to, 9.25);
    EXPECT_EQ(terrainSlopeCategory(Tilted(5.5, 0)), 3);
    EXPECT_EQ(terrainSlopeCategory(Tilted(4.5, 0)), kSlopeOver) << "between the ranges";
    EXPECT_EQ(terrainSlopeCategory(Tilted(9, 0)), 4) << "the first of the two ranges holding it";
}

// Planes of three tilts and one steeper than every range: the areas by
// category are numpy's, the shares sum to 100, each face in its colour.
TEST_F(SlopeCategories, TheCommandPaintsAndReportsTheAreaOfEachCategory) {
    SurfaceModel model = Grid(4, 5, 1100, 2050, 40, [](double y, double /*x*/) {
        if (y < 1160)
            return 100.0;                           // level
        if (y < 1220)
            return 100 + 0.02 * (y - 1160);         // exactly 2 per cent
        return 101.2 + 1.5 * (y - 1220);            // 150 per cent: beyond the ranges
    });
    AddModel(model);
    const SurfaceSums ref = Reference(model, 0);
    ASSERT_EQ(ref.slopes.size(), model.triangles.size());
    Run();
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 9u + 64 + 1 + 3 + 1) << (lines.empty() ? "" : lines.back());
    const std::vector<std::string> heading = {"  Calculate Sloped Area by Slope Category",
                                              "  =======================================",
                                              "  NOTE: These values are based only on the portion of the site",
                                              "        that was visible at the time the function was executed",
                                              "",
                                              std::string("  Surface: ") + dbfSurfaceName(1),
                                              "  Slope Range",
                                              "  From      To           %     Area (m2)",
                                              "  --------  --------  -------  ---------"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), heading);
    // numpy's areas by the slopes it fitted.
    double byCategory[kSlopeOver + 1] = {};
    double total = 0;
    for (std::size_t i = 0; i < model.triangles.size(); ++i) {
        const auto& p = model.points;
        const auto& t = model.triangles[i];
        const double ux = p[t[1]].x - p[t[0]].x, uy = p[t[1]].y - p[t[0]].y, uz = p[t[1]].z - p[t[0]].z;
        const double vx = p[t[2]].x - p[t[0]].x, vy = p[t[2]].y - p[t[0]].y, vz = p[t[2]].z - p[t[0]].z;
        const double area =
            std::sqrt(std::pow(uy * vz - uz * vy, 2) + std::pow(uz * vx - ux * vz, 2) + std::pow(ux * vy - uy * vx, 2)) / 2;
        const double s = ref.slopes[i];
        const int c = s < 2 - 1e-9 ? 1 : s < 4 - 1e-9 ? 2 : s < 128 ? static_cast<int>(s / 2) + 1 : kSlopeOver;
        byCategory[c] += area;
        total += area;
    }
    EXPECT_NEAR(total, ref.sloped, 1e-6);
    ASSERT_GT(byCategory[1], 0);
    ASSERT_GT(byCategory[2], 0);
    ASSERT_GT(byCategory[kSlopeOver], 0);
    char line[160];
    for (int k = 1; k <= 64; ++k) {
        std::snprintf(line, sizeof line, "  %8.3lf  %8.3lf  %7.3lf  %9.3lf", 2.0 * (k - 1), 2.0 * k,
                      byCategory[k] / total * 100, byCategory[k]);
        EXPECT_EQ(lines[8 + k], line) << k;
    }
    std::snprintf(line, sizeof line, "  Over      %8.3lf  %7.3lf  %9.3lf", 128.0,
                  byCategory[kSlopeOver] / total * 100, byCategory[kSlopeOver]);
    EXPECT_EQ(lines[73], line);
    EXPECT_EQ(lines[74], "                      -------  ----------");
    std::snprintf(line, sizeof line, "                      %7.3lf  %10.3lf", 100.0, total);
    EXPECT_EQ(lines[75], line);
    EXPECT_EQ(lines[76], "                      =======  ==========");
    EXPECT_EQ(lines[77], "");

    const auto& colours = SlopeColourTable();
    EXPECT_EQ(PixelAt(1130, 2080), colours[1]);
    EXPECT_EQ(PixelAt(1190, 2080), colours[2]);
    EXPECT_EQ(PixelAt(1240, 2080), colours[kSlopeOver]);
}

TEST_F(SlopeCategories, NothingClassifiedIsSaid) {
    // A triangle of lines along one straight line: a perimeter, but no area.
    const unsigned a = Point("A", 1100, 2050, 100), b = Point("B", 1150, 2050, 100), c = Point("C", 1200, 2050, 100);
    Line(a, b);
    Line(b, c);
    Line(c, a);
    Run();
    const auto errors = Boxes("Error");
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().text, "Unable to determine slope areas");
    EXPECT_EQ(ReportLines().size(), 10u);  // the heading and the closing empty line
}

// Escape in the classifying pass: the heading stays, no table, and the CAD
// window's escape stays pressed (the area passes clear it).
TEST_F(SlopeCategories, EscapeLeavesTheHeadingAndThePressedEscape) {
    AddModel(Grid(12, 12, 1020, 2020, 20, [](double y, double) { return 100 + 0.03 * y; }));
    {
        EscapeWhen escape(*this, *m_cad, "Processing polygons");
        Run();
        EXPECT_TRUE(escape.Pressed());
    }
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "  Calculate Sloped Area by Slope Category");
    EXPECT_EQ(lines[8], "  --------  --------  -------  ---------");
    EXPECT_EQ(lines[9], "");
    EXPECT_TRUE(m_cad->GetAbortFlag());
    EXPECT_TRUE(Boxes("Error").empty());
}

// Lines that close nowhere: the perimeter's message with its reason, the
// heading alone in the report.
TEST_F(SlopeCategories, WithoutAPerimeterOnlyTheHeadingIsWritten) {
    const unsigned a = Point("A", 1100, 2050, 100), b = Point("B", 1200, 2050, 104), c = Point("C", 1200, 2150, 108);
    Line(a, b);
    Line(b, c);
    Run();
    const auto errors = Boxes("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text.rfind("No perimeter could be found\n", 0), 0u) << errors[0].text;
    EXPECT_GT(errors[0].text.size(), std::string("No perimeter could be found\n").size());
    EXPECT_EQ(ReportLines().size(), 10u);
}

}  // namespace
