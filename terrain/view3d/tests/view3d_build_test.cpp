// TERRAIN3DVIEW run as the user runs it on small line models: the view file
// read back by a byte reader of its layout, the plan coordinates negated in
// the southern hemisphere and the preview not, the working surface after
// the base one, each polygon written once, the reuse of a file made before,
// and builds that fail or are cancelled leaving no file.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "platform/proj/projection.h"
#include "platform/ui/paint_dc.h"
#include "script_output.h"
#include "slope_categories.h"
#include "surface_model_fixture.h"
#include "terrain/view3d_command.h"
#include "terrain_families.h"
#include "view3d_build.h"

namespace {

using View3DCorners = std::array<std::array<double, 3>, 3>;  // survey x, survey y, level

struct View3DRecord {
    int surface = 0;
    View3DCorners corners{};
};

// A triangle whatever its vertices' order, to the millimetre.
std::string View3DKey(View3DCorners corners) {
    std::sort(corners.begin(), corners.end());
    std::string key;
    char part[64];
    for (const auto& c : corners) {
        std::snprintf(part, sizeof part, "(%.3f %.3f %.3f)", c[0], c[1], c[2]);
        key += part;
    }
    return key;
}

class View3DBuildTest : public SurfaceModelTest {
protected:
    void SetUp() override {
        SurfaceModelTest::SetUp();
        View3DHemisphere(1);
        terrainFamilies().view3D = {};
    }
    void TearDown() override {
        SetAtomicFileFault(nullptr);
        coreDeleteJobItem("Global", "Hemisphere");
        projInitGlobalConstants();
        SurfaceModelTest::TearDown();
    }
    static void View3DHemisphere(int hemisphere) {
        coreSetJobDefaultInt("Global", "Hemisphere", hemisphere);
        projInitGlobalConstants();
    }
    static std::string ViewFile() { return terrain3DViewFileName(); }
    static bool ViewFileExists() { return std::filesystem::exists(ViewFile()); }

    // The command, the View Surface Details dialog answered with the script
    // and the 3D view closed; queued first: the answers asked before the
    // dialog (the question on an existing file).
    void RunView3D(const std::string& surfaceScript = "", std::vector<int> after = {}) {
        uiQueueAnswer(IDOK, surfaceScript);
        for (int answer : after)
            uiQueueAnswer(answer);
        uiQueueAnswer(IDCANCEL);  // the 3D view
        terrain3DView();
    }
    // The records as the byte reader of the layout reads them.
    static std::vector<View3DRecord> Records() {
        std::vector<View3DRecord> records;
        std::istringstream lines(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                               "/terrain/view3d/tests/data/view_file_records.py '" +
                                               ViewFile() + "'"));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            View3DRecord r;
            fields >> r.surface;
            for (auto& c : r.corners)
                for (double& v : c)
                    fields >> v;
            EXPECT_FALSE(fields.fail()) << line;
            records.push_back(r);
        }
        return records;
    }
    // The model's triangles as the file should hold them.
    static std::vector<std::string> Expected(const SurfaceModel& model, double sign) {
        std::vector<std::string> keys;
        for (const auto& t : model.triangles) {
            View3DCorners corners{};
            for (int k = 0; k < 3; ++k) {
                const SurfaceModelPoint& p = model.points[static_cast<std::size_t>(t[k])];
                corners[k] = {sign * p.x, sign * p.y, p.z};
            }
            keys.push_back(View3DKey(corners));
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    static std::vector<std::string> Keys(const std::vector<View3DRecord>& records, int surface) {
        std::vector<std::string> keys;
        for (const View3DRecord& r : records)
            if (r.surface == surface)
                keys.push_back(View3DKey(r.corners));
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    static std::string Parameters() {
        char text[256] = {};
        coreGetJobDefault("3DView", "Parameters", "", text, sizeof text);
        return text;
    }
    COLORREF View3DPixelAt(double h, double v) {
        ShowDrawn();
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(h, v, &px, &py);
        CClientDC dc(m_cad.get());
        return dc.GetPixel(static_cast<int>(px), static_cast<int>(py));
    }
    // A 3x3 grid 50 apart from (1100, 2050), rising 5 % along y and falling
    // 2 % along x: every triangle in the slope range of 4 to 6 %.
    static SurfaceModel View3DGrid(double y0 = 1100, double x0 = 2050, double spacing = 50,
                                   double base = 20) {
        return Grid(3, 3, y0, x0, spacing,
                    [=](double y, double x) { return base + 0.05 * (y - y0) - 0.02 * (x - x0); });
    }
};

TEST_F(View3DBuildTest, TheViewFileHoldsEachTriangleOfTheGridAsTheLayoutReadsIt) {
    const SurfaceModel model = View3DGrid();
    AddModel(model);
    RunView3D();
    ASSERT_TRUE(ViewFileExists());
    EXPECT_EQ(std::filesystem::file_size(ViewFile()), 8u * 73u);
    const std::vector<View3DRecord> records = Records();
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(Keys(records, 1), Expected(model, 1));
    // min y, min x, min level, then the extents; levels 18 to 25.
    EXPECT_EQ(Parameters(), "1100.000,2050.000,18.000,100.000,100.000,7.000");
    EXPECT_EQ(coreGetJobDefaultInt("3DView", "DualSurface", -1), 0);
    EXPECT_EQ(DialogsShown("View Surface Details"), 1);
    EXPECT_EQ(DialogsShown("3D View"), 1);
    // The preview: the slope colour where each cell's two triangles lie.
    const COLORREF colour = static_cast<COLORREF>(SlopeColourTable()[3]);
    EXPECT_EQ(View3DPixelAt(1135, 2065), colour);
    EXPECT_EQ(View3DPixelAt(1165, 2135), colour);
}

TEST_F(View3DBuildTest, SouthernPlanCoordinatesAreStoredNegatedButPreviewedWhereTheyAre) {
    View3DHemisphere(0);
    const SurfaceModel model = View3DGrid();
    AddModel(model);
    RunView3D();
    const std::vector<View3DRecord> records = Records();
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(Keys(records, 1), Expected(model, -1));
    EXPECT_EQ(Parameters(), "-1200.000,-2150.000,18.000,100.000,100.000,7.000");
    EXPECT_EQ(View3DPixelAt(1135, 2065), static_cast<COLORREF>(SlopeColourTable()[3]));
}

TEST_F(View3DBuildTest, TheWorkingSurfaceFollowsTheBaseSurfaceAndWidensTheBox) {
    const SurfaceModel base = View3DGrid();
    const SurfaceModel work = View3DGrid(1180, 1990, 40, 31);
    AddModel(base, 1);
    AddModel(work, 2);
    RunView3D("check 1169; select 1168 " + std::string(dbfSurfaceName(2)));
    const std::vector<View3DRecord> records = Records();
    ASSERT_EQ(records.size(), 16u);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i].surface, i < 8 ? 1 : 2) << i;
    EXPECT_EQ(Keys(records, 1), Expected(base, 1));
    EXPECT_EQ(Keys(records, 2), Expected(work, 1));
    // y 1100 to 1260, x 1990 to 2150, levels 18 to 35.
    EXPECT_EQ(Parameters(), "1100.000,1990.000,18.000,160.000,160.000,17.000");
    EXPECT_EQ(coreGetJobDefaultInt("3DView", "DualSurface", -1), 1);
    EXPECT_EQ(coreGetJobDefaultInt("View3D", "DualSurface", -1), 1);
}

// A wheel of 24 spokes: the hub owns 8 of them, the rim points the other 16,
// so that the hub's 9th to 24th references are back references. Each of the
// 24 faces is written once.
TEST_F(View3DBuildTest, EveryLinkOfAPointIsTracedOnceUpToItsTwentyFourthReference) {
    SurfaceModel model;
    constexpr int kSpokes = 24;
    for (int i = 0; i < kSpokes; ++i) {
        const double a = 2 * std::numbers::pi * i / kSpokes;
        model.points.push_back({1200 + 100 * std::cos(a), 2150 + 100 * std::sin(a), 40 + 5 * std::sin(a)});
    }
    model.points.push_back({1200, 2150, 50});
    std::vector<unsigned> refs;
    for (std::size_t i = 0; i < model.points.size(); ++i)
        refs.push_back(
            Point("W" + std::to_string(i), model.points[i].y, model.points[i].x, model.points[i].z));
    const unsigned hub = refs.back();
    for (int i = 0; i < kSpokes; ++i) {
        if (i < 8)
            Line(hub, refs[static_cast<std::size_t>(i)]);
        else
            Line(refs[static_cast<std::size_t>(i)], hub);
        Line(refs[static_cast<std::size_t>(i)], refs[static_cast<std::size_t>((i + 1) % kSpokes)]);
        model.triangles.push_back({i, (i + 1) % kSpokes, kSpokes});
    }
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, hub));
    ASSERT_NE(rec.shadows[15], 0u) << "the hub's 24th reference is in use";
    RunView3D();
    const std::vector<View3DRecord> records = Records();
    EXPECT_EQ(records.size(), static_cast<std::size_t>(kSpokes));
    EXPECT_EQ(Keys(records, 1), Expected(model, 1));
}

// A square whose one side has a point in its middle and no diagonal: the
// middle point goes before the square is cut into two triangles.
TEST_F(View3DBuildTest, APointInTheMiddleOfASideIsLeftOutOfTheTriangles) {
    const unsigned a = Point("A", 1100, 2050, 10), m = Point("M", 1150, 2050, 11),
                   b = Point("B", 1200, 2050, 12), c = Point("C", 1200, 2150, 14),
                   d = Point("D", 1100, 2150, 13);
    for (auto [from, to] : {std::pair{a, m}, {m, b}, {b, c}, {c, d}, {d, a}})
        Line(from, to);
    RunView3D();
    const std::vector<View3DRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    for (const View3DRecord& r : records)
        for (const auto& corner : r.corners)
            EXPECT_FALSE(corner[0] == 2050 && corner[1] == 1150) << "the middle point";
    // The two triangles cover the square.
    double area = 0;
    for (const View3DRecord& r : records) {
        const auto& p = r.corners;
        area +=
            std::fabs((p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[2][0] - p[0][0]) * (p[1][1] - p[0][1])) /
            2;
    }
    EXPECT_NEAR(area, 10000, 1e-6);
}

// The datum the area and volume commands offer: below the lowest height,
// a point at 0 not counted, and -1 when no point has a height.
TEST_F(View3DBuildTest, EachPassSetsTheDatumBelowTheLowestHeightedPoint) {
    const struct {
        unsigned short surface;
        double base;
        double datum;
    } cases[] = {{1, 20, 17}, {3, -7.5, -11}, {4, 0.4, -3}, {5, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        uiClearAnswers();
        std::filesystem::remove(ViewFile());
        // Base 0: a level grid at 0 (no heighted point), below which the datum is 1.
        SurfaceModel model = View3DGrid(1100, 2050, 50, c.base);
        if (c.base == 0)
            for (SurfaceModelPoint& p : model.points)
                p.z = 0;
        AddModel(model, c.surface);
        Point("ZERO" + std::to_string(c.surface), 1300, 2250, 0, c.surface);
        DatumElevation() = 999;
        RunView3D("select 1167 " + std::string(dbfSurfaceName(c.surface)));
        EXPECT_EQ(DatumElevation(), c.datum);
        EXPECT_EQ(Records().size(), 8u);
    }
}

TEST_F(View3DBuildTest, AnExistingViewFileIsShownAgainWithoutTheSurfaceDialogOnYes) {
    AddModel(View3DGrid());
    RunView3D();
    const auto before = std::filesystem::last_write_time(ViewFile());
    const std::uintmax_t size = std::filesystem::file_size(ViewFile());
    coreSetJobDefaultInt("3DView", "DualSurface", 1);
    coreSetJobDefaultDouble("3DView", "ViewRadius", 35.5, 3);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDCANCEL);  // the 3D view
    terrain3DView();
    const std::vector<ModalRecord> asked = Boxes("View File");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Use current view file (otherwise reprocess for changes)");
    EXPECT_EQ(asked[0].type & MB_YESNO, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(DialogsShown("View Surface Details"), 0);
    EXPECT_EQ(DialogsShown("3D View"), 1);
    EXPECT_EQ(terrainFamilies().view3D.dualSurface, 1);
    EXPECT_EQ(terrainFamilies().view3D.viewRadius, 35.5);
    EXPECT_EQ(std::filesystem::last_write_time(ViewFile()), before);
    EXPECT_EQ(std::filesystem::file_size(ViewFile()), size);

    // No: the old file goes at once, even when the surfaces are then cancelled.
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);
    terrain3DView();
    EXPECT_EQ(DialogsShown("View Surface Details"), 1);
    EXPECT_EQ(DialogsShown("3D View"), 0);
    EXPECT_FALSE(ViewFileExists());
}

TEST_F(View3DBuildTest, AModelWithoutAPerimeterLeavesNoFileAndSaysWhy) {
    const auto refs = AddModel(View3DGrid());
    Line(refs[3], Point("DANGLE", 1050, 2100, 12));
    RunView3D();
    const std::vector<ModalRecord> errors = Boxes("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text.rfind("No perimeter could be found\n", 0), 0u) << errors[0].text;
    EXPECT_GT(errors[0].text.size(), std::string("No perimeter could be found\n").size());
    EXPECT_FALSE(ViewFileExists());
    EXPECT_EQ(DialogsShown("3D View"), 0);
}

// A line of its own inside a cell closes no polygon. Yes passes it over;
// No asks whether to show where, zooms there on Yes and builds nothing.
TEST_F(View3DBuildTest, APolygonThatDoesNotCloseIsPassedOverOrEndsTheBuild) {
    const SurfaceModel model = View3DGrid();
    AddModel(model);
    Line(Point("D1", 1110, 2080, 12), Point("D2", 1110, 2090, 12));
    RunView3D("", {IDYES, IDYES});
    const std::vector<ModalRecord> asked = Boxes("Error");
    ASSERT_EQ(asked.size(), 2u) << "the line, traced from each end";
    for (const ModalRecord& box : asked)
        EXPECT_EQ(box.text, "Error in triangulating polygon\nContinue");
    ASSERT_TRUE(ViewFileExists());
    EXPECT_EQ(Keys(Records(), 1), Expected(model, 1));

    uiClearAnswers();
    std::filesystem::remove(ViewFile());
    RunView3D("", {IDNO, IDYES});
    const std::vector<ModalRecord> refused = Boxes("Error");
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].text, "Error in triangulating polygon\nContinue");
    EXPECT_EQ(refused[1].text.rfind("No perimeter could be found\n", 0), 0u);
    const std::string tail = "\n\nDisplay error position ?";
    ASSERT_GT(refused[1].text.size(), tail.size());
    EXPECT_EQ(refused[1].text.substr(refused[1].text.size() - tail.size()), tail) << refused[1].text;
    EXPECT_EQ(refused[1].type & MB_YESNO, static_cast<UINT>(MB_YESNO));
    EXPECT_FALSE(ViewFileExists());
    EXPECT_EQ(DialogsShown("3D View"), 0);
    // The view on the line, widened across it (it runs along x).
    RRect view{};
    dbfGetViewRect(view);
    EXPECT_NEAR((view.minY + view.maxY) / 2, 1110, 0.01);
    EXPECT_NEAR((view.minX + view.maxX) / 2, 2085, 0.01);
    EXPECT_LT(view.SizeY(), 60);
}

TEST_F(View3DBuildTest, EscapeLeavesNoFile) {
    AddModel(Grid(12, 12, 1020, 2020, 20, [](double y, double) { return 100 + 0.01 * y; }));
    EscapeWhen escape(*this, *m_cad, "Processing polygons");
    RunView3D();
    EXPECT_TRUE(escape.Pressed());
    EXPECT_EQ(terrainFamilies().surface.escape, 1);
    EXPECT_FALSE(ViewFileExists());
    EXPECT_EQ(DialogsShown("3D View"), 0);
}

TEST_F(View3DBuildTest, AFullDiskLeavesNoFileAndSaysSo) {
    AddModel(View3DGrid());
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    RunView3D();
    const std::vector<ModalRecord> errors = Boxes("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Error writing to file");
    EXPECT_FALSE(ViewFileExists());
    EXPECT_EQ(DialogsShown("3D View"), 0);
    // Nothing left beside it either.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ViewFile()).parent_path()))
        EXPECT_EQ(entry.path().string().find(".3dv"), std::string::npos) << entry.path();
}

TEST_F(View3DBuildTest, AFaultThrownOutOfTheViewSetsSoftwareRendering) {
    coreSetDefaultInt("3DView", "SoftwareOnly", 0);
    terrain3DViewGuard([] {});
    EXPECT_TRUE(Boxes("Error").empty());
    terrain3DViewGuard([] { throw std::runtime_error("context lost"); });
    const std::vector<ModalRecord> errors = Boxes("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text,
              "There was a problem displaying the 3D view\nThis is probably due to a faulty OpenGL driver\n\n"
              "The view has now been set to operate in software mode only");
    EXPECT_EQ(coreGetDefaultInt("3DView", "SoftwareOnly", 0), 1);
}

}  // namespace

namespace {

// Twice the signed plan area of a record, in the (survey x, survey y) frame.
double View3DTwiceArea(const View3DCorners& p) {
    return (p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[2][0] - p[0][0]) * (p[1][1] - p[0][1]);
}

// A jittered grid with each cell cut by a random diagonal, some of its
// cells left out: an interior 2 by 2 block and an interior cell (holes the
// line model closes round), a notch in its edge (a concave perimeter);
// beside it an island of its own.
struct View3DHoledModel {
    SurfaceModel model;
    double holeArea = 0;  // twice the plan area of the left-out interior cells
    int holeTriangles = 0;
};

View3DHoledModel View3DRandomModel() {
    View3DHoledModel out;
    SurfaceModel& m = out.model;
    std::mt19937 random(82);
    std::uniform_real_distribution<double> jitter(-5, 5), rise(0, 3);
    auto block = [&](int rows, int columns, double y0, double x0, auto leftOut) {
        const int first = static_cast<int>(m.points.size());
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const bool edge = i == 0 || j == 0 || i + 1 == rows || j + 1 == columns;
                const double y = y0 + 20 * j + (edge ? 0 : jitter(random));
                const double x = x0 + 20 * i + (edge ? 0 : jitter(random));
                m.points.push_back({y, x, 50 + 0.03 * (y - 1000) - 0.07 * (x - 2000) + rise(random)});
            }
        auto at = [&](int i, int j) { return first + i * columns + j; };
        for (int i = 0; i + 1 < rows; ++i)
            for (int j = 0; j + 1 < columns; ++j) {
                const bool firstDiagonal = random() % 2 == 0;
                const std::array<int, 3> t1 = firstDiagonal
                                                  ? std::array{at(i, j), at(i, j + 1), at(i + 1, j + 1)}
                                                  : std::array{at(i, j), at(i, j + 1), at(i + 1, j)};
                const std::array<int, 3> t2 = firstDiagonal
                                                  ? std::array{at(i, j), at(i + 1, j + 1), at(i + 1, j)}
                                                  : std::array{at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)};
                const int out_kind = leftOut(i, j);
                if (out_kind == 0) {
                    m.triangles.push_back(t1);
                    m.triangles.push_back(t2);
                    continue;
                }
                if (out_kind == 2)
                    continue;  // the notch: nothing closes round it
                for (const auto& t : {t1, t2}) {
                    View3DCorners c{};
                    for (int k = 0; k < 3; ++k)
                        c[k] = {m.points[t[k]].x, m.points[t[k]].y, 0};
                    out.holeArea += std::fabs(View3DTwiceArea(c));
                }
            }
    };
    // 1 an interior hole's cell, 2 the notch.
    block(10, 12, 1020, 2020, [](int i, int j) {
        if ((i == 3 || i == 4) && (j == 3 || j == 4))
            return 1;
        if (i == 6 && j == 8)
            return 1;
        if (i == 0 && j == 5)
            return 2;
        return 0;
    });
    // The 2 by 2 hole's middle point keeps no line: its 8 sides make 6
    // triangles, the single cell 2.
    out.holeTriangles = 6 + 2;
    block(4, 4, 1290, 2220, [](int, int) { return 0; });
    return out;
}

}  // namespace

// Every triangle of the model once, whatever the holes, the notch and the
// island; the holes closed by triangles of their own covering just them.
TEST_F(View3DBuildTest, EveryTriangleOfARandomModelWithHolesAndAnIslandIsWrittenOnce) {
    const View3DHoledModel holed = View3DRandomModel();
    AddModel(holed.model);
    RunView3D();
    const std::vector<View3DRecord> records = Records();
    std::vector<std::string> written = Keys(records, 1);
    const std::vector<std::string> expected = Expected(holed.model, 1);
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), written.begin(), written.end(),
                        std::back_inserter(missing));
    std::set_difference(written.begin(), written.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
    EXPECT_EQ(std::adjacent_find(written.begin(), written.end()), written.end())
        << "a triangle written twice";
    EXPECT_EQ(extra.size(), static_cast<std::size_t>(holed.holeTriangles));
    double extraArea = 0;
    for (const View3DRecord& r : records)
        if (!std::binary_search(expected.begin(), expected.end(), View3DKey(r.corners)))
            extraArea += std::fabs(View3DTwiceArea(r.corners));
    EXPECT_NEAR(extraArea, holed.holeArea, 1e-6);
}

// The view lights a triangle by the normal of its corners in file order,
// (A - B) x (B - C) taken across, up and level: every triangle written must
// face the sky, north and south alike.
TEST_F(View3DBuildTest, EveryTriangleWrittenFacesUpAsTheViewLightsIt) {
    for (int hemisphere : {1, 0}) {
        SCOPED_TRACE(hemisphere);
        View3DHemisphere(hemisphere);
        uiClearAnswers();
        std::filesystem::remove(ViewFile());
        if (hemisphere == 1)
            AddModel(View3DRandomModel().model);
        RunView3D();
        const std::vector<View3DRecord> records = Records();
        ASSERT_EQ(records.size(), 212u);
        int downwards = 0;
        for (const View3DRecord& r : records) {
            const auto& v = r.corners;
            // Across is survey y, up is survey x.
            const double a[2] = {v[0][1] - v[1][1], v[0][0] - v[1][0]};
            const double b[2] = {v[1][1] - v[2][1], v[1][0] - v[2][0]};
            downwards += a[0] * b[1] - a[1] * b[0] <= 0;
        }
        EXPECT_EQ(downwards, 0);
    }
}
