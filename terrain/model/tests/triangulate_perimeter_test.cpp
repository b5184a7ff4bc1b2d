#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "triangulate_fixture.h"

namespace {

using Edges = std::set<TriLine>;

// Without a length check the outside is thinned of lines closing slivers.
class TriangulatePerimeterTest : public TriangulateTest {
protected:
    // A short outside line p-q over r, 1 inside its middle (11.3 degrees at
    // p and q), and a fat body below; p-w and q-e close triangles with r of
    // 5.4 degrees at w and at e.
    void SetUp() override {
        TriangulateTest::SetUp();
        p = Point(0, 0);
        q = Point(10, 0);
        r = Point(5, -1);
        e = Point(40, -30);
        w = Point(-30, -30);
        s = Point(5, -60);
    }
    Edges Body() const {
        return {MakeTriLine(p, r), MakeTriLine(q, r), MakeTriLine(r, e), MakeTriLine(r, w),
                MakeTriLine(r, s), MakeTriLine(e, s), MakeTriLine(w, s)};
    }
    static Edges With(Edges edges, std::initializer_list<TriLine> more) {
        edges.insert(more);
        return edges;
    }

    unsigned p = 0, q = 0, r = 0, e = 0, w = 0, s = 0;
};

TEST_F(TriangulatePerimeterTest, OutsideLinesClosingSliversAreDeletedOnlyWithoutTheLengthCheck) {
    Triangulate({.retain = 0, .maxLength = 1000});
    EXPECT_EQ(PlainLines(), With(Body(), {MakeTriLine(p, q), MakeTriLine(p, w), MakeTriLine(q, e)}));
    // With p-w gone, p-q closes the last triangle holding p (and, with q-e
    // gone, q) to the model: it stays, or p and q would hang on r alone.
    Triangulate({.retain = 1});
    EXPECT_EQ(PlainLines(), With(Body(), {MakeTriLine(p, q)}));
}

TEST_F(TriangulateTest, AnOutsideLinesTriangleIsItsOwnNotALargerOneRoundIt) {
    // On this random site the outside line p-q closes p-q-r, 5.7 degrees at
    // q; p and q share t too, p's neighbour on the perimeter, round r. Taken
    // for p-q's triangle, as the order of p's lines put it first, t-p-q kept
    // p-q for t being the perimeter's next.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> across(0, 300);
    std::vector<std::pair<std::pair<double, double>, unsigned>> points;
    for (int i = 0; i < 500; ++i) {
        const double dx = across(random), dy = across(random);
        points.push_back({{dy, dx}, Point(dy, dx)});
    }
    // The point within a centimetre of (dy, dx).
    const auto at = [&](double dy, double dx) {
        for (const auto& [where, ref] : points)
            if (std::hypot(where.first - dy, where.second - dx) < 0.01)
                return ref;
        ADD_FAILURE() << dy << ", " << dx;
        return 0u;
    };
    const unsigned p = at(89.35, 2.52), q = at(82.96, 8.33), r = at(87.90, 4.67), t = at(92.16, 4.49);
    Triangulate({.retain = 0, .maxLength = 100000});
    const Edges whole = PlainLines();
    for (const TriLine& line : {MakeTriLine(p, q), MakeTriLine(p, r), MakeTriLine(q, r), MakeTriLine(p, t),
                                MakeTriLine(q, t)})
        ASSERT_EQ(whole.count(line), 1u) << line.first << "-" << line.second;
    Triangulate({.retain = 1});
    const Edges thinned = PlainLines();
    EXPECT_EQ(thinned.count(MakeTriLine(p, q)), 0u);
    EXPECT_EQ(thinned.count(MakeTriLine(p, r)), 1u);
    EXPECT_EQ(thinned.count(MakeTriLine(q, r)), 1u);
}

TEST_F(TriangulatePerimeterTest, AFeatureLineIsNeverDeleted) {
    Feature(p, q);
    Triangulate({.retain = 1});
    EXPECT_TRUE(Lines().at(MakeTriLine(p, q)));
    EXPECT_EQ(PlainLines(), Body());
}

TEST_F(TriangulatePerimeterTest, ALineWhoseThirdPointIsTheNextOnThePerimeterStays) {
    // A lone triangle, 16.7 degrees at b: each line's third point is the
    // perimeter's next.
    for (unsigned ref : {s, w, e, r, q, p})
        dbfRemCoord(ref);
    const unsigned a = Point(0, 0), b = Point(100, 0), c = Point(0, 30);
    Triangulate({.retain = 1});
    EXPECT_EQ(PlainLines(), (Edges{MakeTriLine(a, b), MakeTriLine(b, c), MakeTriLine(c, a)}));
}

// A site with a notch, turned by quarter turns and mirrored, so that the
// perimeter is traced from other points and in both senses.
TEST_F(TriangulateTest, ThinningTheOutsideLeavesNoPointOnASingleLine) {
    unsigned seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % 10000 / 100.0 - 50;
    };
    std::vector<std::pair<double, double>> site;
    while (site.size() < 80) {
        const double across = next(), up = next();
        if (across < -10 || up < -15 || up > 15)
            site.emplace_back(across, up);
    }
    for (int turns = 0; turns < 4; ++turns) {
        for (bool mirrored : {false, true}) {
            SCOPED_TRACE(std::to_string(turns) + (mirrored ? " turns, mirrored" : " turns"));
            RemoveAllPoints();
            for (auto [across, up] : site) {
                for (int turn = 0; turn < turns; ++turn)
                    std::tie(across, up) = std::pair{-up, across};
                Point(across + 100, (mirrored ? -up : up) + 100);
            }
            Triangulate({.retain = 0, .maxLength = 100000});
            const std::set<TriLine> full = PlainLines();
            Triangulate({.retain = 1});
            std::map<unsigned, int> linesAt;
            for (const auto& [line, feature] : Lines()) {
                ++linesAt[line.first];
                ++linesAt[line.second];
            }
            for (const auto& [ref, count] : linesAt)
                EXPECT_GE(count, 2) << "point " << ref;
            EXPECT_EQ(linesAt.size(), site.size());
            EXPECT_LT(PlainLines().size(), full.size());
        }
    }
}

}  // namespace
