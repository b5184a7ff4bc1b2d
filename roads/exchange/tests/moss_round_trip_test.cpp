// A road's horizontal alignment computed by the road's own horizontal
// module (left and right curves with transitions, an angle point between
// them), exported as HALGN and imported into another road: the PIs come
// back where shapely finds the straights of the file meeting, each arc on
// the side its PI turns to, in both directions of travel; and the road's
// elements follow the PIs imported.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/road_state.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "moss_fixture.h"
#include "roads/road_moss.h"
#include "script_output.h"
#include "shell/design_section.h"

namespace {

struct PI {
    double radius, transition, y, x;
};

// Y, X: a left curve with transitions, a right curve, an angle point, a
// right curve with transitions, its end.
const std::vector<PI> kPIs{{0, 0, 1000, 5000}, {200, 40, 1000, 5400}, {300, 0, 1300, 5700},
                           {0, 0, 1300, 6100}, {150, 30, 1600, 6300}, {0, 0, 1600, 6700}};

std::string DesignOf(const std::vector<PI>& pis) {
    std::string text = "[Vazuv]\nRange=0,30\n[HorizontalAlignment]\n";
    for (std::size_t i = 0; i < pis.size(); ++i) {
        char row[200];
        std::snprintf(row, sizeof row, "P%zu,%.3f,%.3f,%.3f,%.3f,%.3f,%zu,0.000\n", i, pis[i].radius,
                      pis[i].transition, pis[i].transition, pis[i].y, pis[i].x, i);
        text += row;
    }
    return text;
}

// Left when the road turns anticlockwise with Y across and X up.
char Turn(const PI& a, const PI& b, const PI& c) {
    const double cross = (b.y - a.y) * (c.x - b.x) - (b.x - a.x) * (c.y - b.y);
    return cross > 0 ? 'L' : 'R';
}

std::vector<std::string> Rows(const char* section) {
    return roadDesignSectionRowsFrom(dbfGetDesFile(), section, 0);
}

double Field(const std::string& row, int field) {
    return coreGetFieldDouble(row.c_str(), -999.0, field, ',');
}

class tMossRoundTripTest : public tMossTest {
protected:
    // The design file holds the PIs and the elements the horizontal module
    // computes from them.
    void StoreAlignment(const std::vector<PI>& pis) {
        WriteDesign(1, DesignOf(pis));
        dbfResetDesFile();
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        ASSERT_NE(alignment, nullptr);
        horState().rowsRead = alignment->ReadAlignment();
        alignment->WriteElementsFromPIs();
        dbfKillCurrentClass();
    }
};

}  // namespace

TEST_F(tMossRoundTripTest, ThePIsComeBackWhereTheStraightsMeetWithUnsignedRadiiInBothDirections) {
    for (const bool reversed : {false, true}) {
        std::vector<PI> pis = kPIs;
        if (reversed)
            pis.assign(kPIs.rbegin(), kPIs.rend());
        pis.front().radius = 25.0;  // the start chainage
        pis.back().radius = 0.0;
        StoreAlignment(pis);
        uiClearAnswers();
        std::filesystem::remove(File("round.hal"));
        AnswerExport(File("round.hal"), "<None>", "<None>", {});
        roadExportMOSS();
        std::istringstream meets(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                               "/roads/exchange/tests/halgn_crossings.py '" +
                                               File("round.hal") + "'"));

        WriteDesign(1, "[Vazuv]\nRange=0,30\n[HorizontalAlignment]\nOld,1,2,3,4,5,6,7\n");
        dbfResetDesFile();
        AnswerImport(File("round.hal"), "<None>");
        roadImportMOSS();
        dbfResetDesFile();
        const std::vector<std::string> rows = Rows("HorizontalAlignment");
        ASSERT_EQ(rows.size(), pis.size()) << reversed;
        for (std::size_t i = 0; i < pis.size(); ++i) {
            double y = 0, x = 0;
            std::string turn;
            ASSERT_TRUE(meets >> y >> x >> turn) << i;
            EXPECT_NEAR(Field(rows[i], 5), y, 1e-3) << reversed << " " << i;
            EXPECT_NEAR(Field(rows[i], 6), x, 1e-3) << reversed << " " << i;
            EXPECT_NEAR(y, pis[i].y, 1e-3);
            EXPECT_NEAR(x, pis[i].x, 1e-3);
            EXPECT_NEAR(Field(rows[i], 2), pis[i].radius, 1e-3) << reversed << " " << i;
            EXPECT_EQ(Field(rows[i], 3), 0.0);
            const bool curved = i > 0 && i + 1 < pis.size() && pis[i].radius > 0;
            EXPECT_EQ(turn, curved ? std::string(1, Turn(pis[i - 1], pis[i], pis[i + 1])) : "-")
                << reversed << " " << i;
        }
    }
}

// The elements of the alignment imported are those the module derives from
// its PIs, not the old road's: an export straight after the import hands on
// the alignment it took.
TEST_F(tMossRoundTripTest, TheRoadsElementsFollowThePIsImported) {
    // What the module derives from the PIs the file gives: no transitions.
    std::vector<PI> pis = kPIs;
    for (PI& pi : pis)
        pi.transition = 0;
    StoreAlignment(pis);
    const std::vector<std::string> derived = Rows("HorizontalElements");
    StoreAlignment(kPIs);
    AnswerExport(File("first.hal"), "<None>", "<None>", {});
    roadExportMOSS();

    // Another road: one left curve somewhere else.
    StoreAlignment({{0, 0, 0, 0}, {500, 0, 0, 800}, {0, 0, 600, 900}});
    AnswerImport(File("first.hal"), "<None>");
    roadImportMOSS();
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
    dbfResetDesFile();
    const std::vector<std::string> elements = Rows("HorizontalElements");
    ASSERT_EQ(elements.size(), derived.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i][0], derived[i][0]) << i;
        for (const int field : {2, 3, 4, 5})
            EXPECT_NEAR(Field(elements[i], field), Field(derived[i], field), 1e-3) << i << " " << field;
    }
    AnswerExport(File("again.hal"), "<None>", "<None>", {});
    roadExportMOSS();
    EXPECT_EQ(Contents(File("again.hal")), Contents(File("first.hal")));
}
