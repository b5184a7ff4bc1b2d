/*
 * Walks computed alignments from chainage to chainage and checks the points listed in the report
 * window, the records left in the chainage index and, in some tests, the text of the listing file.
 * A test computes an alignment from PI rows through the fixture, or then puts an element list in
 * the rows' place, fills in the walk's settings and state, walks, and reads the results back.
 * Settings, walk state and horizontal state are shared globals: they are filled in after Computed,
 * which resets the operation and supplies the chainages, and a second walk in one test starts from
 * what the first one left unless it is reset.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "chainage_walk_fixture.h"
#include "core/file_functions.h"
#include "horizontal/road_elements.h"
#include "walk_reference_points.h"

namespace {

// One alignment, the intervals to walk it at and the points it must give. The first expected point
// also supplies the start chainage, so the list must not be empty.
struct WalkCase {
    const char* name;
    const char* rows;
    double straights, curves;
    std::span<const WalkExpected> expected;
};

// Other tests pick the first three cases by position, so new ones belong at the end. In the case
// with a BC on an interval the 90 degree turn at radius 100 has a tangent of 100 m, which puts the
// BC at 200 - 100 = 100, a multiple of the 20 m interval.
const WalkCase kWalkCases[] = {
    {"two PIs from 13.5", "S,13.5,0,0,0,0,0,0\nE,0,0,0,0,100,1,0\n", 20, 10, kWalkTwoPIs},
    {"three PIs, unequal transitions",
     "Start,1000,0,0,0,0,0,0\nP1,200,40,60,0,400,1,0\nEnd,0,0,0,300,700,2,0\n", 20, 10, kWalkTransitions},
    {"three PIs, a left-hand simple curve", "S,0,0,0,0,0,0,0\nP,150,0,0,0,300,1,0\nE,0,0,0,-200,500,2,0\n",
     25, 7, kWalkLeftSimple},
    {"three PIs, a BC on an interval", "S,0,0,0,0,0,0,0\nP,100,0,0,0,200,1,0\nE,0,0,0,100,200,2,0\n", 20, 10,
     kWalkBCOnInterval},
    {"four PIs",
     "Start,0,0,0,1000,5000,0,0\nA,300,50,50,1200,5300,1,0\nB,250,0,0,1250,5650,2,0\nEnd,0,0,0,1000,5900,3,"
     "0\n",
     50, 20, kWalkFourPIs},
    {"a left-hand entry transition only, from a negative start",
     "S,-37.25,0,0,0,0,0,0\nP,180,35,0,0,250,1,0\nE,0,0,0,-150,420,2,0\n", 20, 8, kWalkEntryOnlyLeft},
    {"a right-hand exit transition only", "S,0,0,0,0,0,0,0\nP,120,0,45,0,300,1,0\nE,0,0,0,250,450,2,0\n", 20,
     10, kWalkExitOnlyRight},
    {"left-hand transitions longer in than out",
     "S,250,0,0,0,0,0,0\nP,160,60,25,0,300,1,0\nE,0,0,0,-220,480,2,0\n", 20, 10, kWalkLeftTransitions},
};

// Compares names, chainages and order; coordinates are left to ExpectIndex. A failed ASSERT
// returns from this helper only, so the calling test carries on with its next check.
void ExpectListing(const std::vector<ListedPoint>& listed, std::span<const WalkExpected> expected) {
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(listed[i].name, expected[i].name);
        // The listed chainage is read back from text with three decimals, so it may differ from
        // the exact one by up to half a millimetre.
        EXPECT_NEAR(listed[i].chainage, expected[i].chainage, 5e-4);
    }
}

// One record per chainage, a key point's kind over an interval point's;
// coordinates to the millimetre.
void ExpectIndex(const std::vector<CHGBASE>& records, std::span<const WalkExpected> expected) {
    // Keyed by whole millimetres, so that chainages differing only by rounding meet in one slot:
    // -37.25 becomes -37250.
    std::map<long, WalkExpected> wanted;
    for (const WalkExpected& e : expected) {
        WalkExpected& slot = wanted[std::lround(e.chainage * 1000)];
        // A point of kind 0 takes only an empty slot, while a key point replaces whatever is
        // there. The outcome is therefore the same whichever of the two comes first in the list.
        if (e.kind != 0 || slot.name == nullptr)
            slot = e;
    }
    // With equal counts, and each record found among the wanted ones below, no expected chainage
    // can be missing unless two records share a millimetre.
    ASSERT_EQ(records.size(), wanted.size());
    for (const CHGBASE& r : records) {
        const auto found = wanted.find(std::lround(r.chainage * 1000));
        ASSERT_NE(found, wanted.end()) << r.chainage;
        const WalkExpected& e = found->second;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(r.labelKind, e.kind);
        EXPECT_NEAR(r.y, e.y, 1e-3);
        EXPECT_NEAR(r.x, e.x, 1e-3);
    }
}

// One row of an element list: the type letter, then the chainage, radius and position at which the
// element begins. The radius is the one at that starting point, so an entry transition has 0 and
// an exit transition the radius of the arc it leaves. The last row only marks the end.
struct ElementAt {
    char type;
    double chainage, radius, y, x;
};

// The elements in the PI array as the design file gives them, bearings
// left to be filled in; their count.
int PutElements(CHorAlignment* alignment, std::span<const ElementAt> elements) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        HorCurveRec& entry = alignment->Rows()[i];
        // Clears what Compute left in the row, key point chainages and bearings included, before
        // the element's own values go in.
        entry = HorCurveRec{};
        entry.name[0] = elements[i].type;
        // An element row keeps its chainage in the field that a PI row uses for its entry
        // transition, and its radius field is a true radius. Chainages read from the radius of the
        // first and last PI rows must therefore be taken before this call.
        entry.trIn = elements[i].chainage;
        entry.radius = elements[i].radius;
        entry.y = elements[i].y;
        entry.x = elements[i].x;
    }
    horState().rowsRead = static_cast<int>(elements.size());
    return horState().rowsRead;
}

}  // namespace

TEST_F(ChainageWalkTest, PointsAtIntervalsAndKeyPointsLieOnAnIndependentConstruction) {
    for (const WalkCase& c : kWalkCases) {
        SCOPED_TRACE(c.name);
        // The report is not emptied by Computed, so without this the points of the case before
        // would be counted again.
        m_report->Clear();
        CHorAlignment* alignment = Computed(c.rows);
        ASSERT_NE(alignment, nullptr);
        WalkSettings& s = roadWalkSettings();
        s.startChainage = c.expected.front().chainage;
        // After Compute the last row's radius field holds the end chainage, as the first row's
        // holds the start.
        s.stopChainage = alignment->Rows()[m_count - 1].radius;
        s.straightInterval = c.straights;
        s.curveInterval = c.curves;
        // The walk begins on a straight, so its current interval starts as the straights one.
        horWalk().walkInterval = c.straights;
        alignment->WalkAlignment(m_count - 1);
        ExpectListing(Listed(), c.expected);
        ExpectIndex(IndexRecords(), c.expected);
    }
}

// The same curve is walked from an element list built out of its own computed key points, so the
// PI method's reference points serve here too, but for one extra point after the ETC.
TEST_F(ChainageWalkTest, AnElementListWalksTheSamePointsAsItsPIs) {
    CHorAlignment* alignment = Computed(kWalkCases[1].rows);
    ASSERT_NE(alignment, nullptr);
    // The elements at the key points of the computed curve, bearings left
    // to be filled in.
    const HorCurveRec pis[3] = {alignment->Rows()[0], alignment->Rows()[1], alignment->Rows()[2]};
    const ElementAt elements[] = {
        {'s', 1000, 0, pis[0].y, pis[0].x},
        {'t', pis[1].btcChainage, 0, pis[1].btcY, pis[1].btcX},
        {'c', pis[1].bcChainage, 200, pis[1].bcY, pis[1].bcX},
        {'t', pis[1].ecChainage, 200, pis[1].ecY, pis[1].ecX},
        {'s', pis[1].etcChainage, 0, pis[1].etcY, pis[1].etcX},
        {'s', pis[2].radius, 0, pis[2].y, pis[2].x},
    };
    const int count = PutElements(alignment, elements);
    horState().fromSheet = 0;
    ASSERT_EQ(alignment->ValidateElements(), count);
    // ValidateElements has filled in the bearings by now. The exit transition's is remembered and
    // then zeroed, so that the walk has to work it out again.
    const double exitBearing = alignment->Rows()[3].forwardBearing;
    alignment->Rows()[3].forwardBearing = 0.0;

    WalkSettings& s = roadWalkSettings();
    s.startChainage = 1000;
    s.stopChainage = pis[2].radius;
    s.straightInterval = 20;
    s.curveInterval = 10;
    horWalk().walkInterval = 20;
    alignment->WalkElements(count - 1);
    // The element method keeps the curves interval up to the first point
    // after the ETC (position from walk_reference.py).
    std::vector<WalkExpected> expected(std::begin(kWalkTransitions), std::end(kWalkTransitions));
    const auto etc =
        std::find_if(expected.begin(), expected.end(), [](const WalkExpected& e) { return e.kind == 4; });
    ASSERT_NE(etc, expected.end());
    // The ETC is at 1503.517, so the 10 m interval gives 1510 next, where the 20 m one would go
    // straight to 1520. The way out bears 45 degrees from the PI at Y 0, X 400, hence 84.1634 in Y
    // and 400 + 84.1634 in X. The insertion invalidates the iterator, which is not used
    // afterwards.
    expected.insert(etc + 1, {0, 1510.0, 84.1634, 484.1634, "1510.000"});
    ExpectListing(Listed(), expected);
    ExpectIndex(IndexRecords(), expected);
    // A bearing left at zero is filled in by the walk and kept.
    EXPECT_NEAR(alignment->Rows()[3].forwardBearing, exitBearing, 1e-9);

    // Started inside the entry transition, stopped inside the exit one.
    m_report->Clear();
    // The BTC at 1296.437 falls before this start and must not be listed. The stop at 1505 still
    // takes in the ETC at 1503.517 but not the added point at 1510.
    s.startChainage = 1310;
    s.stopChainage = 1505;
    alignment->WalkElements(count - 1);
    std::vector<WalkExpected> inside;
    for (const WalkExpected& e : expected)
        if (e.chainage >= 1310 && e.chainage <= 1505)
            inside.push_back(e);
    ExpectListing(Listed(), inside);
}

namespace {

std::vector<std::string> NamesOf(const std::vector<ListedPoint>& listed) {
    std::vector<std::string> names;
    for (const ListedPoint& p : listed)
        names.push_back(p.name);
    return names;
}

// The walk with its listing file at path; the file's text.
std::string WalkWithListingFile(CHorAlignment* alignment, int last, const std::filesystem::path& path) {
    // The setting and an open file are both given to the walk; the caller's other settings are
    // kept.
    roadWalkSettings().spreadsheetOutput = 1;
    horWalk().listFile = std::fopen(path.c_str(), "w");
    if (!horWalk().listFile) {
        // ADD_FAILURE is used because a fatal assertion cannot return from a function that gives
        // back a value.
        ADD_FAILURE() << path;
        return {};
    }
    alignment->WalkAlignment(last);
    // Closing writes out what is still buffered, so it must come before the file is read. The
    // pointer is then cleared, since the walk state outlives this call and would otherwise keep a
    // closed file.
    std::fclose(horWalk().listFile);
    horWalk().listFile = nullptr;
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The walk of the transitions case over its whole length.
void SetWholeWalk(CHorAlignment* alignment, int count) {
    // Needs the PI rows as Compute left them, with the start and end chainages in the radius
    // fields; for the transitions case they are 1000 and 1815.239. Offsets, rounding and the other
    // settings are not touched, so they can be set before or after.
    WalkSettings& s = roadWalkSettings();
    s.startChainage = alignment->Rows()[0].radius;
    s.stopChainage = alignment->Rows()[count - 1].radius;
    s.straightInterval = 20;
    s.curveInterval = 10;
    horWalk().walkInterval = 20;
}

// The first record within half a millimetre of the chainage, or null. The pointer leads into the
// caller's vector, which must be kept as long as the record is used.
const CHGBASE* RecordAt(const std::vector<CHGBASE>& records, double chainage) {
    for (const CHGBASE& r : records)
        if (std::fabs(r.chainage - chainage) < 5e-4)
            return &r;
    return nullptr;
}

}  // namespace

TEST_F(ChainageWalkTest, KeyChainagesAreStoredOffUnlessSwitchedOnOrFirstInTheIndex) {
    struct Case {
        const char* name;
        int keyChainagesOn;
        // From the BTC, whose record is then the index's first.
        bool fromBTC;
        // The value expected in switchedOff, so 1 means the record is stored but off.
        int btcOff, bcOff;
    } cases[] = {
        {"off", 0, false, 1, 1},
        {"switched on", 1, false, 0, 0},
        {"off, the BTC the first record", 0, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHorAlignment* alignment = Computed(kWalkCases[1].rows);
        ASSERT_NE(alignment, nullptr);
        SetWholeWalk(alignment, m_count);
        roadWalkSettings().keyChainagesOn = c.keyChainagesOn;
        // Starting at the BTC leaves no earlier interval point to be stored, so the BTC's record
        // opens the index and stays on while the BC's is off.
        if (c.fromBTC)
            roadWalkSettings().startChainage = alignment->Rows()[1].btcChainage;
        alignment->WalkAlignment(m_count - 1);
        const std::vector<CHGBASE> records = IndexRecords();
        const CHGBASE* btc = RecordAt(records, alignment->Rows()[1].btcChainage);
        const CHGBASE* bc = RecordAt(records, alignment->Rows()[1].bcChainage);
        ASSERT_TRUE(btc && bc);
        EXPECT_EQ(btc->labelKind, 1);
        EXPECT_EQ(btc->switchedOff, c.btcOff);
        EXPECT_EQ(bc->switchedOff, c.bcOff);
        EXPECT_EQ(bc->keyPoint, 1);
        // An ordinary interval point on the arc, which stays switched on whatever the key chainage
        // setting.
        const CHGBASE* interval = RecordAt(records, 1400);
        ASSERT_NE(interval, nullptr);
        EXPECT_EQ(interval->switchedOff, 0);
        // Closed first, then removed, so that the next case does not meet this file when it opens
        // the road. Records left from a walk starting at 1000 would come before the BTC and spoil
        // the third case.
        dbfRoadClose();
        std::remove(RoadFile(1, "rbk").c_str());
    }
}

// An arc ending on a multiple of the curves interval: the straight after it
// starts there, where the EC has just been listed.
TEST_F(ChainageWalkTest, AnIntervalOnAKeyPointJustListedIsNotListedAgainNorItsRecordMadePlain) {
    CHorAlignment* alignment = Computed(kWalkCases[0].rows);
    ASSERT_NE(alignment, nullptr);
    // The arc's turn in radians: 1.5 at radius 100 is 150 m, so an arc from 100 ends at exactly
    // 250. Its centre is at Y 100, X 100, and as it sets out along X the turn is also the bearing
    // of the straight that follows.
    const double turn = 1.5;
    const double ecY = 100 - 100 * std::cos(turn);
    const double ecX = 100 + 100 * std::sin(turn);
    const ElementAt elements[] = {
        {'s', 0, 0, 0, 0},
        {'c', 100, 100, 0, 100},
        {'s', 250, 0, ecY, ecX},
        {'s', 300, 0, ecY + 50 * std::sin(turn), ecX + 50 * std::cos(turn)},
    };
    const int count = PutElements(alignment, elements);
    ASSERT_EQ(alignment->ValidateElements(), count);
    WalkSettings& s = roadWalkSettings();
    s.stopChainage = 300;
    s.straightInterval = 20;
    s.curveInterval = 10;
    horWalk().walkInterval = 20;
    alignment->WalkElements(count - 1);

    // Counted by chainage and not by name, so the EC and a plain interval point at 250 would both
    // be found.
    int listed250 = 0;
    for (const ListedPoint& p : Listed())
        listed250 += std::fabs(p.chainage - 250) < 5e-4;
    EXPECT_EQ(listed250, 1);
    const std::vector<CHGBASE> records = IndexRecords();
    const CHGBASE* ec = RecordAt(records, 250);
    ASSERT_NE(ec, nullptr);
    EXPECT_EQ(ec->labelKind, 3);
    EXPECT_NEAR(ec->y, ecY, 1e-6);
    EXPECT_NEAR(ec->x, ecX, 1e-6);
    const CHGBASE* after = RecordAt(records, 260);
    ASSERT_NE(after, nullptr);
    // Ten metres on from the EC along the exit bearing, which shows that the intervals went on
    // from 250 although nothing was listed there a second time.
    EXPECT_NEAR(after->y, ecY + 10 * std::sin(turn), 1e-6);
}

// Between 1300 and 1400 the equation makes the shown chainage 5 less than the running one. Report
// and listing file must both give the shown value, with the coordinates of the running one.
TEST_F(ChainageWalkTest, InAnEquationRangeEveryChainageIsPrintedAsShown) {
    CHorAlignment* alignment = Computed(kWalkCases[1].rows, "[LongShort]\n1300,1400,5\n");
    ASSERT_NE(alignment, nullptr);
    SetWholeWalk(alignment, m_count);
    const std::string file = WalkWithListingFile(alignment, m_count - 1, m_folder / "walk.lst");

    // Shown 1310 is running 1315; the BC's running 1336.437 shows as 1331.437.
    const std::vector<ListedPoint> listed = Listed();
    const auto shown1310 =
        std::find_if(listed.begin(), listed.end(), [](auto& p) { return p.name == "1310.000"; });
    const auto bc = std::find_if(listed.begin(), listed.end(), [](auto& p) { return p.name == "BC1"; });
    ASSERT_NE(shown1310, listed.end());
    ASSERT_NE(bc, listed.end());
    // Running 1315 is 18.563 m past the BTC at 1296.437. The offset on the transition is close to
    // the length cubed over 6 x 200 x 40, which gives 6396.6 / 48000 = 0.1333; shown 1310 taken as
    // a running chainage would give 0.052.
    EXPECT_NEAR(shown1310->y, 0.1333, 1e-3);
    EXPECT_NEAR(shown1310->x, 314.9995, 1e-3);
    EXPECT_NEAR(bc->chainage, 1331.437, 5e-4);
    // The X is cut off after two digits because 314.9995 lies on the edge between 314.999 and
    // 315.000 when printed to three decimals.
    EXPECT_NE(file.find("\n1310,0.133,31"), std::string::npos) << file;
    EXPECT_NE(file.find("\n1331.437,1.332,336.397\n"), std::string::npos);
    // Intervals fall on multiples of 10 as shown, so a 1315 in the file could only be a running
    // chainage.
    EXPECT_EQ(file.find("\n1315,"), std::string::npos);
}

TEST_F(ChainageWalkTest, OffsetsLeftThreeRightNoneListTheLeftPointOnlyAndKeepTheIndexsKeyPoints) {
    CHorAlignment* alignment = Computed(kWalkCases[1].rows);
    ASSERT_NE(alignment, nullptr);
    SetWholeWalk(alignment, m_count);
    alignment->WalkAlignment(m_count - 1);
    // The first walk, in coordinate mode, fills the index; the offset walk that follows must leave
    // this count as it is.
    const std::size_t stored = IndexRecords().size();
    m_report->Clear();

    horState().operation = kHorOffsetCoords;
    horWalk().offsetMode = 1;
    WalkSettings& s = roadWalkSettings();
    s.leftOffset = 3;
    // An offset of zero means no point on that side, not a point on the centre line.
    s.rightOffset = 0;
    s.spreadsheetOutput = 1;
    const std::string path = (m_folder / "offsets.lst").string();
    horWalk().listFile = std::fopen(path.c_str(), "w");
    alignment->WalkAlignment(m_count - 1);
    std::fclose(horWalk().listFile);
    horWalk().listFile = nullptr;

    // On the first straight, bearing north: left is -Y.
    const std::vector<std::string> lines = ReportLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "     1000.000       -3.000         0.000    ");
    const auto bc =
        std::find_if(lines.begin(), lines.end(), [](auto& l) { return l.find(" BC1 ") != l.npos; });
    ASSERT_NE(bc, lines.end());
    // Two decimal points are one pair of coordinates; a right-hand point would add another pair.
    EXPECT_EQ(std::count(bc->begin(), bc->end(), '.'), 2);
    const std::string file = Contents(path);
    // The 21 characters reach two into the second line, so they also show that the next chainage
    // follows at once, with no right-hand line between. The letter after the chainage gives the
    // side.
    EXPECT_EQ(file.substr(0, 21), "1000l,-3.000,0.000\n10");
    EXPECT_EQ(file.find("r,"), std::string::npos);
    // A listing stores nothing, and takes no key point out of the index.
    const std::vector<CHGBASE> records = IndexRecords();
    EXPECT_EQ(records.size(), stored);
    const CHGBASE* btc = RecordAt(records, alignment->Rows()[1].btcChainage);
    ASSERT_NE(btc, nullptr);
    EXPECT_EQ(btc->labelKind, 1);
}

TEST_F(ChainageWalkTest, OffsetPointsHandedToACallerCarryTheirWalkChainage) {
    CHorAlignment* alignment = Computed(kWalkCases[1].rows);
    ASSERT_NE(alignment, nullptr);
    SetWholeWalk(alignment, m_count);
    roadWalkSettings().leftOffset = 2;
    roadWalkSettings().rightOffset = 5;
    horWalk().offsetMode = 1;
    // WalkEntryTransition is called directly, so the walk's position is set by hand: the last
    // point was the BTC at 1296.437, the next multiple of 10 is 1300, and the curves interval is
    // in force.
    horWalk().walkChainage = 1300;
    horWalk().lastChainage = 1296.437;
    horWalk().walkInterval = 10;
    WalkPointList points;
    alignment->WalkEntryTransition(1, &points);
    // One point for each chainage even with both offsets set: four intervals and the BC.
    ASSERT_EQ(points.size(), 5u);
    const double chainages[] = {1300, 1310, 1320, 1330, 1336.437};
    // Exact comparison holds here because 1300 and steps of 10 are whole numbers, which a double
    // keeps without error.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(points[i].chainage, chainages[i]);
    // The BC itself, on the centre line.
    EXPECT_NEAR(points[4].chainage, chainages[4], 5e-4);
    EXPECT_NEAR(points[4].y, 1.3324, 1e-3);
    EXPECT_NEAR(points[4].x, 336.3974, 1e-3);
    EXPECT_TRUE(ReportLines().empty());
}

// The index's end ends the walk: the end point is not listed.
TEST_F(ChainageWalkTest, ChainagesFromTheIndexVisitOnlyItsSwitchedOnChainagesAndTheKeyPoints) {
    CHorAlignment* alignment = Computed(kWalkCases[1].rows);
    ASSERT_NE(alignment, nullptr);
    for (const double chainage : {1000.0, 1123.25, 1310.0, 1420.5, 1600.0, 1700.0}) {
        CHGBASE record{};
        const unsigned at = dbfInsertChainage(chainage, &record);
        // Changed after the insertion and before the store, so that 1600 goes into the index
        // switched off and the walk passes over it.
        record.switchedOff = chainage == 1600.0 ? 1 : 0;
        dbfStoreChg(at, &record);
    }
    SetWholeWalk(alignment, m_count);
    roadWalkSettings().chainagesFromIndex = 1;
    alignment->WalkAlignment(m_count - 1);
    const std::vector<std::string> names = NamesOf(Listed());
    const std::vector<std::string> expected = {"1000.000", "1123.250", "BTC1", "1310.000", "BC1",
                                               "1420.500", "EC1",      "ETC1", "1700.000"};
    EXPECT_EQ(names, expected);
    const std::vector<ListedPoint> listed = Listed();
    // 1310 lies on the entry transition.
    EXPECT_NEAR(listed[3].y, 0.0520, 1e-3);
    EXPECT_NEAR(listed[3].x, 310.0002, 1e-3);
}

TEST_F(ChainageWalkTest, EscapeEndsTheWalkAndWhatWasListedStays) {
    CHorAlignment* alignment = Computed(kWalkCases[1].rows);
    ASSERT_NE(alignment, nullptr);
    SetWholeWalk(alignment, m_count);
    // The abort flag is raised before the walk begins, so at most the first point can have been
    // listed when it is noticed.
    m_cad->SetAbortFlag(true);
    alignment->WalkAlignment(m_count - 1);
    EXPECT_EQ(horState().escape, 1);
    EXPECT_LE(Listed().size(), 1u);
}

// A straight of 50 m bearing 36°52'12" (3-4-5), listed every 20 m.
TEST_F(ChainageWalkTest, JoinAndTangentListingsGiveBearingsAndDistancesBetweenPoints) {
    // Each 20 m step adds 12 to Y and 16 to X, and the last step is only 10 m because the end
    // falls at 50. The report gives the bearing as degrees, minutes and seconds, while the file
    // packs it as 36.5212. The join listing writes nothing to the file, even with the file output
    // switched on.
    struct Case {
        int operation;
        std::vector<std::string> lines;
        std::string file;
    } cases[] = {
        {kHorJoinData,
         {"                                        0.000       0.000        0.000",
          "  0.000       to 20.000       36 52 12     20.000",
          "                                       20.000      12.000       16.000",
          "  20.000      to 40.000       36 52 12     20.000",
          "                                       40.000      24.000       32.000",
          "  40.000      to 50.000       36 52 12     10.000",
          "                                       50.000      30.000       40.000"},
         ""},
        {kHorTangentData,
         {"        0.000        0.000         0.000    36 52 12",
          "       20.000       12.000        16.000    36 52 12",
          "       40.000       24.000        32.000    36 52 12",
          "       50.000       30.000        40.000    36 52 12"},
         "0,0.000,0.000,36.5212\n20,12.000,16.000,36.5212\n40,24.000,32.000,36.5212\n50,30.000,40.000,36."
         "5212\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        m_report->Clear();
        CHorAlignment* alignment = Computed("S,0,0,0,0,0,0,0\nE,0,0,0,30,40,1,0\n");
        ASSERT_NE(alignment, nullptr);
        // Set after Computed, which puts the operation back to coordinates.
        horState().operation = c.operation;
        WalkSettings& s = roadWalkSettings();
        s.stopChainage = 50;
        s.straightInterval = 20;
        s.spreadsheetOutput = 1;
        // Starts the walk afresh after the case before. It must come before the interval and the
        // list file are set, as it would wipe both.
        horWalk() = HorWalkState{};
        horWalk().walkInterval = 20;
        const std::string path = (m_folder / "listing.lst").string();
        horWalk().listFile = std::fopen(path.c_str(), "w");
        alignment->WalkAlignment(m_count - 1);
        std::fclose(horWalk().listFile);
        horWalk().listFile = nullptr;
        EXPECT_EQ(ReportLines(), c.lines);
        EXPECT_EQ(Contents(path), c.file);
        dbfRoadClose();
    }
}

// The end point within 5 mm beyond the stop chainage is still listed.
TEST_F(ChainageWalkTest, TheEndPointIsListedUpToFiveMillimetresBeyondTheStop) {
    struct Case {
        double stop;
        bool listed;
    } cases[] = {{50.0, true}, {49.995, true}, {49.994, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        m_report->Clear();
        CHorAlignment* alignment = Computed("S,0,0,0,0,0,0,0\nE,0,0,0,30,40,1,0\n");
        ASSERT_NE(alignment, nullptr);
        roadWalkSettings().stopChainage = c.stop;
        roadWalkSettings().straightInterval = 20;
        horWalk() = HorWalkState{};
        horWalk().walkInterval = 20;
        alignment->WalkAlignment(m_count - 1);
        const std::vector<ListedPoint> listed = Listed();
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(listed.back().name == "50.000", c.listed);
        dbfRoadClose();
    }
}

// Element chainages are running ones; the end is listed as the road shows
// it, as under the PI method.
TEST_F(ChainageWalkTest, TheElementListsEndIsListedAsShownInAnEquationRange) {
    CHorAlignment* alignment = Computed(kWalkCases[0].rows, "[LongShort]\n100,200,5\n");
    ASSERT_NE(alignment, nullptr);
    // Running 113.5 lies in the equation range and is shown as 108.5, while the start at 13.5 lies
    // outside it and is unchanged.
    const ElementAt elements[] = {{'s', 13.5, 0, 0, 0}, {'s', 113.5, 0, 0, 100}};
    const int count = PutElements(alignment, elements);
    ASSERT_EQ(alignment->ValidateElements(), count);
    roadWalkSettings().startChainage = 13.5;
    roadWalkSettings().stopChainage = 113.5;
    roadWalkSettings().straightInterval = 20;
    horWalk().walkInterval = 20;
    alignment->WalkElements(count - 1);
    const std::vector<ListedPoint> listed = Listed();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.back().name, "108.500");
    EXPECT_NEAR(listed.back().x, 100, 1e-3);
}

// Without rounding the intervals run on from each key point.
TEST_F(ChainageWalkTest, UnroundedIntervalsRunOnFromTheKeyPointsListingNoneTwice) {
    CHorAlignment* alignment = Computed(kWalkCases[1].rows);
    ASSERT_NE(alignment, nullptr);
    SetWholeWalk(alignment, m_count);
    // From 1013.5 in steps of 20 the fourteenth is 1293.5, the last before the BTC at 1296.437.
    // There the 10 m interval takes over, giving 1306.437, then 1346.437 after the BC at 1336.437;
    // past the ETC at 1503.517 the 20 m interval returns with 1523.517.
    roadWalkSettings().startChainage = 1013.5;
    roadWalkSettings().roundToInterval = 0;
    alignment->WalkAlignment(m_count - 1);
    const std::vector<ListedPoint> listed = Listed();
    const std::vector<std::string> names = NamesOf(listed);
    const auto at = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    // A name that is not found yields the size of the list, so this also makes sure that the ETC
    // was listed and has a point after it.
    ASSERT_LT(at("ETC1") + 1, static_cast<long>(names.size()));
    EXPECT_EQ(names[at("BTC1") - 1], "1293.500");
    EXPECT_EQ(names[at("BTC1") + 1], "1306.437");
    EXPECT_EQ(names[at("BC1") + 1], "1346.437");
    EXPECT_EQ(names[at("ETC1") + 1], "1523.517");
    EXPECT_EQ(names.back(), "1815.239");
    for (std::size_t i = 1; i < listed.size(); ++i)
        EXPECT_GT(listed[i].chainage, listed[i - 1].chainage) << names[i];
}

TEST_F(ChainageWalkTest, ACoordinateAHairBelowZeroIsListedWithoutASign) {
    // 0.132 m into the left-hand arc the point lies 0.06 mm below the axis.
    const WalkCase& c = kWalkCases[2];
    CHorAlignment* alignment = Computed(c.rows);
    ASSERT_NE(alignment, nullptr);
    SetWholeWalk(alignment, m_count);
    // SetWholeWalk puts in 20 and 10, so the case's own intervals go in after it. The 7 m one is
    // needed: 34 x 7 = 238 falls just past the BC at 237.868.
    roadWalkSettings().straightInterval = c.straights;
    roadWalkSettings().curveInterval = c.curves;
    horWalk().walkInterval = c.straights;
    const std::string file = WalkWithListingFile(alignment, m_count - 1, m_folder / "walk.lst");

    const std::vector<std::string> lines = ReportLines();
    // The Y is about -0.00006 there, which plain printing to three decimals would give as -0.000.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "      238.000        0.000       238.000"), lines.end());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("-0.000"), std::string::npos) << line;
    EXPECT_NE(file.find("\n238,0.000,238.000\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("-0.000"), std::string::npos);
}

TEST_F(ChainageWalkTest, IndexChainagesInAnEquationRangeAreWalkedAtTheirRunningChainage) {
    // Shown 1310 is running 1315, on the entry transition; the BC's running
    // 1336.437 shows as 1331.437.
    CHorAlignment* alignment = Computed(kWalkCases[1].rows, "[LongShort]\n1300,1400,5\n");
    ASSERT_NE(alignment, nullptr);
    for (const double chainage : {1000.0, 1310.0, 1420.5, 1700.0}) {
        CHGBASE record{};
        // The insertion is carried out first, as its result tells the store where the record goes.
        dbfStoreChg(dbfInsertChainage(chainage, &record), &record);
    }
    SetWholeWalk(alignment, m_count);
    roadWalkSettings().chainagesFromIndex = 1;
    alignment->WalkAlignment(m_count - 1);
    const std::vector<ListedPoint> listed = Listed();
    const std::vector<std::string> names = NamesOf(listed);
    const std::vector<std::string> expected = {"1000.000", "BTC1", "1310.000", "BC1",
                                               "1420.500", "EC1",  "ETC1",     "1700.000"};
    ASSERT_EQ(names, expected);
    EXPECT_NEAR(listed[2].y, 0.1333, 1e-3);
    EXPECT_NEAR(listed[2].x, 314.9995, 1e-3);
    EXPECT_NEAR(listed[3].chainage, 1331.437, 5e-4);
    // The index keeps the chainages as shown, each with its own point.
    const std::vector<CHGBASE> records = IndexRecords();
    // The index is searched by shown chainage: 1310 holds the point of running 1315, and no record
    // stands under 1315 itself.
    const CHGBASE* shown1310 = RecordAt(records, 1310.0);
    ASSERT_NE(shown1310, nullptr);
    EXPECT_NEAR(shown1310->x, 314.9995, 1e-3);
    EXPECT_NE(RecordAt(records, 1331.437), nullptr);
    EXPECT_EQ(RecordAt(records, 1315.0), nullptr);
}

TEST_F(ChainageWalkTest, AWalkStoppedJustBeforeAKeyPointInAnEquationRangeKeepsItsRecord) {
    // The BC's running 1336.437 shows as 1331.437; the walk stops at running
    // 1334 (shown 1329), before it.
    CHorAlignment* alignment = Computed(kWalkCases[1].rows, "[LongShort]\n1300,1400,5\n");
    ASSERT_NE(alignment, nullptr);
    SetWholeWalk(alignment, m_count);
    alignment->WalkAlignment(m_count - 1);
    // The records are a temporary here, so the pointer is only tested for null; below they are
    // kept in a vector while the record is read.
    ASSERT_NE(RecordAt(IndexRecords(), 1331.437), nullptr);
    // Reset before SetWholeWalk, which sets the interval in this same state.
    horWalk() = HorWalkState{};
    SetWholeWalk(alignment, m_count);
    // The BC's shown 1331.437 is less than this running stop, so comparing the two directly would
    // take the BC as passed. Compared like with like, 1336.437 against 1334, it lies ahead and its
    // earlier record must stay a BC.
    roadWalkSettings().stopChainage = 1334;
    alignment->WalkAlignment(m_count - 1);
    const std::vector<CHGBASE> records = IndexRecords();
    const CHGBASE* bc = RecordAt(records, 1331.437);
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(bc->labelKind, 2);
}
