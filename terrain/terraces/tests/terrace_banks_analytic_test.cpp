// Bank generation on asymmetric terraces over tilted planes, every generated
// point against one worked out here in closed form from the corners alone:
// the outward bisector and side normals from the sides' directions, the toe
// where each slope meets the plane, the feet of concave corners and the
// stations between, their heights along the side, the numbers in the order
// the banks are made; and the lines: the toe and the edge each one ring,
// every line a feature line, a side line kept only where nothing was
// inserted into it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "terrace_banks_fixture.h"

namespace {

constexpr double kAnaMm = 1e-3;
constexpr double kAnaPi = 3.14159265358979323846;

struct AnaVec {
    double y = 0, x = 0;
};
AnaVec AnaUnit(double y, double x) {
    const double l = std::hypot(y, x);
    return {y / l, x / l};
}
// Left of the direction on the map (y east, x north): outside a clockwise ring.
AnaVec AnaLeft(AnaVec d) {
    return {-d.x, d.y};
}

struct AnaVertex {
    double y, x, z;
};

// One point the generation should make, in the order made.
struct AnaPoint {
    bool bank = true;  // else an edge point
    double y = 0, x = 0, z = 0;
    double py = 0, px = 0, pz = 0;  // the terrace point a bank hangs from
};

enum class AnaCorner { kStraight, kConvex, kConcave };

struct AnaCase {
    const char* what;
    std::vector<std::pair<double, double>> corners;  // clockwise
    std::vector<double> heights;
    BankPlane ground;
    double cut, fill, spacing;
    // Per side (side s from traced vertex s - 1 to s takes entry s - 1);
    // the case's cut and fill on every side when empty.
    std::vector<BankSlopes> sides = {};
};

BankSlopes AnaSlopes(const AnaCase& c, std::size_t side) {
    return c.sides.empty() ? BankSlopes{c.cut, c.fill} : c.sides[side - 1];
}

// Everything worked from the traced vertices, the plane and the slopes;
// assumes no bank reaches past its side and no two bank lines cross.
std::vector<AnaPoint> AnaExpected(const std::vector<AnaVertex>& v, const AnaCase& c) {
    const std::size_t n = v.size();  // distinct corners
    const auto at = [&](std::size_t i) { return v[i % n]; };
    const auto dir = [&](std::size_t i) {  // side from vertex i to i + 1
        return AnaUnit(at(i + 1).y - at(i).y, at(i + 1).x - at(i).x);
    };
    std::vector<AnaCorner> kind(n);
    std::vector<AnaVec> bisector(n);
    for (std::size_t i = 0; i < n; ++i) {
        const AnaVec in = dir(i + n - 1), out = dir(i);
        const double cross = in.y * out.x - in.x * out.y;  // right turn < 0 on the map
        const double turn = std::atan2(cross, in.y * out.y + in.x * out.x);
        kind[i] = std::fabs(turn) <= 5 * kAnaPi / 180 ? AnaCorner::kStraight
                  : cross < 0                         ? AnaCorner::kConvex
                                                      : AnaCorner::kConcave;
        const AnaVec a = AnaLeft(in), b = AnaLeft(out);
        bisector[i] = AnaUnit(a.y + b.y, a.x + b.x);
    }
    std::vector<AnaPoint> made;
    std::size_t side = 1;
    const auto bank = [&](double y, double x, double h, AnaVec d) {
        const BankSlopes slope = AnaSlopes(c, side);
        const BankToe t = AnalyticToe(c.ground, y, x, h, d.y, d.x, slope.cutSlope, slope.fillSlope);
        AnaPoint p;
        p.y = t.y;
        p.x = t.x;
        p.z = t.z;
        p.py = y;
        p.px = x;
        p.pz = h;
        return p;
    };
    const auto edge = [&](double y, double x, double z) {
        AnaPoint p;
        p.bank = false;
        p.y = y;
        p.x = x;
        p.z = z;
        return p;
    };
    // A corner's bisector bank takes the slopes of the side that ends there
    // (the first vertex's, those of the first side).
    std::vector<AnaPoint> corner(n);
    for (std::size_t s = 1; s <= n; ++s) {
        side = s;
        if (s == 1)
            corner[0] = bank(v[0].y, v[0].x, v[0].z, bisector[0]);
        if (s != n)
            corner[s] = bank(v[s].y, v[s].x, v[s].z, bisector[s]);
    }
    for (std::size_t s = 1; s <= n; ++s) {
        side = s;
        const std::size_t i0 = s - 1, i1 = s % n;
        const AnaVertex p = at(i0), q = at(i1);
        const AnaVec d = dir(i0), normal = AnaLeft(d);
        const double length = std::hypot(q.y - p.y, q.x - p.x);
        if (s == 1)
            made.push_back(corner[0]);
        if (s != n)
            made.push_back(corner[i1]);
        AnaPoint e0 = edge(p.y, p.x, p.z), e1 = edge(q.y, q.x, q.z);
        // The foot of a concave corner's bank: its projection onto the side.
        const auto foot = [&](const AnaPoint& b) {
            const double t = (b.y - p.y) * d.y + (b.x - p.x) * d.x;
            return edge(p.y + t * d.y, p.x + t * d.x, p.z + (q.z - p.z) * t / length);
        };
        if (kind[i0] == AnaCorner::kConvex)
            made.push_back(bank(p.y, p.x, p.z, normal));
        if (kind[i0] == AnaCorner::kConcave)
            made.push_back(e0 = foot(corner[i0]));
        if (kind[i1] == AnaCorner::kConvex)
            made.push_back(bank(q.y, q.x, q.z, normal));
        if (kind[i1] == AnaCorner::kConcave)
            made.push_back(e1 = foot(corner[i1]));
        const double span = std::hypot(e1.y - e0.y, e1.x - e0.x);
        for (double t = c.spacing; t < span - 1e-9; t += c.spacing) {
            const double f = t / span;
            const AnaPoint st =
                edge(e0.y + f * (e1.y - e0.y), e0.x + f * (e1.x - e0.x), e0.z + f * (e1.z - e0.z));
            made.push_back(st);
            made.push_back(bank(st.y, st.x, st.z, normal));
        }
    }
    return made;
}

class AnalyticBanksTest : public TerraceBanksTest {
protected:
    // The case built, traced and generated; its expected points.
    std::vector<AnaPoint> Build(const AnaCase& c) {
        RemoveAll();
        PlaneGround(c.ground, 1000, 1340, 1980, 2320);
        Terrace(c.corners, 10, c.heights);
        terrainFamilies().terraceState.spacing = c.spacing;
        std::vector<AnaVertex> v;
        const std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
        for (std::size_t i = 0; i + 1 < perimeter.size(); ++i) {
            const BankSitePoint p = At(perimeter[i]);
            v.push_back({p.y, p.x, p.z});
        }
        // The traced ring is clockwise: negative area on the map.
        double area = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const AnaVertex& a = v[i];
            const AnaVertex& b = v[(i + 1) % v.size()];
            area += a.y * b.x - b.y * a.x;
        }
        EXPECT_LT(area, 0) << c.what;
        std::vector<BankSlopes> slopes = c.sides;
        if (slopes.empty())
            slopes.assign(v.size(), BankSlopes{c.cut, c.fill});
        terrainTerraceBanks(c.spacing, 2 * 30, 0, -30, slopes);
        return AnaExpected(v, c);
    }

    // Every generated point against the closed form, numbered on from 7;
    // the cut and fill banks counted.
    std::pair<int, int> Check(const AnaCase& c) {
        TerraceCommandState& s = terrainFamilies().terraceState;
        s.addSerial = 1;
        s.nameCounter = 7;  // the caller's counter, carried on
        const std::vector<AnaPoint> expected = Build(c);
        const std::vector<BankSitePoint> banks = Points(kTerraceBankFlag);
        const std::vector<BankSitePoint> edges = Points(kTerraceEdgeFlag);
        std::size_t expectedBanks = 0;
        for (const AnaPoint& e : expected)
            expectedBanks += e.bank ? 1 : 0;
        EXPECT_EQ(banks.size(), expectedBanks);
        EXPECT_EQ(edges.size(), expected.size() - expectedBanks);
        EXPECT_EQ(s.nameCounter, 7 + static_cast<int>(expectedBanks));
        std::set<unsigned> matched;
        int number = 7, cuts = 0, fills = 0;
        for (const AnaPoint& e : expected) {
            const std::vector<BankSitePoint>& pool = e.bank ? banks : edges;
            const BankSitePoint* found = nullptr;
            for (const BankSitePoint& b : pool)
                if (std::fabs(b.y - e.y) < kAnaMm && std::fabs(b.x - e.x) < kAnaMm &&
                    matched.count(b.ref) == 0)
                    found = &b;
            if (found == nullptr) {
                ADD_FAILURE() << (e.bank ? "no bank point" : "no edge point") << " at " << e.y << ", " << e.x;
                number += e.bank ? 1 : 0;
                continue;
            }
            matched.insert(found->ref);
            EXPECT_NEAR(found->z, e.z, kAnaMm) << found->name;
            if (!e.bank) {
                EXPECT_EQ(found->name, "sbza");
                continue;
            }
            const bool cut = e.z > e.pz;
            (cut ? cuts : fills) += 1;
            char name[16];
            std::snprintf(name, sizeof name, "%s%da", cut ? "tbz" : "bbz", number++);
            EXPECT_EQ(found->name, name) << "at " << e.y << ", " << e.x;
            // Hung from its terrace point (an edge point or a vertex) by a line.
            bool hung = false;
            for (unsigned other : Neighbours(found->ref)) {
                const BankSitePoint o = At(other);
                hung = hung || (!IsBank(other) && std::fabs(o.y - e.py) < 1e-6 &&
                                std::fabs(o.x - e.px) < 1e-6 && std::fabs(o.z - e.pz) < 1e-6);
            }
            EXPECT_TRUE(hung) << found->name;
        }
        return {cuts, fills};
    }
};

const AnaCase kAnaCases[] = {
    // A rectangle turned to 37 degrees, sides 33.3 and 21.7, the ground rising
    // north-east across it: cut on the high side, fill on the low.
    {"skew rectangle",
     {{1150, 2130},
      {1150 + 21.7 * std::sin(-53 * kAnaPi / 180), 2130 + 21.7 * std::cos(-53 * kAnaPi / 180)},
      {1150 + 21.7 * std::sin(-53 * kAnaPi / 180) + 33.3 * std::sin(37 * kAnaPi / 180),
       2130 + 21.7 * std::cos(-53 * kAnaPi / 180) + 33.3 * std::cos(37 * kAnaPi / 180)},
      {1150 + 33.3 * std::sin(37 * kAnaPi / 180), 2130 + 33.3 * std::cos(37 * kAnaPi / 180)}},
     {},
     BankPlane{10, 1155, 2150, 0.04, 0.09},
     1.5,
     2.5,
     5},
    // An L whose notch is to the north-east; the terrace sloping from 10 to
    // 11.6, the ground tilted west-down so one limb cuts and the other fills.
    {"concave L",
     {{1150, 2130}, {1150, 2170}, {1170, 2170}, {1170, 2150}, {1195, 2150}, {1195, 2130}},
     {10, 11, 11.6, 11, 10.4, 10},
     BankPlane{10.5, 1170, 2150, 0.06, 0.02},
     1.25,
     2,
     4.5},
    // A U open to the north: two concave corners, the ground falling south.
    {"concave U",
     {{1140, 2130},
      {1140, 2175},
      {1155, 2175},
      {1155, 2150},
      {1175, 2150},
      {1175, 2175},
      {1190, 2175},
      {1190, 2130}},
     {},
     BankPlane{10, 1165, 2150, -0.01, 0.08},
     1.5,
     3,
     6},
    // A triangle with a sharp corner, cut to the east and fill to the west.
    {"triangle",
     {{1150, 2130}, {1172, 2190}, {1195, 2120}},
     {9.5, 10.5, 10},
     BankPlane{10, 1172, 2150, 0.1, -0.02},
     1.5,
     2,
     5},
    // The L again, each side at slopes of its own.
    {"L with a slope to each side",
     {{1150, 2130}, {1150, 2170}, {1170, 2170}, {1170, 2150}, {1195, 2150}, {1195, 2130}},
     {10, 11, 11.6, 11, 10.4, 10},
     BankPlane{10.5, 1170, 2150, 0.06, 0.02},
     1.25,
     2,
     4.5,
     {{1, 1.5}, {1.25, 2}, {1.5, 2.5}, {1.75, 3}, {2, 3.5}, {2.25, 4}}},
};

TEST_F(AnalyticBanksTest, EveryPointLiesWhereTheClosedFormPutsItAndIsNumberedInTheOrderMade) {
    for (const AnaCase& c : kAnaCases) {
        SCOPED_TRACE(c.what);
        const auto [cuts, fills] = Check(c);
        EXPECT_GT(cuts, 2);
        EXPECT_GT(fills, 2);
    }
}

// Convex terraces of three to seven corners at random bearings, heights,
// slopes, spacings and tilted grounds (one seed, so a failure repeats).
TEST_F(AnalyticBanksTest, RandomConvexTerracesAgreeWithTheClosedForm) {
    std::mt19937 random(81202);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (int k = 0; k < 24; ++k) {
        AnaCase c{"random", {}, {}, BankPlane{}, 0, 0, 0};
        const int corners = 3 + k % 5;
        // Corners on an ellipse, clockwise on the map: bearings increasing.
        const double a = uniform(12, 25), b = uniform(8, 18), turn = uniform(0, 2 * kAnaPi);
        std::vector<double> at;
        for (int i = 0; i < corners; ++i)
            at.push_back(uniform(0, 2 * kAnaPi));
        std::sort(at.begin(), at.end());
        for (double t : at) {
            const double u = a * std::sin(t), w = b * std::cos(t);
            c.corners.push_back({1170 + u * std::cos(turn) + w * std::sin(turn),
                                 2150 - u * std::sin(turn) + w * std::cos(turn)});
            c.heights.push_back(uniform(9, 11));
        }
        c.ground = BankPlane{uniform(9, 11), 1170, 2150, uniform(-0.08, 0.08), uniform(-0.08, 0.08)};
        c.spacing = uniform(1.5, 7);
        for (int i = 0; i < corners; ++i)
            c.sides.push_back({uniform(1, 2.5), uniform(1.5, 3.5)});
        const std::string what = "case " + std::to_string(k);
        c.what = what.c_str();
        SCOPED_TRACE(what);
        Check(c);
    }
}

TEST_F(AnalyticBanksTest, TheToeAndTheEdgeAreRingsOfFeatureLinesAndSideLinesGoOnlyWhereSplit) {
    for (const AnaCase& c : kAnaCases) {
        SCOPED_TRACE(c.what);
        Build(c);
        std::vector<unsigned> toe, edge;
        for (const BankSitePoint& b : Points(kTerraceBankFlag))
            toe.push_back(b.ref);
        const std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
        for (std::size_t i = 0; i + 1 < perimeter.size(); ++i)
            edge.push_back(perimeter[i]);
        for (const BankSitePoint& e : Points(kTerraceEdgeFlag))
            edge.push_back(e.ref);
        EXPECT_TRUE(OneRing(toe));
        EXPECT_TRUE(OneRing(edge));
        // A side keeps its line exactly when no edge point lies on it.
        for (std::size_t i = 0; i + 1 < perimeter.size(); ++i) {
            const BankSitePoint a = At(perimeter[i]), b = At(perimeter[i + 1]);
            bool split = false;
            for (const BankSitePoint& e : Points(kTerraceEdgeFlag)) {
                const double cross = (b.y - a.y) * (e.x - a.x) - (b.x - a.x) * (e.y - a.y);
                const double t = ((e.y - a.y) * (b.y - a.y) + (e.x - a.x) * (b.x - a.x)) /
                                 ((b.y - a.y) * (b.y - a.y) + (b.x - a.x) * (b.x - a.x));
                split = split || (std::fabs(cross) < 1e-6 && t > 0 && t < 1);
            }
            EXPECT_EQ(Neighbours(a.ref).count(b.ref), split ? 0u : 1u) << i;
        }
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & 0xFF) == 2)
                for (int slot = 0; slot < kOwnLines; ++slot)
                    if (rec.lines[slot] != 0) {
                        EXPECT_EQ(rec.features >> slot & 1, 1) << rec.name;
                    }
    }
}

}  // namespace

namespace {

// The terrace stands above a ground falling away to the south faster than
// the fill slope: the fill line never meets it, so each southward bank
// stops at the search distance on the ground, with the message; to the
// north, where the ground rises, the fill meets it as usual.
TEST_F(AnalyticBanksTest, ASlopeMeetingNoGroundStopsAtTheSearchDistanceOnTheGround) {
    const BankPlane steep{10, 1170, 2145, 0.0, 0.6};
    PlaneGround(steep, 1000, 1340, 1980, 2320);
    Terrace({{kBankW, kBankS}, {kBankW, kBankN}, {kBankE, kBankN}, {kBankE, kBankS}}, 25);
    uiClearAnswers();
    Generate(1.5, 2);
    const double w = terrainFamilies().terraceState.searchDistance;
    int held = 0, met = 0;
    for (const BankSitePoint& e : Points(kTerraceEdgeFlag)) {
        const bool south = std::fabs(e.x - kBankS) < 1e-6, north = std::fabs(e.x - kBankN) < 1e-6;
        if (!south && !north)
            continue;
        const std::vector<unsigned> hung = BankNeighbours(e.ref);
        ASSERT_EQ(hung.size(), 1u) << e.y << ", " << e.x;
        const BankSitePoint b = At(hung[0]);
        const BankToe toe = AnalyticToe(steep, e.y, e.x, 25, 0, south ? -1 : 1, 1.5, 2);
        const double x = south ? e.x - w : toe.x;
        EXPECT_NEAR(b.y, e.y, kAnaMm);
        EXPECT_NEAR(b.x, x, kAnaMm);
        EXPECT_NEAR(b.z, steep.At(b.y, x), kAnaMm);
        (south ? held : met) += 1;
    }
    EXPECT_EQ(held, 7);
    EXPECT_EQ(met, 7);
    int told = 0;
    for (const ModalRecord& m : uiModalRecords())
        told += m.text == "Slope altered to intersect at specified maximum section width" ? 1 : 0;
    EXPECT_GE(told, 7);
}

}  // namespace

namespace {

struct AnaSpacingCase {
    double spacing;
    std::size_t edges;  // on the 40 x 30 rectangle
};

// Stations fall strictly inside each side; no spacing, or one longer than
// every side, gives none and the sides keep their lines.
TEST_F(AnalyticBanksTest, StationsFollowTheSpacingAndNoneWithoutOne) {
    const AnaSpacingCase cases[] = {{10, 2 * (3 + 2)}, {15, 2 * (2 + 1)}, {30, 2 * 1}, {50, 0}, {0, 0},
                                    {-5, 0},           {std::nan(""), 0}};
    for (const AnaSpacingCase& c : cases) {
        SCOPED_TRACE(c.spacing);
        RemoveAll();
        PlaneGround(BankPlane{8, 0, 0, 0, 0}, 1100, 1240, 2080, 2220);
        Terrace({{kBankW, kBankS}, {kBankW, kBankN}, {kBankE, kBankN}, {kBankE, kBankS}}, 10);
        terrainFamilies().terraceState.spacing = c.spacing;
        Generate(1.5, 2);
        const std::vector<BankSitePoint> edges = Points(kTerraceEdgeFlag);
        const std::vector<BankSitePoint> banks = Points(kTerraceBankFlag);
        EXPECT_EQ(edges.size(), c.edges);
        EXPECT_EQ(banks.size(), c.edges + 12);
        std::vector<unsigned> toe;
        for (const BankSitePoint& b : banks)
            toe.push_back(b.ref);
        EXPECT_TRUE(OneRing(toe));
        int kept = 0;
        for (std::size_t i = 0; i < 4; ++i)
            kept += Neighbours(Vertex(i)).count(Vertex(i + 1)) != 0 ? 1 : 0;
        EXPECT_EQ(kept, c.edges == 0 ? 4 : c.spacing >= 30 ? 2 : 0);
    }
}

}  // namespace

namespace {

// Each line drawn once: a second exclusive-or pass would wipe it, a second
// copy pass is wasted. The L has feet under its concave corner, the plane
// meets the level along a station row, where the toe runs on the edge (the
// west side's station there on a ground point, its section along a ground
// line: still a station on the ground, not one without ground).
TEST_F(AnalyticBanksTest, NoLineIsDrawnTwice) {
    PlaneGround(BankPlane{10, 0, 2140, 0, 0.1}, 1000, 1340, 1980, 2320);
    Terrace({{1150, 2130}, {1150, 2170}, {1170, 2170}, {1170, 2150}, {1195, 2150}, {1195, 2130}}, 10);
    View(1120, 2100, 1225, 2200);
    const std::vector<std::string> calls = CallsWhile([] { Generate(1.5, 2); });
    std::map<std::string, int> drawn;
    std::string from;
    for (const std::string& call : calls) {
        if (call.rfind("MoveTo(", 0) == 0) {
            from = call.substr(6);
        } else if (call.rfind("LineTo(", 0) == 0) {
            std::string a = from, b = call.substr(6);
            if (b < a)
                std::swap(a, b);
            ++drawn[a + "-" + b];
            from = call.substr(6);
        }
    }
    ASSERT_GT(drawn.size(), 40u);
    for (const auto& [segment, times] : drawn)
        EXPECT_EQ(times, 1) << segment;
    for (const TerraceSkippedStation& k : terrainTerraceSkippedStations())
        ADD_FAILURE() << "skipped " << k.side << " " << k.y << " " << k.x << " " << k.why;
}

}  // namespace

namespace {

// An L of so many stations that the generation writes part way, the write
// falling in a side beside the concave corner: the feet, the edge and the
// toe come out as one write would make them.
TEST_F(AnalyticBanksTest, AnLWrittenPartWayStaysWhole) {
    PlaneGround(BankPlane{8, 0, 0, 0, 0}, 1120, 1190, 2110, 2180);
    Terrace({{1150, 2140}, {1150, 2150}, {1155, 2150}, {1155, 2145}, {1160, 2145}, {1160, 2140}}, 10);
    TerraceCommandState& s = terrainFamilies().terraceState;
    s.spacing = 0.00067;
    s.searchDistance = 6;
    std::vector<AnaVertex> v;
    const std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
    for (std::size_t i = 0; i + 1 < perimeter.size(); ++i) {
        const BankSitePoint p = At(perimeter[i]);
        v.push_back({p.y, p.x, p.z});
    }
    Generate(1.5, 2);
    AnaCase c{"L", {}, {}, BankPlane{8, 0, 0, 0, 0}, 1.5, 2, s.spacing};
    std::size_t banks = 0, edges = 0;
    for (const AnaPoint& e : AnaExpected(v, c))
        (e.bank ? banks : edges) += 1;
    ASSERT_GT(banks + edges, 70000u);
    const std::vector<BankSitePoint> made = Points(kTerraceBankFlag);
    const std::vector<BankSitePoint> inserted = Points(kTerraceEdgeFlag);
    EXPECT_EQ(made.size(), banks);
    EXPECT_EQ(inserted.size(), edges);
    std::vector<unsigned> toe, edge;
    for (const BankSitePoint& b : made) {
        toe.push_back(b.ref);
        ASSERT_NEAR(b.z, 8, 1e-9);
    }
    for (std::size_t i = 0; i + 1 < perimeter.size(); ++i)
        edge.push_back(perimeter[i]);
    for (const BankSitePoint& e : inserted)
        edge.push_back(e.ref);
    EXPECT_TRUE(OneRing(toe));
    EXPECT_TRUE(OneRing(edge));
    int corners = 0;
    for (std::size_t i = 0; i + 1 < perimeter.size(); ++i)
        corners += (At(perimeter[i]).surface & kTerraceCornerFlag) != 0 ? 1 : 0;
    EXPECT_EQ(corners, 1);
}

}  // namespace

namespace {

struct AnaDentCase {
    double degrees;  // the north side's bend inwards at its middle vertex
    bool concave;
};

// Within 5 degrees of straight an inward bend is no concave corner either:
// its bisector bank alone; beyond, the corner mark and a foot on each side.
TEST_F(AnalyticBanksTest, AnInwardBendWithinFiveDegreesIsStraight) {
    for (const AnaDentCase c : {AnaDentCase{4, false}, AnaDentCase{6, true}}) {
        SCOPED_TRACE(c.degrees);
        RemoveAll();
        PlaneGround(BankPlane{8, 0, 0, 0, 0}, 1100, 1240, 2080, 2220);
        const double dip = 20 * std::tan(c.degrees / 2 * kAnaPi / 180);
        Terrace({{1150, 2130}, {1150, 2160}, {1170, 2160 - dip}, {1190, 2160}, {1190, 2130}}, 10);
        terrainFamilies().terraceState.spacing = 50;  // no stations: only corner work inserts
        Generate(1.5, 2);
        unsigned middle = 0;
        for (std::size_t i = 0; i + 1 < terrainTerraceShared().perimeter.size(); ++i)
            if (std::fabs(At(Vertex(i)).y - 1170) < 1e-6)
                middle = Vertex(i);
        ASSERT_NE(middle, 0u);
        EXPECT_EQ(BankNeighbours(middle).size(), 1u);
        EXPECT_EQ((At(middle).surface & kTerraceCornerFlag) != 0, c.concave);
        int feet = 0;
        for (unsigned other : Neighbours(middle))
            feet += IsEdge(other) ? 1 : 0;
        EXPECT_EQ(feet, c.concave ? 2 : 0);
        EXPECT_EQ(Points(kTerraceEdgeFlag).size(), c.concave ? 2u : 0u);
    }
}

}  // namespace
