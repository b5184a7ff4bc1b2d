// Joins through the real dialog on the project's point database: the
// direction and distance against values worked here, the three types'
// listings, the stations not found.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "calc_fixture.h"
#include "survey/calculations/join_calc_dlg.h"
#include "survey/calculations/join_polar_commands.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

class JoinCalc : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        AddPoint("A", 100, 200, 10);
        AddPoint("B", 130, 240);
        AddPoint("C", 70, 160);
        AddPoint("D", 100, 300);
        AddPoint("E", 100, 200);
        AddPoint("F", 60, 230);
    }

    // The dialog of one command driven by script, then closed.
    void Join(const std::string& script) {
        QueueCommandStart();
        uiQueueAnswer(IDCANCEL, script);
        surveyJoin();
    }
};

struct JoinPoint {
    const char* name;
    double y, x;
};
constexpr JoinPoint kA{"A", 100, 200};

std::vector<std::string> Block(const JoinPoint& base, const JoinPoint& target, double degrees, double distance) {
    char baseLine[128], targetLine[128];
    std::snprintf(baseLine, sizeof baseLine, "     %-16s  %12.3lf  %12.3lf          %s", base.name, base.y, base.x,
                  CalcListed(degrees).c_str());
    std::snprintf(targetLine, sizeof targetLine, "     %-16s  %12.3lf  %12.3lf       %12.3lf", target.name,
                  target.y, target.x, distance);
    return {"", "  Join", baseLine, targetLine};
}

std::string Radial(const char* target, double degrees, double distance) {
    char line[128];
    std::snprintf(line, sizeof line, "     %-16s         %s    %11.3lf", target, CalcListed(degrees).c_str(),
                  distance);
    return line;
}

std::vector<std::string> Listing(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> lines = {"  Join Calculations", "  ================="};
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    lines.push_back("");
    return lines;
}

struct JoinCase {
    JoinPoint target;
    double degrees;
    double distance;
};

TEST_F(JoinCalc, StandardJoinsListDirectionAndDistanceInEveryQuadrant) {
    const JoinCase cases[] = {
        {{"B", 130, 240}, std::atan2(30.0, 40.0) * kDegrees, 50},
        {{"C", 70, 160}, 180 + std::atan2(30.0, 40.0) * kDegrees, 50},
        {{"F", 60, 230}, 360 - std::atan2(40.0, 30.0) * kDegrees, 50},
        // Along +x: no full turn.
        {{"D", 100, 300}, 0, 100},
        // The same place: half a turn.
        {{"E", 100, 200}, 180, 0},
    };
    std::string script = "type 1159 A";
    std::vector<std::vector<std::string>> parts;
    for (const JoinCase& c : cases) {
        script += std::string("; type 1004 ") + c.target.name + "; press 1";
        parts.push_back(Block(kA, c.target, c.degrees, c.distance));
    }
    Join(script);
    EXPECT_EQ(ReportLines(), Listing(parts));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(JoinCalc, ANorthEastDrawingListsXFirst) {
    NorthEast(true);
    Join("type 1159 A; type 1004 B; press 1");
    EXPECT_EQ(ReportLines(), Listing({Block({"A", 200, 100}, {"B", 240, 130}, std::atan2(30.0, 40.0) * kDegrees, 50)}));
}

TEST_F(JoinCalc, RadialJoinsHeadEachBaseOnceAndStandardKeepsTheBase) {
    const double toB = std::atan2(30.0, 40.0) * kDegrees;
    Join("check 1174; type 1159 A; type 1004 B; press 1; type 1004 C; press 1; check 1173; type 1004 D; press 1;"
         "check 1174; type 1004 F; press 1; type 1159 B; type 1004 C; press 1");
    EXPECT_EQ(ReportLines(), Listing({
                                 {"", "  Joins from ....A", Radial("B", toB, 50), Radial("C", 180 + toB, 50)},
                                 Block(kA, {"D", 100, 300}, 0, 100),
                                 {Radial("F", 360 - std::atan2(40.0, 30.0) * kDegrees, 50)},
                                 {"", "  Joins from ....B", Radial("C", 180 + toB, 100)},
                             }));
}

TEST_F(JoinCalc, ChainedJoinsGoOnFromTheTargetWithTheTargetEmptied) {
    Join("check 1175; type 1159 A; type 1004 B; press 1; type 1004 C; press 1");
    EXPECT_EQ(ReportLines(), Listing({
                                 Block(kA, {"B", 130, 240}, std::atan2(30.0, 40.0) * kDegrees, 50),
                                 Block({"B", 130, 240}, {"C", 70, 160}, 180 + std::atan2(60.0, 80.0) * kDegrees, 100),
                             }));
    EXPECT_EQ(surveyCalcState().firstStation, "C");
    EXPECT_EQ(surveyCalcState().secondStation, "");
}

TEST_F(JoinCalc, AStationNotFoundIsToldAndNothingListed) {
    Join("type 1159 Q; press 1; type 1159 A; type 1004 R; press 1");
    // Neither point is entered in the point dialog.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Base point not found", "Target point not found"}));
    EXPECT_EQ(ReportLines(), Listing({}));
}

TEST_F(JoinCalc, ATargetEnteredInThePointDialogIsJoinedWhereItWasEntered) {
    QueueCommandStart();
    uiQueueAnswer(IDCANCEL, "type 1159 A; type 1004 N; press 1");
    uiQueueAnswer(IDOK, "type 9018 5; type 9020 6; type 9022 7");
    surveyJoin();
    const double degrees = 180 + std::atan2(95.0, 194.0) * kDegrees;
    EXPECT_EQ(ReportLines(), Listing({Block(kA, {"N", 5, 6}, degrees, std::hypot(95.0, 194.0))}));
}

TEST_F(JoinCalc, TheDialogOpensOnTheStateWithItsTipsAndHelp) {
    surveyCalcState().firstStation = "A";
    surveyCalcState().secondStation = "B";
    CJoinCalcDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string base, target;
    dialog.GetDlgItemText(CJoinCalcDlg::kBase, base);
    dialog.GetDlgItemText(CJoinCalcDlg::kTarget, target);
    EXPECT_EQ(base, "A");
    EXPECT_EQ(target, "B");
    EXPECT_EQ(dialog.IsDlgButtonChecked(1173), BST_CHECKED);
    std::string process, close;
    dialog.GetDlgItemText(IDOK, process);
    dialog.GetDlgItemText(IDCANCEL, close);
    EXPECT_EQ(process, "Process");
    EXPECT_EQ(close, "Close");
    EXPECT_EQ(AskedToolTip(dialog, CJoinCalcDlg::kBase), "Name of the point from which the join should be calculated");
    EXPECT_EQ(AskedToolTip(dialog, CJoinCalcDlg::kTarget), "Name of the point to which the join should be calculated");
    EXPECT_EQ(AskedToolTip(dialog, 1173), "Base station will be reset for subsequent calculations");
    EXPECT_EQ(AskedToolTip(dialog, 1174), "Base station is held constant for subsequent calculations");
    EXPECT_EQ(AskedToolTip(dialog, 1175), "Target station becomes Base station for subsequent calculations");
    EXPECT_EQ(AskedToolTip(dialog, IDOK), "");
    dialog.DestroyWindow();

    ExpectCommandHelp(surveyJoin, 1159, "Join_Calculations_Dialog.htm");
}

}  // namespace
