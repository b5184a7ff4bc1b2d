// The nearest-element searches: the nearest line, arc or polyline with its
// second pick.
#include <cmath>
#include <numbers>

#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "nearest_pick_fixture.h"

namespace {

class NearestElementTest : public NearestPickTest {
public:
    void Close(std::int32_t hatch = 0) {
        tPatternHeader(Drawing().CurrentObject()).SetHatch(hatch);
        Drawing().addpat("_");
    }
    // A fileblock object with its insertion point, holding a data item of a kind (none when -1).
    void AddFileblock(double hx, double hy, int kind) {
        AddLine(hx, hy, hx + 100, hy);
        if (kind >= 0) {
            auto item = FromPrototype(kRecDataItem);
            cadPut(item.data(), DataItemLayout::kX, hx);
            cadPut(item.data(), DataItemLayout::kY, hy);
            cadPut(item.data(), DataItemLayout::kItemFlags, static_cast<std::int16_t>(kind));
            Engine().AddRecord(item.data());
        }
        tPatternHeader h(Drawing().CurrentObject());
        h.SetObjectType(kObjFileblock);
        h.Set(PatternLayout::kHookX, hx);
        h.Set(PatternLayout::kHookY, hy);
        Drawing().addpat("_");
    }
    // The object and element a pick names now, or nulls.
    std::pair<std::uint8_t*, std::uint8_t*> Load(const tElementPick& pick) {
        std::uint8_t* object = nullptr;
        std::uint8_t* element = nullptr;
        cadLoadPick(Engine(), pick, object, element);
        return {object, element};
    }
    tElementPicks picks;
};

using P = std::vector<double>;

TEST_F(NearestElementTest, LineDistanceOfAnEmptyDrawingFindsNothing) {
    EXPECT_EQ(cadNearestLineDistance(Engine(), 500, 500, picks), kNothingFound);
    EXPECT_FALSE(picks.first.found);
    EXPECT_FALSE(picks.second.found);
    EXPECT_EQ(Drawing().foundElement, nullptr);
}

TEST_F(NearestElementTest, LineDistanceTakesLinesArcsAndPolylinesOnly) {
    AddText(1000, 1000, "NEAR");
    AddLine(0, 1300, 3000, 1300);
    AddArc(1000, 0, 800, 0, std::numbers::pi);  // top at (1000, 800)
    AddPolyline({{3000, 0}, {3000, 3000}});
    Close();
    EXPECT_DOUBLE_EQ(cadNearestLineDistance(Engine(), 1000, 1000, picks), 200);
    EXPECT_EQ(Point(picks.first), (P{kRecArc, 1800, 0}));
    EXPECT_EQ(Point(picks.second), (P{kRecLine, 0, 1300}));
    ASSERT_NE(Drawing().foundElement, nullptr);
    EXPECT_EQ(cadRecordType(Drawing().foundElement), kRecArc);
    // Beside the polyline the line is second.
    EXPECT_DOUBLE_EQ(cadNearestLineDistance(Engine(), 2900, 1250, picks), 50);
    EXPECT_EQ(Point(picks.first), (P{kRecLine, 0, 1300}));
    EXPECT_EQ(cadRecordType(picks.second.copy.data()), kRecPolyline);
}

TEST_F(NearestElementTest, LineDistanceNeverGivesTheSameGeometryTwice) {
    // A single line leaves the second pick empty.
    AddLine(0, 0, 1000, 0);
    Close();
    EXPECT_DOUBLE_EQ(cadNearestLineDistance(Engine(), 500, 100, picks), 100);
    EXPECT_TRUE(picks.first.found);
    EXPECT_FALSE(picks.second.found);
    // A copy lying on it (and a shorter piece of the same line) is no second
    // pick; a parallel line beside it is.
    AddLine(0, 0, 1000, 0);
    AddLine(200, 0, 600, 0);
    AddLine(0, 300, 1000, 300);
    // A line of no length right at the point is passed over.
    AddLine(500, 100, 500, 100);
    // The same arc twice: the second is no second pick either.
    AddArc(5000, 5000, 400, 0, std::numbers::pi);
    AddArc(5000, 5000, 400, 0, std::numbers::pi / 2);
    Close();
    EXPECT_DOUBLE_EQ(cadNearestLineDistance(Engine(), 500, 100, picks), 100);
    EXPECT_EQ(Point(picks.first), (P{kRecLine, 0, 0}));
    EXPECT_EQ(Point(picks.second), (P{kRecLine, 0, 300}));
    EXPECT_DOUBLE_EQ(picks.second.distance, 200);
    EXPECT_DOUBLE_EQ(cadNearestLineDistance(Engine(), 5000, 5300, picks), 100);
    EXPECT_EQ(cadRecordType(picks.first.copy.data()), kRecArc);
    EXPECT_TRUE(!picks.second.found || cadRecordType(picks.second.copy.data()) != kRecArc);
}

TEST_F(NearestElementTest, LineDistancePassesOverHatchedAndFarObjects) {
    AddLine(0, 100, 1000, 100);
    Close(1);                      // a hatched object
    AddLine(0, 9000, 1000, 9000);  // shown, but more than a view width from the point
    Close();
    EXPECT_EQ(cadNearestLineDistance(Engine(), 500, -2000, picks), kNothingFound);
    EXPECT_FALSE(picks.first.found);
    AddLine(0, 0, 1000, 0);
    Close();
    EXPECT_DOUBLE_EQ(cadNearestLineDistance(Engine(), 500, -2000, picks), 2000);
}

TEST_F(NearestElementTest, TheFinishingModeHidesTextsOrDimensions) {
    // An angular dimension about (1000, 1000): legs towards (1100, 1000) and
    // (1000, 1200); its arc runs at the second leg's radius, 200.
    auto angular = FromPrototype(kRecAngularDim);
    const double points[] = {1000, 1000, 1100, 1000, 1000, 1200};
    for (int i = 0; i < 6; ++i)
        cadPut(angular.data(), 12 + 8 * i, points[i]);
    cadPut(angular.data(), AngularDimLayout::kTextX, 9000.0);
    cadPut(angular.data(), AngularDimLayout::kTextY, 9000.0);
    Engine().AddRecord(angular.data());
    Close();
    AddText(5000, 5000, "T");
    Close();
    auto finishing = [&](std::int16_t mode) {
        cadPut(Engine().GetDrawingState().GetViewDefaults(), 14, mode);
    };
    const double d = 210 / std::sqrt(2.0);  // 210 from the vertex, half way between the legs
    struct Case {
        std::int16_t mode;
        bool text, dimension;
    };
    const Case cases[] = {{0, false, false}, {1, true, true}, {2, true, false}, {3, false, true}};
    for (const Case& c : cases) {
        finishing(c.mode);
        const double toDimension = cadNearestElement(Engine(), 1000 + d, 1000 + d, kRecAngularDim, picks);
        if (c.dimension) {
            EXPECT_NEAR(toDimension, 10, 1e-9) << "mode " << c.mode;
            // One candidate: both picks name it.
            EXPECT_EQ(picks.second.elementOffset, picks.first.elementOffset);
            EXPECT_EQ(picks.second.drawing, picks.first.drawing);
        } else {
            EXPECT_EQ(toDimension, kNothingFound) << "mode " << c.mode;
        }
        EXPECT_EQ(cadNearestElement(Engine(), 5000, 5000, kRecText, picks) < kNothingFound, c.text)
            << "mode " << c.mode;
    }
}

TEST_F(NearestElementTest, AnInsertIsACandidateOnlyWhenItBeatsTheBest) {
    // A block holding a line from (0, 0) to (11, 0), inserted at (5, 5).
    ASSERT_TRUE(cadbuild::AddBlock(Engine(), "B", 1, -1));
    AddLine(0, 55, 1000, 55);
    Close();
    auto insert = cadbuild::MakeInsert(Engine(), 1, "B");
    Engine().AddRecord(insert.data());
    Close();
    // The line, found first, stays the only candidate: the farther insert is not a second pick.
    EXPECT_DOUBLE_EQ(cadNearestElement(Engine(), 10, 105, 0, picks), 50);
    EXPECT_EQ(cadRecordType(picks.first.copy.data()), kRecLine);
    EXPECT_EQ(cadRecordType(picks.second.copy.data()), kRecLine);
    // Nearer the insert than the line: the insert is first, the line second.
    EXPECT_DOUBLE_EQ(cadNearestElement(Engine(), 10, 15, 0, picks), 10);
    EXPECT_EQ(cadRecordType(picks.first.copy.data()), kRecBlockInsert);
    EXPECT_EQ(cadRecordType(picks.second.copy.data()), kRecLine);
}

TEST_F(NearestElementTest, FileblockFiltersFindWholeObjectsByTheirInsertionPoint) {
    AddFileblock(1000, 1000, -1);
    AddFileblock(3000, 1000, 4);
    AddFileblock(5000, 1000, 3);
    AddLine(0, 0, 9000, 0);  // a plain object: never a candidate of these filters
    Close();
    struct Case {
        int filter;
        double x, y;
        double distance;
        double hookX;
        const char* what;
    };
    const Case cases[] = {
        {17, 1100, 50, 1050, 1000, "any fileblock, Manhattan distance to its insertion point"},
        {43, 1100, 50, 2850, 3000, "only with data items of kind 4"},
        {44, 1100, 50, 4850, 5000, "only with data items of kind 3"},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(cadNearestElement(Engine(), c.x, c.y, c.filter, picks), c.distance) << c.what;
        const auto [object, element] = Load(picks.first);
        ASSERT_NE(object, nullptr) << c.what;
        EXPECT_EQ(tPatternHeader(object).Get(PatternLayout::kHookX), c.hookX) << c.what;
        EXPECT_EQ(element, tPatternHeader(object).End())
            << c.what << ": the object's end stands for its element";
    }
    // On a hidden layer a fileblock is not found.
    tLayerTable& layers = Engine().GetLayerTable();
    const int hidden = layers.Add("HIDDEN");
    layers.SetAllLayersOpen(true);
    layers.layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    std::uint8_t* object = Load(picks.first).first;  // the kind 3 fileblock from the last case
    tPatternHeader(object).SetLayer(static_cast<std::int16_t>(hidden));
    EXPECT_EQ(cadNearestElement(Engine(), 5000, 1000, 44, picks), kNothingFound);
}

TEST_F(NearestElementTest, SelectMovesBothPicksIntoTheChangeableDrawing) {
    AddLine(0, 500, 1000, 500);  // the nearest; the second nearest follows it in the same drawing
    Close();
    AddLine(0, 200, 1000, 200);
    Close();
    tDrawingPlacement placement;
    ASSERT_EQ(1, Drawing().adddrg(1, true, "TWO", placement));
    ASSERT_EQ(0, Drawing().SelectDrawing(1));
    AddLine(0, 1000, 1000, 1000);  // near enough for the walk to load its drawing
    Close();
    // The walk ends in the last drawing: the changeable drawing in memory, where the picks go.
    ASSERT_DOUBLE_EQ(cadNearestElement(Engine(), 500, 400, 0, picks), 100);
    EXPECT_EQ(picks.first.drawing, 0);
    EXPECT_EQ(picks.second.drawing, 0);
    ASSERT_DOUBLE_EQ(cadNearestElementSelect(Engine(), 500, 400, 0, picks), 100);
    EXPECT_EQ(picks.first.drawing, 1);
    EXPECT_EQ(picks.second.drawing, 1);
    EXPECT_EQ(Drawing().GetCurrentDrawing(), 1);
    // Both picks still name their elements, now in one drawing.
    for (const tElementPick* pick : {&picks.first, &picks.second}) {
        const auto [object, element] = Load(*pick);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(std::vector<std::uint8_t>(element, element + cadRecordLength(element)), pick->copy);
        EXPECT_EQ(tPatternHeader(object).End() - element, cadRecordLength(element));
    }
    EXPECT_EQ(Drawing().foundElement, Load(picks.first).second);
}

TEST_F(NearestElementTest, APickInTheObjectBeingBuiltLeavesTheChangeableDrawingInMemory) {
    AddLine(0, 900, 1000, 900);
    Close();
    tDrawingPlacement placement;
    ASSERT_EQ(1, Drawing().adddrg(1, true, "SEED", placement));
    ASSERT_EQ(0, Drawing().SelectDrawing(1));
    AddLine(0, 800, 1000, 800);
    Close();
    Drawing().Entry(1).changeable = 0;
    ASSERT_EQ(0, Drawing().SelectDrawing(0));
    AddLine(0, 0, 1000, 0);  // in the current object, not stored
    EXPECT_DOUBLE_EQ(cadNearestElement(Engine(), 500, 100, 0, picks), 100);
    EXPECT_TRUE(picks.first.inCurrentObject);
    EXPECT_EQ(picks.first.drawing, 0);
    EXPECT_EQ(Drawing().foundDrawing, 0);
    EXPECT_EQ(Drawing().GetCurrentDrawing(), 0);
    EXPECT_EQ(Drawing().foundElement, tPatternHeader(Drawing().CurrentObject()).FirstElement());
}

TEST_F(NearestElementTest, SelectFailsWhenThePickLiesInAProtectedDrawing) {
    tDrawingPlacement placement;
    ASSERT_EQ(0, Drawing().adddrg(0, true, "SEED", placement));
    ASSERT_EQ(0, Drawing().SelectDrawing(0));
    AddLine(0, 0, 1000, 0);
    Close();
    ASSERT_EQ(0, Drawing().SelectDrawing(1));
    AddLine(0, 300, 1000, 300);
    Close();
    Drawing().Entry(0).changeable = 0;  // made protected once filled
    EXPECT_DOUBLE_EQ(cadNearestElement(Engine(), 500, 100, 0, picks), 100);
    EXPECT_EQ(picks.first.drawing, 0);
    EXPECT_EQ(cadNearestElementSelect(Engine(), 500, 100, 0, picks), kNothingFound);
    EXPECT_EQ(Drawing().foundElement, nullptr);
}

}  // namespace
