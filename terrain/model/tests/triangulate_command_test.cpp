/*
 * Lays out small sites with the fixture's point and line helpers, runs the triangulation on them
 * and compares the lines left in the database, as sets of point references, with edges worked out
 * by hand. The sets make the order of storing irrelevant, and feature lines are kept apart from
 * the plain lines that a run replaces. Other tests cover the closing prompt, the length limit,
 * near-coincident points, one pass against two, and the way through the saved file.
 */
#include <random>
#include <set>

#include "cad/base/cad_library.h"
#include "database/points/point_database.h"
#include "triangulate_family.h"
#include "triangulate_fixture.h"

namespace {

using Edges = std::set<TriLine>;

// The point at (5, 5) lies inside the triangle of the other three, so the model has three outer
// edges and three spokes.
TEST_F(TriangulateTest, EveryTriangleEdgeIsStoredAsAPlainLine) {
    const unsigned a = Point(0, 0), b = Point(20, 0), c = Point(0, 20), p = Point(5, 5);
    Triangulate();
    EXPECT_EQ(PlainLines(), (Edges{MakeTriLine(a, b), MakeTriLine(b, c), MakeTriLine(c, a), MakeTriLine(p, a),
                                   MakeTriLine(p, b), MakeTriLine(p, c)}));
    EXPECT_TRUE(Boxes("Triangulation failed").empty());
}

TEST_F(TriangulateTest, ACompleteRunShowsTheModelAndSaysWhatItMade) {
    Point(0, 0), Point(20, 0), Point(0, 20), Point(5, 5);
    // Surface 1's lines and the overall line display are both switched off first, so the two
    // checks after the run show that it turned them on. The overall display has only a toggle
    // here, which must not be called when it is already off.
    dbfSetShowLine(1, 0, 0);
    if (dbfIsShowLine() != 0)
        dbfToggleLines();
    Triangulate();
    EXPECT_EQ(dbfIsShowLine(), 1);
    EXPECT_EQ(dbfShowLine(1), 1);
    // The counts fit together as triangles = lines - points + 1, here 6 - 4 + 1 = 3.
    EXPECT_EQ(cadLibrary().prompt, "Surface 1: 4 points, 3 triangles, 6 lines");
    // Counts filled in by hand reach the optional parts of the text that this four-point run does
    // not produce.
    TriangulateEdgeCount count;
    count.stored = 6;
    count.triangles = 3;
    EXPECT_EQ(terrainTriangulateMadeText(1, 4, count), "Surface 1: 4 points, 3 triangles, 6 lines");
    count.unstored = 2;
    EXPECT_EQ(terrainTriangulateMadeText(3, 40, count),
              "Surface 3: 40 points, 3 triangles, 6 lines, some not stored");
    count.tooLong = 5;
    const double maxLength = terrainTriangulateFamily().settings.maxLength;
    // The text takes the limit it prints from the shared family settings, not from the counts, so
    // the setting is changed here and put back below.
    terrainTriangulateFamily().settings.maxLength = 21;
    EXPECT_EQ(terrainTriangulateMadeText(3, 40, count),
              "Surface 3: 40 points, 3 triangles, 6 lines, 5 over 21.000 m left out, some not stored");
    terrainTriangulateFamily().settings.maxLength = maxLength;
}

TEST_F(TriangulateTest, FeatureLinesStayAndOldBreakLinesAreReplaced) {
    // A square with a feature line across one diagonal and an old break line
    // across the other.
    const unsigned a = Point(0, 0), b = Point(20, 1), c = Point(21, 21), d = Point(1, 20);
    Feature(a, c);
    Plain(b, d);
    Triangulate();
    const auto lines = Lines();
    // at() throws when the line is missing, so this checks both that the line is stored and that
    // it is still a feature line.
    EXPECT_TRUE(lines.at(MakeTriLine(a, c)));
    // Only the sides are plain: one diagonal is the feature line itself, and the old line from b
    // to d would cross it.
    EXPECT_EQ(PlainLines(), (Edges{MakeTriLine(a, b), MakeTriLine(b, c), MakeTriLine(c, d), MakeTriLine(d, a)}));
}

// The limit judges each edge by itself: at 40 the two shorter sides are stored although the third
// side of their triangle, 50 long, is left out.
TEST_F(TriangulateTest, TheLengthLimitKeepsEdgesUpToTheMaximumItself) {
    // Sides 30, 40 and 50.
    const unsigned a = Point(0, 0), b = Point(30, 0), c = Point(0, 40);
    const struct {
        double maxLength;
        Edges expected;
    } cases[] = {
        {29.999, {}},
        {30, {MakeTriLine(a, b)}},
        {40, {MakeTriLine(a, b), MakeTriLine(a, c)}},
        {49.999, {MakeTriLine(a, b), MakeTriLine(a, c)}},
        {50, {MakeTriLine(a, b), MakeTriLine(a, c), MakeTriLine(b, c)}},
    };
    for (const auto& check : cases) {
        Triangulate({.maxLength = check.maxLength});
        EXPECT_EQ(PlainLines(), check.expected) << check.maxLength;
    }
}

TEST_F(TriangulateTest, AtSurveyCoordinatesAnEdgeOfTheMaximumLengthIsKept) {
    // Ends 1.8 across and 2.4 up apart, typed to the millimetre: held as the
    // nearest doubles, the edge comes out a few 1e-10 over 3. A millimetre
    // further is over the limit.
    const struct {
        double fromAcross, fromUp, toAcross, toUp;
        bool kept;
    } cases[] = {
        {7972416.299, 9430257.809, 7972418.099, 9430260.209, true},
        {7424995.890, 9231017.467, 7424997.690, 9231019.867, true},
        {387151.760, 4709664.278, 387153.560, 4709666.678, true},
        {5483232.506, 5782017.760, 5483234.306, 5782020.160, true},
        {7972416.299, 9430257.809, 7972418.100, 9430260.209, false},
        {387151.760, 4709664.278, 387153.560, 4709666.679, false},
    };
    // The allowance for rounding has to fall between the two groups: 1.801 by 2.4 is about 3.0006
    // long, an excess of 6e-4 against the few 1e-10 of the kept edges.
    for (const auto& check : cases) {
        SCOPED_TRACE(check.fromAcross);
        // With the earlier pair gone, the two new points can give one line at most.
        RemoveAllPoints();
        const unsigned a = Point(check.fromAcross, check.fromUp), b = Point(check.toAcross, check.toUp);
        Triangulate({.maxLength = 3});
        EXPECT_EQ(PlainLines(), check.kept ? Edges{MakeTriLine(a, b)} : Edges{});
    }
}

TEST_F(TriangulateTest, OneAndTwoPassesGiveTheSameEdgesWithoutFeatureLines) {
    unsigned seed = 12345;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps by definition, so the sequence repeats from run to run. The
        // shift drops the low bits, which vary least in such a generator, and the result runs from
        // 0 to 399.996.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % 100000 / 250.0;
    };
    for (int i = 0; i < 150; ++i)
        Point(next(), next());
    Triangulate({.singlePass = 1});
    const Edges single = PlainLines();
    Triangulate({.singlePass = 0});
    EXPECT_EQ(PlainLines(), single);
    // Keeps the comparison above from passing on two empty or nearly empty sets.
    EXPECT_GT(single.size(), 150u);
}

TEST_F(TriangulateTest, OfTwoPointsCloserThanTheToleranceOnlyTheFirstIsJoined) {
    const unsigned a = Point(0, 0), b = Point(20, 0), c = Point(0, 20);
    const unsigned first = Point(5, 5), second = Point(5 + 5e-7, 5);
    Triangulate();
    // The loop names the offending line when the second point is joined; the full comparison after
    // it also catches a missing one.
    for (const TriLine& line : PlainLines())
        EXPECT_TRUE(line.first != second && line.second != second) << line.first << "-" << line.second;
    EXPECT_EQ(PlainLines(), (Edges{MakeTriLine(a, b), MakeTriLine(b, c), MakeTriLine(c, a), MakeTriLine(first, a),
                                   MakeTriLine(first, b), MakeTriLine(first, c)}));
}

TEST_F(TriangulateTest, OfTwinsCloserThanTheToleranceAnywhereOnTheSiteTheFirstGivenIsJoined) {
    // Twins on a millimetre lattice, each a fraction of the tolerance below
    // and left of its first: many straddle a line between two cells of any
    // grid the points are sorted on, and the first given must still be the
    // one joined, in either order of the pair.
    std::mt19937 random(17);
    std::uniform_int_distribution<int> node(0, 65536);
    // These two corners span the whole lattice, 65536 steps of a millimetre, so the site's extent
    // does not hang on the random nodes.
    Point(0, 0);
    Point(65.536, 65.536);
    std::set<unsigned> seconds;
    for (int i = 0; i < 300; ++i) {
        const double across = node(random) * 1e-3, up = node(random) * 1e-3;
        // The sign alternates, so the second given lies below and left of the first in one pair
        // and above and right in the next. Both shifts together put the twins about 4.2e-7 apart.
        const double shift = i % 2 == 0 ? -3e-7 : 3e-7;
        Point(across, up);
        seconds.insert(Point(across + shift, up + shift));
    }
    for (const int singlePass : {1, 0}) {
        SCOPED_TRACE(singlePass);
        Triangulate({.singlePass = singlePass});
        int joinedSeconds = 0;
        for (const auto& [a, b] : PlainLines())
            joinedSeconds += seconds.count(a) + seconds.count(b);
        EXPECT_EQ(joinedSeconds, 0);
        // Shows that the zero above comes from a full model: 302 joined points give 903 lines less
        // the number of points on the outline.
        EXPECT_GT(PlainLines().size(), 800u);
    }
}

TEST_F(TriangulateTest, InTwoPassesAPointOnAFeatureLineGetsNoLinesAndTheLineStaysWhole) {
    const unsigned a = Point(0, 0), b = Point(20, 20), c = Point(20, 0), d = Point(0, 20);
    // Off the diagonal by 4e-7 upwards, which is about 2.8e-7 square to the line.
    const unsigned middle = Point(10, 10 + 4e-7);
    Feature(a, b);
    Triangulate({.singlePass = 0});
    const auto lines = Lines();
    EXPECT_TRUE(lines.at(MakeTriLine(a, b)));
    for (const auto& [line, feature] : lines)
        EXPECT_TRUE(line.first != middle && line.second != middle) << line.first << "-" << line.second;
    EXPECT_EQ(PlainLines(), (Edges{MakeTriLine(a, c), MakeTriLine(c, b), MakeTriLine(b, d), MakeTriLine(d, a)}));
}

TEST_F(TriangulateTest, InOnePassAPointOnALaterFeatureLineIsJoinedAndTheLineRunsThroughIt) {
    // The point comes before the line's owner in the database's order, so it
    // is in the model when the line goes in; one a line came before is moved
    // onto it, as in two passes.
    for (const bool pointFirst : {true, false}) {
        SCOPED_TRACE(pointFirst ? "the point first" : "the line first");
        RemoveAllPoints();
        // The point is made either before or after the line's ends, and the reference not used
        // stays 0. No point has that reference, so the check on late matches nothing when the
        // point comes first.
        const unsigned early = pointFirst ? Point(10, 10 + 4e-7) : 0;
        const unsigned a = Point(0, 0), b = Point(20, 20), c = Point(20, 0), d = Point(0, 20);
        const unsigned late = pointFirst ? 0 : Point(10, 10 + 4e-7);
        Feature(a, b);
        Triangulate({.singlePass = 1});
        const auto lines = Lines();
        EXPECT_TRUE(lines.at(MakeTriLine(a, b)));
        Edges expected{MakeTriLine(a, c), MakeTriLine(c, b), MakeTriLine(b, d), MakeTriLine(d, a)};
        // The point gains a plain line to the corner on each side. Its connections along the
        // diagonal are not expected as plain lines, since the feature line covers them.
        if (pointFirst)
            expected.insert({MakeTriLine(early, c), MakeTriLine(early, d)});
        EXPECT_EQ(PlainLines(), expected);
        for (const auto& [line, feature] : lines)
            EXPECT_TRUE(line.first != late && line.second != late) << line.first << "-" << line.second;
    }
}

// Surface 2 has three points that would form a triangle if the surface were ignored, and a plain
// line that would vanish if old lines were cleared everywhere. Only that line may remain there.
TEST_F(TriangulateTest, OnlyTheChosenSurfaceIsTriangulated) {
    const unsigned a = Point(0, 0), b = Point(20, 0), c = Point(0, 20);
    const unsigned d = Point(30, 30, 2), e = Point(40, 30, 2);
    Point(30, 40, 2);
    Plain(d, e);
    Triangulate();
    EXPECT_EQ(PlainLines(), (Edges{MakeTriLine(a, b), MakeTriLine(b, c), MakeTriLine(c, a), MakeTriLine(d, e)}));
}

TEST_F(TriangulateTest, ASurfaceOfOnePlaceGivesNoLinesAndNoFailure) {
    // The enclosing triangle of one place has no size.
    Point(5, 5);
    Triangulate();
    EXPECT_TRUE(Lines().empty());
    // A second point on the same place: there are now two points, but the extent is still nothing.
    Point(5, 5);
    Triangulate();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Boxes("Triangulation failed").empty());
}

TEST_F(TriangulateTest, WithoutADatabaseTheCommandAsksNothing) {
    // The question comes up inside the close, so its answer must be queued first. Clearing
    // afterwards removes its record, and what the list then holds is the command's own.
    uiQueueAnswer(IDNO);  // not saved at the close
    dbfTerrainInit(0);
    uiClearAnswers();
    terrainSuperTriangulate();
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace

TEST_F(TriangulateTest, TheWrittenModelReachesTheFileAndTheSafeBucketModeComesBack) {
    std::vector<unsigned> points;
    // Both moduli are primes and i stays below them, so the 60 places all differ; i = 3 gives (10,
    // 62).
    for (int i = 0; i < 60; ++i)
        points.push_back(Point((i * 37) % 101, (i * 53) % 97));
    Triangulate();
    const Edges stored = PlainLines();
    ASSERT_GT(stored.size(), 100u);
    // Asking for mode 1 has to answer 1, which is how the test sees that the run has put the safe
    // mode back.
    EXPECT_EQ(dbfSafeBucketChangeMode(1), 1);
    // Saving closes the work copy and opens it again: the lines come back from the file.
    terrainSaveFile();
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    // The sets hold point references, so this also requires the points to keep their references
    // through the save.
    EXPECT_EQ(PlainLines(), stored);
}
