// Location from a remembered edge against the walk from the starting edge
// alone: the same sequence of points, lines and lookups run once with the
// remembered edges and once without must give the same edge at every step,
// on sets made to lie on edges, on points and beside the tolerance.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tin_engine.h"
#include "tin_location_hints.h"
#include "tin_mesh_fixture.h"

namespace {

constexpr double kHintX0 = 1'000'000;
constexpr double kHintY0 = 1'000'000;

// One step of a run: a point inserted, a line forced in, or a point only
// located.
struct HintStep {
    enum Kind { kInsert, kLine, kLocate } kind;
    TINPOINT a;
    TINPOINT b;
};

using HintCorners = std::array<TINPOINT, 3>;

class TinLocationHints : public TinMeshTest {
protected:
    // Every step's answer (the edge found or made, the line's result), then
    // every live edge at the end.
    std::vector<std::int64_t> Run(const std::vector<HintStep>& steps, bool hints, const HintCorners& corners) {
        EXPECT_EQ(tinInit(m_mesh, corners[0], corners[1], corners[2]), 1);
        if (!hints)
            tinHintsClose();
        std::vector<std::int64_t> answers;
        // A refused line ends the run, as the command abandons the mesh then.
        bool refused = false;
        for (const HintStep& s : steps) {
            if (refused)
                break;
            switch (s.kind) {
                case HintStep::kInsert:
                    answers.push_back(tinInsertSite(m_mesh, s.a, 1e-6).self);
                    break;
                case HintStep::kLine:
                    answers.push_back(tinInsertLine(m_mesh, s.a, s.b));
                    refused = answers.back() == 0;
                    break;
                case HintStep::kLocate:
                    answers.push_back(tinLocate(m_mesh, s.a).self);
                    answers.push_back(m_mesh.startingEdge);
                    break;
            }
        }
        if (!refused) {
            EXPECT_EQ(Picture().Fault(), "");
        }
        for (const TinWalkedEdge& e : WalkedEdges(m_mesh)) {
            answers.push_back(e.org.self);
            answers.push_back(e.dest.self);
            answers.push_back(e.constrained);
        }
        tinFree(m_mesh);
        return answers;
    }

    void ExpectSameWithAndWithoutHints(const std::vector<HintStep>& steps, const HintCorners& corners) {
        const std::vector<std::int64_t> plain = Run(steps, false, corners);
        const std::vector<std::int64_t> hinted = Run(steps, true, corners);
        const auto [p, h] = std::mismatch(plain.begin(), plain.end(), hinted.begin(), hinted.end());
        EXPECT_TRUE(p == plain.end() && h == hinted.end())
            << "first difference at answer " << (p - plain.begin()) << " of " << plain.size();
    }
};

TINPOINT HintAt(double x, double y, std::int32_t ref = 0) {
    return TinPoint(kHintX0 + x, kHintY0 + y, ref);
}

// A shuffled lattice with duplicates 1e-7 off, points on the lattice's edges
// and diagonals, lookups on and just beside the tolerance of points and
// edges, and lines across it (deleting and swapping edges the lookups before
// remembered), then lookups again.
std::vector<HintStep> HintLatticeRun(std::uint32_t seed, bool withLines) {
    std::mt19937 random(seed);
    std::vector<HintStep> steps;
    std::int32_t ref = 1;
    constexpr int kSide = 24;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            steps.push_back({HintStep::kInsert, HintAt(i, j, ref++), {}});
    for (int k = 0; k < 150; ++k) {
        const double i = random() % kSide, j = random() % kSide;
        switch (k % 5) {
            case 0:
                steps.push_back({HintStep::kInsert, HintAt(i + 1e-7, j - 1e-7, ref++), {}});
                break;
            case 1:
                steps.push_back({HintStep::kInsert, HintAt(i + 0.5, j, ref++), {}});
                break;
            case 2:
                steps.push_back({HintStep::kInsert, HintAt(i + 0.5, j + 0.5, ref++), {}});
                break;
            default:
                steps.push_back({HintStep::kInsert, HintAt(i + 0.25, j + 0.5 + 1.5e-6, ref++), {}});
        }
    }
    std::shuffle(steps.begin(), steps.end(), random);
    const auto lookups = [&] {
        const double offsets[] = {0, 1e-7, 9.9e-7, 1e-6, 1.01e-6, 2e-6, 0.5, 0.25};
        for (int k = 0; k < 200; ++k) {
            const double i = random() % kSide, j = random() % kSide;
            const double dx = offsets[random() % 8], dy = offsets[random() % 8];
            steps.push_back({HintStep::kLocate, HintAt(i + dx, j + dy), {}});
        }
    };
    lookups();
    if (withLines) {
        // Each in a band of its own, so that none crosses another.
        for (int k = 0; k < 12; ++k) {
            const double i = random() % kSide, i2 = random() % kSide;
            steps.push_back(
                {HintStep::kLine, HintAt(i + 0.3, 2 * k + 0.7, ref), HintAt(i2 + 0.6, 2 * k + 1.2, ref + 1)});
            ref += 2;
            lookups();
        }
    }
    return steps;
}

TEST_F(TinLocationHints, LatticesWithDuplicatesAndPointsOnEdgesAreFoundAsTheWalkFindsThem) {
    const struct {
        std::uint32_t seed;
        bool lines;
    } cases[] = {{1, false}, {2, false}, {1, true}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + (c.lines ? " with lines" : ""));
        ExpectSameWithAndWithoutHints(HintLatticeRun(c.seed, c.lines),
                                      {HintAt(-1200, -1200), HintAt(1224, -1200), HintAt(12, 1224)});
    }
}

// Points close inside the enclosing triangle's corners and sides, as the
// command lays it out (legs 2.35 times the site around a site 10^5 across).
TEST_F(TinLocationHints, PointsBesideTheEnclosingTriangleAreFoundAsTheWalkFindsThem) {
    constexpr double kSite = 100'000;
    const double x0 = kHintX0 - 0.5 * kSite, y0 = kHintY0 - 0.5 * kSite, leg = 2.35 * kSite;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<HintStep> steps;
    std::int32_t ref = 1;
    for (int k = 0; k < 400; ++k)
        steps.push_back({HintStep::kInsert, TinPoint(x0 + kSite * unit(random), y0 + kSite * unit(random), ref++), {}});
    const HintCorners corners = {TinPoint(x0, y0), TinPoint(x0 + leg, y0), TinPoint(x0, y0 + leg)};
    for (int k = 0; k < 300; ++k) {
        const TINPOINT& c = corners[k % 3];
        const double inward = (k % 2 == 0 ? 1e-3 : 2e-6) * (1 + unit(random));
        const double dx = c.x > x0 ? -2 * inward - inward : inward;
        const double dy = c.y > y0 ? -2 * inward - inward : inward;
        const HintStep::Kind kind = k % 4 == 0 ? HintStep::kInsert : HintStep::kLocate;
        steps.push_back({kind, TinPoint(c.x + dx, c.y + dy, kind == HintStep::kInsert ? ref++ : 0), {}});
        // Along a side, just inside it.
        const double t = unit(random);
        steps.push_back({HintStep::kLocate, TinPoint(x0 + t * leg, y0 + inward), {}});
        steps.push_back({HintStep::kLocate, TinPoint(x0 + inward, y0 + t * leg), {}});
    }
    ExpectSameWithAndWithoutHints(steps, corners);
}

}  // namespace
