// The coordination of an edge: the rows listed and the points stored, against
// the points worked out here from the parts' closed forms (a point c along
// a straight lies c from its start on its bearing; on an arc at the start's
// angle about the centre plus c over the radius, the short way).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "database/points/point_records.h"
#include "escape_at_report_line.h"
#include "intersection_edges_fixture.h"

namespace {

// Checks CoordinateEdge by working out its rows a second way and comparing them with both of its
// outputs, the report text and the points database. ClosedFormParts cuts an edge into straights
// and arcs, ExpectedCoordinationRows walks these to give names, positions, levels and directions,
// and the result is held against the parsed report and the stored points. The suffix, interval and
// storing choices reach the code under test through the shared module values, so a test sets them
// before the call. The last test checks StoreLayoutPoints against the same database.
struct CoordinationRow {
    std::string name;
    PlanPoint at;
    double level = 0.0;
    double chainage = 0.0;
    double direction = 0.0;  // radians
};

// The angle runs from the x axis towards y, in radians from 0 up to a full circle. A point
// straight down the y axis gives -90 degrees from atan2 and so 270 here.
double ClosedBearing(const PlanPoint& from, const PlanPoint& to) {
    double b = std::atan2(to.y - from.y, to.x - from.x);
    return b < 0.0 ? b + 2.0 * kEdgePi : b;
}

// One part of an edge as its closed form gives its points.
struct ClosedFormPart {
    // Names only the end of the part; its start is the end of the part before, or Beg.
    const char* endName;
    PlanPoint start;
    PlanPoint end;
    PlanPoint centre;  // (0, 0): straight
    // The chainages of start and end, counted from the start of the whole edge.
    double a;
    double b;

    bool Straight() const { return centre.y == 0.0 && centre.x == 0.0; }
    double Radius() const { return std::hypot(start.y - centre.y, start.x - centre.x); }
    // +1 turning clockwise (bearings growing), -1 the other way: the short way.
    double Sense() const {
        // Two bearings within a circle can differ by nearly a full turn either way, so the
        // difference is folded to at most half a turn. From 350 to 10 degrees the raw sweep is
        // -340, which becomes +20 and gives +1. This holds for arcs shorter than half a circle.
        double sweep = ClosedBearing(centre, end) - ClosedBearing(centre, start);
        if (sweep > kEdgePi)
            sweep -= 2.0 * kEdgePi;
        if (sweep < -kEdgePi)
            sweep += 2.0 * kEdgePi;
        return sweep > 0.0 ? 1.0 : -1.0;
    }
    // Takes a chainage of the whole edge, hence the subtraction of a. On an arc of radius 15, a
    // point 5 m past the start lies a third of a radian on from it.
    PlanPoint At(double c) const {
        if (Straight()) {
            const double bearing = ClosedBearing(start, end);
            return {start.y + (c - a) * std::sin(bearing), start.x + (c - a) * std::cos(bearing)};
        }
        return tOnCircle(centre, Radius(), ClosedBearing(centre, start) + Sense() * (c - a) / Radius());
    }
    // The heading at the end of an arc is a quarter turn from the radius there, on the side of
    // travel. The full circle added before fmod keeps the result from going negative: a radius at
    // 0 degrees travelled with sense -1 gives 270, not -90.
    double EndTangent() const {
        return std::fmod(ClosedBearing(centre, end) + Sense() * kEdgePi / 2.0 + 2.0 * kEdgePi, 2.0 * kEdgePi);
    }
};

// Neighbouring parts share a key point and its chainage, so the list runs from Beg to End without
// gaps. The last part is always the arc about main, the main road's centre.
std::vector<ClosedFormPart> ClosedFormParts(const EDGEGEOMETRY& e, const PlanPoint& main) {
    const PlanPoint straight{};
    std::vector<ClosedFormPart> parts;
    // A portion needs both a type and a PI offset to count. Without it the edge has one part and
    // one key point fewer on that side.
    const bool in = e.leadInType != kPortionNone && e.leadInPiOffset > 1e-12;
    const bool out = e.leadOutType != kPortionNone && e.leadOutPiOffset > 1e-12;
    if (in) {
        parts.push_back({"BCIn", e.Beg, e.BCIn, straight, e.chgBeg, e.chgBCIn});
        // A CCIn of (0, 0) makes this part a straight instead of an arc.
        parts.push_back({"BCC", e.BCIn, e.BCC, e.CCIn, e.chgBCIn, e.chgBCC});
    } else {
        parts.push_back({"BCC", e.Beg, e.BCC, straight, e.chgBeg, e.chgBCC});
    }
    parts.push_back({"ECC", e.BCC, e.ECC, e.CC, e.chgBCC, e.chgECC});
    if (out) {
        // The row is called BCOut although the point comes from the field ECOut.
        parts.push_back({"BCOut", e.ECC, e.ECOut, e.CCOut, e.chgECC, e.chgECOut});
        parts.push_back({"End", e.ECOut, e.End, main, e.chgECOut, e.chgEnd});
    } else {
        parts.push_back({"End", e.ECC, e.End, main, e.chgECC, e.chgEnd});
    }
    return parts;
}

// The rows an edge's coordination lists: the key points and every multiple
// of the interval from the start strictly between them.
std::vector<CoordinationRow> ExpectedCoordinationRows(const EDGEGEOMETRY& e, const PlanPoint& main, char side,
                                                      char letter, double interval,
                                                      const std::string& suffix) {
    // With side L, letter l and suffix a, a key point is named like L-BCCa, while all points
    // between key points share the name lia.
    const std::string key = std::string(1, side) + "-";
    const std::string between = std::string(1, letter) + "i" + suffix;
    std::vector<CoordinationRow> rows{{key + "Beg" + suffix, e.Beg, 0.0, e.chgBeg, 0.0}};
    // Runs on across the parts, so the multiples are counted from Beg and do not restart at each
    // key point. With parts ending at 12 and 23 and an interval of 5, the first part gets 5 and
    // 10, the second 15 and 20.
    int k = 1;
    for (const ClosedFormPart& part : ClosedFormParts(e, main)) {
        std::vector<PlanPoint> inside;
        for (; e.chgBeg + k * interval < part.b - 1e-6; ++k) {
            const double c = e.chgBeg + k * interval;
            // A multiple on the part's start is that key point itself.
            if (c <= part.a + 1e-6)
                continue;
            const PlanPoint at = part.At(c);
            // A straight has one bearing throughout. On an arc the first two points both take
            // theirs from the start of the part, and from the third on each takes it from the
            // point before.
            double direction = ClosedBearing(part.start, part.end);
            if (!part.Straight())
                direction =
                    inside.size() < 2 ? ClosedBearing(part.start, at) : ClosedBearing(inside.back(), at);
            rows.push_back({between, at, 0.0, c, direction});
            // Added only after the direction is worked out, so that back() above is still the
            // previous point.
            inside.push_back(at);
        }
        // An arc's end takes the chord from the last point inside it, or the true tangent when no
        // multiple of the interval fell inside.
        double direction = ClosedBearing(part.start, part.end);
        if (!part.Straight())
            direction = inside.empty() ? part.EndTangent() : ClosedBearing(inside.back(), part.end);
        rows.push_back({key + part.endName + suffix, part.end, 0.0, part.b, direction});
    }
    // Levels depend on the chainage and the profile alone, so they are filled in once all the rows
    // stand.
    for (CoordinationRow& row : rows)
        row.level = CRoadIntersection::EdgeLevel(row.chainage, e.profile);
    return rows;
}

// The coordination rows of the report, parsed; the listed differences
// checked against the rows before them on the way.
std::vector<CoordinationRow> ListedCoordinationRows(const std::vector<std::string>& report) {
    std::vector<CoordinationRow> rows;
    double chainage = 0.0;
    double level = 0.0;
    for (const std::string& line : report) {
        char name[40] = "";
        CoordinationRow row;
        double dChg = 0.0;
        double dZ = 0.0;
        int d = 0, m = 0, s = 0;
        // A line counts as a row only if all ten values are read, which passes over titles, rules
        // and headings. The direction is printed as degrees.minutes.seconds and takes three of the
        // ten. The width 39 leaves room in name for the terminator.
        if (std::sscanf(line.c_str(), "  %39s %lf %lf %lf %lf %lf %d.%d.%d %lf", name, &row.at.y, &row.at.x,
                        &row.level, &row.chainage, &dChg, &d, &m, &s, &dZ) != 10)
            continue;
        // The first row has nothing before it, so its differences are not checked.
        if (!rows.empty()) {
            EXPECT_NEAR(dChg, row.chainage - chainage, 0.0011) << line;
            EXPECT_NEAR(dZ, row.level - level, 0.0011) << line;
        }
        chainage = row.chainage;
        level = row.level;
        row.name = name;
        // For example 90.30.0 is 90.5 degrees, about 1.5795 radians.
        row.direction = (d + m / 60.0 + s / 3600.0) * kEdgePi / 180.0;
        rows.push_back(row);
    }
    return rows;
}

void ExpectSameCoordinationRows(const std::vector<CoordinationRow>& listed,
                                const std::vector<CoordinationRow>& expected) {
    // A difference in length ends this function before the loop can index past the shorter list;
    // the calling test itself goes on.
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t k = 0; k < listed.size(); ++k) {
        const CoordinationRow& l = listed[k];
        const CoordinationRow& x = expected[k];
        EXPECT_EQ(l.name, x.name) << k;
        EXPECT_NEAR(l.at.y, x.at.y, 0.0011) << x.name << " at " << x.chainage;
        EXPECT_NEAR(l.at.x, x.at.x, 0.0011) << x.name << " at " << x.chainage;
        EXPECT_NEAR(l.level, x.level, 0.0011) << x.name << " at " << x.chainage;
        EXPECT_NEAR(l.chainage, x.chainage, 0.0011) << x.name;
        // Whole seconds, the first row's direction 0.
        double turn = std::fabs(l.direction - x.direction);
        // Directions either side of north are close although their numbers are not: 0 against
        // 359.9999 degrees differs by 359.9999, which folds to 0.0001, or 0.36 of a second.
        turn = std::min(turn, 2.0 * kEdgePi - turn);
        EXPECT_LT(turn, 0.6 / 3600.0 * kEdgePi / 180.0) << x.name << " at " << x.chainage;
    }
}

// The reference is kept beside the record because the lines of other points name their far end by
// it.
struct StoredPoint {
    unsigned ref = 0;
    SURVCOORD point{};
};

std::vector<StoredPoint> AllStoredPoints() {
    std::vector<StoredPoint> points;
    SURVCOORD rec{};
    // A reference of 0 ends the walk, so an empty database gives an empty list. The one record is
    // refilled at each step and copied into the list.
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        points.push_back({ref, rec});
    return points;
}

// Whether a line joins the two points, and whether it is a feature line.
bool LineJoins(const StoredPoint& a, const StoredPoint& b, bool feature) {
    // A line may be held by either of its two points, so both are searched. Bit i of features
    // belongs to lines[i], and the first line found between the two decides the answer.
    for (const auto& [owner, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (int i = 0; i < kOwnLines; ++i)
            if (owner->point.lines[i] == other->ref)
                return ((owner->point.features >> i) & 1) == (feature ? 1 : 0);
    return false;
}

// Counts the entries in use in both arrays, so 0 means that neither refers to another point.
int LinesOf(const StoredPoint& a) {
    int count = 0;
    for (const unsigned line : a.point.lines)
        count += line != 0 ? 1 : 0;
    for (const unsigned line : a.point.shadows)
        count += line != 0 ? 1 : 0;
    return count;
}

// The name alone is not enough, as the points between key points share one. The pointer returned
// points into the list passed in and is valid only while that list stands unchanged.
const StoredPoint* FindStored(const std::vector<StoredPoint>& points, const std::string& name,
                              const PlanPoint& at) {
    for (const StoredPoint& p : points)
        if (name == p.point.name && std::fabs(p.point.y - at.y) < 1e-6 && std::fabs(p.point.x - at.x) < 1e-6)
            return &p;
    return nullptr;
}

class EdgeCoordinationTest : public IntersectionEdgesTest {
protected:
    // To be called before CoordinateEdge, which is not handed these values as arguments. A suffix
    // too long for its field is cut short.
    void Settings(const char* suffix, double interval, int write, int include) {
        IntersectionValues& v = roadModules().intersection;
        std::snprintf(v.suffix, sizeof v.suffix, "%s", suffix);
        v.interval = interval;
        v.writePoints = write;
        v.includeLayoutPoints = include;
    }
    // The listed rows stored, each joined to the one before by a feature line.
    void ExpectStoredChain(const std::vector<CoordinationRow>& rows, const std::vector<StoredPoint>& points) {
        const StoredPoint* before = nullptr;
        for (const CoordinationRow& row : rows) {
            // Looked up at the position worked out here, to a millionth, which is much finer than
            // the report allows.
            const StoredPoint* p = FindStored(points, row.name, row.at);
            ASSERT_NE(p, nullptr) << row.name << " at " << row.chainage;
            EXPECT_NEAR(p->point.z, row.level, 1e-9) << row.name;
            // Only the low byte is compared; the higher bits of surface are left unchecked.
            EXPECT_EQ(p->point.surface & 0xFF, 3) << row.name;
            if (before != nullptr) {
                EXPECT_TRUE(LineJoins(*before, *p, true)) << row.name << " at " << row.chainage;
            }
            before = p;
        }
    }
};

struct EdgeCoordinationCase {
    const char* what;
    const char* suffix;
    double interval;
    int write;
    int include;
};

TEST_F(EdgeCoordinationTest, EveryPartIsListedAndStoredAsItsSettingsSay) {
    // The four cases take every combination of storing the points and storing the centres.
    const EdgeCoordinationCase cases[] = {
        {"suffix a, 5 m, stored with the centres", "a", 5.0, 1, 1},
        {"no suffix, 7.5 m, stored without centres", "", 7.5, 1, 0},
        {"the centres alone stored", "a", 5.0, 0, 1},
        {"nothing stored, a step past every key point", "", 4.0, 0, 0},
    };
    for (const EdgeCoordinationCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp, so the fixture is taken down and set up again. Each
        // case then starts afresh, and the count of stored points below is of that case alone.
        TearDown();
        SetUp();
        Settings(c.suffix, c.interval, c.write, c.include);
        PlanPoint main;
        const EDGEGEOMETRY edge = tEveryPartEdge(main);
        // The edge's last part is an arc about this point, so the intersection needs the same
        // centre the edge was built with.
        m_intersection.centre = main;
        m_intersection.CoordinateEdge("Left", "l", edge);
        const std::vector<CoordinationRow> expected =
            ExpectedCoordinationRows(edge, main, 'L', 'l', c.interval, c.suffix);
        const std::vector<std::string> report = Report();
        // Guards the fixed indices below, the highest of which is 3.
        ASSERT_GE(report.size(), 4u);
        EXPECT_EQ(report[0], "  Left Side Coordinates");
        EXPECT_EQ(report[1], "  =====================");
        EXPECT_EQ(report[3],
                  "  Name           Y           X          Z        Chg     dChg      Dirn      dZ");
        ExpectSameCoordinationRows(ListedCoordinationRows(report), expected);
        const std::vector<StoredPoint> points = AllStoredPoints();
        const std::string s = c.suffix;
        // The centres are CCIn, CC and CCOut, stored in addition to the rows or without them.
        const std::size_t centres = c.include ? 3 : 0;
        EXPECT_EQ(points.size(), (c.write ? expected.size() : 0) + centres);
        if (c.write) {
            ExpectStoredChain(expected, points);
        }
        if (c.include)
            for (const auto& [name, at] : {std::pair{"L-CCIn", edge.CCIn}, std::pair{"L-CC", edge.CC},
                                           std::pair{"L-CCOut", edge.CCOut}}) {
                const StoredPoint* p = FindStored(points, name + s, at);
                ASSERT_NE(p, nullptr) << name;
                // A centre carries no level and hangs on no line, unlike the points of the edge.
                EXPECT_EQ(p->point.z, 0.0);
                EXPECT_EQ(LinesOf(*p), 0) << name;
            }
    }
}

TEST_F(EdgeCoordinationTest, ATwoKilometreArcAtFiveMetresGivesEveryPoint) {
    Settings("a", 5.0, 1, 0);
    PlanPoint main;
    const EDGEGEOMETRY edge = tLongEdge(main);
    m_intersection.centre = main;
    m_intersection.CoordinateEdge("Right", "r", edge);
    const std::vector<CoordinationRow> expected = ExpectedCoordinationRows(edge, main, 'R', 'r', 5.0, "a");
    // 7 on the straight, 4 on the central arc, 400 on the main road's edge.
    ASSERT_EQ(expected.size(), 4u + 7u + 4u + 400u);
    ExpectSameCoordinationRows(ListedCoordinationRows(Report()), expected);
    const std::vector<StoredPoint> points = AllStoredPoints();
    ASSERT_EQ(points.size(), expected.size());
    ExpectStoredChain(expected, points);
    // The last point before the end, 2 km along the arc, where it lies.
    const CoordinationRow& last = expected[expected.size() - 2];
    // The End row is the last, so this is the one before it. Of the 412 multiples up to 2060 m
    // only 411 have rows of their own, as one falls on a key point.
    EXPECT_NEAR(last.chainage, 5.0 * 412, 1e-9);
    EXPECT_NE(FindStored(points, "ria", last.at), nullptr);
}

TEST_F(EdgeCoordinationTest, AnIntervalLongerThanTheEdgeListsTheKeyPointsWithTheArcsTangents) {
    // With no multiple of the interval inside a part, each arc's end must be listed with its
    // tangent.
    Settings("", 100.0, 0, 0);
    PlanPoint main;
    const EDGEGEOMETRY edge = tEveryPartEdge(main);
    m_intersection.centre = main;
    m_intersection.CoordinateEdge("Left", "l", edge);
    const std::vector<CoordinationRow> listed = ListedCoordinationRows(Report());
    std::vector<std::string> names;
    for (const CoordinationRow& row : listed)
        names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"L-Beg", "L-BCIn", "L-BCC", "L-ECC", "L-BCOut", "L-End"}));
    // The edge turns right throughout: each arc's end heads a quarter turn
    // on from the bearing of the end from its centre.
    ExpectSameCoordinationRows(listed, ExpectedCoordinationRows(edge, main, 'L', 'l', 100.0, ""));
    ASSERT_EQ(listed.size(), 6u);
    // Row 2 is L-BCC, the end of the lead-in arc. Its radius bearing plus a quarter turn passes
    // the full circle, hence the subtraction. This repeats the check without the helper that finds
    // the sense of the turn.
    EXPECT_NEAR(listed[2].direction, ClosedBearing(edge.CCIn, edge.BCC) + kEdgePi / 2.0 - 2.0 * kEdgePi,
                1e-5);
}

TEST_F(EdgeCoordinationTest, EscapeEndsTheEdgeWhereItStandsKeepingWhatWasListedAndStored) {
    Settings("", 5.0, 1, 1);
    PlanPoint main;
    const EDGEGEOMETRY edge = tLongEdge(main);
    m_intersection.centre = main;
    tRunEscapedAtReportLine(*m_cad, *m_report, 60, 1000,
                            [&] { m_intersection.CoordinateEdge("Left", "l", edge); });
    EXPECT_NE(intersectionValues().escape, 0);
    const std::vector<CoordinationRow> listed = ListedCoordinationRows(Report());
    const std::vector<CoordinationRow> expected = ExpectedCoordinationRows(edge, main, 'L', 'l', 5.0, "");
    // The stop is held between bounds and not to an exact row: at least 50 rows, and more than 300
    // short of the whole run.
    ASSERT_GE(listed.size(), 50u);
    ASSERT_LT(listed.size(), expected.size() - 300);
    // The rows up to the Escape as a whole run lists them, no key point
    // after, and no centre stored.
    const std::vector<CoordinationRow> run(expected.begin(),
                                           expected.begin() + static_cast<long>(listed.size()));
    ExpectSameCoordinationRows(listed, run);
    // The last row is a point between key points, so the run ended inside a part.
    EXPECT_EQ(listed.back().name, "li");
    const std::vector<StoredPoint> points = AllStoredPoints();
    // Storing the centres is switched on here, so equal counts show that they were left out.
    EXPECT_EQ(points.size(), listed.size());
    ExpectStoredChain(run, points);
}

TEST_F(EdgeCoordinationTest, AnEdgeThatWasNotFittedIsSkippedWithWhy) {
    Settings("a", 5.0, 1, 0);
    PlanPoint main;
    EDGEGEOMETRY edge = tEveryPartEdge(main);
    // Only the fit is changed; the geometry is still that of a complete edge, so it is the fit
    // that stops the coordination.
    edge.fit = EdgeFit::kCentralAboveLead;
    m_intersection.centre = main;
    // Queued before the call, because the message box is opened during it.
    uiQueueAnswer(IDOK);
    m_intersection.CoordinateEdge("Right", "r", edge);
    EXPECT_EQ(tMessageBoxTexts(),
              (std::vector<std::string>{
                  "Error: Cannot fit the Right edge: the central radius is larger than a lead "
                  "curve's radius"}));
    EXPECT_TRUE(ListedCoordinationRows(Report()).empty());
    EXPECT_TRUE(AllStoredPoints().empty());
}

TEST_F(EdgeCoordinationTest, TheLayoutPointsAreStoredJoinedToTheIntersectionPoint) {
    // Storing the edge's points is off, so the layout points depend on the second switch alone.
    Settings("a", 5.0, 0, 1);
    const char* names[] = {"ML", "MR", "IP", "P"};
    for (int i = 0; i < kLayoutPoints; ++i) {
        LAYOUTPOINT& p = m_intersection.layout[static_cast<std::size_t>(i)];
        std::snprintf(p.name, sizeof p.name, "%s", names[i]);
        // Gives each point its own place and height: index 2, the intersection point, gets y 207,
        // x 10 and height 32, the values looked up below.
        p.y = 100.0 * i + 7.0;
        p.x = 50.0 - 20.0 * i;
        p.height = 30.0 + i;
    }
    m_intersection.StoreLayoutPoints();
    const std::vector<StoredPoint> points = AllStoredPoints();
    ASSERT_EQ(points.size(), 4u);
    const StoredPoint* ip = FindStored(points, "IP", {207.0, 10.0});
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(ip->point.z, 32.0);
    for (int i : {kMainRoadLeft, kMainRoadRight, kIntersectingRoad}) {
        const LAYOUTPOINT& l = m_intersection.layout[static_cast<std::size_t>(i)];
        const StoredPoint* p = FindStored(points, l.name, {l.y, l.x});
        ASSERT_NE(p, nullptr) << l.name;
        EXPECT_EQ(p->point.z, l.height);
        EXPECT_EQ(p->point.surface & 0xFF, 3);
        // The three road points are each joined to IP by a plain line, not a feature line as along
        // an edge.
        EXPECT_TRUE(LineJoins(*p, *ip, false)) << l.name;
    }
}

}  // namespace
