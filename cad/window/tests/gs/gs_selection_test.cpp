// Selecting drawing content through the gs calls: inside a polygon, by
// name, and clearing the selection.
#include <vector>

#include "cad/store/pattern_header.h"
#include "window_fixture.h"

namespace {

class GsSelection : public WindowTest {
public:
    // Three objects: a kerb line at the origin, a kerb line far off and a manhole.
    void SetUp() override {
        WindowTest::SetUp();
        CCadWindow& w = Window();
        Object("KERB1", 0, 0, 10, 0);
        Object("KERB2", 100, 100, 110, 100);
        Object("MH1", 2, 2, 4, 4);
        w.gsStartPat("LAST");
    }
    void Object(const char* name, double x1, double y1, double x2, double y2) {
        CCadWindow& w = Window();
        w.gsStartPat(name);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    int SelectedLines() {
        double minX, minY, maxX, maxY;
        return Window().gsCountSelected(3, minX, minY, maxX, maxY);
    }
};

TEST_F(GsSelection, PolygonSelectsTheObjectsWhollyInsideIt) {
    CCadWindow& w = Window();
    // A triangle holding the first kerb and the manhole; the far kerb lies outside.
    const double triangle[] = {-5, -5, 30, -5, -5, 30};
    EXPECT_EQ(w.gsSelectByPolygon(3, triangle), 2);
    EXPECT_EQ(SelectedLines(), 2);
}

TEST_F(GsSelection, ObjectCrossingThePolygonIsNotSelected) {
    const double box[] = {-1, -1, 5, 5};  // two points: a box; the kerb runs out of it
    EXPECT_EQ(Window().gsSelectByPolygon(2, box), 1);
    EXPECT_EQ(SelectedLines(), 1);
}

TEST_F(GsSelection, CountLimitsThePointsTaken) {
    const double points[] = {-5, -5, 200, -5, 200, 200, -5, 200};
    // Only the first two points: a box along the bottom edge holding nothing.
    EXPECT_EQ(Window().gsSelectByPolygon(2, points), 0);
    EXPECT_EQ(Window().gsSelectByPolygon(4, points), 3);
    EXPECT_EQ(Window().gsSelectByPolygon(0, points), 0);
    EXPECT_EQ(Window().gsSelectByPolygon(-4, points), 0);
    EXPECT_EQ(Window().gsSelectByPolygon(4, nullptr), 0);
}

TEST_F(GsSelection, WindowNotCreatedSelectsNothing) {
    CCadWindow unshown(nullptr);
    const double points[] = {-5, -5, 200, 200};
    EXPECT_EQ(unshown.gsSelectByPolygon(2, points), 0);
}

TEST_F(GsSelection, NamePatternSelectsMatchingObjects) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsSelectByName("KERB*"), 2);
    EXPECT_EQ(SelectedLines(), 2);
    w.gsClearSelection();
    EXPECT_EQ(SelectedLines(), 0);
    EXPECT_EQ(w.gsSelectByName("MH?"), 1);
    EXPECT_EQ(w.gsSelectByName("NONE"), 0);
    EXPECT_EQ(w.gsSelectByName(nullptr), 0);
    EXPECT_EQ(SelectedLines(), 1);
}

TEST_F(GsSelection, ObjectsOfLayersThatMayNotBeEditedAreLeftOut) {
    CCadWindow& w = Window();
    tLayerTable& layers = w.Engine().GetLayerTable();
    layers.SetCurrentLayer(layers.Add("OTHER"));
    layers.SetAllLayersOpen(false);
    const double points[] = {-500, -500, 500, 500};
    EXPECT_EQ(w.gsSelectByPolygon(2, points), 0);
}

TEST_F(GsSelection, PointSelectionPicksTheNearestElementAndClearingUnmarksIt) {
    CCadWindow& w = Window();
    // A point on the first kerb, in drawing units as the mouse gives them.
    double x = 5, y = 0;
    w.Engine().WorldToDrawing(x, y);
    w.gsSelect(x, y);
    EXPECT_EQ(SelectedLines(), 1);
    w.gsClearSelection();
    EXPECT_EQ(SelectedLines(), 0);
}

TEST_F(GsSelection, ClearFilterMakesEveryKindTextAndPropertySelectable) {
    CCadWindow& w = Window();
    tSelectionDef& filter = w.Engine().SelectionDef();
    for (int v = 0; v < tSelectionDef::kValueCount; ++v)
        filter.Set(static_cast<tSelectionDef::Value>(v), v % 2);
    w.gsClearFilter();
    for (int v = 0; v < tSelectionDef::kValueCount; ++v) {
        const bool on = v <= tSelectionDef::kAllText || v == tSelectionDef::kAllProperties ||
                        v == tSelectionDef::kHatchAndNonHatch;
        EXPECT_EQ(filter.Get(static_cast<tSelectionDef::Value>(v)), on ? 1 : 0) << v;
    }
    EXPECT_EQ(filter.Fragment(), "");
}

}  // namespace
