// The joining commands' nearest pick by kind: line ends, line middles, arc
// centres, node circles and whole fileblocks, by Manhattan distance.
#include <cmath>
#include <numbers>

#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "nearest_pick_fixture.h"

namespace {

// What a test adds between two calls of Close ends up in one object. The picks of the last search
// stay in the fixture, and some tests read them again in later steps.
class PickNearestTest : public NearestPickTest {
public:
    // The layer and extents must be set before addpat, while the object is still the current one;
    // afterwards CurrentObject gives the object to be built next.
    void Close(int layer = 0) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        Engine().UpdateObjectExtents(Drawing().CurrentObject());
        Drawing().addpat("_");
    }
    tElementPicks picks;
};

using P = std::vector<double>;

// Distances are |dx| + |dy| from (1000, 50): the short line's end (1100, 200) gives 100 + 150 =
// 250, its middle (1250, 200) gives 250 + 150 = 400. A P holds the record type and first point, so
// the arc appears with its start (1400, 0) although its centre (1300, 0) is measured. With a
// single candidate, as for arc centres, both picks name it.
TEST_F(PickNearestTest, EachKindMeasuresItsOwnPoint) {
    AddLine(0, 0, 2000, 0);                     // long: middle (1000, 0), ends 1050 away
    AddLine(1100, 200, 1400, 200);              // short: nearer end 250 away, middle 400
    AddArc(1300, 0, 100, 0, std::numbers::pi);  // centre 350 away
    Close();
    struct Case {
        int kind;
        double distance;
        P first, second;
    } cases[] = {
        {kPickLineMiddles, 50, {kRecLine, 0, 0}, {kRecLine, 1100, 200}},
        {kPickLineEnds, 250, {kRecLine, 1100, 200}, {kRecLine, 0, 0}},
        {kPickArcCentres, 350, {kRecArc, 1400, 0}, {kRecArc, 1400, 0}},
        {kPickLinesAndArcs, 250, {kRecLine, 1100, 200}, {kRecArc, 1400, 0}},
        {kPickLinesAndArcsToo, 250, {kRecLine, 1100, 200}, {kRecArc, 1400, 0}},
        {kPickFileblocks, 250, {kRecLine, 1100, 200}, {kRecArc, 1400, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(cadPickNearestElement(Engine(), 1000, 50, c.kind, picks), c.distance) << c.kind;
        EXPECT_EQ(Point(picks.first), c.first) << c.kind;
        EXPECT_EQ(Point(picks.second), c.second) << c.kind;
    }
}

// From (3000, 3000) the insertion point is 3000 + 3000 = 6000 away. The plain line's end (1200, 0)
// is nearer, 1800 + 3000 = 4800, but lies outside the search box, which is why the line-end search
// from the same point finds nothing.
TEST_F(PickNearestTest, FileblocksAreTakenWholeByTheirInsertionPoint) {
    AddLine(1000, 0, 1200, 0);
    Close();
    AddLine(6000, 6000, 6100, 6000);
    tPatternHeader h(Drawing().CurrentObject());
    h.SetObjectType(kObjFileblock);
    h.Set(PatternLayout::kHookX, 6000.0);
    h.Set(PatternLayout::kHookY, 6000.0);
    Close();
    // Far beyond the search box, the fileblock still wins by its insertion point.
    EXPECT_DOUBLE_EQ(cadPickNearestElement(Engine(), 3000, 3000, kPickFileblocks, picks), 6000);
    std::uint8_t* object = nullptr;
    std::uint8_t* element = nullptr;
    ASSERT_TRUE(cadLoadPick(Engine(), picks.first, object, element));
    EXPECT_EQ(tPatternHeader(object).GetObjectType(), kObjFileblock);
    // A fileblock taken whole has no single element to name, so the object's end stands in its
    // place.
    EXPECT_EQ(element, tPatternHeader(object).End());
    // Other kinds see its line only as a line.
    EXPECT_GE(cadPickNearestElement(Engine(), 3000, 3000, kPickLineEnds, picks), kNothingFound);
    EXPECT_DOUBLE_EQ(cadPickNearestElement(Engine(), 6000, 6050, kPickLineEnds, picks), 50);
    // On a hidden layer it is not found.
    tLayerTable& layers = Engine().GetLayerTable();
    const int hidden = layers.Add("HIDDEN");
    layers.SetAllLayersOpen(true);
    layers.layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    // The pick comes from the line-end search above. That line belongs to the fileblock, so
    // loading it gives the object to hide.
    ASSERT_TRUE(cadLoadPick(Engine(), picks.first, object, element));
    tPatternHeader(object).SetLayer(static_cast<std::int16_t>(hidden));
    EXPECT_GE(cadPickNearestElement(Engine(), 6000, 6000, kPickFileblocks, picks), kNothingFound);
}

TEST_F(PickNearestTest, NothingFoundLeavesThePicksClear) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int hidden = layers.Add("HIDDEN");
    layers.SetAllLayersOpen(true);
    layers.layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    AddLine(0, 0, 200, 0);
    Close();
    AddLine(5000, 5000, 5200, 5000);
    Close(hidden);
    // A successful search fills the picks first, so that the checks below show them being cleared.
    // The point (5100, 5000) is the exact middle of the hidden line, which leaves its layer as the
    // reason for the miss.
    ASSERT_LT(cadPickNearestElement(Engine(), 100, 0, kPickLineMiddles, picks), kNothingFound);
    struct Case {
        double x, y;
        const char* what;
    } cases[] = {{9000, 9000, "far from everything"}, {5100, 5000, "on a hidden layer"}};
    for (const Case& c : cases) {
        EXPECT_GE(cadPickNearestElement(Engine(), c.x, c.y, kPickLineMiddles, picks), kNothingFound)
            << c.what;
        EXPECT_FALSE(picks.first.found) << c.what;
        EXPECT_FALSE(picks.second.found) << c.what;
    }
}

// The circle is centred on the searched point but lies on layer 0, so it is no node.
TEST_F(PickNearestTest, NodeSearchAddsTheNodeLayerWhenMissing) {
    AddArc(0, 0, 100, 0, 2 * std::numbers::pi);
    Close();
    ASSERT_LT(Engine().GetLayerTable().Find(kNodeLayerName), 0);
    EXPECT_GE(cadPickNearestElement(Engine(), 0, 0, kPickNodes, picks), kNothingFound);
    EXPECT_GE(Engine().GetLayerTable().Find(kNodeLayerName), 0);
}

}  // namespace
