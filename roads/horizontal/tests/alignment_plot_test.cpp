#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "hor_alignment_fixture.h"
#include "horizontal/alignment_paint.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/road_elements.h"
#include "kept_picture.h"
#include "platform/gdi/recording_dc.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "site_points_fixture.h"

namespace {

// A right-hand curve of radius 200 with transitions of 40 and 60 between
// two straights, its PIs where the CAD window shows Y across and X up.
const char* const kCurve =
    "Start,1000,0,0,1000,5000,0,0\nP1,200,40,60,1000,5400,1,0\nEnd,0,0,0,1300,5700,2,0\n";

double PlottedLength(const tPlotted& p) {
    return std::hypot(p.x2 - p.x1, p.y2 - p.y1);
}

bool PaintedNear(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by) < 1e-6;
}

// The lines of the pen and line type, in painted order.
std::vector<tPlotted> PaintedLinesOf(const std::vector<tPlotted>& lines, int pen, int lineType) {
    std::vector<tPlotted> found;
    for (const tPlotted& p : lines)
        if (p.pen == pen && p.lineType == lineType)
            found.push_back(p);
    return found;
}

}  // namespace

class AlignmentPlotTest : public SitePlotCopyTest<HorAlignmentTerrainTest> {
protected:
    void TearDown() override {
        coreDeleteJobSection("RoadVDesign");
        coreDeleteSection("RoadHDesign");
        coreDeleteSection("RoadSDesign");
        horDesignSettings() = HorDesignSettings{};
        SitePlotCopyTest<HorAlignmentTerrainTest>::TearDown();
    }
    // The stored curve read for painting in the centre-line pen 5.
    CHorAlignment* Painted(const char* rows = kCurve) {
        coreSetDefault("Vazuv", "CLPen", "5");
        WriteDesign(1, std::string("[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n") + rows);
        CHorAlignment* a = roadHorizontalAlignment(0);
        if (a)
            horState().rowsRead = a->ReadAlignment();
        StartPlotting();
        return a;
    }
    // Design checks on, warning of radii below the given one in pen 7.
    static void WarnBelowRadius(int radius) {
        coreSetJobDefaultInt("RoadVDesign", "Design", 1);
        coreSetJobDefaultInt("RoadVDesign", "Speed", 60);
        coreSetJobDefaultInt("RoadVDesign", "Pen", 7);
        coreSetDefault("RoadHDesign", "Speed60",
                       (std::to_string(radius) + ",10,1000,0,0,3,50,1000,24").c_str());
        coreSetDefault("RoadSDesign", "Speed60", "140,0,6");
        ReadHorDesignCriteria();
    }
    double LabelHeight(double size) {
        double scale = 0, unitFactor = 0, originX = 0, originY = 0;
        long units = 0, paperUnits = 0, cartesian = 0, northEast = 0, reversed = 0;
        char paper[32];
        m_cad->gsGetDrawingParms(&scale, &units, &unitFactor, paper, &paperUnits, &cartesian, &northEast,
                                 &originX, &originY, &reversed);
        return size * 3.52777778 * 1000.0 / scale;
    }
};

TEST_F(AlignmentPlotTest, StraightsArcTransitionsAndLabelsAreDrawnInTheirPens) {
    CHorAlignment* a = Painted();
    ASSERT_NE(a, nullptr);
    a->PlotAlignment(1);
    ASSERT_EQ(horState().piCount, 3);
    const HorCurveRec& p1 = a->Rows()[1];
    ASSERT_GT(p1.trIn, 0);

    const std::vector<tPlotted> lines = PlottedOf(kRecLine);
    // The dashed runs from each PI to the straight's end: two of no length
    // at the start and end points, and from P1 to the BTC and to the ETC.
    const std::vector<tPlotted> dashed = PaintedLinesOf(lines, 5, 21);
    ASSERT_EQ(dashed.size(), 4u);
    EXPECT_TRUE(PaintedNear(dashed[1].x1, dashed[1].y1, p1.btcY, p1.btcX));
    EXPECT_TRUE(PaintedNear(dashed[1].x2, dashed[1].y2, 1000, 5400));
    EXPECT_TRUE(PaintedNear(dashed[2].x1, dashed[2].y1, 1000, 5400));
    EXPECT_TRUE(PaintedNear(dashed[2].x2, dashed[2].y2, p1.etcY, p1.etcX));
    EXPECT_EQ(PlottedLength(dashed[0]) + PlottedLength(dashed[3]), 0.0);

    const std::vector<tPlotted> solid = PaintedLinesOf(lines, 5, 1);
    std::vector<tPlotted> straights, ticks, steps;
    for (const tPlotted& p : solid)
        (PlottedLength(p) > 2.5                    ? straights
         : std::abs(PlottedLength(p) - 2.0) < 1e-9 ? ticks
                                                   : steps)
            .push_back(p);
    ASSERT_EQ(straights.size(), 2u);
    EXPECT_TRUE(PaintedNear(straights[0].x1, straights[0].y1, 1000, 5000));
    EXPECT_TRUE(PaintedNear(straights[0].x2, straights[0].y2, p1.btcY, p1.btcX));
    EXPECT_TRUE(PaintedNear(straights[1].x1, straights[1].y1, p1.etcY, p1.etcX));
    EXPECT_TRUE(PaintedNear(straights[1].x2, straights[1].y2, 1300, 5700));
    // Ticks across both ends of each straight and across the arc's ends,
    // each centred on its point.
    ASSERT_EQ(ticks.size(), 6u);
    for (const auto& [y, x] :
         {std::pair{1000.0, 5000.0}, std::pair{p1.btcY, p1.btcX}, std::pair{p1.bcY, p1.bcX},
          std::pair{p1.ecY, p1.ecX}, std::pair{p1.etcY, p1.etcX}, std::pair{1300.0, 5700.0}}) {
        int across = 0;
        for (const tPlotted& t : ticks)
            across += PaintedNear((t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2, y, x) ? 1 : 0;
        EXPECT_EQ(across, 1) << y << "," << x;
    }
    // The tick at the BC points at the centre.
    for (const tPlotted& t : ticks)
        if (PaintedNear((t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2, p1.bcY, p1.bcX)) {
            const double toCentre = std::atan2(p1.centreY - p1.bcY, p1.centreX - p1.bcX);
            EXPECT_NEAR(std::fabs(std::sin(std::atan2(t.x2 - t.x1, t.y2 - t.y1) - toCentre)), 0.0, 1e-9);
        }
    ASSERT_TRUE(steps.empty());
    // The transitions as runs of metre steps, BTC to BC and EC to ETC.
    const std::vector<tPlotted> runs = PlottedOf(kRecPolyline);
    ASSERT_EQ(runs.size(), 2u);
    const double ends[2][4] = {{p1.btcY, p1.btcX, p1.bcY, p1.bcX}, {p1.ecY, p1.ecX, p1.etcY, p1.etcX}};
    for (int k = 0; k < 2; ++k) {
        const std::vector<std::pair<double, double>>& v = runs[k].vertices;
        EXPECT_EQ(runs[k].pen, 5);
        EXPECT_EQ(runs[k].lineType, 1);
        ASSERT_EQ(v.size(), k == 0 ? 41u : 61u);
        EXPECT_TRUE(PaintedNear(v.front().first, v.front().second, ends[k][0], ends[k][1]));
        EXPECT_TRUE(PaintedNear(v.back().first, v.back().second, ends[k][2], ends[k][3]));
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            EXPECT_LE(std::hypot(v[i + 1].first - v[i].first, v[i + 1].second - v[i].second), 1.0 + 1e-9)
                << i;
    }

    const std::vector<tPlotted> arcs = PlottedOf(kRecArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].pen, 5);
    EXPECT_TRUE(PaintedNear(arcs[0].x1, arcs[0].y1, p1.centreY, p1.centreX));
    EXPECT_TRUE(PaintedNear(arcs[0].x2, arcs[0].y2, p1.bcY, p1.bcX));

    const std::vector<tPlotted> texts = PlottedOf(kRecText);
    ASSERT_EQ(texts.size(), 3u);
    const char* names[] = {"Start", "P1", "End"};
    const double at[][2] = {{1000, 5000}, {1000, 5400}, {1300, 5700}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].text, names[i]);
        EXPECT_TRUE(PaintedNear(texts[i].x1, texts[i].y1, at[i][0], at[i][1])) << names[i];
        EXPECT_EQ(texts[i].pen, 5);
        EXPECT_EQ(texts[i].justification, 4);
        EXPECT_EQ(texts[i].frame, 3) << "framed and filled";
    }
}

TEST_F(AlignmentPlotTest, ASignedLabelHeightNoLabelsAtSizeZeroAndWarningsInTheWarningPen) {
    // The terrain's default (field 11 at 1) reads texts the other way up.
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    CHorAlignment* a = Painted();
    ASSERT_NE(a, nullptr);
    a->PlotAlignment(1);
    const float upright = PlottedOf(kRecText).at(0).height;
    EXPECT_FLOAT_EQ(upright, static_cast<float>(LabelHeight(10)));

    // Texts read the other way up: the height is passed negated.
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
    StartPlotting();
    a->PlotAlignment(1);
    EXPECT_FLOAT_EQ(PlottedOf(kRecText).at(0).height, -upright);

    // The radius below the criteria's 350: P1 labelled with the warning and
    // its curve drawn in the warning pen 7; the straights keep pen 5.
    WarnBelowRadius(350);
    StartPlotting();
    a->PlotAlignment(1);
    const std::vector<tPlotted> texts = PlottedOf(kRecText);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "P1\\NThe radius of 200.00 is less \\Nthan the minimum radius of 350.00");
    EXPECT_EQ(texts[1].pen, 7);
    EXPECT_EQ(PlottedOf(kRecArc).at(0).pen, 7);
    EXPECT_EQ(PaintedLinesOf(PlottedOf(kRecLine), 7, 1).size(), 2u) << "arc-end ticks";
    EXPECT_EQ(PaintedLinesOf(PlottedOf(kRecPolyline), 7, 1).size(), 2u) << "transitions";
    EXPECT_EQ(PaintedLinesOf(PlottedOf(kRecLine), 5, 1).size(), 6u) << "straights and their ticks";

    // Label size 0: the alignment without labels.
    dbfKillCurrentClass();
    coreSetDefault("Vazuv", "PIText", "0,1");
    a = Painted();
    ASSERT_NE(a, nullptr);
    a->PlotAlignment(1);
    EXPECT_TRUE(PlottedOf(kRecText).empty());
    EXPECT_EQ(PlottedOf(kRecArc).size(), 1u);
}

TEST_F(AlignmentPlotTest, ASimpleCurveHasNoTicksOrTransitionsAtItsArc) {
    CHorAlignment* a =
        Painted("Start,0,0,0,1000,5000,0,0\nP1,200,0,0,1000,5400,1,0\nEnd,0,0,0,1300,5700,2,0\n");
    ASSERT_NE(a, nullptr);
    a->PlotAlignment(1);
    const std::vector<tPlotted> solid = PaintedLinesOf(PlottedOf(kRecLine), 5, 1);
    // Two straights and a tick at each of their four ends.
    EXPECT_EQ(solid.size(), 6u);
    EXPECT_EQ(PlottedOf(kRecArc).size(), 1u);
    EXPECT_TRUE(PlottedOf(kRecPolyline).empty());
}

TEST_F(AlignmentPlotTest, EscapeLeavesTheRestUnpaintedButTheEnvelopesAreDrawn) {
    CHorAlignment* a = Painted();
    ASSERT_NE(a, nullptr);
    RoadState& road = roadState();
    road.leftSight->Add(new HSightEle(1010, 5100, 0, 100, 1, 0));
    road.leftSight->Add(new HSightEle(1010, 5200, 0, 200, 0, 1));
    road.leftSight->Add(new HSightEle(1010, 5300, 0, 300, 0, 0));
    road.leftSight->Add(new HSightEle(1020, 5300, 0, 300, 1, 0));
    road.rightSight->Add(new HSightEle(990, 5100, 0, 100, 1, 0));
    road.rightSight->Add(new HSightEle(990, 5200, 0, 200, 0, 0));
    m_cad->SetAbortFlag(true);
    a->PlotAlignment(1);
    EXPECT_TRUE(PlottedOf(kRecArc).empty());
    EXPECT_TRUE(PlottedOf(kRecText).empty());
    // The first straight only: its three runs and two ticks.
    const std::vector<tPlotted> lines = PlottedOf(kRecLine);
    EXPECT_EQ(PaintedLinesOf(lines, 5, 1).size() + PaintedLinesOf(lines, 5, 21).size(), 5u);
    // The first envelope in pen 1, dashed after a point of a group, no line
    // into a point that starts a run; the second in pen 2.
    const std::vector<tPlotted> first = PaintedLinesOf(lines, 1, 1),
                                firstDashed = PaintedLinesOf(lines, 1, 21);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(firstDashed.size(), 1u);
    EXPECT_TRUE(PaintedNear(first[0].x1, first[0].y1, 1010, 5100));
    EXPECT_TRUE(PaintedNear(firstDashed[0].x2, firstDashed[0].y2, 1010, 5300));
    EXPECT_EQ(PaintedLinesOf(lines, 2, 1).size(), 1u);

    // A dual carriageway shows only the side the settings choose.
    dbfSetRoadDefaultInt("Carriageways", "Dual", 1);
    coreSetJobDefault("Vazuv", "SightDist", "200,1.2,1.2,0,0,1,2,1,0,2");
    StartPlotting();
    a->PlotAlignment(1);
    EXPECT_TRUE(PaintedLinesOf(PlottedOf(kRecLine), 1, 1).empty());
    EXPECT_EQ(PaintedLinesOf(PlottedOf(kRecLine), 2, 1).size(), 1u);
    dbfSetRoadDefaultInt("Carriageways", "Dual", 0);
}

TEST_F(AlignmentPlotTest, PictureOfAnAlignmentPaintedWithItsLabels) {
    // Labels large enough to read at this zoom; P2's radius of 180 below
    // the criteria's 200 puts its warning there in pen 7.
    coreSetDefault("Vazuv", "PIText", "60,1");
    CHorAlignment* a = Painted(
        "Start,0,0,0,1000,5000,0,0\nP1,250,40,60,1150,5400,1,0\nP2,180,30,30,1600,5550,2,0\n"
        "P3,300,0,0,1800,6000,3,0\nEnd,0,0,0,2300,6150,4,0\n");
    ASSERT_NE(a, nullptr);
    WarnBelowRadius(200);
    m_cad->gsSetDisplayToCopy(nullptr);
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    m_cad->ShowWindow(SW_SHOW);
    m_cad->MoveWindow(0, 0, 900, 640);
    m_cad->OtherPaintHook(nullptr, ReplotAlignmentHook);
    m_cad->gsZoomRect(950, 4950, 2350, 6200);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    EXPECT_EQ(horState().piCount, 5);
    tKeepPicture(*m_cad, "alignment_painted.png", 4000u);
}

TEST_F(AlignmentPlotTest, LabelsOfAFixedScreenSizeAreLettersHoweverFarOutTheView) {
    // The terrain's default turns label heights into fixed screen sizes.
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
    CHorAlignment* a = Painted();
    ASSERT_NE(a, nullptr);
    m_cad->gsSetDisplayToCopy(nullptr);
    m_cad->MoveWindow(0, 0, 800, 600);
    m_cad->OtherPaintHook(nullptr, ReplotAlignmentHook);
    for (const double wide : {1000.0, 50000.0}) {
        m_cad->gsZoomRect(1150 - wide / 2, 5350 - wide / 2, 1150 + wide / 2, 5350 + wide / 2);
        CRecordingDC recording(800, 600);
        recording.ClearCalls();
        m_cad->DrawOn(recording);
        int letters = 0;
        for (const std::string& call : recording.GetCalls())
            letters += call.rfind("TextOut(", 0) == 0 && call.find("P1") != std::string::npos ? 1 : 0;
        EXPECT_EQ(letters, 1) << wide;
    }
}

TEST_F(AlignmentPlotTest, ACurveEditedBetweenRepaintsIsPaintedAsItNowStands) {
    struct Edit {
        const char* what;
        void (*apply)(HorCurveRec& p1);
        std::size_t transitions;
    };
    const Edit edits[] = {
        {"a larger radius", [](HorCurveRec& p1) { p1.radius = 300; }, 2},
        {"the PI moved", [](HorCurveRec& p1) { p1.y += 40; }, 2},
        {"no entry transition", [](HorCurveRec& p1) { p1.trIn = 0; }, 1},
    };
    for (const Edit& edit : edits) {
        dbfKillCurrentClass();
        CHorAlignment* a = Painted();
        ASSERT_NE(a, nullptr);
        a->PlotAlignment(1);
        edit.apply(a->Rows()[1]);
        StartPlotting();
        a->PlotAlignment(1);
        // The curve as the edit makes it, computed afresh.
        ASSERT_EQ(a->Compute(1), 3) << edit.what;
        const HorCurveRec& p1 = a->Rows()[1];
        const std::vector<tPlotted> arcs = PlottedOf(kRecArc);
        ASSERT_EQ(arcs.size(), 1u) << edit.what;
        EXPECT_TRUE(PaintedNear(arcs[0].x1, arcs[0].y1, p1.centreY, p1.centreX)) << edit.what;
        EXPECT_TRUE(PaintedNear(arcs[0].x2, arcs[0].y2, p1.bcY, p1.bcX)) << edit.what;
        const std::vector<tPlotted> runs = PlottedOf(kRecPolyline);
        ASSERT_EQ(runs.size(), edit.transitions) << edit.what;
        const std::pair<double, double>& last = runs.back().vertices.back();
        EXPECT_TRUE(PaintedNear(last.first, last.second, p1.etcY, p1.etcX)) << edit.what;
        // The straight on to the end starts where the exit transition ends.
        const std::vector<tPlotted> solid = PaintedLinesOf(PlottedOf(kRecLine), 5, 1);
        ASSERT_FALSE(solid.empty()) << edit.what;
        int fromEtc = 0;
        for (const tPlotted& s : solid)
            if (PaintedNear(s.x1, s.y1, p1.etcY, p1.etcX) && PaintedNear(s.x2, s.y2, 1300, 5700))
                ++fromEtc;
        EXPECT_EQ(fromEtc, 1) << edit.what;
    }
}
