// A small grid's contours, its "g,y,x,z" export and a difference grid's
// zero-difference contour as "y,x" against files checked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "grid_contour_fixture.h"

namespace {

constexpr double kGoldenMinX = 2050, kGoldenMaxY = 1300, kGoldenSpacing = 2.5;

std::string Golden(const std::string& name) {
    // Binary mode keeps the line ends as they are, so the comparison is byte for byte. A file that
    // can't be opened gives an empty string.
    std::ifstream in(std::string(TV_SOURCE_DIR) + "/terrain/analysis/tests/data/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A patch of 6 by 5 nodes with heights, a ridge falling south and east; the
// rest of the sheet holds none.
GridTestSheet Patch(double offset) {
    GridTestSheet sheet;
    sheet.minX = kGoldenMinX;
    sheet.maxY = kGoldenMaxY;
    // j steps along x and i steps down in y. With the spacing of 2.5, j 10 to 15 is x 2072.5 to
    // 2085, and i 20 to 24 is y 1252.5 down to 1242.5.
    for (int j = 10; j <= 15; ++j)
        for (int i = 20; i <= 24; ++i) {
            // The remainder term adds 0, 0.4 or 0.8 so that the patch is not a plain slope. With
            // offset 0, node (10, 20) gets 7.123 and is stored as 7123. The lowest node, (15, 24),
            // gets 4.893, so none falls to 0, which would mean no height.
            const double h = offset + 7.123 - 0.31 * (j - 10) - 0.17 * (i - 20) + 0.4 * ((i + j) % 3);
            sheet.At(j, i) = static_cast<std::int32_t>(std::lround(h * 1000));
        }
    return sheet;
}

class GridContourGolden : public GridContourTest {
protected:
    // The contour file as text: its header, then each record and its points.
    std::string ContourText() const {
        // A file that can't be opened leaves the defaults, so the text is then just the header
        // line. Records without points are listed too, and the count printed is the record's own,
        // so it can be compared with the points below it.
        const GridTestContourFile file = ReadContours();
        std::string text;
        char line[160];
        std::snprintf(line, sizeof line, "method %d levels %.3f %.3f\n", file.header.method,
                      file.header.lowLevel, file.header.highLevel);
        text += line;
        for (const GridTestContour& contour : file.lines) {
            std::snprintf(line, sizeof line, "line kind %d level %.3f uphill %d points %d\n",
                          contour.record.kind, contour.record.height, contour.record.orientation,
                          contour.record.count);
            text += line;
            for (const PNT_2D_record& p : contour.points) {
                std::snprintf(line, sizeof line, "  %.3f,%.3f\n", p.y, p.x);
                text += line;
            }
        }
        return text;
    }
    std::string Exported(void (*command)()) {
        const std::filesystem::path out = m_folder / "export.dat";
        // An earlier export is removed first, so a command that writes nothing gives an empty
        // string and not the previous text.
        std::filesystem::remove(out);
        uiClearAnswers();
        uiQueueAnswer(IDOK, out.string());
        command();
        return FileText(out);
    }
};

TEST_F(GridContourGolden, ContoursOfASmallGridMatchTheCheckedFile) {
    WriteGrid(0, 100, kGoldenSpacing, {Patch(0)});
    ContourAt(0.5);
    EXPECT_EQ(ContourText(), Golden("grid_contour_small.txt"));
}

TEST_F(GridContourGolden, TheGridExportOfASmallGridMatchesTheCheckedFile) {
    WriteGrid(0, 100, kGoldenSpacing, {Patch(0)});
    const std::string text = Exported(terrainDtmAscii);
    EXPECT_EQ(text, Golden("grid_export_small.dat"));
    // The report lists the same records under its heading.
    const std::vector<std::string> report = ReportLines();
    // The size is asserted because entry 3, the first record, is read below.
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(report[0], "  GRID to ASCII XYZ");
    EXPECT_EQ(report[1], "  =================");
    EXPECT_EQ(report[3], "  " + text.substr(0, text.find('\n')));
}

TEST_F(GridContourGolden, TheDatumContourOfADifferenceGridMatchesTheCheckedFile) {
    // The offset of 993 puts the node heights between 997.893 and 1000.583, so the patch passes
    // through 1000, the height that the last test here gives the contour it exports with the same
    // command.
    WriteGrid(1, 100, kGoldenSpacing, {Patch(993)});
    ContourAt(0.5);
    const std::string text = Exported(terrainDtmDatumContour);
    EXPECT_EQ(text, Golden("grid_datum_contour_small.dat"));
    const std::vector<std::string> report = ReportLines();
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(report[0], "  Datum Contour to ASCII");
    double y = 0, x = 0;
    // The report sets the same numbers in padded columns, so the first exported pair is parsed and
    // formatted again before it is compared.
    ASSERT_EQ(std::sscanf(text.c_str(), "%lf,%lf", &y, &x), 2);
    char listed[96];
    std::snprintf(listed, sizeof listed, "  %12.3f  %13.3f", y, x);
    EXPECT_EQ(report[3], listed);
}

// A damaged grid or contour file's coordinates near the largest double are
// written whole, each line its numbers and nothing cut.
TEST_F(GridContourGolden, CoordinatesNearTheLargestDoubleAreExportedWhole) {
    GridTestSheet sheet = Patch(0);
    // At this size adding or subtracting a few spacings of 2.5 doesn't change a double, so every
    // node has the same y and x and each line can be checked against one pair.
    sheet.minX = -1.5e307;
    sheet.maxY = 1.25e307;
    WriteGrid(0, 100, kGoldenSpacing, {sheet});
    const std::string grid = Exported(terrainDtmAscii);
    ASSERT_FALSE(grid.empty());
    std::istringstream gridLines(grid);
    for (std::string line; std::getline(gridLines, line);) {
        double y = 0, x = 0, z = 0;
        int used = 0;
        // %n stores how many characters were read and doesn't count towards the 3 conversions. A
        // count equal to the line's length shows that nothing follows z.
        ASSERT_EQ(std::sscanf(line.c_str(), "g,%lf,%lf,%lf%n", &y, &x, &z, &used), 3) << line;
        EXPECT_EQ(used, static_cast<int>(line.size()));
        EXPECT_DOUBLE_EQ(y, 1.25e307);
        EXPECT_DOUBLE_EQ(x, -1.5e307);
        // The datum is 100 and every height in the patch is positive.
        EXPECT_GT(z, 100);
    }

    std::FILE* file = std::fopen(ContourPath().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    CONTHEADER header{};
    header.method = 1;
    CONTLINE contour{};
    contour.kind = 2;
    // The count has to match the single point added below.
    contour.count = 1;
    contour.height = 1000;
    CArray<PNT_2D_record> points;
    // The record takes x first, while the export writes y first.
    points.Add(PNT_2D_record{-1.5e307, 1.25e307});
    ASSERT_EQ(dbfStoreContourHeader(&header, file), 1);
    ASSERT_EQ(dbfStoreContour(&contour, points, file), 1);
    // Closing the file flushes it, so the export that follows can read the whole contour.
    std::fclose(file);
    const std::string datum = Exported(terrainDtmDatumContour);
    double y = 0, x = 0;
    int used = 0;
    ASSERT_EQ(std::sscanf(datum.c_str(), "%lf,%lf%n", &y, &x, &used), 2) << datum;
    // Only the line end may be left, so the export is exactly one line.
    EXPECT_EQ(datum.substr(used), "\n");
    EXPECT_DOUBLE_EQ(y, 1.25e307);
    EXPECT_DOUBLE_EQ(x, -1.5e307);
}

}  // namespace
