// The map in the real CAD window through the paint hook, read from the
// recorder of device calls: point, line and region themes under the
// drawing's own elements, the display switches changing the project file and
// the picture, the index grid and its cell numbers, the walk ended by Escape
// or a failing theme, the zoom-all limits, the paint rectangle and a plot cut
// to its clip limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "map/shell/map_toggles.h"
#include "map/themes/gindex.h"
#include "map_display_fixture.h"
#include "map_project_fixture.h"
#include "platform/odbc/db_exception.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr COLORREF kDrawingPen = RGB(250, 0, 250);

std::string Colour(COLORREF c) {
    return std::to_string(c) + ")";
}

class MapDisplay : public MapDisplayTest {
protected:
    // Position of the first recorded call that starts with the prefix and
    // ends with the colour; -1 when none.
    long First(const std::string& prefix, COLORREF colour) const {
        const std::vector<std::string>& calls = m_dc.GetCalls();
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind(prefix, 0) == 0 && Holds(calls[i], colour))
                return static_cast<long>(i);
        return -1;
    }
    // A pen's colour is its call's last value, a brush's its second.
    static bool Holds(const std::string& call, COLORREF colour) {
        if (call.rfind("SelectBrush(", 0) == 0)
            return call.find("," + std::to_string(colour) + ",") != std::string::npos;
        return call.ends_with(Colour(colour));
    }
    long Pens(long pen) const {
        const COLORREF colour = const_cast<MapDisplay*>(this)->Window().gsGetPenColor(pen);
        long n = 0;
        for (const std::string& call : m_dc.GetCalls())
            n += call.rfind("SelectPen(", 0) == 0 && call.ends_with(Colour(colour));
        return n;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const std::string& call : Calls("TextOut(")) {
            const std::size_t quote = call.find('"');
            texts.push_back(call.substr(quote + 1, call.size() - quote - 3));
        }
        return texts;
    }
    // The index's grid in map units.
    CadRect Grid() {
        CadRect grid;
        mapGetDatabase()->MapRectFromLonLat(*mapGetDatabase()->m_pIndex->GetExtents(), grid);
        return grid;
    }
};

TEST_F(MapDisplay, PointLineAndRegionThemesAreDrawnBeforeTheDrawingsOwnElements) {
    double x1 = -140, y1 = 0, x2 = 140, y2 = 10;
    Window().Engine().WorldToDrawing(x1, y1);
    Window().Engine().WorldToDrawing(x2, y2);
    Window().gsAddLine(x1, y1, x2, y2, kRgbFlag | kDrawingPen, 1, 0, 0);
    PaintMap();
    const long parcels = First("SelectBrush(", kParcelFill), roads = First("SelectPen(", kRoadPen),
               wells = First("SetTextColor(", kWellPen), drawing = First("SelectPen(", kDrawingPen);
    ASSERT_GE(parcels, 0);
    ASSERT_GE(roads, 0);
    ASSERT_GE(wells, 0);
    ASSERT_GE(drawing, 0);
    EXPECT_LT(parcels, roads);
    EXPECT_LT(roads, wells);
    EXPECT_LT(wells, drawing);
    // The map is painted, never stored: the drawing holds its one line.
    EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(MapDisplay, TheSwitchesChangeTheProjectFileAndThePicture) {
    MapProjectFiles files;
    mapGetDisplaySettings();
    PaintMap();
    const long markerPens = Pens(255);
    EXPECT_EQ(Pens(10), 0);

    Window().gsSetViewDirty(false);
    EXPECT_EQ(mapToggleReference(), 1);
    EXPECT_EQ(mapIsShowReference(), 1);
    EXPECT_EQ(coreGetJobDefaultInt("MapDisplay", "ShowReference", -1), 1);
    EXPECT_TRUE(Window().gsGetViewDirty());
    PaintMap();
    // A cross at each parcel's and well's reference point.
    EXPECT_GT(Pens(255), markerPens);

    Window().gsSetViewDirty(false);
    EXPECT_EQ(mapToggleIndex(), 1);
    EXPECT_EQ(mapIsShowIndex(), 1);
    EXPECT_EQ(coreGetJobDefaultInt("MapDisplay", "ShowIndex", -1), 1);
    EXPECT_TRUE(Window().gsGetViewDirty());
    PaintMap();
    EXPECT_GT(Pens(10), 0);
    EXPECT_GT(Pens(14), 0);

    EXPECT_EQ(mapToggleReference(), 0);
    EXPECT_EQ(mapToggleIndex(), 0);
    EXPECT_EQ(coreGetJobDefaultInt("MapDisplay", "ShowReference", -1), 0);
    EXPECT_EQ(coreGetJobDefaultInt("MapDisplay", "ShowIndex", -1), 0);
    PaintMap();
    EXPECT_EQ(Pens(255), markerPens);
    EXPECT_EQ(Pens(10), 0);
    // What the project file now says is what the next reading gives.
    mapToggleIndex();
    mapState().display.showIndex = 0;
    mapGetDisplaySettings();
    EXPECT_EQ(mapIsShowIndex(), 1);
}

TEST_F(MapDisplay, TheIdentifierModeIsTheCadWindows) {
    Window().gsSetGisIDMode(0);
    EXPECT_EQ(mapIsIDMode(), 0);
    EXPECT_EQ(mapToggleID(), 1);
    EXPECT_EQ(Window().gsGetGisIDMode(), 1);
    EXPECT_EQ(mapIsIDMode(), 1);
    EXPECT_EQ(mapToggleID(), 0);
    EXPECT_EQ(Window().gsGetGisIDMode(), 0);
    mapState().cad = nullptr;
    EXPECT_EQ(mapToggleID(), 0);
    EXPECT_EQ(mapIsIDMode(), 0);
    mapState().cad = &Window();
}

TEST_F(MapDisplay, CellsAreNumberedOnlyWhenWiderThanAFifteenthOfTheView) {
    mapState().display.showIndex = 1;
    const CadRect grid = Grid();
    const int n = mapGetDatabase()->m_pIndex->GetnDivisions();
    const double cell = grid.Width() / n, cellHeight = grid.Height() / n;
    // The cell under world (0, 0), counted from the grid's lower left corner.
    const int column = static_cast<int>(std::floor(-grid.left / cell));
    const int row = static_cast<int>(std::floor(-grid.bottom / cellHeight));
    const std::string centre = std::to_string(row * n + column);
    struct tCase {
        double cellsInView;
        bool numbered;
    };
    for (const tCase c : {tCase{14, true}, tCase{16, false}, tCase{200, false}}) {
        SCOPED_TRACE(c.cellsInView);
        double cx = 0, cy = 0;
        Window().Engine().WorldToDrawing(cx, cy);
        View(c.cellsInView * cell / Window().Engine().DrawingToWorldLength(1.0), cx, cy);
        Window().GetVPort()->UpdateFromClient();
        PaintMap();
        const std::vector<std::string> texts = Texts();
        EXPECT_EQ(std::find(texts.begin(), texts.end(), centre) != texts.end(), c.numbered);
        EXPECT_GT(Pens(10), 0);
    }
}

// A theme that acts while the walk reaches it.
class tActingTheme : public CPointTheme {
public:
    tActingTheme(bool fails) : CPointTheme("Acting", "Wells_Crd", "Wells_Atr"), m_fails(fails) {}
    int Draw(int, int, CadRect*) override {
        ++reached;
        if (m_fails)
            throw CDBException(-1, "HY000", "disk I/O error");
        mapState().cad->SetAbortFlag(true);  // Escape pressed meanwhile
        return 0;
    }
    int reached = 0;

private:
    bool m_fails;
};

TEST_F(MapDisplay, EscapeOrAFailingThemeEndsTheWalkAndLeavesOutTheGrid) {
    mapState().display.showIndex = 1;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "Escape");
        auto* acting = new tActingTheme(fails);
        mapGetDatabase()->m_ThemeList->Add(m_roads, acting);  // after the parcels, before the roads
        uiClearAnswers();
        for (int paint = 1; paint <= 2; ++paint) {
            PaintMap();
            EXPECT_EQ(acting->reached, paint);
            EXPECT_GE(First("SelectBrush(", kParcelFill), 0);
            EXPECT_LT(First("SelectPen(", kRoadPen), 0);
            EXPECT_LT(First("SetTextColor(", kWellPen), 0);
            EXPECT_EQ(Pens(10), 0);
            EXPECT_EQ(mapState().drawingBusy, 0);
        }
        long boxes = 0;
        for (const ModalRecord& r : uiModalRecords())
            boxes += r.kind == "MessageBox" && r.text == "disk I/O error";
        EXPECT_EQ(boxes, fails ? 2 : 0);  // once a paint
        acting->Legend->Visible = 0;
        PaintMap();
        EXPECT_GE(First("SetTextColor(", kWellPen), 0);
        EXPECT_GT(Pens(10), 0);
        mapGetDatabase()->m_ThemeList->Subtract(acting);
        delete acting;
    }
}

TEST_F(MapDisplay, WithTheMapSwitchedOffNothingIsDrawn) {
    mapState().display.showMap = 0;
    mapState().display.showIndex = 1;
    PaintMap();
    EXPECT_LT(First("SelectBrush(", kParcelFill), 0);
    EXPECT_EQ(Pens(10), 0);
}

TEST_F(MapDisplay, ZoomAllTakesTheIndexAndTheVisibleThemesThatHoldRows) {
    tZoomAllLimits& limits = Window().Engine().zoomAllLimits;
    CVLDatabase& database = *mapGetDatabase();
    const CadRect index = *database.m_pIndex->GetExtents();
    for (CTheme* t : {m_parcels, m_roads, m_wells}) {
        t->Extents = CadRect::Empty();
        t->NumCoordRows = 10;
    }
    // Far out of the index: a hidden theme, one without rows, one without extents.
    const CadRect beyond{index.left - 0.02, index.bottom - 0.01, index.right + 0.03, index.top + 0.04};
    m_parcels->Extents = beyond;
    m_parcels->Legend->Visible = 0;
    m_roads->Extents = beyond;
    m_roads->NumCoordRows = 0;
    limits.Reset();
    PaintMap();
    EXPECT_FALSE(limits.own);

    m_wells->Extents = {index.left + 0.01, index.bottom + 0.01, index.right + 0.015, index.top + 0.005};
    PaintMap();
    ASSERT_TRUE(limits.own);
    CadRect expected;
    database.MapRectFromLonLat({index.left, index.bottom, index.right + 0.015, index.top + 0.005}, expected);
    double x1 = expected.left, y1 = expected.bottom, x2 = expected.right, y2 = expected.top;
    Window().Engine().WorldToDrawing(x1, y1);
    Window().Engine().WorldToDrawing(x2, y2);
    EXPECT_NEAR(limits.minX, std::min(x1, x2), 1e-6);
    EXPECT_NEAR(limits.minY, std::min(y1, y2), 1e-6);
    EXPECT_NEAR(limits.maxX, std::max(x1, x2), 1e-6);
    EXPECT_NEAR(limits.maxY, std::max(y1, y2), 1e-6);
}

TEST_F(MapDisplay, ThePaintRectangleIsNormalised) {
    struct tCase {
        _bsRECT given;
        CadRect kept;
    };
    const tCase cases[] = {
        {{.left = 10, .right = -20, .bottom = 5, .top = -7}, {-20, -7, 10, 5}},
        {{.left = -20, .right = 10, .bottom = -7, .top = 5}, {-20, -7, 10, 5}},
        // Equal within the rounding: the order given stays.
        {{.left = 1 + 1e-13, .right = 1, .bottom = 3, .top = 3 - 1e-13}, {1 + 1e-13, 3, 1, 3 - 1e-13}},
    };
    for (const tCase& c : cases) {
        _bsRECT given = c.given;
        mapRedraw(&given);
        EXPECT_EQ(mapPaintRect().left, c.kept.left);
        EXPECT_EQ(mapPaintRect().bottom, c.kept.bottom);
        EXPECT_EQ(mapPaintRect().right, c.kept.right);
        EXPECT_EQ(mapPaintRect().top, c.kept.top);
    }
}

}  // namespace

namespace {

// The x of each text of a window's drawing, in its drawing units.
std::vector<double> TextsAt(CCadWindow& w) {
    std::vector<double> xs;
    const long list = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
    for (int kind = w.gsGetNextPrim(list); kind > 0; kind = w.gsGetNextPrim(list)) {
        if (kind != kRecText)
            continue;
        double x = 0, y = 0;
        char text[16] = {};
        w.gsGetText(x, y, text, sizeof text);
        xs.push_back(x);
    }
    w.gsFreeListHandle(list);
    return xs;
}

TEST_F(MapDisplay, APlotTakesTheThemesCutToThePlotsClipLimits) {
    m_parcels->Legend->Visible = 0;
    m_roads->Legend->Visible = 0;
    CCadWindow copy(nullptr);
    ASSERT_TRUE(copy.CreateView(200, 200));
    Window().gsSetDisplayToCopy(&copy);
    // Wells 2 (60, -60) and 3 (100, 70) lie inside, well 1 (-80, -70) outside.
    Window().gsPlotZoomRect(0, -100, 150, 100);
    mapRedraw(nullptr);
    Window().gsSetDisplayToCopy(nullptr);
    std::vector<double> xs = TextsAt(copy);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 2u);
    // The copy keeps the plot's own scale.
    ASSERT_GT(xs[0], 0);
    EXPECT_NEAR(xs[1] / xs[0], 100.0 / 60, 1e-9);
    // On the screen nothing is cut.
    UnitView();
    PaintMap();
    EXPECT_EQ(Calls("SetTextColor(" + std::to_string(kWellPen)).size(), 3u);
}

}  // namespace
