/*
 * Runs the hatch verbs on a small drawing with their answers typed ahead, and checks the stored
 * objects, the shared hatch table and the messages. The answers go in as one string in the order
 * of the questions, so a word too many or too few shifts those after it. Style, pen, override and
 * scale pass between commands through the global hatch table, which some tests read after a verb
 * and others fill before one. Objects are examined as byte copies and have to be fetched again
 * after a further command. The last test replaces the painter to see what is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cad/draw/hatch_commands.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/engine/element_adding.h"
#include "cad/macro/enquiry.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "hatch_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// Two pattern words (the fixture's table has patterns 0 and 1; a word beyond
// it is drawn as a solid fill, which the commands do not look at).
constexpr std::int32_t kPatternOne = 0x0F000001;
constexpr std::int32_t kPatternTwo = 0x0F000002;

// The apply flags, the current angle and the undo switch are globals that outlive an engine, so
// they are set back here before a test adds its own values.
class HatchCommands : public HatchTest {
public:
    void SetUp() override {
        HatchTest::SetUp();
        cadHatchApplyFlags() = tHatchApplyFlags{};
        cadCurrentHatchAngle() = 0;
        cadMacroUndo = 0;
    }
    void TearDown() override {
        cadMacroUndo = 0;
        HatchTest::TearDown();
    }
    // Typed answers of the hatch questions: style, override and pen, scale, angle, spacing.
    static std::string Dialog(std::int32_t style, int override, int pen, double scale, double angle) {
        // Gives six words, the spacing fixed at 0. For kPatternTwo, 1, 7, 2, 30 the string is
        // "251658242 1 7 2.000000 30.000000 0", the style being 0x0F000002 in decimal.
        return std::to_string(style) + " " + std::to_string(override) + " " + std::to_string(pen) + " " +
               std::to_string(scale) + " " + std::to_string(angle) + " 0";
    }
    std::string Circle(double cx, double cy, double r) {
        // The circle is given by its centre and a point on it, straight to the right at distance
        // r, so the radius is exact and does not depend on rounding.
        return "C " + Pt(cx, cy) + " " + Pt(cx + r, cy) + " [#]";
    }
    static float Scale(const std::vector<std::uint8_t>& o) {
        return cadGet<float>(o.data(), kHatchScaleOffset);
    }
    static float Angle(const std::vector<std::uint8_t>& o) {
        return cadGet<float>(o.data(), kHatchAngleOffset);
    }
    // Takes the bytes as non-const because tPatternHeader works on a writable pointer. Nothing is
    // changed here.
    static std::int32_t Style(std::vector<std::uint8_t>& o) { return tPatternHeader(o.data()).GetHatch(); }
    bool CurrentIsEmpty() { return !tPatternHeader(Drawing().CurrentObject()).HasElements(); }
};

TEST_F(HatchCommands, HatchDrawsItsPerimeterIntoAHatchedObjectOfItsOwn) {
    struct Case {
        int override;
        std::int32_t stored;  // own pens when the pen does not override
    };
    // The pen 7 goes into the perimeter element in both cases. The override only decides whether
    // the stored style carries the kHatchOwnPens bit, which is set when override is 0.
    for (const Case c : {Case{1, kPatternTwo}, Case{0, kPatternTwo | kHatchOwnPens}}) {
        SCOPED_TRACE(c.override);
        const std::string answers =
            Dialog(kPatternTwo, c.override, 7, 2, 30) + " " + Circle(0, 0, 10 * kMm) + " N";
        EXPECT_EQ(0, Commands().InvokeVerb("HATCH", answers.c_str(), false));
        auto objects = Objects();
        ASSERT_EQ(1u, objects.size());
        EXPECT_EQ(c.stored, Style(objects[0]));
        EXPECT_FLOAT_EQ(2, Scale(objects[0]));
        EXPECT_FLOAT_EQ(30, Angle(objects[0]));
        EXPECT_EQ(kObjOrdinary, tPatternHeader(objects[0].data()).GetObjectType());  // entry marker cleared
        const auto elements = Elements(objects[0]);
        ASSERT_EQ(1u, elements.size());
        EXPECT_EQ(kRecArc, cadRecordType(elements[0]));
        EXPECT_EQ(7, cadGet<std::int32_t>(elements[0], ArcLayout::kPen));  // the hatch pen
        // The answers stay in the table for later commands: the style with its own-pens bit, the
        // pen in spare[0] and the override in spare[1].
        EXPECT_EQ(c.stored, cadHatchTable()->currentHatch);
        EXPECT_EQ(7, cadHatchTable()->spare[0]);
        EXPECT_EQ(c.override, cadHatchTable()->spare[1]);
        EXPECT_TRUE(CurrentIsEmpty());
        // Both passes use the same drawing, so the finished hatch is removed or the next pass
        // would find two objects.
        Drawing().DeletePattern(Drawing().FirstObject());
    }
}

TEST_F(HatchCommands, NoHatchIsAddedWhenTheStyleIsNegativeOrTheEntryQuitsOrFindsNothing) {
    const std::string circle = Circle(0, 0, 10 * kMm);
    for (const std::string& answers :
         {Dialog(-1, 1, 7, 1, 0) + " " + circle + " N", Dialog(kPatternTwo, 1, 7, 1, 0) + " " + circle + " Q",
          Dialog(kPatternTwo, 1, 7, 1, 0) + " 8"}) {
        SCOPED_TRACE(answers);
        uiClearAnswers();
        // The verb returns 0 here just as it does for a hatch that was made, so only the drawing
        // can show that nothing was added.
        EXPECT_EQ(0, Commands().InvokeVerb("HATCH", answers.c_str(), false));
        EXPECT_TRUE(Objects().empty());
        EXPECT_TRUE(CurrentIsEmpty());
    }
}

TEST_F(HatchCommands, HatchPerimeterHatchesTheCurrentObjectAsItStands) {
    // SetUp leaves this at 0. It is switched on because the test looks at the undo step the
    // command leaves.
    cadMacroUndo = 1;
    Drawing().addpat("LOT");
    AddLine(0, 0, 10 * kMm, 0);
    AddLine(10 * kMm, 0, 10 * kMm, 10 * kMm);
    AddLine(10 * kMm, 10 * kMm, 0, 0);
    EXPECT_EQ(0, Commands().InvokeVerb("HATCHPERIM", Dialog(kPatternOne, 1, 3, 1, 0).c_str(), false));
    auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    EXPECT_STREQ("LOT", tPatternHeader(objects[0].data()).GetName());
    EXPECT_EQ(kPatternOne, Style(objects[0]));
    EXPECT_EQ(3u, Elements(objects[0]).size());
    // The object as it was before the hatch is the undo step.
    ASSERT_FALSE(Engine().GetUndo().empty());
    // A hatch of 0 shows that the copy was taken before the style was set; taken later, an undo
    // would bring back an object already hatched. The cast is there for the header's non-const
    // pointer.
    EXPECT_EQ(0, tPatternHeader(const_cast<std::uint8_t*>(Engine().GetUndo().back().data())).GetHatch());
}

TEST_F(HatchCommands, AddHatchChangesThePickedHatchAndKeepsItWhenTheEntryQuits) {
    struct Case {
        const char* menu;
        std::int32_t style;
    };
    for (const Case c : {Case{"N", kPatternTwo}, Case{"Q", kPatternOne}}) {
        SCOPED_TRACE(c.menu);
        Square(0, 0, 100 * kMm, kPatternOne);
        // The pick point lies half a millimetre above the middle of the square's lower side, near
        // enough to find it. The last word, N or Q, alone decides between the new style and the
        // old one.
        const std::string answers =
            Pt(50 * kMm, 0.5 * kMm) + " " + Dialog(kPatternTwo, 1, 4, 1, 45) + " " + c.menu;
        EXPECT_EQ(0, Commands().InvokeVerb("ADDHATCH", answers.c_str(), false));
        auto objects = Objects();
        ASSERT_EQ(1u, objects.size());
        EXPECT_EQ(c.style, Style(objects[0]));
        EXPECT_EQ(4u, Elements(objects[0]).size());
        if (c.style == kPatternTwo) {
            EXPECT_FLOAT_EQ(45, Angle(objects[0]));
            EXPECT_EQ(4, cadGet<std::int32_t>(Elements(objects[0])[0], LineLayout::kPen));
        }
        EXPECT_TRUE(CurrentIsEmpty());
        Drawing().DeletePattern(Drawing().FirstObject());
    }
}

TEST_F(HatchCommands, SelectedHatchesTakeOnlyTheAppliedAttributes) {
    Square(0, 0, 100 * kMm, kPatternOne, 1);
    Square(300 * kMm, 0, 100 * kMm, kPatternOne, 1);
    EXPECT_EQ(1, Commands().InvokeVerb("HATCHWS", (Pt(50 * kMm, 0.5 * kMm) + " [#]").c_str(), false));
    EXPECT_EQ(1, cadCollectSelectedHatch(Engine()));
    // The command applies what stands in this shared table, so the values are written to it
    // directly. All three differ from those of the squares, so an attribute applied by mistake
    // would show.
    tHatchTable& table = *cadHatchTable();
    table.currentHatch = kPatternTwo;
    table.spare[0] = 9;
    table.scale = 3;
    // Only the last flag is set, and only the scale changes: 1 becomes 3, while the style and pen
    // stay although the table holds other values for them.
    EXPECT_EQ(1, Commands().InvokeVerb("HATCHSYLEAPPLY", "0 0 1", false));
    auto objects = Objects();
    ASSERT_EQ(2u, objects.size());
    EXPECT_FLOAT_EQ(3, Scale(objects[0]));
    EXPECT_EQ(kPatternOne, Style(objects[0]));
    EXPECT_NE(9, cadGet<std::int32_t>(Elements(objects[0])[0], LineLayout::kPen));
    EXPECT_FLOAT_EQ(1, Scale(objects[1]));  // not selected
    // All flags: style and pen too.
    EXPECT_EQ(1, Commands().InvokeVerb("HATCHSYLEAPPLY", "1 1 1", false));
    // The earlier vector holds copies from before the second command, so the objects are read
    // again to see its effect.
    objects = Objects();
    EXPECT_EQ(kPatternTwo, Style(objects[0]));
    EXPECT_EQ(9, cadGet<std::int32_t>(Elements(objects[0])[0], LineLayout::kPen));
    EXPECT_EQ(kPatternOne, Style(objects[1]));
}

TEST_F(HatchCommands, PickingAHatchedPolylineTakesItsStyleScaleAndPen) {
    Drawing().addpat("POLY");
    std::uint8_t* polyline = AddPolyline({{0, 0}, {100 * kMm, 0}, {100 * kMm, 100 * kMm}, {0, 0}});
    // The hatch belongs to the polyline element, not to the header of its object, and its pen is a
    // 16-bit field. A pick therefore has to look into the elements as well.
    cadPut(polyline, kPolylineHatch, kPatternTwo);
    cadPut(polyline, kPolylineHatchPen, static_cast<std::int16_t>(9));
    cadPut(polyline, kPolylineHatchScale, 2.5f);
    Drawing().addpat("_");
    EXPECT_EQ(kPatternTwo, Commands().InvokeVerb("PICKHATX", Pt(50 * kMm, 0.5 * kMm).c_str(), false));
    const tHatchTable& table = *cadHatchTable();
    EXPECT_EQ(kPatternTwo, table.currentHatch);
    EXPECT_DOUBLE_EQ(2.5, table.scale);
    EXPECT_EQ(9, table.spare[0]);
    EXPECT_EQ(1, table.spare[1]);
    // The index is shown in hexadecimal without leading zeros, so 0x0F000002 reads f000002.
    EXPECT_EQ(std::vector<std::string>{"Index selected was f000002"}, Shown("MessageBox"));
    // Nothing hatched near: -1 and nothing changes.
    EXPECT_EQ(-1, Commands().InvokeVerb("PICKHATX", "[#]", false));
}

TEST_F(HatchCommands, AreaQueryReportsTheCircleAndLeavesNothingInTheDrawing) {
    const double r = 10 * kMm;
    EXPECT_EQ(0, Commands().InvokeVerb("QRYAREA", (Circle(0, 0, r) + " N").c_str(), false));
    EXPECT_TRUE(Objects().empty());
    EXPECT_TRUE(CurrentIsEmpty());
    // The query answers in world units while the circle is drawn in drawing units, so the radius
    // is converted before pi * r * r and 2 * pi * r are worked out. The tolerance is a millionth
    // of the result.
    const double world = Engine().DrawingToWorldLength(r);
    const tAreaQueryResult& last = cadLastAreaQuery();
    EXPECT_NEAR(std::numbers::pi * world * world, last.area, 1e-6 * last.area);
    EXPECT_NEAR(2 * std::numbers::pi * world, last.perimeter, 1e-6 * last.perimeter);
    const std::vector<std::string> shown = Shown("MessageBox");
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(0u, shown[0].find("Area = "));
    // The enquiry reads the same results.
    double values[4] = {};
    ASSERT_NE(nullptr, cadEnquiryServices().lastArea);
    cadEnquiryServices().lastArea(values);
    EXPECT_EQ(last.area, values[0]);
    EXPECT_EQ(last.perimeter, values[1]);
    // A quit entry reports nothing.
    uiClearAnswers();
    EXPECT_EQ(0, Commands().InvokeVerb("QRYAREA", "Q", false));
    EXPECT_TRUE(Shown("MessageBox").empty());
}

// Notes what is drawn: each object's hatch word at the moment it is drawn,
// and the types of single elements drawn.
class RecordingPainter : public tObjectPainter {
public:
    void DrawObject(std::uint8_t* object, bool) override {
        // The style has to be noted during the call, since the drawing's hatch words are put back
        // afterwards and would no longer show that it was cleared.
        objects.push_back(tPatternHeader(object).GetHatch());
    }
    void DrawElement(std::uint8_t* element, bool) override { elements.push_back(cadRecordType(element)); }
    std::vector<std::int32_t> objects;
    std::vector<int> elements;
};

TEST_F(HatchCommands, FlashingDrawsOnlyThePerimetersOfHatchesOnLayersCommandsMayChange) {
    tLayerTable& layers = Engine().GetLayerTable();
    // With the layers not all open, only the current layer counts as changeable, so of the three
    // hatched squares one is drawn.
    layers.SetAllLayersOpen(false);
    const int other = layers.Add("OTHER");
    const int locked = layers.Add("LOCKED");
    layers.layers[static_cast<std::size_t>(locked)].SetLock(1);
    const int current = layers.GetCurrentLayer();
    Square(0, 0, 100 * kMm, kPatternOne);
    layers.SetCurrentLayer(other);
    Square(200 * kMm, 0, 100 * kMm, kPatternTwo);
    layers.SetCurrentLayer(locked);
    Square(400 * kMm, 0, 100 * kMm, 0x0F000003);
    layers.SetCurrentLayer(current);
    Drawing().addpat("POLY");  // an unhatched object with a hatched polyline
    cadPut(AddPolyline({{0, 200 * kMm}, {100 * kMm, 200 * kMm}, {0, 300 * kMm}}), kPolylineHatch,
           kPatternOne);
    Drawing().addpat("_");

    RecordingPainter painter;
    Engine().SetPainter(&painter);
    cadDrawHatchPerimeters(Engine(), false);
    EXPECT_EQ(std::vector<std::int32_t>{0}, painter.objects);  // the current layer's hatch, its style cleared
    EXPECT_TRUE(painter.elements.empty());
    cadDrawHatchPerimeters(Engine(), true);
    EXPECT_EQ(std::vector<int>{kRecPolyline}, painter.elements);
    layers.SetAllLayersOpen(true);
    // The painter goes on adding to its lists, so the object from the first call must go before
    // the next result is compared.
    painter.objects.clear();
    cadDrawHatchPerimeters(Engine(), false);
    EXPECT_EQ((std::vector<std::int32_t>{0, 0}), painter.objects);  // the locked layer's still not
    // The painter is a local variable, so the engine must let go of it before the test ends and
    // leaves a dangling pointer.
    Engine().SetPainter(nullptr);
    layers.SetAllLayersOpen(false);
    // Every style is back after the drawing.
    auto objects = Objects();
    ASSERT_EQ(4u, objects.size());
    EXPECT_EQ(kPatternOne, Style(objects[0]));
    EXPECT_EQ(kPatternTwo, Style(objects[1]));
}

}  // namespace
