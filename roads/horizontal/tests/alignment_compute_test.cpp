/*
 * Checks the computation of a horizontal alignment, from the rows of a design file or of an open
 * sheet to chainages, bearings and key points. Each test writes its design as text, has the
 * fixture load it, calls Compute and reads the results straight from the alignment's row array.
 * That array is both input and output, so many tests compute twice to show that a second pass
 * neither shifts nor rounds anything further. Message boxes are answered from a queue filled
 * beforehand and looked up afterwards in the recorded dialogs, which must be cleared between
 * passes that count them.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/point_database.h"
#include "database/points/site_display.h"
#include "database/road/road_state.h"
#include "hor_alignment_fixture.h"

namespace {

// What one curve should come to, with pi the index of its row in the computed array. The pairs
// hold y first, then x. A curve without transitions has btc equal to bc and etc equal to ec, and
// its two outer points are left at zero because they are not compared.
struct KeyPoints {
    int pi;
    double btc, bc, ec, etc;
    double btcPoint[2], bcPoint[2], ecPoint[2], etcPoint[2], centre[2];
};

// One design with its expected results. The rows give name, radius, transition in, transition out,
// y, x, number and offset; in the first row the radius column holds the start chainage instead.
// The end is the chainage of the last PI.
struct ComputedAlignment {
    const char* name;
    const char* rows;
    double end;
    std::vector<KeyPoints> curves;
};

// Key points from tests/alignment_reference.py: the clothoid integrated
// numerically and the curve built from the centre of the shifted circle.
const ComputedAlignment kComputedAlignments[] = {
    {"three PIs, unequal transitions",
     "Start,1000,0,0,0,0,0,0\nP1,200,40,60,0,400,1,0\nEnd,0,0,0,300,700,2,0\n",
     1815.2390,
     {{1, 1296.4374, 1336.4374, 1443.5170, 1503.5170, {0.0000, 296.4374}, {1.3324, 336.3974},
       {39.3661, 435.1303}, {79.5793, 479.5793}, {200.3332, 316.4307}}}},
    {"four PIs, a spiralled right-hand curve then a simple left-hand one",
     "Start,0,0,0,1000,5000,0,0\nA,300,50,50,1200,5300,1,0\nB,250,0,0,1250,5650,2,0\nEnd,0,0,0,1000,5900,3,0\n",
     1047.0752,
     {{1, 267.4341, 317.4341, 401.2657, 451.2657, {1148.3457, 5222.5186}, {1174.9064, 5264.8623},
       {1204.7289, 5342.9184}, {1213.1693, 5392.1852}, {912.3061, 5409.9176}},
      {2, 586.6980, 586.6980, 818.5218, 818.5218, {0, 0}, {1232.3223, 5526.2563}, {1161.6117, 5738.3883},
       {0, 0}, {984.8350, 5561.6117}}}},
    {"four PIs at negative coordinates, a right-hand curve with an entry transition only, then a left-hand one "
     "with an exit transition only",
     "Start,250,0,0,-500,-800,0,0\nA,180,35,0,-520,-400,1,0\nB,220,0,45,-300,-100,2,0\nEnd,0,0,0,-350,300,3,0\n",
     1411.9474,
     {{1, 569.4069, 604.4069, 709.7942, 709.7942, {-515.9504, -480.9916}, {-516.5645, -446.0117},
       {-481.9184, -348.0706}, {-481.9184, -348.0706}, {-336.7655, -454.5160}},
      {2, 929.3597, 929.3597, 1073.4225, 1118.4225, {-352.0754, -171.0119}, {-352.0754, -171.0119},
       {-309.5381, -36.0542}, {-313.5927, 8.7418}, {-529.4845, -40.9119}}}},
};

// The start index is the number shown for the first PI: with 10, the row at index 1 is reported as
// PI 11.
std::string DesignOf(const std::string& rows, int startIndex = 0) {
    return "[Vazuv]\nHorStartIndex=" + std::to_string(startIndex) + "\n[HorizontalAlignment]\n" + rows;
}

// Takes y before x, as the tables do, and allows a millimetre either way.
void ExpectPoint(double y, double x, const double (&expected)[2], const char* what) {
    EXPECT_NEAR(y, expected[0], 1e-3) << what;
    EXPECT_NEAR(x, expected[1], 1e-3) << what;
}

}  // namespace

// Loads a design from its rows alone, so that a test can state its case in one string.
class AlignmentComputeTest : public HorAlignmentTerrainTest {
protected:
    CHorAlignment* Stored(const std::string& rows, int startIndex = 0) {
        return StoredAlignment(DesignOf(rows, startIndex));
    }
};

TEST_F(AlignmentComputeTest, KeyPointsMatchAnIndependentConstruction) {
    for (const ComputedAlignment& c : kComputedAlignments) {
        SCOPED_TRACE(c.name);
        CHorAlignment* alignment = Stored(c.rows);
        ASSERT_NE(alignment, nullptr);
        // The first and last PIs carry no curve, so a design with two curves has four rows.
        const int count = static_cast<int>(c.curves.size()) + 2;
        ASSERT_EQ(alignment->Compute(0), count);
        const HorCurveRec* pi = alignment->Rows();
        for (const KeyPoints& k : c.curves) {
            const HorCurveRec& e = pi[k.pi];
            SCOPED_TRACE(k.pi);
            // Chainages are rounded to the millimetre at each key point.
            EXPECT_NEAR(e.btcChainage, k.btc, 2e-3);
            EXPECT_NEAR(e.bcChainage, k.bc, 2e-3);
            EXPECT_NEAR(e.ecChainage, k.ec, 2e-3);
            EXPECT_NEAR(e.etcChainage, k.etc, 2e-3);
            ExpectPoint(e.bcY, e.bcX, k.bcPoint, "BC");
            ExpectPoint(e.ecY, e.ecX, k.ecPoint, "EC");
            ExpectPoint(e.centreY, e.centreX, k.centre, "centre");
            // With one transition only, the missing one has zero length and its outer point falls
            // on the arc's end, which the table then repeats. With neither, the table has no outer
            // points to compare.
            if (e.trIn != 0 || e.trOut != 0) {
                ExpectPoint(e.btcY, e.btcX, k.btcPoint, "BTC");
                ExpectPoint(e.etcY, e.etcX, k.etcPoint, "ETC");
            }
        }
        // The last row has no curve, and its radius field comes back holding the chainage of the
        // road's end. The chainages beside it must be that same value, hence the exact
        // comparisons.
        const HorCurveRec& last = pi[count - 1];
        EXPECT_NEAR(last.radius, c.end, 2e-3);
        EXPECT_EQ(last.bcChainage, last.radius);
        EXPECT_EQ(last.btcChainage, last.radius);
        // A straight's bearing is stored at both of its ends, forward at one PI and back at the
        // next. The two must be identical, not just close.
        EXPECT_EQ(last.backBearing, pi[count - 2].forwardBearing);
        EXPECT_EQ(pi[0].forwardBearing, pi[1].backBearing);
        // The start chainage is where the first curve measures from.
        EXPECT_EQ(pi[0].ecChainage, pi[0].radius);
        EXPECT_EQ(pi[0].etcChainage, pi[0].radius);
    }
}

// A computed array computes to itself, and a repaint leaves it as it stands.
TEST_F(AlignmentComputeTest, AComputedAlignmentComputesToItselfBitForBit) {
    // The designs with known key points are used again here, joined by two whose inputs the
    // computation itself alters: a radius entered as 0 and PIs with offsets. Those are the
    // likeliest to drift if a result were taken for an input a second time.
    std::vector<std::string> rows;
    for (const ComputedAlignment& c : kComputedAlignments)
        rows.push_back(c.rows);
    // Transitions back to back take the radius at which they meet, and a
    // start below zero rounds its chainages down.
    rows.push_back("Start,-250.0004,0,0,0,0,0,0\nP1,0,50,50,0,400,1,0\nEnd,0,0,0,300,700,2,0\n");
    // Offsets move the PIs once.
    rows.push_back(
        "Start,0,0,0,0,0,0,2\nP1,150,20,30,0,100,1,-3\nP2,0,0,0,100,100,2,0\nEnd,0,0,0,150,300,3,1\n");
    for (const std::string& r : rows) {
        SCOPED_TRACE(r);
        CHorAlignment* alignment = Stored(r);
        ASSERT_NE(alignment, nullptr);
        const int count = alignment->Compute(0);
        ASSERT_GE(count, 3);
        // A copy is needed because Rows() points at the alignment's own array, which the calls
        // below write to.
        const std::vector<HorCurveRec> computed(alignment->Rows(), alignment->Rows() + count);
        // Through the curves themselves: Compute leaves the array it computed alone.
        alignment->ComputeCurves(count - 1, 0);
        // Comparing bytes is stricter than comparing numbers: 0.0 and -0.0 are equal as doubles
        // but differ here.
        EXPECT_EQ(std::memcmp(computed.data(), alignment->Rows(), sizeof(HorCurveRec) * count), 0);
        ASSERT_EQ(alignment->Compute(0), count);
        EXPECT_EQ(std::memcmp(computed.data(), alignment->Rows(), sizeof(HorCurveRec) * count), 0);
        // Read again, as the sheet gives its rows again at every repaint:
        // the array the computation started from computes to what it left.
        ASSERT_EQ(alignment->ReadAlignment(), count);
        // Shows that reading really put the uncomputed rows back. Without this the comparison
        // after the next Compute could pass with nothing having been computed.
        ASSERT_NE(std::memcmp(computed.data(), alignment->Rows(), sizeof(HorCurveRec) * count), 0);
        ASSERT_EQ(alignment->Compute(0), count);
        EXPECT_EQ(std::memcmp(computed.data(), alignment->Rows(), sizeof(HorCurveRec) * count), 0);
    }
}

// The repaint's skip rests on this: computing a computed array again
// changes no bit, whatever mix of transitions, back-to-back transitions,
// offsets, PIs straight on and starts below zero the alignment has.
TEST_F(AlignmentComputeTest, RandomAlignmentsComputedAgainStayBitForBit) {
    constexpr int kRecomputedAlignments = 120;
    for (int seed = 0; seed < kRecomputedAlignments; ++seed) {
        // Seeded by the loop counter, so a failing alignment comes up again on the next run with
        // the same standard library.
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> at(-800, 800), radius(0, 400), transition(0, 90),
            start(-500, 2000);
        std::uniform_int_distribution<int> shape(0, 9);
        // From 3 to 8 PIs, each count coming up for 20 of the 120 seeds.
        const int pis = 3 + seed % 6;
        std::string rows;
        double y = 0, x = 0;
        for (int i = 0; i < pis; ++i) {
            double r = radius(random), in = transition(random), out = transition(random), offset = 0;
            // Shapes 0 to 5 each force one special case; 6 to 9 keep the drawn radius and two
            // unequal transitions.
            switch (shape(random)) {
                case 0:  // the transitions meet
                    r = 0;
                    out = in;
                    break;
                case 1:
                    out = in;
                    break;
                case 2:
                    in = 0;
                    break;
                case 3:
                    out = 0;
                    break;
                case 4:
                    // Gives an offset of up to 8 either way, small beside the coordinates, which
                    // reach 800.
                    offset = at(random) / 100;
                    break;
                case 5:
                    in = out = 0;
                    break;
                default:
                    break;
            }
            // Has to follow the switch: in the first row this column is the start chainage, and
            // shape 0 would otherwise have left it at zero. About one start in five falls below
            // zero.
            if (i == 0)
                r = start(random);
            // A new draw, independent of the shape above. Two in a row make a PI with no
            // deflection: (100, 200), (110, 220) and (121, 242) lie on one line.
            if (i > 0 && shape(random) == 0) {  // on along the line from the origin
                y *= 1.1;
                x *= 1.1;
            } else {
                y = at(random);
                x = at(random);
            }
            char line[160];
            // The values are written with few decimals, so the alignment is computed from the text
            // as read back and not from the doubles drawn here. The printed rows in the trace are
            // therefore the whole failing case.
            std::snprintf(line, sizeof line, "P%d,%.6f,%.3f,%.3f,%.4f,%.4f,%d,%.3f\n", i,
                          i == pis - 1 ? 0.0 : r, in, out, y, x, i, offset);
            rows += line;
        }
        SCOPED_TRACE(rows);
        CHorAlignment* alignment = Stored(rows);
        ASSERT_NE(alignment, nullptr);
        const int count = alignment->Compute(0);
        ASSERT_EQ(count, pis);
        const std::vector<HorCurveRec> computed(alignment->Rows(), alignment->Rows() + count);
        // Compute itself would see the array unchanged and leave it.
        alignment->ComputeCurves(count - 1, 0);
        // Row by row, so that a failure names the PI that changed.
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(std::memcmp(&computed[i], &alignment->Rows()[i], sizeof(HorCurveRec)), 0) << "PI " << i;
    }
}

TEST_F(AlignmentComputeTest, TwoPIsAreOneStraightAndOnePIIsLeftAlone) {
    // The leg is -300 in y and -400 in x, so 500 long, and its end lies at 250.5 + 500 = 750.5.
    CHorAlignment* alignment = Stored("S,250.5,0,0,100,200,0,0\nE,0,0,0,-200,-200,1,0\n");
    ASSERT_NE(alignment, nullptr);
    ASSERT_EQ(alignment->Compute(1), 2);
    const HorCurveRec* pi = alignment->Rows();
    EXPECT_DOUBLE_EQ(pi[1].radius, 750.5);  // 250.5 + 500
    // atan2 gives about -143.13 degrees here, and the stored bearing is the same direction as
    // 216.87: a full turn is added to a negative angle.
    EXPECT_NEAR(pi[1].backBearing, std::atan2(-300.0, -400.0) + 2 * M_PI, 1e-12);
    EXPECT_EQ(pi[0].forwardBearing, pi[1].backBearing);
    EXPECT_TRUE(uiModalRecords().empty());

    alignment = Stored("S,250.5,0,0,100,200,0,0\n");
    ASSERT_NE(alignment, nullptr);
    EXPECT_EQ(alignment->Compute(1), 1);
    // Still zero although the start chainage is 250.5: a lone PI is counted but nothing is derived
    // for it.
    EXPECT_EQ(alignment->Rows()[0].ecChainage, 0.0);
}

// A right-hand bend of 90 degrees at (0, 100): from (0, 0) north along X,
// then along Y. The mean tangent is 45 degrees, the inside of the bend 135.
TEST_F(AlignmentComputeTest, OffsetsMovePIsSquareToTheirTangentsOnce) {
    // The share of a 2 m offset on each axis when it points at 135 degrees: y gains 1.414 and x
    // loses 1.414. A positive offset goes to the right of the mean tangent, whichever way the road
    // bends. The first and last PIs have a single leg and go square to that: the last leg at 90
    // degrees has its right at 180, so +3 takes x from 100 to 97.
    const double h = 2 / std::sqrt(2.0);
    struct Case {
        const char* name;
        const char* rows;
        int pi;
        double y, x;
    } cases[] = {
        {"+2 on a right-hand bend: towards its centre", "S,0,0,0,0,0,0,0\nP,50,0,0,0,100,1,2\nE,0,0,0,100,100,2,0\n", 1,
         h, 100 - h},
        {"-2 on a right-hand bend: away from it", "S,0,0,0,0,0,0,0\nP,50,0,0,0,100,1,-2\nE,0,0,0,100,100,2,0\n", 1,
         -h, 100 + h},
        {"+2 on a left-hand bend: right of the mean tangent, outside",
         "S,0,0,0,0,0,0,0\nP,50,0,0,0,100,1,2\nE,0,0,0,-100,100,2,0\n", 1, h, 100 + h},
        {"-1.5 on the first PI: left of the first leg", "S,0,0,0,0,0,0,-1.5\nP,50,0,0,0,100,1,0\nE,0,0,0,100,100,2,0\n",
         0, -1.5, 0},
        {"+3 on the last PI: right of the last leg", "S,0,0,0,0,0,0,0\nP,50,0,0,0,100,1,0\nE,0,0,0,100,100,2,3\n", 2,
         100, 97},
        // A left-hand bend of 30 degrees: the mean tangent at -15, its left
        // at -105 degrees, its right at 75.
        {"-1.7 on a left-hand bend of 30: towards its centre",
         "S,0,0,0,0,0,0,0\nP,50,0,0,0,100,1,-1.7\nE,0,0,0,-50,186.602540378,2,0\n", 1, -1.6420739047, 99.5600076233},
        {"+1.7 on a left-hand bend of 30: away from it",
         "S,0,0,0,0,0,0,0\nP,50,0,0,0,100,1,1.7\nE,0,0,0,-50,186.602540378,2,0\n", 1, 1.6420739047, 100.4399923767},
        {"-2.5 on the last PI after it: left of the last leg",
         "S,0,0,0,0,0,0,0\nP,50,0,0,0,100,1,0\nE,0,0,0,-50,186.602540378,2,-2.5\n", 2, -52.1650635095,
         185.3525403781},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHorAlignment* alignment = Stored(c.rows);
        ASSERT_NE(alignment, nullptr);
        ASSERT_EQ(alignment->Compute(0), 3);
        // This state is what keeps the next Compute from moving the PIs a second time; reading the
        // rows again has to undo it, as the last part of the loop checks.
        EXPECT_TRUE(alignment->OffsetsApplied());
        const HorCurveRec& moved = alignment->Rows()[c.pi];
        EXPECT_NEAR(moved.y, c.y, 1e-9);
        EXPECT_NEAR(moved.x, c.x, 1e-9);
        // Without the sheet the moved coordinates stay: not moved again.
        ASSERT_EQ(alignment->Compute(0), 3);
        EXPECT_NEAR(alignment->Rows()[c.pi].y, c.y, 1e-9);
        EXPECT_NEAR(alignment->Rows()[c.pi].x, c.x, 1e-9);
        // Read again from the design file, the PIs stand as entered: moved
        // again, once.
        horState().rowsRead = alignment->ReadAlignment();
        ASSERT_EQ(alignment->Compute(0), 3);
        EXPECT_NEAR(alignment->Rows()[c.pi].y, c.y, 1e-9);
        EXPECT_NEAR(alignment->Rows()[c.pi].x, c.x, 1e-9);
    }
}

TEST_F(AlignmentComputeTest, FromTheSheetRowsAreNumberedAgainAndOffsetsAppliedToTheSheetsCoordinates) {
    WriteDesign(1, DesignOf("S,0,0,0,0,-100,0,0\nA,50,0,0,0,100,1,2\nB,50,0,0,100,100,2,0\nE,0,0,0,100,300,3,0\n"));
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    // Column 8 holds the PI numbers. The first row's 10 is the user's start index; the 7s below
    // are deliberately wrong and must be replaced by 11, 12 and 13.
    sheet->NumberRC(1, 8, 10);
    for (int r = 2; r <= 4; ++r)
        sheet->NumberRC(r, 8, 7);

    // Each run starts from the coordinates in the sheet, which keep their unmoved values. Were the
    // moved ones written back, the second run would give 2.83 instead of 1.41.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(alignment->Compute(0), 4);
        EXPECT_NEAR(alignment->Rows()[1].y, 2 / std::sqrt(2.0), 1e-9) << run;
    }
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(sheet->NumberRC(r, 8), 9 + r);
    EXPECT_EQ(sheet->NumberRC(1, 8), 10);
    // The array counts from zero whatever the sheet shows; the start index is kept apart, in the
    // design file.
    EXPECT_EQ(alignment->Rows()[3].number, 3);
    EXPECT_EQ(alignment->DesignFile()->GetInt("Vazuv", "HorStartIndex", 0), 10);
}

// With the sheet open, a PI at (0, 0) counts as not placed and is looked up by its name. The
// designs loaded without a sheet in this file use (0, 0) as a real position.
TEST_F(AlignmentComputeTest, AnUnplacedPITakesItsPointFromTheDatabaseOrStopsTheComputation) {
    SURVCOORD rec;
    dbfPackStruct(const_cast<char*>("PEG7"), 40, 60, 0, 1, rec);
    unsigned ref = 0;
    ASSERT_EQ(dbfAddCoord(rec, ref), 1);

    WriteDesign(1, DesignOf("S,0,0,0,0,10,0,0\nPEG7,50,0,0,0,0,1,0\nE,0,0,0,100,100,2,0\n"));
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    ASSERT_NE(alignment, nullptr);
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(alignment->Compute(0), 3);
    EXPECT_EQ(alignment->Rows()[1].y, 40);
    EXPECT_EQ(alignment->Rows()[1].x, 60);
    // The point found is written back to the sheet too, so the user sees the coordinates that were
    // used.
    EXPECT_EQ(sheet->NumberRC(2, 5), 40);
    EXPECT_EQ(sheet->NumberRC(2, 6), 60);
    EXPECT_TRUE(uiModalRecords().empty());

    sheet->TextRC(3, 1, "NOSUCH");
    sheet->NumberRC(3, 5, 0);
    sheet->NumberRC(3, 6, 0);
    uiClearAnswers();
    // Answers are taken in order: the look-up offered for the unknown name is cancelled first,
    // then the message that follows is acknowledged.
    uiQueueAnswer(IDCANCEL);  // the point look-up dialog
    uiQueueAnswer(IDOK);
    // A return of 0 tells the caller that there is no usable result, unlike the row count given on
    // success.
    EXPECT_EQ(alignment->Compute(1), 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "PI 3 coords are 0 but name not found in database");
}

// Two right-hand quarter circles of radius 100 on a leg of 100: each curve
// needs 100 of it.
TEST_F(AlignmentComputeTest, OverlappingCurvesAreComputedAndReportedOnlyWhenAsked) {
    const char* rows = "S,0,0,0,0,-1000,0,0\nA,100,0,0,0,0,1,0\nB,100,0,0,100,0,2,0\nE,0,0,0,100,-1000,3,0\n";
    for (int showMessages : {0, 1}) {
        SCOPED_TRACE(showMessages);
        CHorAlignment* alignment = Stored(rows);
        ASSERT_NE(alignment, nullptr);
        // Queued in both passes but needed only when the overlap is shown; the clearing below
        // removes it if it was not used.
        uiQueueAnswer(IDOK);
        ASSERT_EQ(alignment->Compute(showMessages), 4);
        const HorCurveRec* pi = alignment->Rows();
        // The tangent length is 100 * tan(45) = 100, so the first curve starts at 1000 - 100 = 900
        // and ends a quarter circle, 50 pi, later, right at the second PI.
        EXPECT_NEAR(pi[1].etcChainage, 900 + 50 * M_PI, 1e-3);
        // The second curve starts 100 before that PI, so its chainage is lower than the end of the
        // first curve. Chainages running backwards by 100 are the overlap reported.
        EXPECT_NEAR(pi[2].btcChainage, 800 + 50 * M_PI, 1e-3);
        if (showMessages) {
            ASSERT_EQ(uiModalRecords().size(), 1u);
            EXPECT_EQ(uiModalRecords()[0].text.rfind("Curves 1 and 2 overlap by 100.000", 0), 0u)
                << uiModalRecords()[0].text;
        } else {
            EXPECT_TRUE(uiModalRecords().empty());
        }
        // Computed again unchanged, as a second listing does: reported again.
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        ASSERT_EQ(alignment->Compute(showMessages), 4);
        EXPECT_EQ(uiModalRecords().size(), showMessages ? 1u : 0u);
        EXPECT_NEAR(alignment->Rows()[2].btcChainage, 800 + 50 * M_PI, 1e-3);
        uiClearAnswers();
        // Gives 0 where Compute gives 4 for the same rows, so the two results cannot stand in for
        // each other. The first argument is the index of the last PI, not the count.
        EXPECT_EQ(alignment->ComputeCurves(3, 0), 0);
    }
}

// The same overlap as above with a start index of 10: the rows at index 1 and 2 must be named 11
// and 12, the numbers the user knows them by.
TEST_F(AlignmentComputeTest, CheckMessagesNumberThePIsFromTheStartIndex) {
    CHorAlignment* alignment =
        Stored("S,0,0,0,0,-1000,0,0\nA,100,0,0,0,0,1,0\nB,100,0,0,100,0,2,0\nE,0,0,0,100,-1000,3,0\n", 10);
    ASSERT_NE(alignment, nullptr);
    uiQueueAnswer(IDOK);
    ASSERT_EQ(alignment->Compute(1), 4);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text.rfind("Curves 11 and 12 overlap by 100.000", 0), 0u)
        << uiModalRecords()[0].text;
}

// A PI given twice leaves a leg of no length and no bearing: the curves
// computed on from it ran backwards (the end came out at -7720.877).
TEST_F(AlignmentComputeTest, APIGivenTwiceRefusesTheAlignmentNamingIt) {
    // Covers each place a repeated PI can stand: inside the road, at either end, and as the road's
    // only leg. The message names the later PI of the pair first, with its number counted from the
    // start index.
    const struct {
        const char* what;
        const char* rows;
        const char* message;
    } cases[] = {
        {"an interior PI",
         "Start,0,0,0,1000,5000,0,0\nA,300,50,50,1200,5300,1,0\nA2,300,50,50,1200,5300,2,0\n"
         "B,250,0,0,1250,5650,3,0\nEnd,0,0,0,1000,5900,4,0\n",
         "PI 12 (A2) has the same coordinates as PI 11 (A) before it"},
        {"the start", "S,0,0,0,0,0,0,0\nP,0,0,0,0,0,1,0\nA,100,0,0,0,300,2,0\nE,0,0,0,200,400,3,0\n",
         "PI 11 (P) has the same coordinates as PI 10 (S) before it"},
        {"the end", "S,0,0,0,0,0,0,0\nA,100,0,0,0,300,1,0\nE,0,0,0,200,400,2,0\nE2,0,0,0,200,400,3,0\n",
         "PI 13 (E2) has the same coordinates as PI 12 (E) before it"},
        {"a road of two PIs", "S,0,0,0,10,20,0,0\nE,0,0,0,10,20,1,0\n",
         "PI 11 (E) has the same coordinates as PI 10 (S) before it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The alignment is refused in silence as well; the flag decides only whether the reason is
        // shown.
        for (const int showMessages : {0, 1}) {
            CHorAlignment* alignment = Stored(c.rows, 10);
            ASSERT_NE(alignment, nullptr);
            uiClearAnswers();
            EXPECT_EQ(alignment->Compute(showMessages), 0);
            std::vector<std::string> shown;
            for (const ModalRecord& record : uiModalRecords())
                shown.push_back(record.text);
            // Compares the whole list, so a second message, or one shown in the silent pass, fails
            // as surely as a wrong text.
            EXPECT_EQ(shown, showMessages ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        }
    }
    // PIs apart by a millimetre stand.
    CHorAlignment* alignment = Stored("S,0,0,0,0,0,0,0\nA,100,0,0,0,300,1,0\nB,0,0,0,0.001,300,2,0\n");
    ASSERT_NE(alignment, nullptr);
    // Guards the other side of the check: a leg of 0.001 still has a length and a bearing, so it
    // must not be taken for a repeated PI.
    EXPECT_EQ(alignment->Compute(0), 3);
}
