// Construction geometry entered by clicks into a real window: lines through
// clicked points, the tangent snap letter the commands set aside or drop,
// and drawing elements made from geometry intersection to intersection.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cad/draw/construction_geometry.h"
#include "cad/engine/geometry_lines.h"
#include "cad/input/cursor.h"
#include "cad/input/jumps.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/macro/yes_no_dlg.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/geometry_store.h"
#include "cad/window/cad_app.h"
#include "command_click_test.h"
#include "found_elements.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class ConstructionClickTest : public CommandClickTest {
public:
    std::vector<const std::uint8_t*> Items() {
        std::vector<const std::uint8_t*> items;
        cadForEachGeometryRecord(Window().Engine().GetVirtualDrawing(), [&](const std::uint8_t* r) {
            items.push_back(r);
            return true;
        });
        return items;
    }
    // A world point in drawing units.
    std::pair<double, double> D(double x, double y) {
        Window().Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    double Length(double world) { return Window().Engine().WorldToDrawingLength(world); }
};

TEST_F(ConstructionClickTest, LinesThroughClickedPointsAreStoredAndMarkTheView) {
    EXPECT_EQ(Run("GLINEPP", {At(0, 0), At(30, 40), At(-20, 0), At(-20, 50)}), 2);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    // Through (0, 0) along (3, 4): normal (-0.8, 0.6), c = 0.
    EXPECT_NEAR(cadGet<double>(items[0], 12), -0.8, 1e-9);
    EXPECT_NEAR(cadGet<double>(items[0], 20), 0.6, 1e-9);
    const auto [ox, oy] = D(0, 0);
    EXPECT_NEAR(cadGet<double>(items[0], 28), -0.8 * ox + 0.6 * oy, 1e-6);
    // x = -20.
    EXPECT_NEAR(cadGet<double>(items[1], 12), 1, 1e-9);
    EXPECT_NEAR(cadGet<double>(items[1], 28), D(-20, 0).first, 1e-6);
    EXPECT_TRUE(Window().gsGetViewDirty());
    EXPECT_TRUE(frame.Shown("Enter first point"));
    EXPECT_TRUE(frame.Shown("Enter second point"));
}

TEST_F(ConstructionClickTest, ATangentSnapTurnsTheLineOntoACircle) {
    tCadEngine& e = Window().Engine();
    const auto [ox, oy] = D(0, 0);
    cadAddGeometryCircle(e, ox, oy, Length(50));
    int clicks = 0;
    // The second point is given under the tangent snap, near the circle's top.
    ClickFeeder feed(Window(), {At(-100, 50), At(5, 52)}, [&](CCadWindow& w) {
        if (clicks++ == 1)
            w.Cursor().SetSnapLetter('T');
    });
    EXPECT_EQ(e.Commands().InvokeVerb("GLINEPP", "", false), 1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    // The line through (-100, 50) that touches the circle at its top: y = 50.
    EXPECT_NEAR(cadGet<double>(items[1], 12), 0, 1e-6);
    EXPECT_NEAR(cadGet<double>(items[1], 20), 1, 1e-6);
    EXPECT_NEAR(cadGet<double>(items[1], 28), D(0, 50).second, 1e-3);
}

TEST_F(ConstructionClickTest, ACircleByCentreAndATangentPointTouchesTheLine) {
    tCadEngine& e = Window().Engine();
    const auto [ox, oy] = D(0, 0);
    cadAddGeometryLine(e, 0, 1, oy);  // the x axis
    int clicks = 0;
    ClickFeeder feed(Window(), {At(10, 40), At(30, 3)}, [&](CCadWindow& w) {
        if (clicks++ == 1)
            w.Cursor().SetSnapLetter('T');
    });
    EXPECT_EQ(e.Commands().InvokeVerb("GCIR", "", false), 1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(cadGet<double>(items[1], 12), D(10, 40).first, 1e-6);
    EXPECT_NEAR(cadGet<double>(items[1], 28), Length(40), 1e-3);
}

TEST_F(ConstructionClickTest, TheTangentSnapIsSetAsideOrDroppedAsEachCommandNeeds) {
    CCadWindow& w = Window();
    const struct {
        const char* verb;
        const char* prompt;
        char after;
    } cases[] = {
        {"MAKEGEOM", "Select element to be copied to geometry (Tangent Snap suspended)", 'T'},
        {"FILLGCIR", "Select geometry circle to be filled (Tangent Snap suspended)", 'T'},
        {"FILLGARC", "Fill geometry arc: Enter first point of arc (Tangent Snap suspended)", 'T'},
        {"GCIRDIA", "geometry circle center point (Tangent Snap suspended)", 'T'},
        {"GCIR", "Enter circle center point (Tangent Snap suspended for first click)", 'F'},
        {"GCROSS", "Enter point for geometry cross", 'F'},
        {"GLINESLP", "Enter point on geometry line", 'F'},
        {"GC3POINT", "Enter first point on geometry circle", 'F'},
    };
    for (const auto& c : cases) {
        frame.prompts.clear();
        w.Cursor().SetSnapLetter('T');
        EXPECT_EQ(Run(c.verb, {}), 0) << c.verb;
        EXPECT_TRUE(frame.Shown(c.prompt)) << c.verb;
        EXPECT_EQ(w.Cursor().SnapLetter(), c.after) << c.verb;
    }
    // A perpendicular snap waits for the second point of a line.
    frame.prompts.clear();
    w.Cursor().SetSnapLetter('P');
    Run("GLINEPP", {});
    EXPECT_TRUE(frame.Shown("Enter first point (Perp. Snap suspended for first click)"));
    EXPECT_EQ(w.Cursor().SnapLetter(), 'P');
}

TEST_F(ConstructionClickTest, FillGeometryRunsFromIntersectionToIntersection) {
    tCadEngine& e = Window().Engine();
    const auto [ox, oy] = D(0, 0);
    cadAddGeometryLine(e, 0, 1, oy);  // the x axis
    cadAddGeometryLine(e, 1, 0, ox);  // the y axis
    cadAddGeometryCircle(e, ox, oy, Length(50));
    // Clicks near (-50, 0), on the circle above, near (50, 0), on the x axis, near (0, 0):
    // each intersection click snaps onto the geometry.
    EXPECT_EQ(Run("FILLGEOM", {At(-48, 2), At(0, 50), At(48, 1), At(20, 1), At(1, -1)}), 2);
    const auto arcs = FindElements(e, kRecArc);
    const auto lines = FindElements(e, kRecLine);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(arcs[0].Get<double>(ArcLayout::kStartX), D(-50, 0).first, 1e-6);
    EXPECT_NEAR(arcs[0].Get<double>(ArcLayout::kEndX), D(50, 0).first, 1e-6);
    EXPECT_NEAR(arcs[0].Get<double>(ArcLayout::kEndY), oy, 1e-6);
    EXPECT_EQ(arcs[0].Get<std::int16_t>(ArcLayout::kCw), 1);
    EXPECT_NEAR(lines[0].Get<double>(LineLayout::kX1), D(50, 0).first, 1e-6);
    EXPECT_NEAR(lines[0].Get<double>(LineLayout::kX2), ox, 1e-6);
    EXPECT_NEAR(lines[0].Get<double>(LineLayout::kY2), oy, 1e-6);
    // Ended at an identification: the letter stays as set for it.
    EXPECT_EQ(Window().Cursor().SnapLetter(), 'F');
}

TEST_F(ConstructionClickTest, TheGeometryJumpTakesALineThatAlmostTouchesACircleAsTouching) {
    tCadEngine& e = Window().Engine();
    const auto [ox, oy] = D(0, 0);
    const double r = Length(50);
    cadAddGeometryCircle(e, ox, oy, r);
    // 5 drawing units clear of the circle's top: within the touching tolerance.
    cadAddGeometryLine(e, 0, 1, oy + r + 5);
    double x = ox + Length(3), y = oy + r;
    EXPECT_TRUE(cadApplySnapLetter(Window(), 'I', x, y));
    EXPECT_NEAR(x, ox, 1e-6);
    EXPECT_NEAR(y, oy + r + 5, 1e-6);
}

// The number of draws in XOR mode while f runs, through a recording device
// context put in place of the window's own (a redraw of the view draws none).
template <class F>
int XorDraws(CCadWindow& window, F f) {
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &window.Engine().GetLayerTable());
    tDC* old = window.SetpDC(&wrapper);
    f();
    window.SetpDC(old);
    const std::vector<std::string>& calls = dc.GetCalls();
    return static_cast<int>(
        std::count(calls.begin(), calls.end(), "SetROP2(" + std::to_string(R2_XORPEN) + ")"));
}

TEST_F(ConstructionClickTest, DelgeoelHighlightsThePickedLineWhileAskingAndTakesItOffWhenConfirmed) {
    ASSERT_NE(cadAddGeometryLine(Window().Engine(), 0, 1, D(0, 40).second), nullptr);  // y = 40
    Window().UpdateWindow();
    // Refused: highlighted, and the highlight taken back; the line stays.
    uiQueueAnswer(CYesNoDlg::kOtherAnswer);
    EXPECT_EQ(XorDraws(Window(), [&] { EXPECT_EQ(Run("DELGEOEL", {At(10, 42)}), 0); }), 2);
    EXPECT_EQ(Items().size(), 1u);
    // Confirmed: highlighted, then erased and removed.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(XorDraws(Window(), [&] { EXPECT_EQ(Run("DELGEOEL", {At(10, 42)}), 1); }), 1);
    EXPECT_TRUE(Items().empty());
}

}  // namespace
