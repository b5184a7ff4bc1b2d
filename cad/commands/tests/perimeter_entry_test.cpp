/*
 * Exercises the ways to build a perimeter in the current object: a new circle or a copied arc, the
 * lines and arcs of a picked object, and the menu that leads to such actions. Answers go in as
 * text, through InvokeVerb or through Type() ahead of cadEnterPerimeter, so they must be queued
 * before the call that reads them. The tests then inspect the current object's raw records and the
 * message boxes shown. In the menu, Done keeps what was added and Quit empties the object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/base/perimeter_tolerance.h"
#include "cad/base/system_settings.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/engine/element_adding.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "hatch_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

class PerimeterEntry : public HatchTest {
public:
    void SetUp() override {
        HatchTest::SetUp();
        cadPerimeterTolerance = 10.0;
        cadAcceptDashedLinetypes = false;
        cadMacroUndo = 0;
    }
    void TearDown() override {
        cadPerimeterTolerance = 10.0;
        cadAcceptDashedLinetypes = false;
        cadMacroUndo = 0;
        HatchTest::TearDown();
    }
    std::vector<const std::uint8_t*> CurrentElements() {
        // The bytes are copied into a member and not a local, so that element pointers into them
        // stay valid after the return. The next call refills the member, so pointers from an
        // earlier call must not be used after it.
        current.assign(
            Drawing().CurrentObject(),
            Drawing().CurrentObject() + tPatternHeader(Drawing().CurrentObject()).GetObjectLength());
        return Elements(current);
    }
    std::vector<std::uint8_t> current;
};

// The offset counts bytes and must come from the layout of the record's own type; an arc offset
// applied to a line would read an unrelated value.
double D(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

TEST_F(PerimeterEntry, CircleAboutANewCentreIsOneClockwiseArcClosedOnItsRightmostPoint) {
    // The fixture keeps this off. It is switched on for the check at the end that the circle made
    // one undo step.
    cadMacroUndo = 1;
    const double r = 20 * kMm;
    EXPECT_EQ(1, Commands().InvokeVerb(
                     "CIRPERIM",
                     (Pt(100 * kMm, 50 * kMm) + " " + Pt(100 * kMm, 50 * kMm + r) + " [#]").c_str(), false));
    const auto elements = CurrentElements();
    ASSERT_EQ(1u, elements.size());
    const std::uint8_t* arc = elements[0];
    using L = ArcLayout;
    // The second point, (100, 70), sets the radius of 20 but not the start: the stored arc begins
    // and ends at (120, 50).
    EXPECT_EQ(kRecArc, cadRecordType(arc));
    EXPECT_NEAR(100 * kMm + r, D(arc, L::kStartX), 1e-6);
    EXPECT_NEAR(50 * kMm, D(arc, L::kStartY), 1e-6);
    EXPECT_NEAR(D(arc, L::kStartX), D(arc, L::kEndX), 1e-9);
    EXPECT_NEAR(D(arc, L::kStartY), D(arc, L::kEndY), 1e-9);
    EXPECT_NEAR(100 * kMm, D(arc, L::kCentreX), 1e-6);
    EXPECT_EQ(1, cadGet<std::int16_t>(arc, L::kCw));
    // The new arc takes its pen from the drawing's line and arc defaults, so both are read and
    // compared.
    const std::uint8_t* defaults = Engine().GetDrawingState().GetLineArcDefaults();
    EXPECT_EQ(cadGet<std::int32_t>(defaults, LineArcDefaultsLayout::kPen),
              cadGet<std::int32_t>(arc, L::kPen));
    // The circle was its own undo step: the object as it was before it.
    ASSERT_EQ(1u, Engine().GetUndo().size());
    // A saved object no longer than its header holds no elements, which is the state before the
    // circle.
    EXPECT_EQ(kPatternHeaderLength,
              tPatternHeader(const_cast<std::uint8_t*>(Engine().GetUndo()[0].data())).GetObjectLength());
}

TEST_F(PerimeterEntry, APickWithinOneTwentiethOfTheViewCopiesTheArcFartherStartsACircle) {
    // The view is 1000 mm wide: a pick up to 50 mm beside an arc takes it.
    struct Case {
        double offset;  // mm beside the arc
        bool copies;
    };
    // One twentieth of 1000 mm is 50 mm. The limit itself still takes the arc, and 50.5 is the
    // first case past it.
    const Case cases[] = {{49.9, true}, {50.0, true}, {50.5, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case c = cases[i];
        SCOPED_TRACE(c.offset);
        // Arcs of earlier cases stay in the drawing. Steps of 300 mm keep them out of the 50 mm
        // reach of a later pick.
        const double y = static_cast<double>(i) * 300 * kMm;  // arcs far apart
        Drawing().addpat("ARC");
        // The short sweep keeps the arc's start and end apart. That is how the checks below tell a
        // copied arc from a new circle, whose ends are equal.
        AddArc(0, y, 100 * kMm, 0, 1.5);
        Drawing().addpat("_");
        Drawing().InitCurrentPattern("_");
        const std::string pick = Pt(100 * kMm + c.offset * kMm, y);
        // A pick that takes an arc needs no second point. One that misses becomes the centre and
        // has to be followed by a point on the circle.
        const std::string answers = c.copies ? pick + " [#]" : pick + " " + Pt(300 * kMm, y) + " [#]";
        EXPECT_EQ(1, Commands().InvokeVerb("CIRPERIM", answers.c_str(), false));
        const auto elements = CurrentElements();
        ASSERT_EQ(1u, elements.size());
        const std::uint8_t* arc = elements[0];
        if (c.copies) {
            EXPECT_NEAR(0, D(arc, ArcLayout::kCentreX), 1e-6);
            EXPECT_NEAR(y, D(arc, ArcLayout::kCentreY), 1e-6);
            EXPECT_NEAR(100 * kMm, D(arc, ArcLayout::kStartX), 1e-3);
            EXPECT_NE(D(arc, ArcLayout::kStartX), D(arc, ArcLayout::kEndX));
        } else {
            EXPECT_NEAR(100 * kMm + c.offset * kMm, D(arc, ArcLayout::kCentreX), 1e-3);
            EXPECT_EQ(D(arc, ArcLayout::kStartX), D(arc, ArcLayout::kEndX));
        }
        Drawing().InitCurrentPattern("_");
    }
}

TEST_F(PerimeterEntry, ObjectCopiesOnlyTheLinesAndArcsInTheirOrder) {
    // A pick that finds nothing adds nothing.
    EXPECT_EQ(0, Commands().InvokeVerb("OBJPERIM", Pt(900 * kMm, 900 * kMm).c_str(), false));
    EXPECT_TRUE(CurrentElements().empty());
    Drawing().addpat("SOURCE");
    AddLine(0, 0, 100 * kMm, 0);
    AddText(10 * kMm, 10 * kMm, "not a perimeter");
    AddArc(100 * kMm, 50 * kMm, 50 * kMm, 270, 90);
    AddLine(100 * kMm, 100 * kMm, 0, 0);
    Drawing().addpat("_");
    // The pick is 1 mm from the first line, yet it brings in the object's other line and its arc
    // too. The text is skipped and not counted, so four source elements give 3.
    EXPECT_EQ(3, Commands().InvokeVerb("OBJPERIM", Pt(50 * kMm, 1 * kMm).c_str(), false));
    const auto elements = CurrentElements();
    ASSERT_EQ(3u, elements.size());
    EXPECT_EQ(kRecLine, cadRecordType(elements[0]));
    EXPECT_EQ(kRecArc, cadRecordType(elements[1]));
    EXPECT_EQ(kRecLine, cadRecordType(elements[2]));
    EXPECT_NEAR(100 * kMm, D(elements[0], LineLayout::kX2), 1e-9);
    EXPECT_NEAR(100 * kMm, D(elements[1], ArcLayout::kCentreX), 1e-9);
}

TEST_F(PerimeterEntry, DoneOnAnEmptyPerimeterReportsItAndClearsTheObject) {
    Type("8");  // the eighth item of the empty menu is Done
    // Nothing was kept, so the result is 0, and the flag that marks perimeter entry must be down
    // again once the menu is left.
    EXPECT_EQ(0, cadEnterPerimeter(Engine(), 0));
    EXPECT_EQ(std::vector<std::string>{"Empty perimeter"}, Shown("MessageBox"));
    EXPECT_FALSE(cadEnteringPerimeter);
}

TEST_F(PerimeterEntry, MenuItemsAndLettersReachTheirActions) {
    const double r = 10 * kMm;
    const std::string circle = Pt(0, 0) + " " + Pt(r, 0) + " [#]";
    struct Case {
        std::string answers;
        std::int16_t result;
        std::size_t elements;
    };
    // Item numbers depend on the state of the perimeter: the circle is 5 while it is empty, and
    // Done is 1 once it holds an element. A typed number must fit the menu shown at that moment.
    const Case cases[] = {
        {"C " + circle + " N", 1, 1},        // letters
        {"5 " + circle + " 1", 1, 1},        // item 5 of the empty menu, then item 1 (Done) of the other
        {"c " + circle + " Q", 0, 0},        // lower case; Quit clears
        {"C " + circle + " 13", 0, 0},       // the last item of the other menu is Quit
        {"C " + circle + " D Y N N", 0, 0},  // Del Previous removes the circle: Done finds it empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        // An answer left over from one case would otherwise be read by the next.
        uiClearAnswers();
        Drawing().InitCurrentPattern("_");
        Type(c.answers);
        EXPECT_EQ(c.result, cadEnterPerimeter(Engine(), 0));
        // The element count is checked beside the result, since a result of 0 alone would not show
        // that Quit removed the circle.
        EXPECT_EQ(c.elements, CurrentElements().size());
        EXPECT_FALSE(cadEnteringPerimeter);
    }
}

TEST_F(PerimeterEntry, AnUnknownAnswerAsksWhetherToQuit) {
    // Message box answers are used up in this order. No to the first Z lets the menu go on and
    // take the circle; Yes to the second ends it.
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDYES);
    Type("Z " + std::string("C ") + Pt(0, 0) + " " + Pt(10 * kMm, 0) + " [#] Z");
    EXPECT_EQ(0, cadEnterPerimeter(Engine(), 0));
    const auto& records = uiModalRecords();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("Quit this operation?", records[0].text);
    EXPECT_EQ("", records[0].caption);
    // MB_DEFBUTTON2 makes No the default button, so a stray Enter does not throw the perimeter
    // away.
    EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), records[0].type);
    // Yes cleared what the circle had added.
    EXPECT_TRUE(CurrentElements().empty());
}

TEST_F(PerimeterEntry, TheSymbolLineTypeBecomesSolidBeforeAnythingIsAdded) {
    std::uint8_t* defaults = Engine().GetDrawingState().GetLineArcDefaults();
    cadPut(defaults, LineArcDefaultsLayout::kLineType, static_cast<std::int16_t>(240));
    Type("C " + Pt(0, 0) + " " + Pt(10 * kMm, 0) + " [#] N");
    EXPECT_EQ(1, cadEnterPerimeter(Engine(), 0));
    // The stored default itself goes from 240 to 1, not just the value given to the new arc, so it
    // stays changed after the menu closes.
    EXPECT_EQ(1, cadGet<std::int16_t>(defaults, LineArcDefaultsLayout::kLineType));
    const auto elements = CurrentElements();
    ASSERT_EQ(1u, elements.size());
    // The arc record's line type is read as a single byte here, while the defaults are read as a
    // 16-bit value.
    EXPECT_EQ(1, elements[0][ArcLayout::kLineType]);
}

TEST_F(PerimeterEntry, ToleranceIsAskedAndKeptInDrawingUnits) {
    // The tolerance of 10 drawing units is turned into the length a user would type. Three times
    // that must arrive as 30, which shows that the answer is converted back before it is stored.
    const double proposed = Engine().DrawingToWorldLength(10.0);
    std::string answer = std::to_string(proposed * 3);
    Type("T " + answer + " Q");
    cadEnterPerimeter(Engine(), 0);
    EXPECT_NEAR(30.0, cadPerimeterTolerance, 1e-6);
}

TEST_F(PerimeterEntry, DashToggleSaysWhichWayItNowGoes) {
    // Two toggles switch the setting on and off again, so it ends as it began. The messages name
    // the state just reached, not the one left.
    Type("O O Q");
    cadEnterPerimeter(Engine(), 0);
    EXPECT_FALSE(cadAcceptDashedLinetypes);
    EXPECT_EQ((std::vector<std::string>{"Accept dashed linetypes in auto perimeter",
                                        "Ignore dashed linetypes in auto perimeter"}),
              Shown("MessageBox"));
}

TEST_F(PerimeterEntry, UseWidthSettingReturnsItsPreviousValue) {
    // PerimeterEntry does not reset this setting, so the test gives it a known start. The calls
    // with 1 and 0 return the earlier values 0 and 1.
    cadSystemSettings().UseWidthInPerimeter = 0;
    EXPECT_EQ(0, Commands().InvokeVerb("SETUSEWIDTHPERIM", "1", false));
    EXPECT_EQ(1, cadSystemSettings().UseWidthInPerimeter);
    EXPECT_EQ(1, Commands().InvokeVerb("SETUSEWIDTHPERIM", "0", false));
}

}  // namespace
