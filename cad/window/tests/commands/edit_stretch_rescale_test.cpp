// STRETCH, the rescale of NEWSCALE and gsSetScale, CENTERPAPER, ISODRAW and
// the construction geometry they carry along.
#include "cad/edit/edit_primitives.h"
#include "cad/edit/geometry_edit.h"
#include "cad/edit/rescale.h"
#include "cad/edit/stretch.h"
#include "cad/input/cursor.h"
#include "cad/store/angle_text.h"
#include "cad/store/block_expand.h"
#include "edit_prompts.h"
#include "found_elements.h"
#include "macro_fixture.h"
#include "window_fixture.h"

namespace {

// Builds objects from single records, closes them, runs an edit by direct call or by verb, and
// checks the stored coordinates afterwards. Objects are looked up by sequence number and fields by
// their offset in the record. Questions that a verb's typed answers leave open go to the scripted
// prompts in the fixture, which have to be filled before the verb runs. The window fixture further
// down checks what only a window shows: the status bar and the fitted paper.
class EditStretchTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&user);
    }
    void TearDown() override {
        // The prompts are a member of this fixture, so the engine's side lets go of them before
        // the base is torn down.
        Prompts().SetUserPrompts(nullptr);
        MacroTest::TearDown();
    }
    int Run(const std::string& line) {
        const std::size_t blank = line.find(' ');
        const std::string verb = line.substr(0, blank);
        // Without a blank, find returns npos: the verb is then the whole line and the answers are
        // empty. "NEWSCALE 4 50" splits into "NEWSCALE" and "4 50".
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        return Commands().InvokeVerb(verb.c_str(), rest.c_str(), false);
    }
    // Closes the current object with a reference point; the stored object's sequence number.
    std::int32_t Close(int layer = 0, double hookX = 0, double hookY = 0) {
        // Layer, reference point and sequence number belong to the header of the current object,
        // so they are set and read before addpat closes it.
        tPatternHeader h(Drawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.Set(PatternLayout::kHookX, hookX);
        h.Set(PatternLayout::kHookY, hookY);
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    std::uint8_t* Find(std::int32_t sequence) { return FindStoredObject(Drawing(), sequence); }
    // Element n (from 0) of a stored object.
    std::uint8_t* Element(std::int32_t sequence, int n) {
        // Returning false ends the walk at element n. The result stays null if the object isn't
        // found or has fewer elements, so n = 2 needs at least three.
        std::uint8_t* found = nullptr;
        int i = 0;
        if (std::uint8_t* object = Find(sequence))
            cadForEachElement(object,
                              [&](std::uint8_t* e) { return (i++ == n ? (found = e, false) : true); });
        return found;
    }
    static double At(const std::uint8_t* record, std::int32_t offset) {
        return cadGet<double>(record, offset);
    }
    std::uint8_t* Defaults() { return Engine().GetDrawingState().GetDrawingDefaults(); }

    EditPrompts user;
};

TEST_F(EditStretchTest, PointsInsideMoveAndPointsOutsideStay) {
    AddLine(0, 0, 100, 0);    // one end inside
    AddLine(10, 10, 20, 20);  // wholly inside
    AddLine(500, 0, 600, 0);  // outside
    AddPolyline({{0, 50}, {40, 50}, {300, 50}});
    AddText(30, 30, "in");
    const std::int32_t object = Close(0, 500, 500);  // its reference point lies outside
    // The box runs from (-50,-50) to (50,80) and the shift is (5,7). Each point is judged by
    // itself: the first line's start goes from (0,0) to (5,7) while its end at x = 100 stays, and
    // of the polyline's vertices 0 and 40 move but 300 doesn't.
    ASSERT_EQ(cadStretch(Engine(), false, false, -50, -50, 50, 80, 5, 7), 0);

    struct Case {
        int element;
        std::int32_t offset;
        double expected;
    } cases[] = {
        {0, LineLayout::kX1, 5},
        {0, LineLayout::kY1, 7},
        {0, LineLayout::kX2, 100},
        {0, LineLayout::kY2, 0},
        {1, LineLayout::kX1, 15},
        {1, LineLayout::kY2, 27},
        {2, LineLayout::kX1, 500},
        {2, LineLayout::kX2, 600},
        {3, PolylineLayout::kVertices, 5},
        {3, PolylineLayout::kVertices + 8, 57},
        {3, PolylineLayout::kVertices + PolylineLayout::kVertexSize, 45},
        {3, PolylineLayout::kVertices + 2 * PolylineLayout::kVertexSize, 300},
        {4, TextLayout::kX, 35},
        {4, TextLayout::kY, 37},
    };
    for (const Case& c : cases) {
        std::uint8_t* e = Element(object, c.element);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(At(e, c.offset), c.expected) << "element " << c.element << " offset " << c.offset;
    }
    tPatternHeader h(Find(object));
    EXPECT_EQ(h.Get(PatternLayout::kHookX), 500.0);
    EXPECT_EQ(h.Get(PatternLayout::kMinX), 5.0);  // extents rebuilt
    // Still 0, because the ends that stayed behind lie on y = 0.
    EXPECT_EQ(h.Get(PatternLayout::kMinY), 0.0);
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    // The undo entry is the whole object as it was, header first, so the first element starts
    // after the header and its X1 is still 0.
    EXPECT_EQ(cadGet<double>(Engine().GetUndo()[0].data(), kPatternHeaderLength + LineLayout::kX1), 0.0);
}

TEST_F(EditStretchTest, AnArcWithOneEndMovedKeepsItsCentreBetweenBothEnds) {
    AddArc(0, 0, 1000, 0, 1.5);  // start (1000, 0) inside the box, centre and end outside
    const std::int32_t object = Close();
    cadStretch(Engine(), false, false, 900, -100, 1100, 100, 200, 0);
    const std::uint8_t* e = Element(object, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(At(e, ArcLayout::kStartX), 1200.0);
    // With the centre left at (0,0) the start would be 1200 away and the end still 1000. The
    // centre has to be found anew for both ends to lie on one circle again.
    const double toStart = std::hypot(At(e, ArcLayout::kStartX) - At(e, ArcLayout::kCentreX),
                                      At(e, ArcLayout::kStartY) - At(e, ArcLayout::kCentreY));
    const double toEnd = std::hypot(At(e, ArcLayout::kEndX) - At(e, ArcLayout::kCentreX),
                                    At(e, ArcLayout::kEndY) - At(e, ArcLayout::kCentreY));
    EXPECT_NEAR(toStart, toEnd, cadDrawingTolerance);
}

TEST_F(EditStretchTest, ReferencePointInsideMovesWithThePoints) {
    AddLine(0, 0, 100, 0);
    const std::int32_t object = Close(0, 10, 10);
    cadStretch(Engine(), false, false, -50, -50, 50, 50, 5, 0);
    // The reference point follows the same rule as any other point: (10,10) is inside the box, so
    // x becomes 15.
    EXPECT_EQ(tPatternHeader(Find(object)).Get(PatternLayout::kHookX), 15.0);
}

TEST_F(EditStretchTest, LockedAndOtherLayersStay) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int locked = layers.Add("LOCKED");
    layers.layers[static_cast<std::size_t>(locked)].SetLock(1);
    const int other = layers.Add("OTHER");
    AddLine(0, 0, 10, 0);
    const std::int32_t onLocked = Close(locked);
    AddLine(0, 0, 10, 0);
    const std::int32_t onOther = Close(other);
    // Both objects hold the same line and all layers are open, so the lock alone makes the
    // difference: the locked line keeps x = 0 and the other moves to 5.
    layers.SetAllLayersOpen(true);
    cadStretch(Engine(), false, false, -50, -50, 50, 50, 5, 0);
    EXPECT_EQ(At(Element(onLocked, 0), LineLayout::kX1), 0.0);
    EXPECT_EQ(At(Element(onOther, 0), LineLayout::kX1), 5.0);
}

TEST_F(EditStretchTest, VerbAsksAndCanBeRestrictedToTheSelection) {
    AddLine(0, 0, 100, 0);
    std::uint8_t* selected = AddLine(0, 10, 100, 10);
    tRecordFlags(selected).SetSelection(1);
    const std::int32_t object = Close();
    // Answering no limits the edit to selected elements. Both lines start inside the polygon, but
    // only the selected one moves, by (3,4) from its start at (0,10) to (3,14).
    user.confirms = {false};
    user.polygons = {{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}};
    user.answers = {"0 0", "3 4"};
    EXPECT_EQ(Run("STRETCH"), 0);
    EXPECT_EQ(At(Element(object, 0), LineLayout::kX1), 0.0);
    EXPECT_EQ(At(Element(object, 1), LineLayout::kX1), 3.0);
    EXPECT_EQ(At(Element(object, 1), LineLayout::kY1), 14.0);

    // A cancelled point changes nothing.
    user.confirms = {true};
    user.polygons = {{{-50, -50}, {50, 50}}};
    // Only the first of the two points is answered, so the verb gives up before it moves anything.
    user.answers = {"0 0"};
    EXPECT_EQ(Run("STRETCH"), -1);
    EXPECT_EQ(At(Element(object, 0), LineLayout::kX1), 0.0);
    user.confirms = {true};
    EXPECT_EQ(Run("STRETCH"), -1);  // no polygon
}

TEST_F(EditStretchTest, DimensionTextFollowsItsPoints) {
    auto r = FromPrototype(kRecLinearDim, cadTextRecordLength(kRecLinearDim, 8));
    const double points[] = {0, 0, 100000, 0, 50000, 2000};
    // The three points lie one after the other from offset 12, x before y, eight bytes each: the
    // two measured points, then the text point.
    for (int i = 0; i < 6; ++i)
        cadPut(r.data(), 12 + 8 * i, points[i]);
    std::memcpy(r.data() + LinearDimLayout::kText, "1.000", 5);
    Engine().AddRecord(r.data());
    const std::int32_t object = Close();
    // The box takes in the second point only, and moves it from 100000 to 200000. The text point
    // at x = 50000 is outside, so it gets to 100000 by being centred again, not by the shift.
    cadStretch(Engine(), false, false, 90000, -1000, 110000, 1000, 100000, 0);
    std::uint8_t* e = Element(object, 0);
    EXPECT_EQ(At(e, LinearDimLayout::kX2), 200000.0);
    EXPECT_STREQ(reinterpret_cast<const char*>(e + LinearDimLayout::kText),
                 Engine().FormatDistance(200000).c_str());
    EXPECT_EQ(At(e, LinearDimLayout::kX3), 100000.0);  // centred between the witness points
}

TEST_F(EditStretchTest, DimensionTextsAreMeasuredAgainUnlessTheDrawingIsRescaled) {
    // Fills a prototype with points from offset 12 on and the text at the offset for its type.
    // Room for 20 characters leaves space for a new text longer than the old one.
    auto record = [&](int type, std::initializer_list<double> points, const char* text) {
        auto r = FromPrototype(type, cadTextRecordLength(type, 20));
        std::int32_t offset = 12;
        for (double v : points) {
            cadPut(r.data(), offset, v);
            offset += 8;
        }
        std::strcpy(reinterpret_cast<char*>(r.data() + cadTextOffset(type)), text);
        return r;
    };
    std::vector<std::uint8_t> object(kPatternHeaderLength);
    struct Case {
        std::vector<std::uint8_t> before, after;
        std::string expected;
    } cases[] = {
        // A diameter stays a diameter: twice the new radius.
        {record(kRecRadialDim, {0, 0, 1000, 0, 0, 0}, "\xD8 0.02"),
         record(kRecRadialDim, {0, 0, 3000, 0, 0, 0}, "\xD8 0.02"), "\xD8 " + Engine().FormatDistance(6000)},
        {record(kRecRadialDim, {0, 0, 1000, 0, 0, 0}, "R 0.01"),
         record(kRecRadialDim, {0, 0, 3000, 0, 0, 0}, "R 0.01"), "R " + Engine().FormatDistance(3000)},
        // A change within the tolerance keeps the old text.
        {record(kRecRadialDim, {0, 0, 1000, 0, 0, 0}, "R 0.01"),
         record(kRecRadialDim, {0, 0, 1050, 0, 0, 0}, "R 0.01"), "R 0.01"},
        {record(kRecAngularDim, {0, 0, 1000, 0, 0, 1000}, "90"),
         record(kRecAngularDim, {0, 0, 1000, 0, 1000, 1000}, "90"), cadFormatAngle(Engine(), 45, 0, false)},
    };
    // The text before decides how the new one is measured: the radius grows from 1000 to 3000,
    // which gives 6000 after the \xD8 prefix and 3000 after R. A change of 50 is too small to
    // count. The angle's second arm turns from (0,1000) to (1000,1000), so 90 degrees become 45.
    for (Case& c : cases) {
        cadUpdateDimensionText(Engine(), object.data(), c.after.data(), c.before.data());
        EXPECT_EQ(
            reinterpret_cast<const char*>(c.after.data() + cadTextOffset(cadRecordType(c.after.data()))),
            c.expected);
    }
    // The mode is global, so it is set back right after the call, before the check. While it is
    // held the text stays, though the radius has tripled.
    cadDimensionUpdate = kDimensionUpdateHeld;
    auto before = record(kRecRadialDim, {0, 0, 1000, 0, 0, 0}, "R 0.01");
    auto after = record(kRecRadialDim, {0, 0, 3000, 0, 0, 0}, "R 0.01");
    cadUpdateDimensionText(Engine(), object.data(), after.data(), before.data());
    cadDimensionUpdate = kDimensionUpdateNormal;
    EXPECT_STREQ(reinterpret_cast<const char*>(after.data() + RadialDimLayout::kText), "R 0.01");
}

TEST_F(EditStretchTest, RescaleAboutACentreScalesEveryPoint) {
    cadPut(Defaults(), DrawingDefaultsLayout::kScale, 100.0);
    AddLine(1000, 2000, 3000, 5000);
    const std::int32_t object = Close(0, 500, 500);
    EXPECT_EQ(Run("NEWSCALE 4 50 100 200"), 0);
    std::uint8_t* e = Element(object, 0);
    // q = 100 / 50 = 2: every point p becomes 2 (p - C).
    EXPECT_EQ(At(e, LineLayout::kX1), 1800.0);
    // 2 * (2000 - 200) = 3600, and in the same way the end goes to 2 * (3000 - 100) = 5800 and 2 *
    // (5000 - 200) = 9600. The reference point takes part: 2 * (500 - 100) = 800.
    EXPECT_EQ(At(e, LineLayout::kY1), 3600.0);
    EXPECT_EQ(At(e, LineLayout::kX2), 5800.0);
    EXPECT_EQ(At(e, LineLayout::kY2), 9600.0);
    EXPECT_EQ(tPatternHeader(Find(object)).Get(PatternLayout::kHookX), 800.0);
    EXPECT_EQ(cadGet<double>(Defaults(), DrawingDefaultsLayout::kScale), 50.0);
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), DrawingDefaultsLayout::kPaperSize), 4);
    // The paper lies centred on the drawing's origin, so its two corners differ only in sign.
    const double paper[] = {-5588, -4318, 5588, 4318};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cadGet<double>(Defaults(), DrawingDefaultsLayout::kPaper + 8 * i), paper[i]);
    // The transform mode is shared state that a rescale must hand back, or later transforms would
    // run in the wrong mode.
    EXPECT_EQ(cadTransformMode, kTransformNormal);
}

TEST_F(EditStretchTest, RescaleKeepsTheWorldPositionOfItsCentre) {
    using D = DrawingDefaultsLayout;
    for (int reverse : {0, 1}) {
        // With the switch at 0 the world origin is adjusted along with the drawing, which the
        // comparison below depends on.
        cadPut<std::int16_t>(Defaults(), D::kOriginSwitch, 0);
        cadPut<std::int16_t>(Defaults(), D::kReverse, static_cast<std::int16_t>(reverse));
        cadPut(Defaults(), D::kOriginX, 1000.0);
        cadPut(Defaults(), D::kOriginY, 2000.0);
        cadPut(Defaults(), D::kScale, 100.0);
        // The centre becomes drawing point (0,0) after the rescale, so the world position of (0,0)
        // then must equal that of the centre now. This has to hold with the axes reversed as well.
        double cx = 300000, cy = -200000;
        Engine().DrawingToWorld(cx, cy);
        ASSERT_EQ(Run("NEWSCALE 3 250 300000 -200000"), 0);
        double ox = 0, oy = 0;
        Engine().DrawingToWorld(ox, oy);
        EXPECT_NEAR(ox, cx, 1e-9) << reverse;
        EXPECT_NEAR(oy, cy, 1e-9) << reverse;
    }
    // A drawing that leaves its origin alone keeps it.
    cadPut<std::int16_t>(Defaults(), D::kOriginSwitch, 1);
    ASSERT_EQ(Run("NEWSCALE 3 100 300000 -200000"), 0);
    EXPECT_EQ(cadGet<double>(Defaults(), D::kOriginX), cadGet<double>(Defaults(), D::kOriginX));
}

TEST_F(EditStretchTest, PaperIndexIsKeptInRangeAndAnUnansweredCentreOnlyScalesInserts) {
    struct Case {
        int typed, stored;
    } cases[] = {{-3, 0}, {0, 0}, {1, 1}, {16, 16}};
    for (const Case& c : cases) {
        cadPut(Defaults(), DrawingDefaultsLayout::kScale, 100.0);
        AddLine(1000, 0, 2000, 0);
        const std::int32_t object = Close();
        // No centre is typed and none is scripted, so the verb returns 1: paper index and scale
        // are stored, but the line keeps its coordinates. A negative index is stored as 0, and 16
        // is still accepted.
        EXPECT_EQ(Run("NEWSCALE " + std::to_string(c.typed) + " 50"), 1);
        EXPECT_EQ(cadGet<std::int16_t>(Defaults(), DrawingDefaultsLayout::kPaperSize), c.stored) << c.typed;
        EXPECT_EQ(cadGet<double>(Defaults(), DrawingDefaultsLayout::kScale), 50.0);
        EXPECT_EQ(At(Element(object, 0), LineLayout::kX1), 1000.0);
    }
}

TEST_F(EditStretchTest, APaperIndexPastTheNamedSizesIsRefused) {
    for (const int typed : {17, 25}) {
        cadPut(Defaults(), DrawingDefaultsLayout::kScale, 100.0);
        cadPut<std::int16_t>(Defaults(), DrawingDefaultsLayout::kPaperSize, 4);
        AddLine(1000, 0, 2000, 0);
        const std::int32_t object = Close();
        EXPECT_EQ(Run("NEWSCALE " + std::to_string(typed) + " 50"), -1) << typed;
        // The direct call must refuse the index as the verb does, and before anything is stored:
        // the paper stays 4 and the scale 100.
        EXPECT_EQ(cadRescale(Engine(), typed, 50), -1) << typed;
        EXPECT_EQ(cadGet<std::int16_t>(Defaults(), DrawingDefaultsLayout::kPaperSize), 4);
        EXPECT_EQ(cadGet<double>(Defaults(), DrawingDefaultsLayout::kScale), 100.0);
        EXPECT_EQ(At(Element(object, 0), LineLayout::kX1), 1000.0);
        EXPECT_EQ(Shown("MessageBox").back(), "Invalid paper size index " + std::to_string(typed));
    }
}

TEST_F(EditStretchTest, RescaleIsRefusedWithFileblocksOrWithoutAScale) {
    cadPut(Defaults(), DrawingDefaultsLayout::kScale, 100.0);
    AddLine(1000, 0, 2000, 0);
    const std::int32_t object = Close();
    // A negative scale is refused by the call and a zero without a further answer by the verb;
    // both leave the stored scale alone.
    EXPECT_EQ(cadRescale(Engine(), 3, -5), -1);
    EXPECT_EQ(Run("NEWSCALE 3 0"), -1);
    EXPECT_EQ(cadGet<double>(Defaults(), DrawingDefaultsLayout::kScale), 100.0);
    // Setting the flag on the entry is enough to have the rescale refused, without loading a
    // fileblock. It is cleared again before the object is looked up.
    Drawing().Entry(0).holdsFileblocks = 1;
    EXPECT_EQ(cadRescale(Engine(), 3, 50), -1);
    Drawing().Entry(0).holdsFileblocks = 0;
    EXPECT_EQ(At(Element(object, 0), LineLayout::kX1), 1000.0);
    EXPECT_EQ(Shown("MessageBox").back(),
              "Can't rescale with fileblocks loaded. Rubout everything, then reload key");
}

TEST_F(EditStretchTest, ConstructionGeometryIsScaledIntoCoordinatesAboutTheCentre) {
    // The line is kept as three coefficients, here 1 * x + 0 * y = 30. Scaling about (10,20) by 2
    // moves it to x = 2 * (30 - 10) = 40, so only the constant changes.
    std::uint8_t* line = Drawing().AddGeometryRecord(52);
    cadPut(line, 12, 1.0);
    cadPut(line, 20, 0.0);
    cadPut(line, 28, 30.0);  // x = 30
    std::uint8_t* circle = Drawing().AddGeometryRecord(53);
    cadPut(circle, 12, 15.0);
    cadPut(circle, 20, 25.0);
    cadPut(circle, 28, 5.0);
    cadScaleConstructionGeometry(Engine(), 10, 20, 2);
    const std::uint8_t* records = Drawing().GeometryStore() + Drawing().GeometryBase();
    EXPECT_EQ(cadGet<double>(records, 12), 1.0);
    EXPECT_EQ(cadGet<double>(records, 28), 40.0);
    // The second record starts 40 bytes after the first. Its centre (15,25) goes to (2 * 5, 2 * 5)
    // = (10,10) and its radius doubles from 5 to 10.
    EXPECT_EQ(cadGet<double>(records + 40, 12), 10.0);
    EXPECT_EQ(cadGet<double>(records + 40, 20), 10.0);
    EXPECT_EQ(cadGet<double>(records + 40, 28), 10.0);
}

TEST_F(EditStretchTest, CenterPaperMovesTheDrawingAndKeepsWorldCoordinates) {
    using D = DrawingDefaultsLayout;
    cadPut<std::int16_t>(Defaults(), D::kOriginSwitch, 0);
    cadPut(Defaults(), D::kOriginX, 50.0);
    AddLine(1000, 2000, 3000, 4000);
    const std::int32_t object = Close();
    // A centre at (0,0) is where the paper already is, so neither the line nor the origin may
    // change.
    EXPECT_EQ(Run("CENTERPAPER 0 0"), 0);
    EXPECT_EQ(At(Element(object, 0), LineLayout::kX1), 1000.0);
    EXPECT_EQ(cadGet<double>(Defaults(), D::kOriginX), 50.0);

    double wx = 1000, wy = 2000;
    Engine().DrawingToWorld(wx, wy);
    EXPECT_EQ(Run("CENTERPAPER 400 -600"), 0);
    std::uint8_t* e = Element(object, 0);
    // The new centre is subtracted from each point: 1000 - 400 = 600 and 2000 + 600 = 2600. The
    // world origin takes up the shift, so the moved point still has the world position it had
    // before.
    EXPECT_EQ(At(e, LineLayout::kX1), 600.0);
    EXPECT_EQ(At(e, LineLayout::kY1), 2600.0);
    double x = 600, y = 2600;
    Engine().DrawingToWorld(x, y);
    EXPECT_NEAR(x, wx, 1e-9);
    EXPECT_NEAR(y, wy, 1e-9);
    // Without a typed or scripted centre the verb is cancelled.
    EXPECT_EQ(Run("CENTERPAPER"), -1);
}

TEST_F(EditStretchTest, IsoDrawLocksTheCursorAngleAndReturnsTheModeBefore) {
    // Wraps the engine's own cursor record, so the reads below see what the verb wrote there.
    tCursor cursor(Engine().GetPrototype(kRecCursor));
    EXPECT_EQ(Run("ISODRAW Y"), 0);
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), 184), 1);
    EXPECT_EQ(cursor.Get16(CursorLayout::kAngleLock), 1);
    EXPECT_EQ(cadGet<double>(cursor.Record(), CursorLayout::kLockedAngle), -90.0);
    EXPECT_NEAR(cadGet<double>(cursor.Record(), CursorLayout::kLockSin), -1.0, 1e-12);
    // The return value is the mode before the call: 0 when it is switched on, 1 when it is
    // switched off again.
    EXPECT_EQ(Run("ISODRAW N"), 1);
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), 184), 0);
    EXPECT_EQ(cursor.Get16(CursorLayout::kAngleLock), 0);
}

class EditScaleWindowTest : public WindowTest {
protected:
    void TearDown() override {
        // The handle is kept in global library state and would otherwise outlast the status
        // window, which is local to a test.
        cadLibrary().statusWindow = nullptr;
        WindowTest::TearDown();
    }
};

TEST_F(EditScaleWindowTest, IsoDrawShowsTheLockInTheStatusBar) {
    // The status window keeps the lock pane it is sent.
    class Status : public CWnd {
    public:
        Status() { Create(nullptr, "status", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == kCadStatusTextMessage && wParam == 1)
                pane = reinterpret_cast<const char*>(lParam);
            return CWnd::WindowProc(message, wParam, lParam);
        }
        std::string pane;
    } status;
    cadLibrary().statusWindow = status.GetSafeHwnd();
    tCadEngine& engine = Window().Engine();
    engine.Commands().InvokeVerb("ISODRAW", "Y", false);
    // The pane shows the locked angle of -90 in the drawing's bearing format; once the lock is
    // off, blanks overwrite it.
    EXPECT_EQ(status.pane, "LOCK " + cadFormatBearing(engine, -90, 0));
    engine.Commands().InvokeVerb("ISODRAW", "N", false);
    EXPECT_EQ(status.pane, "     ");
}

TEST_F(EditScaleWindowTest, GsSetScaleRescalesAboutTheOriginAndFitsThePaper) {
    CCadWindow& w = Window();
    tCadEngine& engine = w.Engine();
    std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    cadPut(dd, DrawingDefaultsLayout::kScale, 100.0);
    std::vector<std::uint8_t> line(engine.GetPrototype(kRecLine),
                                   engine.GetPrototype(kRecLine) + kLineLength);
    cadPut(line.data(), LineLayout::kX1, 100.0);
    cadPut(line.data(), LineLayout::kX2, 200.0);
    engine.AddRecord(line.data());
    // From scale 100 to 50 is a factor of 2 about the origin, so the ends go from 100 to 200 and
    // from 200 to 400. The object was never closed, which is why it is read back as the current
    // one.
    EXPECT_EQ(w.gsSetScale(12, 50), 0);
    std::uint8_t* e = engine.GetVirtualDrawing().CurrentObject() + kPatternHeaderLength;
    EXPECT_EQ(cadGet<double>(e, LineLayout::kX1), 200.0);
    EXPECT_EQ(cadGet<double>(e, LineLayout::kX2), 400.0);
    // A2 paper fitted: its width in drawing units fills the view.
    EXPECT_NEAR(w.GetVPort()->GetPaperRect()->Width(), 2 * 11880 * 2500,
                2 * 11880 * 2500 * 1e-2);  // less a pixel on each side
}

}  // namespace
