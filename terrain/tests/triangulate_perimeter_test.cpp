#include <set>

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
    Triangulate({.retain = 1});
    EXPECT_EQ(PlainLines(), Body());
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

}  // namespace
