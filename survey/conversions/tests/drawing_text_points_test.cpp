// The drawing's number texts turned into points: one layer, the visible
// layers and all layers; signs, zero and text that only begins with a number.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/defaults.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/convert_text_dlg.h"
#include "survey/conversions/drawing_text_points.h"
#include "survey_point_fixture.h"

namespace {

using TextPoint = std::tuple<double, double, double, int>;  // y, x, height, surface

// Two layers carry the same mix of numbers and other text, so that one layer, the visible layers
// and all layers give different results. Points are compared as sorted tuples, which makes the
// order in the database irrelevant.
class DrawingTextTest : public SurveyPointTest {
protected:
    void SetUp() override {
        SurveyPointTest::SetUp();
        OpenDatabase();
        const int shown = Cad().gsAddLayer("SHOWN");
        const int hidden = Cad().gsAddLayer("HIDDEN");
        Text(shown, 100, 200, "12.5");
        Text(shown, 1, 1, "abc");
        Text(shown, 110, 210, " -12.5 ");
        Text(hidden, 120, 220, "+7");
        Text(hidden, 2, 2, "12 m");
        Text(hidden, 130, 230, "0");
        // HIDDEN is switched off only after its texts are in the drawing; they stay there and are
        // found only when all layers are asked for.
        Cad().gsSetLayerVisibility(static_cast<short>(hidden), 0, 0);
    }
    // Must return void, because ASSERT_EQ leaves the function with a plain return. It ends only
    // this helper, not the test that called it.
    void Text(int layer, double x, double y, const char* text) {
        Cad().gsSetText(x, y, text);
        Cad().gsSetPrimHeader(6, 0, 0, static_cast<short>(layer), 1, 1, 0.0f, 0, 0);
        ASSERT_EQ(Cad().gsAddPrim(), 0);
    }
    static std::vector<TextPoint> AllTextPoints() {
        std::vector<TextPoint> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            EXPECT_STREQ(rec.name, "");
            // The drawing's x arrives as the point's y and its y as the point's x, so the text at
            // 100, 200 gives the tuple 100, 200.
            points.emplace_back(rec.y, rec.x, rec.z, rec.surface);
        }
        std::sort(points.begin(), points.end());
        return points;
    }
    // The command with the dialog answered by steps; the points it added.
    std::vector<TextPoint> Convert(const std::string& steps) {
        const std::vector<TextPoint> before = AllTextPoints();
        uiClearAnswers();
        uiQueueAnswer(IDOK, steps);
        uiQueueAnswer(IDOK);  // the print manager of the report window
        surveyConvertText();
        const std::vector<TextPoint> after = AllTextPoints();
        std::vector<TextPoint> added;
        // Both lists must be sorted here. Repeats are counted: a point held once before and twice
        // after remains once, so converting the same layer again still reports its points as
        // added.
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
        return added;
    }
};

TEST_F(DrawingTextTest, OneLayerVisibleLayersAndAllLayers) {
    const std::vector<TextPoint> shown{{100, 200, 12.5, 1}, {110, 210, -12.5, 1}};
    EXPECT_EQ(Convert("select 1825 SHOWN"), shown);
    EXPECT_EQ(conversionState().textLayerMode, 0);
    EXPECT_EQ(Convert("check 1823"), shown);
    // "+7" gives height 7 and "0" gives a real point at height 0. "abc" and "12 m" give nothing on
    // either layer.
    const std::vector<TextPoint> all{{100, 200, 12.5, 1}, {110, 210, -12.5, 1}, {120, 220, 7, 1}, {130, 230, 0, 1}};
    EXPECT_EQ(Convert("check 1824"), all);
    EXPECT_EQ(conversionState().textLayerMode, 2);
}

TEST_F(DrawingTextTest, OnlyTextsThatAreWhollyANumberGivePoints) {
    const int notes = Cad().gsAddLayer("NOTES");
    // x starts at 500 and grows by one per text, so a point's y tells which text it came from:
    // "1e3" is the ninth, at 508, and "12." and "-0" follow at 509 and 510.
    const char* const texts[] = {"1 2", "-", "+", ".", "1,5", "5-3", "+-1", "2m5", "1e3", "12.", "-0"};
    double x = 500;
    for (const char* text : texts)
        Text(notes, x++, 600, text);
    const std::vector<TextPoint> numbers{{508, 600, 1000, 1}, {509, 600, 12, 1}, {510, 600, 0, 1}};
    EXPECT_EQ(Convert("select 1825 NOTES"), numbers);
}

TEST_F(DrawingTextTest, ListsEachPointInTheDrawingsOrder) {
    // With this order the listing puts the point's x, 200, before its y, 100.
    NorthEast(true);
    Convert("select 1825 SHOWN");
    const std::vector<std::string> report = ReportLines();
    const auto listed = [&](const std::string& line) {
        return std::find(report.begin(), report.end(), line) != report.end();
    };
    EXPECT_TRUE(listed("  ========== ============ =========")) << ::testing::PrintToString(report);
    EXPECT_TRUE(listed("     200.000      100.000    12.500")) << ::testing::PrintToString(report);
}

TEST_F(DrawingTextTest, CancelAddsNothingAndWithoutADatabaseNothingIsAsked) {
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    surveyConvertText();
    EXPECT_TRUE(AllTextPoints().empty());
    // Without a database the dialog itself must not open, whereas the Cancel above only leaves the
    // points unchanged.
    dbfTerrainInit(0);
    uiClearAnswers();
    surveyConvertText();
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
