// Skew cross sections inserted into the road's chainage index: where a
// section line crosses the alignment or at a point with its skew, the
// chainages around the new one coordinated again and no others.

#include <cmath>
#include <string>
#include <vector>

#include "alignment_geos_reference.h"
#include "cad/base/macro_state.h"
#include "chainage_walk_fixture.h"
#include "roads/alignment_services.h"

namespace {

constexpr double kSkewPi = 3.14159265358979323846;

// North from (1000, 5000) at chainage 0, a right-hand curve of radius 100
// from 250 to 342.730 about (1100, 5250), then north-east to the end.
constexpr const char* kOneCurve =
    "Start,0,0,0,1000,5000,0,0\nA,100,0,0,1000,5300,1,0\nEnd,0,0,0,1240,5480,2,0\n";

}  // namespace

class SkewSectionTest : public ChainageWalkTest {
protected:
    // The alignment stored and computed, the index holding a chainage every
    // 20 m from first to 580, none of them coordinated.
    void Road(double first = 0) {
        CHorAlignment* alignment = Computed(kOneCurve);
        ASSERT_NE(alignment, nullptr);
        m_computed.assign(alignment->Rows(), alignment->Rows() + 3);
        for (const CHGBASE& r : IndexRecords())
            dbfDelChainage(r.chainage);
        for (double c = first; c <= 580; c += 20) {
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(c, &record);
            record.switchedOff = 0;
            dbfStoreChg(at, &record);
        }
        dbfRoadClose();
        m_report->Clear();
    }
    static double Insert(PlanPoint a, PlanPoint b, short& status, int mode = 2, int skew = 0) {
        const double first[2] = {a.y, a.x};
        const double second[2] = {b.y, b.x};
        return DoSkewSectionInsert(first, second, mode, skew, status, 1);
    }
    // The index's records, the road opened for the look.
    static std::vector<CHGBASE> Index() {
        dbfRoadOpen();
        std::vector<CHGBASE> records = IndexRecords();
        dbfRoadClose();
        return records;
    }
    static const CHGBASE* At(const std::vector<CHGBASE>& records, double chainage) {
        for (const CHGBASE& r : records)
            if (std::fabs(r.chainage - chainage) < 5e-4)
                return &r;
        return nullptr;
    }
    // The chainages that were given coordinates.
    static std::vector<double> Coordinated(const std::vector<CHGBASE>& records) {
        std::vector<double> chainages;
        for (const CHGBASE& r : records)
            if (r.x != 0 || r.y != 0)
                chainages.push_back(std::round(r.chainage * 1000) / 1000);
        return chainages;
    }
    // Every coordinated record where the alignment runs at its chainage.
    void ExpectOnAlignment(const std::vector<CHGBASE>& records) {
        const AlignmentGeosReference geos(m_computed.data(), 3);
        for (const CHGBASE& r : records) {
            if (r.x == 0 && r.y == 0)
                continue;
            const AlignmentGeosReference::Place on = geos.At(r.chainage);
            EXPECT_NEAR(r.y, on.y, 1e-3) << r.chainage;
            EXPECT_NEAR(r.x, on.x, 1e-3) << r.chainage;
        }
    }

    std::vector<HorCurveRec> m_computed;
};

TEST_F(SkewSectionTest, ALineCrossingAStraightIsInsertedWithItsSkewAndItsNeighboursCoordinated) {
    const struct {
        const char* what;
        PlanPoint left, right;
        int skew;
    } cases[] = {
        // The skew turns from the square as bearings do.
        {"leaning forward to the right", {990, 5125}, {1010, 5135}, -27},
        {"leaning back to the right", {990, 5135}, {1010, 5125}, 27},
        {"square", {990, 5130}, {1010, 5130}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Road();
        short status = 9;
        EXPECT_NEAR(Insert(c.left, c.right, status), 130, 1e-6);
        EXPECT_EQ(status, 0);
        const std::vector<CHGBASE> index = Index();
        const CHGBASE* inserted = At(index, 130);
        ASSERT_NE(inserted, nullptr);
        EXPECT_EQ(inserted->skew, c.skew);
        EXPECT_EQ(inserted->switchedOff, 0);
        EXPECT_EQ(Coordinated(index), (std::vector<double>{120, 130, 140}));
        EXPECT_NEAR(inserted->y, 1000, 1e-6);
        EXPECT_NEAR(inserted->x, 5130, 1e-6);
        const std::vector<std::string> lines = ReportLines();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], "  Chainage Insertion");
        EXPECT_EQ(lines[3], "  Inserted :    130.000 at " + std::to_string(c.skew) + "\xC2\xB0 skew");
    }
}

TEST_F(SkewSectionTest, InsideACurveTheWholeCurveAndOneChainageBeyondEachEndAreCoordinated) {
    Road();
    // The radius through the arc's point at 300, from outside to inside.
    const double b = 1.5 * kSkewPi + 0.5;
    const PlanPoint outside{1100 + 120 * std::sin(b), 5250 + 120 * std::cos(b)};
    const PlanPoint inside{1100 + 80 * std::sin(b), 5250 + 80 * std::cos(b)};
    short status = 9;
    EXPECT_NEAR(Insert(outside, inside, status), 300, 1e-3);
    EXPECT_EQ(status, 0);
    const std::vector<CHGBASE> index = Index();
    ASSERT_NE(At(index, 300), nullptr);
    EXPECT_EQ(At(index, 300)->skew, 0);
    // From the switched-on chainage before the BC to the one after the
    // indexed chainage past the EC; the key points stored on the way.
    EXPECT_EQ(Coordinated(index), (std::vector<double>{240, 250, 260, 280, 300, 320, 340, 342.73, 360, 380}));
    ExpectOnAlignment(index);
}

// The start's chainage 0 is a crossing like any other.
TEST_F(SkewSectionTest, ASectionAtTheStartIsInsertedAtChainageZero) {
    Road(20);
    short status = 9;
    EXPECT_EQ(Insert({990, 5000}, {1010, 5000}, status), 0.0);
    EXPECT_EQ(status, 0);
    const std::vector<CHGBASE> index = Index();
    ASSERT_FALSE(index.empty());
    EXPECT_EQ(index[0].chainage, 0.0);
    EXPECT_EQ(Coordinated(index), (std::vector<double>{0, 20}));
}

TEST_F(SkewSectionTest, APointTakesTheGivenSkewAtItsChainage) {
    Road();
    short status = 9;
    EXPECT_NEAR(Insert({1007, 5210}, {kSkewPointUnset, kSkewPointUnset}, status, 1, 15), 210, 1e-6);
    EXPECT_EQ(status, 0);
    const std::vector<CHGBASE> index = Index();
    const CHGBASE* inserted = At(index, 210);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->skew, 15);
}

TEST_F(SkewSectionTest, IndicatedPointsAreConfirmedAndADeclinedInsertionChangesNothing) {
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        Road();
        const std::vector<CHGBASE> before = Index();
        tMacroState& typed = cadMacroState();
        ASSERT_TRUE(typed.SetTypedAhead("[990,5125] [1010,5135]"));
        typed.TextActive = 1;
        uiClearAnswers();
        uiQueueAnswer(answer);
        short status = 9;
        const double unset[2] = {kSkewPointUnset, kSkewPointUnset};
        const double inserted = DoSkewSectionInsert(unset, unset, 2, 0, status, 1);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().caption, "Insert Chainage");
        EXPECT_EQ(uiModalRecords().back().text, "Insert Chainage 130.000 at -26.565\xC2\xB0");
        const std::vector<CHGBASE> after = Index();
        if (answer == IDNO) {
            EXPECT_EQ(inserted, kNoSkewSection);
            EXPECT_EQ(status, 2);
            EXPECT_EQ(after.size(), before.size());
            EXPECT_TRUE(Coordinated(after).empty());
        } else {
            EXPECT_NEAR(inserted, 130, 1e-6);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(after.size(), before.size() + 1);
        }
    }
}

TEST_F(SkewSectionTest, AnAlignmentWithAPIGivenTwiceInsertsNothingAndNamesThePI) {
    // A's point given again as a PI of its own; both a section line and a
    // point with its skew.
    ASSERT_NE(Computed("Start,0,0,0,1000,5000,0,0\nA,100,0,0,1000,5300,1,0\nA2,0,0,0,1000,5300,2,0\n"
                       "End,0,0,0,1240,5480,3,0\n"),
              nullptr);
    dbfRoadClose();
    const std::vector<CHGBASE> before = Index();
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        short status = 9;
        uiClearAnswers();
        EXPECT_EQ(Insert({990, 5130}, {1010, 5130}, status, mode, 10), kNoSkewSection);
        std::vector<std::string> shown;
        for (const ModalRecord& record : uiModalRecords())
            shown.push_back(record.text);
        EXPECT_EQ(shown,
                  std::vector<std::string>{"PI 2 (A2) has the same coordinates as PI 1 (A) before it"});
        EXPECT_EQ(Index().size(), before.size());
    }
}

TEST_F(SkewSectionTest, WithoutATerrainOrAnAlignmentNothingIsInserted) {
    Computed("");
    dbfRoadClose();
    short status = 9;
    uiClearAnswers();
    EXPECT_EQ(Insert({990, 5130}, {1010, 5130}, status), kNoSkewSection);
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "No Horizontal alignment found");
    EXPECT_EQ(horState().current, nullptr);

    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    EXPECT_EQ(Insert({990, 5130}, {1010, 5130}, status), kNoSkewSection);
    EXPECT_EQ(status, 1);
    dbfTerrainInit(1);
}
