// Bank generation round a rectangle over a tilted plane (cut on its north
// side, fill on its south): every bank point where the slope from its
// terrace point meets the plane, worked in closed form; the toe, edge and
// bank lines between them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "terrace_banks_fixture.h"

namespace {

constexpr double kLevel = 10;
constexpr double kMm = 1e-3;
const BankPlane kTilted{10, 1170, 2145, 0.03, 0.1};

struct ExpectedBank {
    double py, px;  // the terrace point it hangs from
    BankToe toe;
};

// The bank points a clockwise rectangle should get: the bisector and both
// fans at each corner, a station every 5 m along each side from its start.
std::vector<ExpectedBank> RectangleBanks(double cut, double fill) {
    const double r = std::sqrt(0.5);
    struct CornerCase {
        double y, x, sy, sx;  // the corner and its outward quadrant
    };
    const CornerCase corners[] = {{kBankW, kBankS, -1, -1}, {kBankW, kBankN, -1, 1}, {kBankE, kBankN, 1, 1}, {kBankE, kBankS, 1, -1}};
    std::vector<ExpectedBank> banks;
    const auto add = [&](double y, double x, double dy, double dx) {
        banks.push_back({y, x, AnalyticToe(kTilted, y, x, kLevel, dy, dx, cut, fill)});
    };
    for (const CornerCase& c : corners) {
        add(c.y, c.x, c.sy * r, c.sx * r);
        add(c.y, c.x, c.sy, 0);
        add(c.y, c.x, 0, c.sx);
    }
    // The sides clockwise, each with its outward normal.
    struct SideCase {
        double y0, x0, y1, x1, ny, nx;
    };
    const SideCase sides[] = {
        {kBankW, kBankS, kBankW, kBankN, -1, 0}, {kBankW, kBankN, kBankE, kBankN, 0, 1}, {kBankE, kBankN, kBankE, kBankS, 1, 0}, {kBankE, kBankS, kBankW, kBankS, 0, -1}};
    for (const SideCase& s : sides) {
        const double length = std::hypot(s.y1 - s.y0, s.x1 - s.x0);
        for (double d = 5; d < length - 1e-9; d += 5)
            add(s.y0 + (s.y1 - s.y0) * d / length, s.x0 + (s.x1 - s.x0) * d / length, s.ny, s.nx);
    }
    return banks;
}

// The four pixel numbers of a segment "(a,b)-(c,d)".
std::vector<long> SegmentPixels(const std::string& segment) {
    std::vector<long> numbers;
    long value = 0;
    bool in = false, negative = false;
    for (const char ch : segment) {
        if (ch == '-' && !in) {
            negative = true;
        } else if (ch >= '0' && ch <= '9') {
            value = value * 10 + (ch - '0');
            in = true;
        } else {
            if (in)
                numbers.push_back(negative ? -value : value);
            value = 0;
            in = negative = false;
            if (ch != '-')
                negative = false;
        }
    }
    return numbers;
}

// A drawn segment with the same ends, either way round, within a pixel:
// the stored points come back from the projection a hair off the drawn ones.
bool DrawnNear(const std::set<std::string>& drawn, const std::string& segment) {
    const std::vector<long> want = SegmentPixels(segment);
    for (const std::string& d : drawn) {
        const std::vector<long> got = SegmentPixels(d);
        if (got.size() != 4 || want.size() != 4)
            continue;
        const auto near = [&](int a, int b) {
            return std::labs(got[a] - want[b]) <= 1 && std::labs(got[a + 1] - want[b + 1]) <= 1;
        };
        if ((near(0, 0) && near(2, 2)) || (near(0, 2) && near(2, 0)))
            return true;
    }
    return false;
}

class RectangleBanksTest : public TerraceBanksTest {
protected:
    void SetUp() override {
        TerraceBanksTest::SetUp();
        PlaneGround(kTilted, 1050, 1290, 2040, 2250);
        Terrace({{kBankW, kBankS}, {kBankW, kBankN}, {kBankE, kBankN}, {kBankE, kBankS}}, kLevel);
    }
};

TEST_F(RectangleBanksTest, EveryBankPointLiesWhereItsSlopeMeetsThePlane) {
    Generate(1.5, 2.0);
    const std::vector<ExpectedBank> expected = RectangleBanks(1.5, 2.0);
    const std::vector<BankSitePoint> banks = Points(kTerraceBankFlag);
    ASSERT_EQ(banks.size(), expected.size());
    std::set<unsigned> matched;
    int cuts = 0, fills = 0;
    for (const ExpectedBank& e : expected) {
        const BankSitePoint* found = nullptr;
        for (const BankSitePoint& b : banks)
            if (std::fabs(b.y - e.toe.y) < kMm && std::fabs(b.x - e.toe.x) < kMm && matched.count(b.ref) == 0)
                found = &b;
        ASSERT_NE(found, nullptr) << "no bank point at " << e.toe.y << ", " << e.toe.x << " from " << e.py << ", "
                                  << e.px;
        matched.insert(found->ref);
        EXPECT_NEAR(found->z, e.toe.z, kMm);
        const bool cut = e.toe.z > kLevel;
        (cut ? cuts : fills) += 1;
        EXPECT_EQ(found->name, cut ? "tbza" : "bbza");
        EXPECT_EQ(found->surface, 2 | kTerraceBankFlag);
        // Hung from its terrace point by one line.
        std::vector<BankSitePoint> parents;
        for (unsigned other : Neighbours(found->ref))
            if (!IsBank(other))
                parents.push_back(At(other));
        ASSERT_EQ(parents.size(), 1u);
        EXPECT_NEAR(parents[0].y, e.py, 1e-6);
        EXPECT_NEAR(parents[0].x, e.px, 1e-6);
    }
    // Both slopes met: the north side in cut, the south in fill.
    EXPECT_GT(cuts, 8);
    EXPECT_GT(fills, 8);
}

TEST_F(RectangleBanksTest, ToeEdgeAndBankLinesJoinAsTheCornersAndStationsSay) {
    // Near enough for each line to have pixels of its own.
    View(kBankW - 20, kBankS - 15, kBankE + 20, kBankN + 15);
    const std::set<std::string> drawn = SegmentsLeftBy([] { Generate(1.5, 2.0); });
    const std::vector<BankSitePoint> banks = Points(kTerraceBankFlag);
    const std::vector<BankSitePoint> edges = Points(kTerraceEdgeFlag);
    EXPECT_EQ(banks.size(), 36u);
    EXPECT_EQ(edges.size(), 24u);
    for (const BankSitePoint& e : edges)
        EXPECT_EQ(e.name, "sbza");

    // The toe: one ring through every bank point.
    std::vector<unsigned> toe;
    for (const BankSitePoint& b : banks)
        toe.push_back(b.ref);
    EXPECT_TRUE(OneRing(toe));
    // The edge: the side lines replaced by the chains of edge points.
    std::vector<unsigned> edge;
    for (std::size_t i = 0; i < 4; ++i)
        edge.push_back(Vertex(i));
    for (const BankSitePoint& e : edges)
        edge.push_back(e.ref);
    EXPECT_TRUE(OneRing(edge));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Neighbours(Vertex(i)).count(Vertex(i + 1)), 0u) << i;

    // Each corner: its bisector bank between its two fans on the toe.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::vector<unsigned> hung = BankNeighbours(Vertex(i));
        ASSERT_EQ(hung.size(), 3u) << i;
        int between = 0;
        for (unsigned b : hung) {
            int joined = 0;
            for (unsigned other : hung)
                joined += Neighbours(b).count(other) != 0 ? 1 : 0;
            between += joined == 2 ? 1 : 0;
        }
        EXPECT_EQ(between, 1) << i;
    }

    // Every line made is a feature line; bank and toe lines are drawn, the
    // edge chain is not.
    int bankLines = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if ((rec.surface & ~(kTerraceBankFlag | kTerraceEdgeFlag | kTerraceCornerFlag)) != 2)
            continue;
        for (int slot = 0; slot < kOwnLines; ++slot) {
            SURVCOORD other{};
            if (rec.lines[slot] == 0 || !dbfGrabCoord(other, rec.lines[slot]))
                continue;
            EXPECT_EQ(rec.features >> slot & 1, 1) << rec.name << " " << other.name;
            const bool bankLine = ((rec.surface | other.surface) & kTerraceBankFlag) != 0;
            const bool shown = DrawnNear(drawn, Segment(rec.y, rec.x, other.y, other.x));
            EXPECT_EQ(shown, bankLine) << rec.name << " " << other.name;
            bankLines += bankLine ? 1 : 0;
        }
    }
    EXPECT_EQ(bankLines, 72);
}

}  // namespace
