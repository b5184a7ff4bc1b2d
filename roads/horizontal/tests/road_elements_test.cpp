/*
 * Checks the road element types and their small helpers on their own, with no road file or fixture
 * behind them. Elements are built in memory, linked into a list where neighbours matter, and then
 * read back field by field after a setter, a copy or a row fill. Numbers passed to one setter
 * differ from each other, so a value that lands in the wrong field fails the test. The rename test
 * also depends on the shared queue of modal answers, which has to be emptied before each case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "core/ui_list.h"
#include "horizontal/road_elements.h"
#include "platform/ui/modal_answers.h"

namespace {

// The element comes from plain new and is not deleted in these tests; the returned pointer serves
// only to compare identities while the list is alive.
HorElement* AddElement(UI_LIST& list, char type) {
    auto* element = new HorElement;
    element->type = type;
    list.Add(element);
    return element;
}

}  // namespace

TEST(RoadElements, CurvesAreFoundAfterAndBeforeAnElementOfTheList) {
    UI_LIST list;
    HorElement* straight = AddElement(list, 's');
    HorElement* transition = AddElement(list, 't');
    HorElement* curve = AddElement(list, 'c');
    HorElement* after = AddElement(list, 's');
    HorElement* lastCurve = AddElement(list, 'c');

    EXPECT_EQ(HorElement::NextCurve(straight), curve);
    EXPECT_EQ(HorElement::NextCurve(transition), curve);
    // The search starts beyond the element it is given, so a curve never finds itself: from the
    // first curve the answer is the second, and from the last curve it is null.
    EXPECT_EQ(HorElement::NextCurve(curve), lastCurve);
    EXPECT_EQ(HorElement::NextCurve(lastCurve), nullptr);
    EXPECT_EQ(HorElement::PreviousCurve(lastCurve), curve);
    EXPECT_EQ(HorElement::PreviousCurve(after), curve);
    EXPECT_EQ(HorElement::PreviousCurve(curve), nullptr);
    EXPECT_EQ(HorElement::NextCurve(nullptr), nullptr);
    EXPECT_EQ(HorElement::PreviousCurve(nullptr), nullptr);
}

TEST(RoadElements, EdgePointsKeepTheirUnsetMarksUntilARowSetsThem) {
    EdgeElement single(false);
    EdgeElement dual(true);
    EXPECT_FALSE(single.Dual());
    EXPECT_TRUE(dual.Dual());
    // Both kinds go through the same checks because the dual flag must not change the starting
    // marks: a single road's element also carries unset shoulder and median fields.
    for (const EdgeElement* e : {&single, &dual}) {
        EXPECT_EQ(e->chainage, 3.4028234663852886e38);
        EXPECT_EQ(e->templateIndex, 2147483647);
        for (const double v : {e->leftCrossfall, e->rightCrossfall, e->halfRounding, e->leftWidth, e->rightWidth,
                               e->leftClPivot, e->rightClPivot, e->leftPivotSbp, e->rightPivotSbp, e->leftPivotMbp,
                               e->rightPivotMbp})
            EXPECT_FALSE(EdgePointData::IsSet(v));
        for (const int k : {e->leftKerbMinus, e->leftKerbPlus, e->rightKerbMinus, e->rightKerbPlus,
                            e->leftShoulderKerbMinus, e->leftShoulderKerbPlus, e->leftMedianKerbMinus,
                            e->leftMedianKerbPlus, e->rightShoulderKerbMinus, e->rightShoulderKerbPlus,
                            e->rightMedianKerbMinus, e->rightMedianKerbPlus})
            EXPECT_EQ(k, EdgeElement::kUnsetInt);
    }
    // A value a float's rounding moved off the mark still counts as unset.
    EXPECT_FALSE(EdgePointData::IsSet(static_cast<double>(static_cast<float>(EdgeElement::kUnsetDouble))));
    // The allowance for rounding has to stay narrow: a number as large as 3.4e38 is still a value,
    // and so is 0, which would otherwise make a level crossfall look missing.
    EXPECT_TRUE(EdgePointData::IsSet(3.4e38));
    EXPECT_TRUE(EdgePointData::IsSet(0.0));

    // The sheet's order of a dual road's widths and kerbs.
    dual.SetDualWidths(120, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(dual.chainage, 120);
    EXPECT_EQ(dual.leftClPivot, 1);
    EXPECT_EQ(dual.leftPivotSbp, 2);
    EXPECT_EQ(dual.leftPivotMbp, 3);
    EXPECT_EQ(dual.rightClPivot, 4);
    EXPECT_EQ(dual.rightPivotSbp, 5);
    EXPECT_EQ(dual.rightPivotMbp, 6);

    // The leading 1 picks the right-hand side, so 11 to 14 go to the right shoulder and median
    // kerbs while the left ones keep their unset mark. The chainage is overwritten by each setter,
    // here from 120 to 140.
    dual.SetDualKerbs(1, 140, 11, 12, 13, 14);
    EXPECT_EQ(dual.leftShoulderKerbMinus, EdgeElement::kUnsetInt);
    EXPECT_EQ(dual.rightShoulderKerbMinus, 11);
    EXPECT_EQ(dual.rightShoulderKerbPlus, 12);
    EXPECT_EQ(dual.rightMedianKerbMinus, 13);
    EXPECT_EQ(dual.rightMedianKerbPlus, 14);
    EXPECT_EQ(dual.chainage, 140);

    // As with the dual kerbs, 1 means the right side: 7 and 8 land there and the left minus kerb
    // stays unset.
    single.SetSingleKerbs(1, 60, 7, 8);
    EXPECT_EQ(single.leftKerbMinus, EdgeElement::kUnsetInt);
    EXPECT_EQ(single.rightKerbMinus, 7);
    EXPECT_EQ(single.rightKerbPlus, 8);
    single.SetGrades(80, -2, -3, -4);
    EXPECT_EQ(single.leftCrossfall, -2);
    EXPECT_EQ(single.rightCrossfall, -3);
    EXPECT_EQ(single.halfRounding, -4);
    single.SetTemplate(90, 3);
    EXPECT_EQ(single.templateIndex, 3);
    EXPECT_EQ(single.chainage, 90);
}

TEST(RoadElements, ALayerWithItsDefaultNameIsRenamedUnaskedAndAnotherOnlyOnYes) {
    struct Case {
        const char* present;
        const char* wanted;
        int answer;  // 0: nothing is asked
        const char* after;
        int number;
    };
    // The number moves with the name: the layer starts as 5 and becomes 3 only when the rename
    // goes through. A refusal, or a wanted name equal to the present one, leaves 5.
    const Case cases[] = {
        {"Layer 3", "Base", 0, "Base", 3},
        {"Subbase", "Base", IDYES, "Base", 3},
        {"Subbase", "Base", IDNO, "Subbase", 5},
        {"Subbase", "Subbase", 0, "Subbase", 5},
    };
    for (const Case& c : cases) {
        // Records of earlier questions must go as well as answers; otherwise the IDNO case would
        // count the question asked in the IDYES case before it.
        uiClearAnswers();
        if (c.answer)
            uiQueueAnswer(c.answer);
        RdLayerElement layer(5);
        std::strcpy(layer.name, c.present);
        layer.Rename(3, c.wanted, nullptr);
        EXPECT_STREQ(layer.name, c.after) << c.present << " to " << c.wanted;
        EXPECT_EQ(layer.number, c.number) << c.present;
        // This is an ASSERT because the checks below index record 0, which does not exist if no
        // question was asked.
        ASSERT_EQ(uiModalRecords().size(), c.answer ? 1u : 0u) << c.present;
        if (c.answer) {
            EXPECT_EQ(uiModalRecords()[0].caption, "Rename Layer");
            EXPECT_EQ(uiModalRecords()[0].text, "OK to Rename Layer \"Subbase\" to \"Base\" ?");
        }
    }
    uiClearAnswers();
}

TEST(RoadElements, LineEndsDifferOnlyBeyondAPartInTenToTheTwelve) {
    LINE_2D_record line;
    roadSetLine(line, 10, 20, 10, 20);
    EXPECT_FALSE(roadLineEndsDiffer(line));
    // The tolerance scales with the coordinates: 1e-7 in 1e6 is a part of 1e-13 and passes as
    // equal, while 1e-5 below is 1e-11 and counts as a difference. Doubles near 1e6 lie about
    // 1.2e-10 apart, so both offsets survive being stored.
    roadSetLine(line, 1e6, 20, 1e6 + 1e-7, 20);
    EXPECT_FALSE(roadLineEndsDiffer(line));
    roadSetLine(line, 1e6, 20, 1e6 + 1e-5, 20);
    EXPECT_TRUE(roadLineEndsDiffer(line));
    // At the origin there is no large coordinate to widen the tolerance, so even 2e-12 must count
    // as a difference.
    roadSetLine(line, 0, 0, 0, 2e-12);
    EXPECT_TRUE(roadLineEndsDiffer(line));
    roadClearLine(line);
    EXPECT_FALSE(roadLineEndsDiffer(line));
}

TEST(RoadElements, AnElementRowTakesTheElementsStartAndItsBearingAsDegreesMinutesSeconds) {
    HorElement element;
    element.type = 'c';
    element.number = 4;
    element.startChainage = 215.5;
    element.endChainage = 300;
    element.radius = -250;
    element.y = 1000;
    element.x = 2000;
    // 123 degrees 45 minutes 56 seconds.
    element.bearing = (123 + 45 / 60.0 + 56 / 3600.0) * std::numbers::pi / 180;
    HorElementRow row;
    row.Fill(element);
    EXPECT_EQ(row.type, 'c');
    EXPECT_EQ(row.number, 4);
    EXPECT_EQ(row.chainage, 215.5);
    EXPECT_EQ(row.radius, -250);
    EXPECT_EQ(row.y, 1000);
    EXPECT_EQ(row.x, 2000);
    // Minutes and seconds are packed as decimal digits, not as a fraction of a degree: 123 + 0.45
    // + 0.0056 gives 123.4556, whereas the same angle in decimal degrees is about 123.7656. The
    // comparison is a near one because the value has been through radians.
    EXPECT_NEAR(row.bearing, 123.4556, 1e-9);
    row.Clear();
    EXPECT_EQ(row.type, 0);
    EXPECT_EQ(row.bearing, 0);
}

TEST(RoadElements, CopiesTakeEveryValueButNoLinks) {
    LayerWorkElement layer;
    std::strcpy(layer.name, "Base course");
    double* values[] = {&layer.netArea,    &layer.spare,     &layer.cutArea,   &layer.fillArea,
                        &layer.fillVolume, &layer.cutVolume, &layer.cutWidth,  &layer.fillWidth,
                        &layer.cutSurface, &layer.fillSurface};
    // Ten different values, 0.5 to 9.5, so two fields swapped in the copy constructor show up as
    // well as one left out.
    for (int i = 0; i < 10; ++i)
        *values[i] = i + 0.5;
    UI_LIST list;
    // An element ahead of layer gives it a non-null previous link, without which the check that
    // the copy has none would prove nothing.
    list.Add(new LayerWorkElement);
    list.Add(&layer);
    const LayerWorkElement copy(layer);
    EXPECT_STREQ(copy.name, "Base course");
    const double* copied[] = {&copy.netArea,    &copy.spare,     &copy.cutArea,  &copy.fillArea,
                              &copy.fillVolume, &copy.cutVolume, &copy.cutWidth, &copy.fillWidth,
                              &copy.cutSurface, &copy.fillSurface};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(*copied[i], i + 0.5) << i;
    EXPECT_EQ(copy.Previous(), nullptr);
    // The list is declared after layer and is therefore destroyed first, so the stack object has
    // to be unlinked before the list goes.
    list.Subtract(&layer);

    CCoord point(3, 4);
    EXPECT_EQ(point.code, ' ');
    point.value = 7;
    point.code = 'K';
    const CCoord pointCopy(point);
    EXPECT_EQ(pointCopy.x, 3);
    EXPECT_EQ(pointCopy.y, 4);
    EXPECT_EQ(pointCopy.value, 7);
    EXPECT_EQ(pointCopy.code, 'K');
}
