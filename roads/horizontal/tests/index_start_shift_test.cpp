// The indexed chainages moved to the stored alignment's start, directly and
// as the coordination's answer No to recalculating the index's coordinates.

#include <cstdio>
#include <string>
#include <vector>

#include "chainage_walk_fixture.h"
#include "core/defaults.h"
#include "roads/road_coordination.h"

namespace {

// The first line's second field, which holds the radius in the lines of other points, gives the
// start chainage of 1000 here.
constexpr const char* kStartAt1000 = "Start,1000,0,0,0,0,0,0\nP1,200,40,60,0,400,1,0\nEnd,0,0,0,300,700,2,0\n";

struct IndexedChainage {
    double chainage;
    bool off;
};

}  // namespace

// Looks at a shift from two sides: Chainages reads what the index holds afterwards, and Moves
// reads what the listing says was done and in which order.
class IndexStartShiftTest : public ChainageWalkTest {
protected:
    // The road's index holding just these chainages.
    static void Index(const std::vector<IndexedChainage>& chainages) {
        // Empties the index first, so no chainage from computing the alignment is left among those
        // of the case.
        for (const CHGBASE& r : IndexRecords())
            dbfDelChainage(r.chainage);
        for (const IndexedChainage& c : chainages) {
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(c.chainage, &record);
            // The flag is set after the insert, so it reaches the index only when the record is
            // stored again at the place the insert returned.
            record.switchedOff = c.off ? 1 : 0;
            dbfStoreChg(at, &record);
        }
    }
    static std::vector<std::string> Chainages() {
        std::vector<std::string> shown;
        char text[40];
        for (const CHGBASE& r : IndexRecords()) {
            std::snprintf(text, sizeof text, "%.3f%s", r.chainage, r.switchedOff ? " off" : "");
            shown.emplace_back(text);
        }
        return shown;
    }
    // The listing's lines from its "Update chainages by" line on.
    std::vector<std::string> Moves() const {
        std::vector<std::string> lines = ReportLines();
        std::size_t k = 0;
        // Without such a line k stops at the end and the result is empty, so the comparison fails
        // without reading past the list.
        while (k < lines.size() && lines[k].rfind("  Update chainages by", 0) != 0)
            ++k;
        return {lines.begin() + static_cast<std::ptrdiff_t>(k), lines.end()};
    }
};

TEST_F(IndexStartShiftTest, TheFirstSwitchedOnChainageMovesToTheStartAndTheRestKeepTheirOrder) {
    // The shift is the start less the first switched-on chainage: 1000 - 990 = 10, passing over
    // 985 though it moves along to 995. Going up, the last chainage moves first; 990 moved first
    // would land on the 1000 still there. Going down by 5 the first moves first, for the same
    // reason. With none switched on the shift is 0 and no move is listed.
    const struct {
        const char* what;
        std::vector<IndexedChainage> index;
        std::vector<std::string> after;
        std::vector<std::string> moves;
    } cases[] = {
        {"up by 10, from the last down, a switched-off chainage carried along",
         {{985, true}, {990, false}, {995, true}, {1000, false}},
         {"995.000 off", "1000.000", "1005.000 off", "1010.000"},
         {"  Update chainages by 10.000 m", "", "   Chg 1000.000 changed to 1010.000",
          "   Chg 995.000 changed to 1005.000", "   Chg 990.000 changed to 1000.000",
          "   Chg 985.000 changed to 995.000"}},
        {"down by 5, from the first up",
         {{1005, false}, {1010.5, false}},
         {"1000.000", "1005.500"},
         {"  Update chainages by -5.000 m", "", "   Chg 1005.000 changed to 1000.000",
          "   Chg 1010.500 changed to 1005.500"}},
        {"already at the start", {{1000, false}, {1020, false}}, {"1000.000", "1020.000"},
         {"  Update chainages by 0.000 m", ""}},
        {"none switched on: none to move to the start",
         {{985, true}, {990, true}},
         {"985.000 off", "990.000 off"},
         {"  Update chainages by 0.000 m", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHorAlignment* alignment = Computed(kStartAt1000);
        ASSERT_NE(alignment, nullptr);
        Index(c.index);
        // Computing the alignment may have written to the report, so it is cleared to leave just
        // the shift's own lines.
        m_report->Clear();
        alignment->ShiftChainagesToStart();
        EXPECT_EQ(Chainages(), c.after);
        EXPECT_EQ(Moves(), c.moves);
        const std::vector<std::string> lines = ReportLines();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], "  Update chainage values using start chainage from spreadsheet");
        dbfRoadClose();
    }
}

TEST_F(IndexStartShiftTest, KeepingTheIndexInTheCoordinationMovesItToTheStart) {
    CHorAlignment* alignment = Computed(kStartAt1000);
    ASSERT_NE(alignment, nullptr);
    // The first chainage needs 10 to reach 1000, so the second should end at 1110.
    Index({{990, false}, {1100, false}});
    // The step below is run with the road closed, and the road is opened again afterwards to read
    // the index.
    dbfRoadClose();
    coreSetJobDefault("HorizCurve", "Coord", "0,20,3,3,50,1,10,0");
    // Answers are queued in the order the dialogs ask for them; one more or one fewer would give
    // IDNO to the wrong question.
    uiQueueAnswer(IDOK, "check 1083");
    uiQueueAnswer(IDOK);  // the report window's destinations
    uiQueueAnswer(IDNO);  // keep the index's chainages
    EXPECT_EQ(roadHorizontalCoordinateStep(1), 1);
    ASSERT_TRUE(dbfRoadOpen());
    EXPECT_EQ(Chainages(), (std::vector<std::string>{"1000.000", "1110.000"}));
    dbfRoadClose();
}
