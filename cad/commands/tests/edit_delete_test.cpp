// The delete commands: DELINBOX by kind and polygon, DELEL and DELPAT by
// pick, DELHATCH by reference points, DELGEOEL and DELGEOM on the
// construction geometry, and the polygon test they share.
#include <cmath>

#include "cad/edit/delete_commands.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/geometry_edit.h"
#include "cad/edit/nearest_element.h"
#include "edit_prompts.h"
#include "found_elements.h"
#include "macro_fixture.h"

namespace {

// Counts what is erased from the view.
class ErasePainter : public tObjectPainter {
public:
    int objectsErased = 0;
    int elementsErased = 0;
    void DrawObject(std::uint8_t*, bool erase) override { objectsErased += erase; }
    void DrawElement(std::uint8_t*, bool erase) override { elementsErased += erase; }
};

class EditDeleteTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&user);
        Engine().SetPainter(&painter);
    }
    void TearDown() override {
        Engine().SetPainter(nullptr);
        Prompts().SetUserPrompts(nullptr);
        MacroTest::TearDown();
    }

    // Closes the current object; its sequence number.
    std::int32_t Close(int layer = 0, std::int32_t hatch = 0, double hookX = 0, double hookY = 0) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.SetHatch(hatch);
        h.Set(PatternLayout::kHookX, hookX);
        h.Set(PatternLayout::kHookY, hookY);
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // The stored object of that sequence number, null when it is gone.
    std::uint8_t* Find(std::int32_t sequence) { return FindStoredObject(Drawing(), sequence); }
    // The record types of an object's elements, in order.
    std::vector<int> Types(std::int32_t sequence) {
        std::vector<int> types;
        std::uint8_t* object = Find(sequence);
        if (object)
            cadForEachElement(object,
                              [&](std::uint8_t* e) { return types.push_back(cadRecordType(e)), true; });
        return types;
    }
    std::uint8_t* Add(int type, std::initializer_list<std::pair<std::int32_t, double>> points,
                      std::int32_t length = 0) {
        auto r = FromPrototype(type, length);
        for (auto [offset, value] : points)
            cadPut(r.data(), offset, value);
        return Engine().AddRecord(r.data());
    }
    std::uint8_t* AddDataItem(double x, double y) {
        return Add(kRecDataItem, {{DataItemLayout::kX, x}, {DataItemLayout::kY, y}},
                   cadTextRecordLength(kRecDataItem, 2));
    }
    std::uint8_t* AddDimension(double x1, double y1, double x2, double y2, double x3, double y3) {
        return Add(kRecLinearDim, {{12, x1}, {20, y1}, {28, x2}, {36, y2}, {44, x3}, {52, y3}},
                   cadTextRecordLength(kRecLinearDim, 4));
    }
    std::uint8_t* AddArrow(double x1, double y1, double x2, double y2) {
        return Add(kRecArrow, {{12, x1}, {20, y1}, {28, x2}, {36, y2}});
    }
    // Runs a verb with its typed-ahead answers; the verb's result.
    int Run(const std::string& line) {
        const std::size_t blank = line.find(' ');
        const std::string verb = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        return Commands().InvokeVerb(verb.c_str(), rest.c_str(), false);
    }

    // The state byte of a stored object; -1 when it is gone (deleted objects
    // are purged when the walk leaves their drawing).
    int State(std::int32_t sequence) {
        std::uint8_t* object = Find(sequence);
        return object ? tPatternHeader(object).GetObjectType() : -1;
    }

    EditPrompts user;
    ErasePainter painter;
};

const std::vector<tPolygonPoint> kSquare = {{-100, -100}, {1100, -100}, {1100, 1100}, {-100, 1100}};

// DELPREV takes the last elements of the object under construction, one per
// Enter, and stops at the first other answer.
TEST_F(EditDeleteTest, DelPrevTakesTheLastElementsOfTheCurrentObjectOneAnEnter) {
    Add(kRecLine, {{LineLayout::kX1, 0}, {LineLayout::kY1, 0}, {LineLayout::kX2, 40}, {LineLayout::kY2, 50}});
    AddDataItem(7, 7);
    Add(kRecLine, {{LineLayout::kX1, 1}, {LineLayout::kY1, 1}, {LineLayout::kX2, 2}, {LineLayout::kY2, 2}});
    EXPECT_EQ(Run("DELPREV Y Y N"), 2);
    std::vector<int> left;
    cadForEachElement(Drawing().CurrentObject(),
                      [&](std::uint8_t* e) { return left.push_back(cadRecordType(e)), true; });
    EXPECT_EQ(left, (std::vector<int>{kRecLine}));
    EXPECT_EQ(Engine().GetCursorX(), 40.0) << "the cursor waits at the end of the line now last";
    EXPECT_EQ(Engine().GetCursorY(), 50.0);
}

TEST_F(EditDeleteTest, PointInPolygon) {
    const std::vector<tPolygonPoint> rectangle = {{10, 20}, {0, 0}};
    const std::vector<tPolygonPoint> triangle = {{0, 0}, {1000, 0}, {0, 1000}};
    const std::vector<tPolygonPoint> closed = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    // The ray from (200, 100) runs through the vertex (1000, 500): one crossing, not two.
    const std::vector<tPolygonPoint> notch = {{0, 0}, {2000, 0}, {1000, 500}, {0, 1000}};
    struct Case {
        const std::vector<tPolygonPoint>* polygon;
        double x, y;
        bool inside;
    } cases[] = {
        {&rectangle, 5, 10, true},   {&rectangle, 10, 20, true},   {&rectangle, 11, 10, false},
        {&triangle, 100, 100, true}, {&triangle, 600, 600, false}, {&triangle, -1, 5, false},
        {&closed, 500, 500, true},   {&closed, 500, 1001, false},  {&closed, 998, 499, true},
        {&notch, 200, 100, true},    {&notch, 1500, 400, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadPointInPolygon(c.x, c.y, *c.polygon), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(cadPointInPolygon(0, 0, {{0, 0}}));
}

TEST_F(EditDeleteTest, SegmentMeetsPolygon) {
    const std::vector<tPolygonPoint> rectangle = {{1000, 1000}, {0, 0}};
    // Squares whose last vertex stops short of the first on the left side: 60
    // units short is closed by its own last edge (no closing edge), 200 is not.
    const std::vector<tPolygonPoint> nearly = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 60}};
    const std::vector<tPolygonPoint> open = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 200}};
    struct Case {
        const std::vector<tPolygonPoint>* polygon;
        double x1, y1, x2, y2;
        int meets;
    } cases[] = {
        {&rectangle, -10, 500, 10, 500, 1},       // across the left side
        {&rectangle, 100, 100, 900, 900, 0},      // wholly inside
        {&rectangle, 2000, 0, 2000, 1000, 0},     // beside it
        {&rectangle, 1000, 1000, 1200, 1200, 1},  // touching a corner
        {&nearly, -10, 30, 10, 30, 0},            // through the gap of 60 units
        {&open, -10, 30, 10, 30, 1},              // across the closing edge
        {&nearly, -10, 500, 10, 500, 1},          // across the left side
        {&nearly, -500, 1500, 1500, -500, 1},     // diagonal across
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadSegmentMeetsPolygon(c.x1, c.y1, c.x2, c.y2, *c.polygon), c.meets)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    double a = 5, b = -3;
    cadOrderPair(a, b);
    EXPECT_EQ(a, -3);
    EXPECT_EQ(b, 5);
}

TEST_F(EditDeleteTest, ArcElementMeetsPolygon) {
    auto arc = [](double sx, double sy, double ex, double ey, std::int16_t reverse) {
        std::vector<std::uint8_t> e(kArcLength, 0);
        const double v[6] = {sx, sy, 0, 0, ex, ey};  // centre at the origin
        for (int i = 0; i < 6; ++i)
            cadPut(e.data(), ArcLayout::kStartX + 8 * i, v[i]);
        cadPut(e.data(), ArcLayout::kCw, reverse);
        return e;
    };
    // A box right of the origin from x 900 to 1100, y -50 to 50.
    const std::vector<tPolygonPoint> box = {{900, -50}, {1100, -50}, {1100, 50}, {900, 50}};
    const std::vector<tPolygonPoint> rectangle = {{1100, 50}, {900, -50}};
    struct Case {
        std::vector<std::uint8_t> element;
        bool meets;
    } cases[] = {
        {arc(1000, 0, 1000, 0, 0), true},    // a whole circle of radius 1000
        {arc(0, 1000, -1000, 0, 0), false},  // the second quarter only
        {arc(0, -1000, 0, 1000, 0), true},   // the right half, through angle 0
        {arc(0, -1000, 0, 1000, 1), false},  // reversed: the left half
        {arc(500, 0, 500, 0, 0), false},     // a smaller circle that stops short of the box
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cadElementMeetsPolygon(c.element.data(), box), c.meets);
        EXPECT_EQ(cadElementMeetsPolygon(c.element.data(), rectangle), c.meets);
    }
}

// Far from the origin (a site kilometres out, in drawing units) a point a
// hundredth of a unit to either side of a sloping edge, or level with a
// vertex, is still told apart.
TEST_F(EditDeleteTest, PointInPolygonCloseToEdgesAndVertices) {
    const double o = 3e11;
    const std::vector<tPolygonPoint> quad = {
        {o, o}, {o + 7e6, o + 1e6}, {o + 6e6, o + 8e6}, {o - 1e6, o + 5e6}};
    // On the edge from (o, o) to (o + 7e6, o + 1e6): y = o + (x - o) / 7.
    const double x = o + 3.5e6, y = o + 0.5e6;
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {
        {x, y + 0.01, true},
        {x, y - 0.01, false},
        {x + 0.01, y, false},
        {o + 3e6, o + 1e6, true},  // level with the vertex (o + 7e6, o + 1e6)
        {o - 1e6 + 0.01, o + 5e6, true},
        {o + 6.9e6, o + 1e6, true},
        {o + 7.1e6, o + 1e6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadPointInPolygon(c.x, c.y, quad), c.inside) << std::fixed << c.x - o << "," << c.y - o;
    // A notch cut down from the top whose tip nearly touches a line from the
    // point: a crossing test has no "close to a vertex" rule to get wrong.
    const std::vector<tPolygonPoint> notched = {{0, 0},         {10000, 0},    {10000, 10000}, {6000, 10000},
                                                {5000, 2999.5}, {4000, 10000}, {0, 10000}};
    EXPECT_TRUE(cadPointInPolygon(1000, 1000, notched));
    EXPECT_FALSE(cadPointInPolygon(5000, 5000, notched));
    EXPECT_TRUE(cadPointInPolygon(5000, 2999, notched));
}

// Beside a segment (within its run along the axis it mostly follows) the
// distance is the perpendicular one, else the distance to the nearer end.
TEST(PointSegmentDistance, PerpendicularBesideTheSegmentElseToTheNearerEnd) {
    struct Case {
        double px, py, x1, y1, x2, y2;
        double distance;
        const char* what;
    } cases[] = {
        {500, 300, 0, 0, 1000, 0, 300, "beside a level segment"},
        {500, -300, 1000, 0, 0, 0, 300, "the other side, ends given the other way"},
        {-300, 400, 0, 0, 1000, 0, 500, "before the first end"},
        {1300, -400, 0, 0, 1000, 0, 500, "past the second end"},
        {200, 500, 0, 0, 0, 1000, 200, "beside an upright segment"},
        {30, 1040, 0, 0, 0, 1000, 50, "above an upright segment"},
        {600, 200, 0, 0, 1000, 1000, 200 * std::sqrt(2.0), "beside a diagonal"},
        {500, 0, 0, 0, 1000, 0, 0, "on the segment"},
        {8, 9, 5, 5, 5, 5, 5, "a segment of no length"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(cadPointSegmentDistance(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.distance, 1e-9) << c.what;
}

TEST_F(EditDeleteTest, FinishingAnswerDeletesDimensionsTextAndArrowsButNotLinesAndArcs) {
    AddLine(0, 0, 500, 0);
    AddArc(500, 500, 100, 0, 1.5);
    AddDimension(0, 0, 500, 0, 250, 100);
    AddText(200, 200, "note");
    AddDataItem(300, 300);
    AddArrow(600, 600, 700, 700);
    const std::int32_t object = Close();
    user.polygons = {kSquare};
    EXPECT_EQ(Run("DELINBOX F"), -1);
    // The deleted records are purged when the walk leaves the drawing.
    EXPECT_EQ(Types(object), (std::vector<int>{kRecLine, kRecArc}));
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    EXPECT_EQ(tPatternHeader(const_cast<std::uint8_t*>(Engine().GetUndo()[0].data())).GetSequence(), object);
}

TEST_F(EditDeleteTest, MenuAnswersChooseTheKinds) {
    struct Case {
        std::string answer;
        std::vector<int> left;  // types left of line, dimension, text, arrow
    } cases[] = {
        {"A", {}},
        {"L", {kRecLinearDim, kRecText, kRecArrow}},
        {"D", {kRecLine, kRecText, kRecArrow}},
        {"5", {kRecLine, kRecLinearDim, kRecArrow}},  // the fifth item: Text
        {"r", {kRecLine, kRecLinearDim, kRecText}},
        {"X", {}},  // anything else: All
    };
    for (const Case& c : cases) {
        AddLine(0, 0, 500, 0);
        AddDimension(0, 0, 500, 0, 250, 100);
        AddText(200, 200, "note");
        AddArrow(600, 600, 700, 700);
        const std::int32_t object = Close();
        // A many-sided polygon: elements are tested one by one.
        user.polygons = {kSquare};
        Run("DELINBOX " + c.answer);
        std::vector<int> left;
        for (int type : Types(object))
            if (type != kRecDeleted)
                left.push_back(type);
        EXPECT_EQ(left, c.left) << c.answer;
    }
}

TEST_F(EditDeleteTest, RectangleAroundTheWholeObjectDeletesItAtOnce) {
    AddLine(0, 0, 500, 0);
    AddText(200, 200, "note");
    const std::int32_t whole = Close();
    AddLine(0, 0, 5000, 0);  // reaches out of the box
    AddLine(10, 10, 20, 20);
    const std::int32_t partly = Close();
    user.polygons = {{{-100, -100}, {1000, 1000}}};
    EXPECT_EQ(Run("DELINBOX A"), -1);
    EXPECT_EQ(State(whole), -1);
    EXPECT_EQ(painter.objectsErased, 1);  // the whole object, not its elements one by one
    EXPECT_EQ(painter.elementsErased, 1);
    EXPECT_EQ(Types(partly), (std::vector<int>{kRecLine}));
    EXPECT_EQ(Engine().GetUndo().size(), 2u);

    // The same object inside a many-sided polygon goes element by element.
    AddLine(0, 0, 500, 0);
    AddText(200, 200, "note");
    const std::int32_t polygonal = Close();
    painter = ErasePainter();
    user.polygons = {kSquare};
    Run("DELINBOX A");
    EXPECT_EQ(State(polygonal), -1);
    EXPECT_EQ(painter.objectsErased, 0);
    EXPECT_EQ(painter.elementsErased, 2);
}

TEST_F(EditDeleteTest, ArcGoesWhenItsEndsAreInsideEvenWithTheCentreOutside) {
    AddArc(500, -300, 500, 0.8, 2.34);  // ends near y 60, centre below the polygon
    AddArc(500, 500, 2000, 0, 0.2);     // ends outside
    const std::int32_t object = Close();
    user.polygons = {{{-100, -100}, {1100, -100}, {1100, 1100}, {-100, 1100}}};
    Run("DELINBOX L");
    EXPECT_EQ(Types(object), (std::vector<int>{kRecArc}));
}

TEST_F(EditDeleteTest, RectangleFormSparesLockedHiddenAndOtherLayersAndFileblocks) {
    tLayerTable& layers = Engine().GetLayerTable();
    layers.SetAllLayersOpen(false);
    const int other = layers.Add("OTHER");
    const int locked = layers.Add("LOCKED");
    layers.layers[static_cast<std::size_t>(locked)].SetLock(1);
    AddLine(0, 0, 10, 0);
    AddLine(0, 0, 5000, 0);
    const std::int32_t current = Close();
    AddLine(0, 0, 10, 0);
    const std::int32_t onOther = Close(other);
    AddLine(0, 0, 10, 0);
    const std::int32_t onLocked = Close(locked);
    AddLine(0, 0, 10, 0);
    const std::int32_t fileblock = Close();
    tPatternHeader(Find(fileblock)).SetObjectType(kObjFileblock);

    EXPECT_EQ(cadDeleteElements(Engine(), false, -10, -10, 100, 100), 1);
    EXPECT_EQ(Types(current), (std::vector<int>{kRecLine}));
    EXPECT_EQ(Types(onOther), (std::vector<int>{kRecLine}));
    EXPECT_EQ(Types(onLocked), (std::vector<int>{kRecLine}));
    EXPECT_EQ(State(fileblock), kObjFileblock);

    layers.SetAllLayersOpen(true);
    EXPECT_EQ(cadDeleteElements(Engine(), false, -10, -10, 100, 100), 1);
    EXPECT_EQ(State(onOther), -1);
    EXPECT_EQ(Types(onLocked), (std::vector<int>{kRecLine}));
}

TEST_F(EditDeleteTest, FileblocksAnswerDeletesFileblockObjectsByTheirReferencePoint) {
    AddLine(0, 0, 10, 0);
    const std::int32_t inside = Close(0, 0, 50, 50);
    AddLine(0, 0, 10, 0);
    const std::int32_t outside = Close(0, 0, 5000, 50);
    AddLine(0, 0, 10, 0);
    const std::int32_t plain = Close(0, 0, 50, 50);
    tPatternHeader(Find(inside)).SetObjectType(kObjFileblock);
    tPatternHeader(Find(outside)).SetObjectType(kObjFileblock);
    user.polygons = {kSquare};
    Run("DELINBOX B");
    EXPECT_EQ(State(inside), -1);
    EXPECT_EQ(State(outside), kObjFileblock);
    EXPECT_EQ(Types(plain), (std::vector<int>{kRecLine}));
}

TEST_F(EditDeleteTest, DelelRemovesThePickedElementAfterConfirmation) {
    AddLine(0, 0, 1000, 0);
    AddLine(0, 500, 1000, 500);
    const std::int32_t object = Close();
    // The first pick is refused, the second confirmed; then the point entry ends.
    EXPECT_EQ(Run("DELEL 500 20 N 500 480 Y"), 1);
    ASSERT_EQ(Types(object), (std::vector<int>{kRecLine}));
    ASSERT_NE(Find(object), nullptr);
    EXPECT_EQ(cadGet<double>(Find(object), kPatternHeaderLength + LineLayout::kY1), 0.0);
    EXPECT_EQ(tPatternHeader(Find(object)).Get(PatternLayout::kMaxY), 0.0);  // extents rebuilt
}

TEST_F(EditDeleteTest, DelelOnOverlappingLinesOffersTheOtherOne) {
    AddLine(0, 0, 1000, 0);
    AddLine(500, 0, 2000, 0);
    const std::int32_t object = Close();
    EXPECT_EQ(Run("DELEL 600 10 N Y"), 1);
    // The first line (nearest, found first) was refused; the other one went.
    ASSERT_EQ(Types(object), (std::vector<int>{kRecLine}));
    EXPECT_EQ(cadGet<double>(Find(object), kPatternHeaderLength + LineLayout::kX2), 1000.0);
    EXPECT_TRUE(Shown("MessageBox").empty());
}

TEST_F(EditDeleteTest, DelelRefusesFileblocksAndOtherLayers) {
    Engine().GetLayerTable().SetAllLayersOpen(false);
    const int other = Engine().GetLayerTable().Add("KERB");
    AddLine(0, 0, 1000, 0);
    const std::int32_t onOther = Close(other);
    AddLine(0, 800, 1000, 800);
    const std::int32_t fileblock = Close(0, 0, 500, 800);
    tPatternHeader(Find(fileblock)).SetObjectType(kObjFileblock);
    EXPECT_EQ(Run("DELEL 500 10 500 790"), 0);
    EXPECT_EQ(Types(onOther), (std::vector<int>{kRecLine}));
    EXPECT_EQ(State(fileblock), kObjFileblock);
    const std::vector<std::string> shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "Element not in current layer.. either change layers or set alllayer toggle on");
    EXPECT_EQ(shown[1], "Element is in layer 'KERB'.  You are in layer '0'");
    EXPECT_EQ(shown[2], "You have selected an indelible fileblock data point.. Try again");
}

TEST_F(EditDeleteTest, DelpatRemovesWholeObjectsEachAnUndoStepOfItsOwn) {
    Engine().GetLayerTable().SetAllLayersOpen(false);
    AddLine(0, 0, 1000, 0);
    const std::int32_t first = Close();
    AddLine(0, 800, 1000, 800);
    const std::int32_t second = Close();
    const int other = Engine().GetLayerTable().Add("KERB");
    AddLine(0, 400, 1000, 400);
    const std::int32_t third = Close(other);
    EXPECT_EQ(Run("DELPAT 500 10 Y 500 790 N 500 410"), 1);
    EXPECT_EQ(Find(first), nullptr);
    EXPECT_NE(Find(second), nullptr);
    EXPECT_NE(Find(third), nullptr);
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    EXPECT_EQ(tPatternHeader(const_cast<std::uint8_t*>(Engine().GetUndo()[0].data())).GetSequence(), first);
    EXPECT_EQ(
        Shown("MessageBox"),
        (std::vector<std::string>{"object is in layer 'KERB'. Either change layers or set Alllayer on"}));
}

TEST_F(EditDeleteTest, DelhatchDeletesAdjacentHatchedObjectsEachAfterItsConfirmation) {
    for (double x : {100.0, 200.0, 300.0}) {
        AddLine(x, 0, x + 100, 0);
        Close(0, 5, x, 50);
    }
    AddLine(0, 0, 10, 0);
    const std::int32_t plain = Close(0, 0, 150, 50);
    AddLine(0, 0, 10, 0);
    const std::int32_t far = Close(0, 5, 5000, 50);
    user.polygons = {kSquare};
    user.confirms = {true, true, false};
    EXPECT_EQ(Run("DELHATCH"), 2);
    int hatched = 0;
    for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
         p += tPatternHeader(p).GetObjectLength())
        hatched += tPatternHeader(p).GetHatch() != 0;
    EXPECT_EQ(hatched, 2);  // the third refused and the far one stay
    EXPECT_NE(Find(plain), nullptr);
    EXPECT_NE(Find(far), nullptr);
    EXPECT_EQ(Engine().GetUndo().size(), 2u);
    EXPECT_EQ(Run("DELHATCH"), -1);  // no polygon
}

TEST_F(EditDeleteTest, GeometryRecordsArePickedAndRemoved) {
    tVirtualDrawing& vd = Drawing();
    std::uint8_t* line = vd.AddGeometryRecord(52);
    cadPut(line, 12, 0.0);
    cadPut(line, 20, 1.0);
    cadPut(line, 28, 100.0);  // y = 100
    std::uint8_t* circle = vd.AddGeometryRecord(53);
    cadPut(circle, 12, 0.0);
    cadPut(circle, 20, 0.0);
    cadPut(circle, 28, 500.0);
    const std::int32_t full = vd.GeometryStoreLength();
    EXPECT_EQ(Run("DELGEOEL 0 110 N 0 110 Y"), 1);
    ASSERT_EQ(vd.GeometryStoreLength(), full - 40);
    EXPECT_EQ(cadRecordType(vd.GeometryStore() + vd.GeometryBase()), 53);
    EXPECT_EQ(cadRemoveGeometryRecord(Engine(), vd.GeometryBase() + 1), -1);  // no record starts there
}

TEST_F(EditDeleteTest, DelgeomInAMacroNeedsYesInAnyCase) {
    tVirtualDrawing& vd = Drawing();
    const std::int32_t empty = vd.GeometryStoreLength();
    vd.AddGeometryRecord(52);
    EXPECT_EQ(Run("DELGEOM no"), -1);
    EXPECT_EQ(vd.GeometryStoreLength(), empty + 40);
    EXPECT_EQ(Run("DELGEOM yes"), 0);
    EXPECT_EQ(vd.GeometryStoreLength(), empty);

    vd.AddGeometryRecord(53);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Run("DELGEOM"), -1);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Run("DELGEOM"), 0);
    EXPECT_EQ(vd.GeometryStoreLength(), empty);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "Delete all Geometry");
    EXPECT_EQ(uiModalRecords()[0].caption, "Are you sure?");
    EXPECT_EQ(uiModalRecords()[0].type, static_cast<UINT>(MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON2));
}

}  // namespace
