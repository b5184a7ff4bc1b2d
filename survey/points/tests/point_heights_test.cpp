// The height constant, the height interpolation and the height difference
// through their dialogs on a real point database. The interpolated heights
// are checked against the plane through an asymmetric triangle of lines on
// another surface, solved here by Cramer's rule; a point without lines
// around it meets 0; the difference file is read back field by field; a
// cancelled question or file dialog changes nothing.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "screen_fixture.h"
#include "survey/points/point_height_constant.h"
#include "survey/points/point_height_interpolation.h"

namespace {

struct Corner {
    const char* name;
    double y, x, z;
};
// Sides of different slopes and a height that falls one way and rises the other.
constexpr Corner kTriangle[3] = {{"TA", 10, 20, 100}, {"TB", 70, 35, 112.5}, {"TC", 30, 85, 91.25}};

double Det(const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// z = a + b y + c x through the three corners.
double Plane(double y, double x) {
    double m[3][3], coefficients[3];
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 3; ++i) {
            const double row[3] = {1, kTriangle[i].y, kTriangle[i].x};
            for (int j = 0; j < 3; ++j)
                m[i][j] = j == k ? kTriangle[i].z : row[j];
        }
        coefficients[k] = Det(m);
    }
    double base[3][3];
    for (int i = 0; i < 3; ++i) {
        base[i][0] = 1;
        base[i][1] = kTriangle[i].y;
        base[i][2] = kTriangle[i].x;
    }
    const double d = Det(base);
    return (coefficients[0] + coefficients[1] * y + coefficients[2] * x) / d;
}

class PointHeights : public tScreenFilesTest {
protected:
    // The triangle on surface 1, its three sides lines.
    void AddTriangle() {
        unsigned refs[3];
        for (int i = 0; i < 3; ++i)
            refs[i] = AddPoint(kTriangle[i].name, kTriangle[i].y, kTriangle[i].x, kTriangle[i].z, 1);
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(dbfAddLine(refs[i], refs[(i + 1) % 3], 0, 0), 1);
    }
    void HeightConstant(const std::string& script) {
        m_report.Clear();
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);  // the filter sheet
        uiQueueAnswer(IDOK);  // the print manager
        surveyPointHeightConstant();
    }
    // "Surface Details" from surface 1 to surface 2, the filter sheet, then
    // the answers given.
    void Interpolating(void (*command)(), std::initializer_list<std::pair<int, std::string>> answers) {
        QueueInterpolating(answers);
        command();
    }
    static std::map<std::string, double> Heights() {
        std::map<std::string, double> heights;
        for (const auto& [name, rec] : StoredPoints())
            heights[name] = rec.z;
        return heights;
    }
    // The lines after the report's heading and its blank line, or after the
    // title's underline and blank line, up to the blank line that closes it.
    std::vector<std::string> After(const std::string& start, std::size_t skip) const {
        std::vector<std::string> body;
        const std::vector<std::string> lines = LinesFrom(start);
        for (std::size_t i = skip; i < lines.size() && !lines[i].empty(); ++i)
            body.push_back(lines[i]);
        return body;
    }
    static std::vector<ModalRecord> MessageBoxesShown() {
        std::vector<ModalRecord> boxes;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                boxes.push_back(record);
        return boxes;
    }
    static std::vector<std::string> FileLines(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

// Three decimals in the file, a half-way value rounded either way.
constexpr double kHalfThousandth = 5e-4 + 1e-9;

// Inside the triangle at places of every kind: near each corner and side.
const std::vector<std::pair<double, double>> kInside = {{30, 40},   {50, 45}, {25, 60},
                                                        {40, 50.5}, {20, 30}, {60, 40}};

TEST_F(PointHeights, AConstantIsAddedToOrMultipliesTheFilteredHeights) {
    AddPoint("H1", 1000, 2000, 12.5);
    AddPoint("H2", 1010, 2000, -3.25);
    AddPoint("KEEP", 1020, 2000, 7);
    NAMEFILT filter{};
    dbfResetFilter(filter);
    std::snprintf(filter.exclude[0], sizeof filter.exclude[0], "KEEP");
    dbfSaveNameFilter(&filter);
    HeightConstant("type 1180 2; check 1060");
    EXPECT_EQ(Heights(), (std::map<std::string, double>{{"H1", 25}, {"H2", -6.5}, {"KEEP", 7}}));
    EXPECT_EQ(LinesFrom("  Level Constants")[1], "  ===============");
    const std::vector<std::string> body = After("  Name              Old Level     New Level", 2);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_NE(std::find(body.begin(), body.end(), "  H2                   -3.250        -6.500"), body.end());
    // 0 added leaves the heights, but each filtered point is listed.
    HeightConstant("type 1180 0");
    EXPECT_EQ(Heights(), (std::map<std::string, double>{{"H1", 25}, {"H2", -6.5}, {"KEEP", 7}}));
    EXPECT_EQ(After("  Name              Old Level     New Level", 2).size(), 2u);
    HeightConstant("type 1180 -1.125");
    EXPECT_EQ(Heights(), (std::map<std::string, double>{{"H1", 23.875}, {"H2", -7.625}, {"KEEP", 7}}));
}

TEST_F(PointHeights, InterpolationSetsThePlaneThroughTheTriangleAndZeroWhereNoLinesAre) {
    AddTriangle();
    for (std::size_t i = 0; i < kInside.size(); ++i)
        AddPoint(("P" + std::to_string(i + 1)).c_str(), kInside[i].first, kInside[i].second, -50, 2);
    AddPoint("FAR", 1000, 1000, 33, 2);  // no line within the search distance
    AddPoint("OTHER", 40, 50.5, 44, 1);  // on the surface that gives the heights
    Interpolating(surveyPointHeightInterpolation, {{IDOK, ""}});
    const std::vector<ModalRecord> boxes = MessageBoxesShown();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "OK to alter levels on " + Surface(2));
    const auto heights = Heights();
    for (std::size_t i = 0; i < kInside.size(); ++i)
        EXPECT_NEAR(heights.at("P" + std::to_string(i + 1)), Plane(kInside[i].first, kInside[i].second), 1e-9)
            << kInside[i].first << " " << kInside[i].second;
    EXPECT_EQ(heights.at("FAR"), 0);
    EXPECT_EQ(heights.at("OTHER"), 44);
    EXPECT_EQ(heights.at("TA"), 100);
    EXPECT_EQ(LinesFrom("  Height Interpolation")[1], "  ====================");
    const std::vector<std::string> body = After("  ====================", 2);
    EXPECT_EQ(body.size(), kInside.size() + 1);
    char expected[96];
    std::snprintf(expected, sizeof expected, "  %-16s  %11.3lf  %13.3lf  %9.3lf", "P1", 30.0, 40.0,
                  Plane(30, 40));
    EXPECT_NE(std::find(body.begin(), body.end(), expected), body.end());
    EXPECT_NE(
        std::find(body.begin(), body.end(), "  FAR                  1000.000       1000.000      0.000"),
        body.end());
}

TEST_F(PointHeights, CancellingTheQuestionAltersNoLevel) {
    AddTriangle();
    AddPoint("P1", 30, 40, -50, 2);
    Interpolating(surveyPointHeightInterpolation, {{IDCANCEL, ""}});
    EXPECT_EQ(Heights().at("P1"), -50);
    EXPECT_TRUE(LinesFrom("  Height Interpolation").empty());
}

TEST_F(PointHeights, TheDifferenceFileHoldsEachPointsHeightLessThePlane) {
    AddTriangle();
    for (std::size_t i = 0; i < kInside.size(); ++i)
        AddPoint(("D" + std::to_string(i + 1)).c_str(), kInside[i].first, kInside[i].second, 100 + i * 1.5,
                 2);
    AddPoint("FAR", 1000, 1000, 33, 2);
    for (const bool northEast : {false, true}) {
        SCOPED_TRACE(northEast);
        NorthEast(northEast);
        const std::filesystem::path path = m_folder / (northEast ? "ne.dat" : "differences.dat");
        Interpolating(surveyPointHeightDifference, {{IDOK, path.string()}});
        std::map<std::string, std::vector<double>> read;
        for (const auto& [name, values] : DifferenceRows(path)) {
            ASSERT_EQ(values.size(), 5u) << name;
            read[name] = values;
        }
        ASSERT_EQ(read.size(), kInside.size() + 1);
        const auto stored = StoredPoints();
        for (const auto& [name, values] : read) {
            const SURVCOORD& rec = stored.at(name);
            const double plane = name == "FAR" ? 0 : Plane(rec.y, rec.x);
            EXPECT_NEAR(values[0], northEast ? rec.x : rec.y, kHalfThousandth) << name;
            EXPECT_NEAR(values[1], northEast ? rec.y : rec.x, kHalfThousandth) << name;
            EXPECT_NEAR(values[2], rec.z, kHalfThousandth) << name;
            EXPECT_NEAR(values[3], plane, kHalfThousandth) << name;
            EXPECT_NEAR(values[4], rec.z - plane, kHalfThousandth) << name;
        }
        // The points themselves stay as they are.
        EXPECT_EQ(stored.at("D2").z, 101.5);
        char heading[128];
        std::snprintf(heading, sizeof heading,
                      "  Name                    %c             %c       %9s %9s     Dz",
                      northEast ? 'V' : 'H', northEast ? 'H' : 'V', Surface(2).substr(0, 9).c_str(),
                      Surface(1).substr(0, 9).c_str());
        EXPECT_EQ(LinesFrom("  Height Difference Interpolation")[3], heading);
        EXPECT_EQ(After(heading, 1).size(), kInside.size() + 1);
    }
    EXPECT_EQ(FileLines(m_folder / "differences.dat")[0].rfind("D", 0), 0u);
}

TEST_F(PointHeights, AnAxisLabelsEmptyFieldHeadsItsColumnWithABlank) {
    AddTriangle();
    AddPoint("D1", 30, 40, 1, 2);
    // A label starting with its comma has no first letter.
    for (const char* key : {"NHAxisLabel", "SHAxisLabel"})
        coreSetDefault("Global", key, ",X");
    for (const bool northEast : {false, true}) {
        SCOPED_TRACE(northEast);
        NorthEast(northEast);
        const std::filesystem::path path = m_folder / (northEast ? "ne.dat" : "yx.dat");
        Interpolating(surveyPointHeightDifference, {{IDOK, path.string()}});
        char heading[128];
        std::snprintf(heading, sizeof heading,
                      "  Name                    %c             %c       %9s %9s     Dz",
                      northEast ? 'X' : ' ', northEast ? ' ' : 'X', Surface(2).substr(0, 9).c_str(),
                      Surface(1).substr(0, 9).c_str());
        ASSERT_GE(LinesFrom("  Height Difference Interpolation").size(), 4u);
        EXPECT_EQ(LinesFrom("  Height Difference Interpolation")[3], heading);
    }
}

TEST_F(PointHeights, ASurfaceNameIsCutToNineCharactersNotBytes) {
    // Cut at its ninth byte the name would end inside its two-byte letter.
    char name[] = "Talsohle\u00e4u";
    dbfSetSurfaceName(name, 2);
    AddTriangle();
    AddPoint("D1", 30, 40, 1, 2);
    NorthEast(false);
    Interpolating(surveyPointHeightDifference, {{IDOK, (m_folder / "utf8.dat").string()}});
    char heading[128];
    std::snprintf(heading, sizeof heading, "  Name                    H             V       %s %9s     Dz",
                  "Talsohle\u00e4", Surface(1).substr(0, 9).c_str());
    ASSERT_GE(LinesFrom("  Height Difference Interpolation").size(), 4u);
    EXPECT_EQ(LinesFrom("  Height Difference Interpolation")[3], heading);
}

TEST_F(PointHeights, ACancelledFileDialogWritesNothing) {
    AddTriangle();
    AddPoint("D1", 30, 40, 1, 2);
    Interpolating(surveyPointHeightDifference, {{IDCANCEL, ""}});
    EXPECT_TRUE(LinesFrom("  Height Difference Interpolation").empty());
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

TEST_F(PointHeights, AFileThatCannotBeWrittenWholeLeavesTheOldOne) {
    AddTriangle();
    AddPoint("D1", 30, 40, 1, 2);
    const std::filesystem::path path = m_folder / "kept.dat";
    std::ofstream(path) << "old\n";
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    // The file dialog asks first whether the file may be replaced.
    Interpolating(surveyPointHeightDifference, {{IDOK, path.string()}, {IDYES, ""}});
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(FileLines(path), (std::vector<std::string>{"old"}));
    const std::vector<ModalRecord> boxes = MessageBoxesShown();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text.rfind("Error writing to file ", 0), 0u);
}

}  // namespace
