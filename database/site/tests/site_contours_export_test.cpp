// The contour file in the site DXF export, read back by ezdxf: lines at
// their levels and labels at the line's level, turned by the sign flag.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "database/site/site_contours.h"
#include "database/site/site_dxf_writer.h"
#include "site_contours_fixture.h"
#include "site_dxf_readers.h"

namespace {

// Each test writes contour files, exports them and compares exact lines of text read back from the
// DXF, the first being the reader's error count. Export runs the exporter and returns the labels,
// while EzdxfReading gives the polylines of whichever export ran last, so the sign passed last
// decides its coordinates. SetUp stores defaults for all tests, and a test that needs other values
// replaces the whole [Plan] Contour string before it exports.
class SiteContoursExportTest : public SiteDxfReadTest {
protected:
    void SetUp() override {
        SiteDxfReadTest::SetUp();
        coreSetJobDefault("DXF Export", "Contours", "CONT");
        coreSetJobDefault("Terrain", "DisplayFont", "Arial,10,0");
        // Labels in pen 6 every 5 along a line, no smoothing.
        coreSetJobDefault("Plan", "Contour", "0,0,1,9,0,1,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,5,0");
        // A limit of 0 means no limit, so nothing is cut off below, and 1003.5 lets 1003 through
        // but hides 1004.
        coreSetJobDefault("Terrain", "MinMaxContour", "0,1003.5");
        coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0,0");
        // Has to follow the defaults above, which it reads. Tests that later change only [Plan]
        // Contour do not call it again.
        dbfGetDisplaySettings();
    }
    std::vector<std::string> Export(int sign) {
        ExportFeature(sign, dbfExportContours);
        std::istringstream lines(
            Run("/usr/bin/python3 " TV_TEST_DATA_DIR "/read_site_texts_dxf.py '" + m_dxf + "'"));
        std::vector<std::string> result;
        for (std::string line; std::getline(lines, line);)
            result.push_back(line);
        return result;
    }
};

// The labels show the level less 1000, so 998 reads -2. The first line runs from 20 to 27 with its
// start flagged: one label at 20, one 5 further on at 25, none at 27. The second is only 4 long,
// too short for a label along it, and has just its flagged end at 24.
TEST_F(SiteContoursExportTest, DifferenceLabelsStandAtTheLinesLevel) {
    // A difference grid: 1003 is labelled +3 at its level, not at 3; MinMaxContour
    // still hides 1004 in the DXF.
    ASSERT_TRUE(WriteContourFile(0, 1, kNoRangeLow, kNoRangeHigh,
                                 {{1003, {{10, 20}, {10, 27}}, 1, 0, 1},
                                  {998, {{-10, 20}, {-10, 24}}, 0, 1, 0},
                                  {1004, {{30, 20}, {30, 27}}, 1, 1, 1}}));
    // (x up, y across): DXF X is the survey y, Y the survey x.
    const std::vector<std::string> plain = {
        "errors 0",
        "text CONT +3 20.000,10.000,1003.000 20.000,10.000,1003.000 0.0 2 2",
        "text CONT +3 25.000,10.000,1003.000 25.000,10.000,1003.000 0.0 1 2",
        "text CONT -2 24.000,-10.000,998.000 24.000,-10.000,998.000 180.0 0 2",
    };
    EXPECT_EQ(Export(0), plain);
    // The sign flag negates X and Y but leaves the level, the text angle and the justification
    // alone.
    const std::vector<std::string> turned = {
        "errors 0",
        "text CONT +3 -20.000,-10.000,1003.000 -20.000,-10.000,1003.000 0.0 2 2",
        "text CONT +3 -25.000,-10.000,1003.000 -25.000,-10.000,1003.000 0.0 1 2",
        "text CONT -2 -24.000,10.000,998.000 -24.000,10.000,998.000 180.0 0 2",
    };
    EXPECT_EQ(Export(1), turned);
    // The lines themselves, at their levels, in their pens.
    const std::vector<std::string> lines = EzdxfReading();
    const std::vector<std::string> expected = {
        "errors 0",
        "polyline CONT CONTINUOUS 3 -20.000,-10.000,1003.000 -27.000,-10.000,1003.000",
        "polyline CONT CONTINUOUS 5 -20.000,10.000,998.000 -24.000,10.000,998.000",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(SiteContoursExportTest, LabelsAlongABentLineCarryTheirSpacingOverItsCorners) {
    // Segments 5, 2 and 5 long with labels every 3, two decimals, facing
    // as orientation 0 says; a second line runs out of the view (200 across).
    coreSetJobDefault("Plan", "Contour", "0,0,1,9,0,0.5,9,1,5,2,1,0.5,6,15,3,1,4,1,5,1,2,3,0");
    // Levels count from the low end, 0, so the steps of 0.5 set above keep 10.5 on the interval
    // and get both lines labelled.
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 30,
                                 {{10.5, {{10, 10}, {13, 14}, {13, 16}, {10, 20}}, 1, 1, 0},
                                  {11, {{1, 190}, {1, 260}}, 0, 0, 1}}));
    for (int sign : {0, 1}) {
        const std::vector<std::string> texts = Export(sign);
        char expected[6][128];
        const double s = sign ? -1 : 1;
        // At 3 along, the label is 3/5 into the first segment: across 10 + 2.4, up 10 + 1.8. At 6
        // it is 1 into the second, at 9 it is 2 into the third. The one due at 12 would fall on
        // the line's end, where only the end label stands. Orientation 0 adds 180 to the slope:
        // 36.9 gives 216.9.
        const struct {
            double across, up, angle;
            int halign;
        } labels[] = {{10, 10, 216.9, 0},   {12.4, 11.8, 216.9, 1}, {15, 13, 180, 1},   {17.6, 11.8, 143.1, 1},
                      {20, 10, 143.1, 0},   {193, 1, 0, 1}};
        std::vector<std::string> want = {"errors 0"};
        for (std::size_t i = 0; i < 6; ++i) {
            const auto& l = labels[i];
            const char* text = i < 5 ? "10.50" : "11.00";
            const double z = i < 5 ? 10.5 : 11;
            // Adding 0.0 turns a negative zero into plain zero, which would otherwise print as
            // -0.000.
            std::snprintf(expected[i], sizeof expected[i], "text CONT %s %.3f,%.3f,%.3f %.3f,%.3f,%.3f %.1f %d 2",
                          text, s * l.across + 0.0, s * l.up + 0.0, z, s * l.across + 0.0, s * l.up + 0.0, z,
                          l.angle, l.halign);
            want.push_back(expected[i]);
        }
        // The second line's labels continue from 193 in steps of 3; 202 would be past the view's
        // edge.
        for (double across : {196.0, 199.0}) {
            char more[128];
            std::snprintf(more, sizeof more, "text CONT 11.00 %.3f,%.3f,11.000 %.3f,%.3f,11.000 0.0 1 2",
                          s * across, s, s * across, s);
            want.push_back(more);
        }
        EXPECT_EQ(texts, want) << sign;
    }
}

TEST_F(SiteContoursExportTest, AnotherSurfacesFileIsWrittenAfterTheDisplaySurfaces) {
    // Surface 2's file is written first on purpose, so the order expected below cannot come from
    // the order of writing.
    ASSERT_TRUE(WriteContourFile(2, 0, 0, 30, {{11, {{1, 20}, {1, 27}}, 0, 0, 1}}, ContourFileOf(2)));
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 30, {{10, {{2, 20}, {2, 26}}, 0, 0, 1}}));
    coreSetJobDefault("Plan", "Contour", "0,0,0,9,0,1,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,5,0");
    Export(0);
    const std::vector<std::string> expected = {
        "errors 0",
        "polyline CONT CONTINUOUS 9 20.000,2.000,10.000 26.000,2.000,10.000",
        "polyline CONT CONTINUOUS 9 20.000,1.000,11.000 27.000,1.000,11.000",
    };
    EXPECT_EQ(EzdxfReading(), expected);
}

TEST_F(SiteContoursExportTest, SmoothedLinesAndAMissingFile) {
    // Four points are the fewest that get smoothed; a line of three stays as it is.
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 30, {{10, {{10, 10}, {20, 15}, {10, 20}, {20, 25}}}}));
    coreSetJobDefault("Plan", "Contour", "0,1,0,9,0,1,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,5,0");
    Export(0);
    const std::vector<std::string> lines = EzdxfReading();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "errors 0");
    // Three spans of 25 points, each span's first repeating the last before.
    std::istringstream words(lines[1]);
    std::vector<std::string> fields;
    for (std::string w; words >> w;)
        fields.push_back(w);
    // Four words come before the vertices: type, layer, linetype and pen.
    EXPECT_EQ(fields.size(), 4u + 75u);
    EXPECT_EQ(fields[4], "10.000,10.000,10.000");
    EXPECT_EQ(fields.back(), "25.000,20.000,10.000");
    // Without a contour file the export must still leave a drawing that reads without errors.
    std::filesystem::remove(SiteContourFilePath());
    EXPECT_EQ(Export(0), std::vector<std::string>{"errors 0"});
}

}  // namespace
