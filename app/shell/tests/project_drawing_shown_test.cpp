// A project's drawing shows in the design-environment window as soon as the
// project opens: a drawing where the project says, one found beside a
// project copied from another machine, and the example project the program
// ships.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "database/points/grid_contour_files.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "project_fixture.h"
#include "roads/road_coordination.h"

namespace {

constexpr int kPen = 1;
// A site far from the origin, as real coordinates are.
constexpr double kWest = 4960, kSouth = 4960, kEast = 5040, kNorth = 5040;
constexpr const char* kSiteView = "ZoomRect=4940,4940,5060,5060\n";

class ProjectDrawingShown : public ProjectTest {
public:
    // The site's boundary stored as the drawing Site.drg of the Jobs folder,
    // the window left with an empty drawing.
    void StoreSiteDrawing() {
        auto corner = [&](double x, double y) {
            Cad().Engine().WorldToDrawing(x, y);
            return std::pair{x, y};
        };
        const std::pair<double, double> corners[] = {corner(kWest, kSouth), corner(kEast, kSouth),
                                                     corner(kEast, kNorth), corner(kWest, kNorth)};
        for (int side = 0; side < 4; ++side) {
            const auto [x1, y1] = corners[side];
            const auto [x2, y2] = corners[(side + 1) % 4];
            ASSERT_EQ(Cad().gsAddLine(x1, y1, x2, y2, kPen, 1, 0, 0), 0);
        }
        ASSERT_EQ(Cad().gsWriteDrawing(Job("Site.drg").c_str()), 0);
        Cad().gsNewDrawing();
    }
    // The pixels of the window that are not the view's background, between
    // the world points (x1, y1) and (x2, y2) as the window shows them now.
    int DrawnPixelsWithin(double x1, double y1, double x2, double y2) {
        PeekAndPump();
        long left = 0, top = 0, right = 0, bottom = 0;
        Cad().gsWorldToScreenPixel(x1, y2, &left, &top);
        Cad().gsWorldToScreenPixel(x2, y1, &right, &bottom);
        CClientDC dc(&Cad());
        const COLORREF background = dc.GetPixel(0, 0);
        int found = 0;
        for (long x = left; x <= right; ++x)
            for (long y = top; y <= bottom; ++y)
                found += dc.GetPixel(static_cast<int>(x), static_cast<int>(y)) != background ? 1 : 0;
        return found;
    }
};

TEST_F(ProjectDrawingShown, TheDrawingShowsWhereverTheProjectFindsIt) {
    struct Case {
        const char* how;
        std::string drawing;  // as the project names it
    };
    StoreSiteDrawing();
    const Case cases[] = {
        {"where the project says", Job("Site.drg")},
        {"beside the copied project", "C:\\Users\\Public\\Documents\\Examples\\Site.drg"},
    };
    for (const Case& c : cases) {
        const std::string project =
            WriteProject("Site.tvp", "Drawing=" + c.drawing + "\nDrawingType=1\n" + kSiteView);
        ASSERT_TRUE(Frame().OpenProjectFile(project.c_str())) << c.how;
        ASSERT_TRUE(Frame().IsComponentOpen(tComponent::kDrawing)) << c.how;
        // The south side, its corners left out.
        EXPECT_GT(DrawnPixelsWithin(kWest + 2, kSouth - 1, kEast - 2, kSouth + 1), 40) << c.how;
        Frame().CloseProjectFile();
    }
}

TEST_F(ProjectDrawingShown, TheShippedExampleShowsItsSite) {
    const std::filesystem::path shipped = TV_SHIPPED_EXAMPLES;
    for (const char* name : {"Site.tvp", "Site.drg", "Site.dtm"})
        std::filesystem::copy_file(shipped / name, m_jobs / name);
    ASSERT_TRUE(Frame().OpenProjectFile(Job("Site.tvp").c_str()));
    ASSERT_TRUE(Frame().IsComponentOpen(tComponent::kDrawing));
    // The site is 80 m square about (5000, 5000): its boundary, building,
    // road and title show there.
    EXPECT_GT(DrawnPixelsWithin(4955, 4955, 5045, 5050), 400);
}

TEST_F(ProjectDrawingShown, TheShippedExamplesSpotHeightsLieOnItsSiteFallingToTheSouthEast) {
    const std::filesystem::path shipped = TV_SHIPPED_EXAMPLES;
    for (const char* name : {"Site.tvp", "Site.drg", "Site.dtm", "Site.1.cnt"})
        std::filesystem::copy_file(shipped / name, m_jobs / name);
    ASSERT_TRUE(Frame().OpenProjectFile(Job("Site.tvp").c_str()));
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    // The first height is the south-west corner, the fifth the south-east,
    // the last the north-east; the survey's x is drawn upwards.
    const struct {
        const char* name;
        double across, up;
    } corners[] = {
        {"SH1", kWest, kSouth}, {"SH5", kEast, kSouth}, {"SH21", kWest, kNorth}, {"SH25", kEast, kNorth}};
    double heights[4] = {};
    for (int i = 0; i < 4; ++i) {
        char name[17];
        std::snprintf(name, sizeof name, "%s", corners[i].name);
        unsigned ref = 0;
        SURVCOORD point{};
        ASSERT_EQ(dbfFindName(name, ref, point), 1) << name;
        EXPECT_DOUBLE_EQ(point.y, corners[i].across) << name;
        EXPECT_DOUBLE_EQ(point.x, corners[i].up) << name;
        EXPECT_NE(point.lines[0] | point.shadows[0], 0u) << name << " has no line";
        heights[i] = point.z;
    }
    EXPECT_GT(heights[2], heights[1]) << "the north-west corner is above the south-east";
}

TEST_F(ProjectDrawingShown, TheShippedExamplesContoursAreLevelsOfItsGround) {
    const std::filesystem::path shipped = TV_SHIPPED_EXAMPLES;
    for (const char* name : {"Site.tvp", "Site.drg", "Site.dtm", "Site.1.cnt"})
        std::filesystem::copy_file(shipped / name, m_jobs / name);
    ASSERT_TRUE(Frame().OpenProjectFile(Job("Site.tvp").c_str()));
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    // The ground from the database's 5 by 5 spot heights, 20 m apart, each
    // square split from its south-west to its north-east corner.
    constexpr double kStep = 20;
    std::array<std::array<double, 5>, 5> z{};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            char name[17];
            std::snprintf(name, sizeof name, "SH%d", row * 5 + column + 1);
            unsigned ref = 0;
            SURVCOORD point{};
            ASSERT_EQ(dbfFindName(name, ref, point), 1) << name;
            z[row][column] = point.z;
        }
    auto ground = [&](double up, double across) {
        const double u = (across - kWest) / kStep, v = (up - kSouth) / kStep;
        const int column = std::min(3, static_cast<int>(u)), row = std::min(3, static_cast<int>(v));
        const double s = u - column, t = v - row;
        const double sw = z[row][column], se = z[row][column + 1], nw = z[row + 1][column],
                     ne = z[row + 1][column + 1];
        return s >= t ? sw + s * (se - sw) + t * (ne - se) : sw + t * (nw - sw) + s * (ne - nw);
    };
    std::FILE* file = std::fopen(Job("Site.1.cnt").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    CONTHEADER header{};
    ASSERT_EQ(dbfReadContourHeader(&header, file), 1);
    // Contours by interval, as the contour command writes them: their labels
    // are their levels, not differences about a datum.
    EXPECT_EQ(header.method, 0);
    EXPECT_EQ(header.surface, 1);
    CONTLINE line{};
    CArray<PNT_2D_record> points;
    bool levels103And104[2] = {};
    int lines = 0;
    while (dbfReadContour(&line, points, file) != 0) {
        ++lines;
        EXPECT_EQ(line.kind, 2);
        EXPECT_GE(line.height, header.lowLevel - 1e-9);
        EXPECT_LE(line.height, header.highLevel + 1e-9);
        EXPECT_NEAR(line.height * 4, std::round(line.height * 4), 1e-9) << line.height;
        for (int i = 0; i < 2; ++i)
            levels103And104[i] = levels103And104[i] || std::fabs(line.height - 103 - i) < 1e-9;
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            EXPECT_NEAR(ground(points[i].x, points[i].y), line.height, 1e-3)
                << "at " << points[i].x << "," << points[i].y;
    }
    std::fclose(file);
    EXPECT_GT(lines, 10);
    EXPECT_TRUE(levels103And104[0] && levels103And104[1]);
}

TEST_F(ProjectDrawingShown, TheShippedExamplesRoadIsCoordinatedWithoutAComplaint) {
    const std::filesystem::path shipped = TV_SHIPPED_EXAMPLES;
    for (const char* name : {"Site.tvp", "Site.drg", "Site.dtm", "Site.1.cnt", "Site.1.sec", "Site.1.des"})
        std::filesystem::copy_file(shipped / name, m_jobs / name);
    ASSERT_TRUE(Frame().OpenProjectFile(Job("Site.tvp").c_str()));
    uiClearAnswers();
    for (int i = 0; i < 8; ++i)
        uiQueueAnswer(IDYES);  // the road's old coordination deleted, its changes kept
    EXPECT_EQ(roadHorizontalCoordinateStep(0), 1);
    for (const ModalRecord& shown : uiModalRecords())
        EXPECT_EQ(shown.text.find("Impossible"), std::string::npos) << shown.caption << ": " << shown.text;
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    Frame().CloseProjectFile();
    uiClearAnswers();
}

}  // namespace
