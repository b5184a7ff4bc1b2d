// Intersections through the real dialog on the project's point database:
// the listing and the stored point against figures worked here, a point
// behind the stations, the refusals, and the name proposed again.

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "platform/proj/projection.h"
#include "survey/calculations/intersect_calc_dlg.h"
#include "survey/calculations/intersection_commands.h"

namespace {

std::string Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Line(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

constexpr const char* kRule = "  ----------------  ------------ ------------   ---------  ----------";

class IntersectCalc : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        // x = 0 and y = 0, and x = 0 and y = 100.
        AddPoint("S1", 0, 0);
        AddPoint("S2", 100, 0);
    }
    void Intersect(const std::string& script) {
        QueueCommandStart();
        uiQueueAnswer(IDCANCEL, script);
        surveyIntersection();
    }
    // The block of an intersection from S1 and S2 at the point (x, y), the
    // directions listed in degrees, in the drawing's order.
    std::vector<std::string> Block(const char* name, double x, double y, double first, double second,
                                   bool northEast = false) const {
        const SurveyAxisLetters axis = surveyCalcState().axis;
        auto coordinates = [&](double cy, double cx) {
            return northEast ? Line("%12.3lf %12.3lf", cx, cy) : Line("%12.3lf %12.3lf", cy, cx);
        };
        return {
            "",
            "  Intersection",
            Line("  Points                  %c            %c        Obser Dir   Distance",
                 northEast ? axis.vertical : axis.horizontal, northEast ? axis.horizontal : axis.vertical),
            kRule,
            "  S1                " + coordinates(0, 0) + "   " + CalcListed(first) +
                Line("  %10.3lf", std::hypot(x, y)),
            "  S2                " + coordinates(100, 0) + "   " + CalcListed(second) +
                Line("  %10.3lf", std::hypot(x, y - 100)),
            kRule,
            "",
            Line("  %-16s  ", name) + coordinates(y, x),
            "  ================  ============ ============",
        };
    }
    std::vector<std::string> Report(const std::vector<std::vector<std::string>>& blocks) const {
        std::vector<std::string> lines = {"  Intersection Calculations", "  ========================="};
        for (const auto& block : blocks)
            lines.insert(lines.end(), block.begin(), block.end());
        lines.push_back("");
        return lines;
    }
};

TEST_F(IntersectCalc, ThirtyAndThreeHundredThirtyDegreesMeetAt86603And50AHundredFromEach) {
    Intersect("type 1000 S1; type 1002 30; type 1001 S2; type 1172 330; press 1");
    EXPECT_TRUE(Messages().empty());
    const double x = 50 * std::sqrt(3.0);
    EXPECT_EQ(ReportLines(), Report({Block("C1", x, 50, 30, 330)}));
    const auto stored = StoredPoints();
    ASSERT_EQ(stored.count("C1"), 1u);
    EXPECT_NEAR(stored.at("C1").x, 86.603, 0.0005);
    EXPECT_NEAR(stored.at("C1").y, 50.000, 0.0005);
    EXPECT_EQ(stored.at("C1").z, 0.0);
    EXPECT_EQ(stored.at("C1").surface & 0xff, 1);
    EXPECT_NEAR(surveyCalcState().angle2, CalcRadians(330), 1e-12);
}

TEST_F(IntersectCalc, APointBehindBothStationsListsTheDirectionsTowardsIt) {
    // The same lines observed the other way: the computed directions are listed.
    Intersect("type 1000 S1; type 1002 210; type 1001 S2; type 1172 150; type 1004 K7; press 1");
    EXPECT_EQ(ReportLines(), Report({Block("K7", 50 * std::sqrt(3.0), 50, 30, 330)}));
}

TEST_F(IntersectCalc, AsymmetricDirectionsInANorthEastDrawingListXFirst) {
    NorthEast(true);
    // From S1 at 117 12 30 and from S2 at 200 40 10: worked by the sine rule
    // in the triangle S1 S2 P, the base along +y (90 degrees).
    const double a1 = CalcRadians(117 + 12 / 60.0 + 30 / 3600.0),
                 a2 = CalcRadians(200 + 40 / 60.0 + 10 / 3600.0);
    const double atS1 = a1 - CalcRadians(90), atS2 = CalcRadians(270) - a2;
    const double fromS1 = 100 * std::sin(atS2) / std::sin(CalcRadians(180) - atS1 - atS2);
    const double x = fromS1 * std::cos(a1), y = fromS1 * std::sin(a1);
    Intersect("type 1000 S1; type 1002 117.1230; type 1001 S2; type 1172 200.4010; press 1");
    EXPECT_EQ(
        ReportLines(),
        Report({Block("C1", x, y, 117 + 12 / 60.0 + 30 / 3600.0, 200 + 40 / 60.0 + 10 / 3600.0, true)}));
    EXPECT_NEAR(StoredPoints().at("C1").x, x, 1e-6);
    EXPECT_NEAR(StoredPoints().at("C1").y, y, 1e-6);
}

TEST_F(IntersectCalc, ParallelDirectionsAreRefusedAndNothingIsListedOrStored) {
    for (const char* second : {"30", "210", "-150"}) {
        SCOPED_TRACE(second);
        uiClearAnswers();
        Intersect(std::string("type 1000 S1; type 1002 30; type 1001 S2; type 1172 ") + second + "; press 1");
        EXPECT_EQ(Messages(), std::vector<std::string>{"Directions are parallel"});
        EXPECT_EQ(StoredPoints().size(), 2u);
    }
    EXPECT_EQ(ReportLines(),
              (std::vector<std::string>{"  Intersection Calculations", "  =========================", "",
                                        "  Intersection Calculations", "  =========================", "",
                                        "  Intersection Calculations", "  =========================", ""}));
}

TEST_F(IntersectCalc, AStationNotFoundIsToldOverTheMainWindowAndNothingIsComputed) {
    QueueCommandStart();
    uiQueueAnswer(IDCANCEL,
                  "type 1000 S1; type 1001 NONE; type 1002 30; type 1172 330; press 1; "
                  "type 1000 NONE; press 1");
    uiQueueAnswer(IDCANCEL);  // NONE not entered in the point dialog
    uiQueueAnswer(IDOK);      // its message
    uiQueueAnswer(IDCANCEL);  // nor the second time
    surveyIntersection();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Second base point not found", "First base point not found"}));
    for (const ModalRecord& record : MessageBoxes()) {
        EXPECT_EQ(record.owner, Frame().m_hWnd);
    }
    EXPECT_EQ(StoredPoints().size(), 2u);
    EXPECT_EQ(ReportLines().size(), 3u);
}

TEST_F(IntersectCalc, APointTheDatabaseRefusesIsNeitherListedNorStored) {
    OpenProjectedDatabase();
    AddPoint("N1", 0, 19950000);
    AddPoint("N2", 100, 19950000);
    Intersect("type 1000 N1; type 1002 0.0002; type 1001 N2; type 1172 359.5958; press 1");
    projInitGlobalConstants();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Large coordinate impossible", 0), 0u);
    EXPECT_EQ(StoredPoints().count("C1"), 0u);
    EXPECT_EQ(ReportLines().size(), 3u);
}

TEST_F(IntersectCalc, EachProcessProposesTheSameNameAgainAndSelectsTheFirstStation) {
    CIntersectCalcDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.SetDlgItemText(CIntersectCalcDlg::kFirst, "S1");
    dialog.SetDlgItemText(CIntersectCalcDlg::kFirstDirection, "30");
    dialog.SetDlgItemText(CIntersectCalcDlg::kSecond, "S2");
    dialog.SetDlgItemText(CIntersectCalcDlg::kSecondDirection, "330");
    for (int process = 0; process < 2; ++process) {
        PressProcess(dialog);
        EXPECT_EQ(CalcDlgText(dialog, CIntersectCalcDlg::kTarget), "C1");
        ExpectSelectedField(dialog, CIntersectCalcDlg::kFirst, 2);
    }
    dialog.DestroyWindow();
    EXPECT_EQ(surveyCalcState().targetPoint, "C1");
    // Two points of that name.
    int named = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        named += std::string(rec.name) == "C1";
    EXPECT_EQ(named, 2);
}

}  // namespace
