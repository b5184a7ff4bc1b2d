// The plan area, sloped area and datum volume of a surface, run as the user
// runs them, set beside numpy's sums of the same triangles.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "message_boxes.h"
#include "platform/ui/paint_dc.h"
#include "surface_model_fixture.h"
#include "surface_pass.h"
#include "terrain/surface_areas.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "volume_detail_dlg.h"

namespace {

// An off-centre apex over a square base 100 on a side: four faces of
// different tilts.
SurfaceModel Pyramid() {
    SurfaceModel m;
    m.points = {
        {1100, 2050, 100}, {1200, 2050, 100}, {1200, 2150, 100}, {1100, 2150, 100}, {1130, 2110, 130}};
    m.triangles = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    return m;
}

class SurfaceAreas : public SurfaceModelTest {
protected:
    // The command with the surface dialog answered OK (and the datum dialog
    // as queued after it).
    void RunWithSurface(void (*command)(), const std::vector<std::pair<int, std::string>>& after = {}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        for (const auto& [result, script] : after)
            uiQueueAnswer(result, script);
        m_report.Clear();
        command();
    }
    static std::string InfoText() {
        const auto boxes = Boxes("Information");
        return boxes.empty() ? "" : boxes.back().text;
    }
    // The colour shown at a world point, once what was drawn is shown.
    COLORREF PixelAt(double h, double v) {
        ShowDrawn();
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(h, v, &px, &py);
        CClientDC dc(m_cad.get());
        return dc.GetPixel(static_cast<int>(px), static_cast<int>(py));
    }
};

TEST_F(SurfaceAreas, APyramidsAreasAndVolumeAreNumpys) {
    const SurfaceModel model = Pyramid();
    AddModel(model);
    const SurfaceSums ref = Reference(model, 99);
    ASSERT_GT(ref.plan, 0);

    RunWithSurface(terrainLayerPlanArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.plan, 1e-6);
    EXPECT_NEAR(ref.plan, 10000, 1e-6);
    char line[128];
    std::snprintf(line, sizeof line, "  %s - Plan Area = %.3lf m2", dbfSurfaceName(1), ref.plan);
    EXPECT_EQ(ReportLines(),
              (std::vector<std::string>{"  Calculate Plan Area", "  ===================", line, ""}));
    std::snprintf(line, sizeof line, "Plan Area = %.3lf m2", ref.plan);
    EXPECT_EQ(InfoText(), line);

    RunWithSurface(terrainLayerSlopedArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.sloped, 1e-6);
    EXPECT_GT(ref.sloped, ref.plan + 100);
    std::snprintf(line, sizeof line, "  %s - Sloped Area = %.3lf m2", dbfSurfaceName(1), ref.sloped);
    EXPECT_EQ(ReportLines(),
              (std::vector<std::string>{"  Calculate Sloped Area", "  ===================", line, ""}));

    RunWithSurface(terrainLayerVolume, {{IDOK, ""}});
    EXPECT_EQ(DatumElevation(), 99);
    EXPECT_NEAR(terrainFamilies().surface.volume, ref.volume, 1e-6);
    // The base prism 1 deep, and the pyramid a third of base times height.
    EXPECT_NEAR(ref.volume, 10000 + 10000 * 30 / 3.0, 1e-6);
    std::snprintf(line, sizeof line, "  Datum Volume    = %.3lf m3", ref.volume);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{
                                 "  Calculate Surface Volume",
                                 "  ========================", "  Datum Elevation = 99.000", line, ""}));
    std::snprintf(line, sizeof line, "Datum Elevation = 99.000\nDatum Volume    = %.3lf m3", ref.volume);
    EXPECT_EQ(InfoText(), line);
}

TEST_F(SurfaceAreas, EachTriangleIsPaintedInTheDefaultPen) {
    AddModel(Pyramid());
    // Inside each face, clear of its sides.
    const std::vector<std::pair<double, double>> inside = {
        {1140, 2065}, {1180, 2100}, {1140, 2135}, {1110, 2100}};
    const COLORREF before = PixelAt(1140, 2065);
    RunWithSurface(terrainLayerPlanArea);
    const COLORREF pen = m_cad->gsGetPenColor(terrainState().defaultPen);
    ASSERT_NE(before, pen);
    for (const auto& [h, v] : inside)
        EXPECT_EQ(PixelAt(h, v), pen) << h << "," << v;
    EXPECT_NE(PixelAt(1300, 2200), pen);  // outside the model
}

// Four lines round a tilted square and no diagonal: the decomposition cuts it
// in two, and it counts once.
TEST_F(SurfaceAreas, ASquareOfFourLinesWithoutADiagonalCountsOnce) {
    SurfaceModel model;
    model.points = {{1100, 2050, 100}, {1180, 2050, 108}, {1180, 2130, 116}, {1100, 2130, 108}};
    model.triangles = {{0, 1, 2}, {0, 2, 3}};
    AddModel(model);
    SetLines({{{"P1", "P2"}, false}, {{"P2", "P3"}, false}, {{"P3", "P4"}, false}, {{"P4", "P1"}, false}});
    const SurfaceSums ref = Reference(model, 99);
    RunWithSurface(terrainLayerPlanArea);
    EXPECT_NEAR(terrainFamilies().surface.area, 6400, 1e-6);
    RunWithSurface(terrainLayerSlopedArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.sloped, 1e-6);
    RunWithSurface(terrainLayerVolume, {{IDOK, ""}});
    EXPECT_NEAR(terrainFamilies().surface.volume, ref.volume, 1e-6);
}

// An L-shaped polygon of eight lines, concave at its inner corner and with a
// vertex in the middle of two sides, beside a square cut by its diagonal:
// the whole tilted plane counts once.
TEST_F(SurfaceAreas, AConcavePolygonCountsAsTheGroundItCovers) {
    SurfaceModel drawn;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            drawn.points.push_back({1100.0 + 10 * i, 2050.0 + 10 * j, 100 + 0.3 * 10 * i - 0.2 * 10 * j});
    SurfaceModel whole = drawn;
    drawn.triangles = {{4, 5, 8}, {4, 8, 7}};
    drawn.extraLines = {{0, 1}, {1, 2}, {2, 5}, {7, 6}, {6, 3}, {3, 0}};
    AddModel(drawn);
    whole.triangles = {{0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4},
                       {3, 4, 7}, {3, 7, 6}, {4, 5, 8}, {4, 8, 7}};
    const SurfaceSums ref = Reference(whole, 95);
    RunWithSurface(terrainLayerPlanArea);
    EXPECT_NEAR(terrainFamilies().surface.area, 400, 1e-6);
    RunWithSurface(terrainLayerSlopedArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.sloped, 1e-6);
    RunWithSurface(terrainLayerVolume, {{IDOK, ""}});
    EXPECT_NEAR(terrainFamilies().surface.volume, ref.volume, 1e-6);
}

// Only the triangles reached from the points in view count: the left of the
// model alone once the view is narrowed to it.
TEST_F(SurfaceAreas, ZoomingChangesTheResult) {
    const SurfaceModel model = Grid(6, 9, 1020, 2020, 30, [](double y, double x) {
        return 100 + 0.05 * y + 0.002 * (x - 2000) * (x - 2000);
    });
    AddModel(model);
    const SurfaceSums whole = Reference(model, 0);
    RunWithSurface(terrainLayerPlanArea);
    EXPECT_NEAR(terrainFamilies().surface.area, whole.plan, 1e-6);
    EXPECT_NEAR(whole.plan, 240.0 * 150.0, 1e-6);

    View(1000, 2000, 1120, 2090);
    const SurfaceSums part = Reference(model, 0);
    ASSERT_LT(part.plan, whole.plan / 2);
    RunWithSurface(terrainLayerPlanArea);
    EXPECT_NEAR(terrainFamilies().surface.area, part.plan, 1e-6);
    RunWithSurface(terrainLayerSlopedArea);
    EXPECT_NEAR(terrainFamilies().surface.area, part.sloped, 1e-6);
}

// A point at height 0 leaves the proposal alone, yet its triangles count with
// height 0, below the datum.
TEST_F(SurfaceAreas, AZeroHeightPointCountsBelowTheDatum) {
    SurfaceModel model = Pyramid();
    model.points[4].z = 0;
    AddModel(model);
    const SurfaceSums ref = Reference(model, 99);
    RunWithSurface(terrainLayerVolume, {{IDOK, ""}});
    EXPECT_EQ(DatumElevation(), 99);
    EXPECT_NEAR(terrainFamilies().surface.volume, ref.volume, 1e-6);
    EXPECT_LT(ref.volume, 0);
}

TEST_F(SurfaceAreas, TheLowestPointProposesTheDatumAndTheDialogTakesOnlyLower) {
    SurfaceModel model = Pyramid();
    model.points[2].z = 102.37;
    for (int i : {0, 1, 3})
        model.points[i].z = 104;
    AddModel(model);
    // Cancel keeps the proposal and the command gives up.
    RunWithSurface(terrainLayerVolume, {{IDCANCEL, ""}});
    EXPECT_EQ(DatumElevation(), 101);
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_TRUE(Boxes("Information").empty());

    RunWithSurface(terrainLayerVolume, {{0, "type 1133 101.5; press 1"}, {IDOK, ""}, {IDCANCEL, ""}});
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(DatumElevation(), 101);
    EXPECT_TRUE(ReportLines().empty());

    const SurfaceSums ref = Reference(model, 95);
    RunWithSurface(terrainLayerVolume, {{IDOK, "type 1133 95"}});
    EXPECT_EQ(DatumElevation(), 95);
    EXPECT_NEAR(terrainFamilies().surface.volume, ref.volume, 1e-6);
    EXPECT_EQ(ReportLines().at(2), "  Datum Elevation = 95.000");
}

TEST_F(SurfaceAreas, WithoutAPerimeterNothingIsReported) {
    const unsigned a = Point("A", 1100, 2050, 100), b = Point("B", 1200, 2050, 100),
                   c = Point("C", 1200, 2150, 100);
    Line(a, b);
    Line(b, c);
    RunWithSurface(terrainLayerPlanArea);
    const auto errors = Boxes("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text.rfind("No perimeter could be found\n", 0), 0u) << errors[0].text;
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_TRUE(Boxes("Information").empty());
}

// A line from the apex that ends inside a face: the polygons traced along it
// do not close, and each asks; Yes goes on (the face is still met whole from
// its other lines), No ends the command without a result.
TEST_F(SurfaceAreas, APolygonThatDoesNotCloseAsksWhetherToGoOn) {
    SurfaceModel model = Pyramid();
    model.points.push_back({1150, 2060, 104});  // inside the first face
    model.extraLines = {{4, 5}};
    AddModel(model);
    const SurfaceSums ref = Reference(model, 99);

    RunWithSurface(terrainLayerPlanArea, {{IDYES, ""}, {IDYES, ""}, {IDYES, ""}});
    const auto asked = Boxes("Error");
    ASSERT_EQ(asked.size(), 3u);
    for (const auto& box : asked) {
        EXPECT_EQ(box.text, "Error in triangulating polygon\nContinue");
        EXPECT_EQ(box.type & MB_YESNO, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(box.result, IDYES);
    }
    EXPECT_NEAR(terrainFamilies().surface.area, ref.plan, 1e-6);
    EXPECT_EQ(ReportLines().size(), 4u);

    RunWithSurface(terrainLayerPlanArea, {{IDNO, ""}});
    EXPECT_EQ(Boxes("Error").size(), 1u);
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_TRUE(Boxes("Information").empty());
}

TEST_F(SurfaceAreas, EscapeEndsThePassWithoutAReport) {
    AddModel(Grid(12, 12, 1020, 2020, 20, [](double y, double) { return 100 + 0.01 * y; }));
    EscapeWhen escape(*this, *m_cad, "Processing polygons");
    RunWithSurface(terrainLayerSlopedArea);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_TRUE(Boxes("Information").empty());
    EXPECT_EQ(terrainFamilies().surface.escape, 1);
}

// A's processed bits: own line i in the first status byte, back reference j
// in the second (j below 8) or the third; open lines own first, in slot order.
TEST_F(SurfaceAreas, AMarkedLineIsNoLongerOpenAtItsStartOnly) {
    const unsigned a = Point("A", 1100, 2100, 100);
    std::vector<unsigned> others;
    for (int i = 0; i < 12; ++i)
        others.push_back(Point("O" + std::to_string(i), 1110 + i, 2110, 100));
    for (int i = 0; i < 3; ++i)
        Line(a, others[static_cast<std::size_t>(i)]);  // A's own lines 0..2
    for (int i = 3; i < 12; ++i)
        Line(others[static_cast<std::size_t>(i)], a);  // back references 0..8
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, a));
    ASSERT_EQ(rec.lines[2], others[2]);
    ASSERT_EQ(rec.shadows[8], others[11]);
    CArray<unsigned> open;
    EXPECT_EQ(terrainOpenLines(rec, open), 12);
    EXPECT_EQ(open[0], others[0]);
    EXPECT_EQ(open[3], others[3]);

    terrainMarkLineProcessed(a, others[2]);
    terrainMarkLineProcessed(a, others[11]);
    terrainMarkLineProcessed(a, others[4]);
    terrainMarkLineProcessed(others[0], a);  // the other way: in the other point's record
    ASSERT_TRUE(dbfGrabCoord(rec, a));
    EXPECT_EQ(rec.work[0], 0x04);
    EXPECT_EQ(rec.work[1], 0x02);
    EXPECT_EQ(rec.work[2], 0x01);
    EXPECT_EQ(terrainOpenLines(rec, open), 9);
    const std::vector<unsigned> expected = {others[0], others[1], others[3], others[5], others[6],
                                            others[7], others[8], others[9], others[10]};
    EXPECT_EQ(std::vector<unsigned>(open.GetData(), open.GetData() + open.GetSize()), expected);
    SURVCOORD first{};
    ASSERT_TRUE(dbfGrabCoord(first, others[0]));
    EXPECT_EQ(first.work[1], 0x01);
}

TEST_F(SurfaceAreas, ACancelledSurfaceDialogDoesNothing) {
    AddModel(Pyramid());
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    terrainLayerPlanArea();
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

// What "Volume Details" shows and which datums it takes.
class WatchedVolumeDlg : public CVolumeDetailDlg {
public:
    using CVolumeDetailDlg::CVolumeDetailDlg;
    void OnOK() override {
        Watch();
        CVolumeDetailDlg::OnOK();
    }
    void OnCancel() override {
        Watch();
        CVolumeDetailDlg::OnCancel();
    }
    void Watch() {
        char text[64] = {};
        GetDlgItem(kDatum)->GetWindowText(text, sizeof text);
        shown.push_back(text);
        tip = AskedToolTip(*this, kDatum);
    }
    std::vector<std::string> shown;
    std::string tip;
};

TEST_F(SurfaceAreas, TheDatumDialogOpensAtTheProposalAndRefusesAHigherDatum) {
    DatumElevation() = 101;
    {
        WatchedVolumeDlg dialog(&Frame());
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.shown, std::vector<std::string>{"101.000"});
        EXPECT_EQ(dialog.tip,
                  "Datum above which volumes should be calculated. Maximum being lowest point on surface");
    }
    const struct {
        const char* typed;
        int answer;
        double datum;
    } cases[] = {{"101.5", 0, 101}, {"-10000.5", 0, 101}, {"101", IDOK, 101}, {"-10000", IDOK, -10000}};
    for (const auto& c : cases) {
        DatumElevation() = 101;
        uiClearAnswers();
        uiQueueAnswer(c.answer, std::string("type 1133 ") + c.typed + (c.answer == 0 ? "; press 1" : ""));
        if (c.answer == 0) {
            uiQueueAnswer(IDOK);  // the range message
            uiQueueAnswer(IDCANCEL);
        }
        EXPECT_EQ(terrainVolumeDetailDialog(), c.answer == IDOK ? 1 : 0) << c.typed;
        EXPECT_EQ(DatumElevation(), c.datum) << c.typed;
        EXPECT_EQ(Boxes("Error").size(), c.answer == 0 ? 1u : 0u) << c.typed;
    }
    CVolumeDetailDlg help(&Frame());
    EXPECT_EQ(HelpPageOpened(help, "Volume_Details_(Datum)_Dialog.htm"),
              "Terrain/Dialogs/Volume_Details_(Datum)_Dialog.htm");
}

}  // namespace
