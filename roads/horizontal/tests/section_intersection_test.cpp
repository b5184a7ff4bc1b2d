#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "alignment_geos_reference.h"
#include "hor_alignment_fixture.h"
#include "horizontal/transition_points.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr double kSectionPi = 3.14159265358979323846;

// A left-hand curve with transitions, a straight, then a simple left-hand
// curve (key points: A's BTC 267.434, BC 317.434, EC 401.266, ETC 451.266;
// B's BC 586.698, EC 818.522; the end 1047.075); mirrored (Y negated), both
// turn right.
std::string TwoCurves(double start, bool mirrored = false) {
    const std::string m = mirrored ? "-" : "";
    return "Start," + std::to_string(start) + ",0,0," + m + "1000,5000,0,0\nA,300,50,50," + m +
           "1200,5300,1,0\nB,250,0,0," + m + "1250,5650,2,0\nEnd,0,0,0," + m + "1000,5900,3,0\n";
}

PNT_3D_record SectionPoint(double y, double x) {
    return {x, y, 0.0};
}

// On a transition the line is searched along 1 m chords.
double ChainageMargin(double chainage) {
    const bool transition = (chainage > 267.4 && chainage < 317.5) || (chainage > 401.2 && chainage < 451.3);
    return transition ? 5e-3 : 1e-3;
}

}  // namespace

class SectionIntersectionTest : public HorAlignmentTest {
protected:
    CHorAlignment* Stored(const std::string& rows) {
        CHorAlignment* alignment =
            StoredAlignment("[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n" + rows);
        EXPECT_NE(alignment, nullptr);
        if (alignment)
            horState().piCount = alignment->Compute(0);
        return alignment;
    }
    // The two curves turning left, then mirrored turning right, each stored
    // and handed to body with GEOS's reference line of it.
    template <class Body>
    void EitherWayRound(Body&& body) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(mirrored ? "turning right" : "turning left");
            CHorAlignment* a = Stored(TwoCurves(0, mirrored));
            ASSERT_NE(a, nullptr);
            ASSERT_EQ(horState().piCount, 4);
            const AlignmentGeosReference geos(a->Rows(), 4);
            body(a, geos, mirrored);
        }
    }
    // The 10,000 m line through the point square to the leg before PI k, as
    // the chainage query lays it.
    static void SquareLine(const CHorAlignment& a, int k, double y, double x, PNT_3D_record& b,
                           PNT_3D_record& c) {
        const HorCurveRec* pi = const_cast<CHorAlignment&>(a).Rows();
        const double square = std::atan2(pi[k].y - pi[k - 1].y, pi[k].x - pi[k - 1].x) + kSectionPi / 2;
        b = SectionPoint(y + 5000 * std::sin(square), x + 5000 * std::cos(square));
        c = SectionPoint(y - 5000 * std::sin(square), x - 5000 * std::cos(square));
    }
    // The point offset to the right of the alignment's point (to its left
    // when negative).
    static PlanPoint Beside(const AlignmentGeosReference::Place& on, double offset) {
        return {on.y + offset * std::sin(on.bearing + kSectionPi / 2),
                on.x + offset * std::cos(on.bearing + kSectionPi / 2)};
    }
    // The ends of a section line through the alignment's point, reaching
    // half either way, turned angle clockwise from the square; the first end
    // on the left, or on the right when reversed.
    static void SkewEnds(const AlignmentGeosReference::Place& on, double half, double angle, bool reversed,
                         PNT_3D_record& left, PNT_3D_record& right) {
        const double across = on.bearing + kSectionPi / 2 + angle;
        left = SectionPoint(on.y - half * std::sin(across), on.x - half * std::cos(across));
        right = SectionPoint(on.y + half * std::sin(across), on.x + half * std::cos(across));
        if (reversed)
            std::swap(left, right);
    }
    struct Crossed {
        int found = 0;
        PNT_2D_record at{};
        double chainage = -1;
        double skew = 9;  // no lean a search gives: one it leaves untold shows
    };
    // The search for the line b-c picked at from, starting at PI currentPI.
    static Crossed Cross(CHorAlignment& a, int currentPI, const PNT_3D_record& from, const PNT_3D_record& b,
                         const PNT_3D_record& c, int report = 0) {
        horState().currentPI = currentPI;
        Crossed crossed;
        crossed.found =
            a.IntersectSectionLine(from, b, c, crossed.at, crossed.chainage, crossed.skew, report);
        return crossed;
    }
};

TEST_F(SectionIntersectionTest, PickedPointsProjectOntoTheAlignmentAsGeosProjectsThem) {
    EitherWayRound([&](CHorAlignment* a, const AlignmentGeosReference& geos, bool) {
        ASSERT_NEAR(geos.Length(), 1047.075, 2e-3);
        const struct {
            const char* what;
            int currentPI;
            double chainage;
            double offset;  // to the right
        } cases[] = {
            {"first straight, right", 1, 100, 5},
            {"first straight, left", 1, 200, -7},
            {"entry transition, left", 1, 290, -4},
            {"first arc, left", 1, 360, -6},
            {"first arc, right", 1, 380, 6},
            {"exit transition, right", 1, 430, 3},
            {"straight between the curves", 2, 520, 10},
            {"second arc, right", 2, 700, 5},
            {"second arc, left", 2, 650, -5},
            {"last straight", 3, 950, 2},
            {"last straight, from the end PI", 4, 1000, -3},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const PlanPoint picked = Beside(geos.At(c.chainage), c.offset);
            const AlignmentGeosReference::Place expected = geos.Nearest(picked.y, picked.x);
            PNT_3D_record b{}, e{};
            SquareLine(*a, std::min(c.currentPI, 3), picked.y, picked.x, b, e);
            const Crossed crossed = Cross(*a, c.currentPI, SectionPoint(picked.y, picked.x), b, e);
            ASSERT_EQ(crossed.found, 1);
            EXPECT_NEAR(crossed.chainage, expected.chainage, ChainageMargin(c.chainage));
            EXPECT_NEAR(crossed.at.y, expected.y, 5e-3);
            EXPECT_NEAR(crossed.at.x, expected.x, 5e-3);
        }
    });
}

TEST_F(SectionIntersectionTest, SkewSectionsCrossWhereGeosCrossesThemEitherWayRound) {
    EitherWayRound([&](CHorAlignment* a, const AlignmentGeosReference& geos, bool) {
        const struct {
            const char* what;
            int currentPI;
            double chainage;
            double angle;  // clockwise from the square
            bool transition;
        } cases[] = {
            {"first straight", 1, 150, 0.3, false},   {"the start point", 1, 0, -0.2, false},
            {"entry transition", 1, 290, 0.25, true}, {"first arc", 1, 360, -0.4, false},
            {"exit transition", 1, 430, 0.2, true},   {"straight between the curves", 2, 520, 0.5, false},
            {"second arc", 2, 700, 0.3, false},       {"last straight", 3, 1000, -0.1, false},
        };
        for (const auto& c : cases) {
            for (const bool reversed : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (reversed ? ", right to left" : ", left to right"));
                PNT_3D_record left{}, right{};
                SkewEnds(geos.At(c.chainage), 20, c.angle, reversed, left, right);
                AlignmentGeosReference::Place expected{};
                ASSERT_TRUE(geos.Crossing(left.y, left.x, right.y, right.x, expected));
                const Crossed crossed = Cross(*a, c.currentPI, left, left, right);
                ASSERT_EQ(crossed.found, 1);
                EXPECT_NEAR(crossed.chainage, expected.chainage, ChainageMargin(c.chainage));
                EXPECT_NEAR(crossed.at.y, expected.y, 5e-3);
                EXPECT_NEAR(crossed.at.x, expected.x, 5e-3);
                // On a transition the sign follows the side of the line's far end.
                EXPECT_NEAR(crossed.skew, c.transition ? -c.angle : c.angle, c.transition ? 1e-2 : 1e-6);
            }
        }
    });
}

TEST_F(SectionIntersectionTest, ASectionEndOnTheCentreLineIsSquareOnAStraightAndAlongATransition) {
    CHorAlignment* a = Stored(TwoCurves(0));
    ASSERT_NE(a, nullptr);
    const AlignmentGeosReference geos(a->Rows(), 4);
    // On the first straight, and on a point of A's exit transition as the
    // search lays it out, the far end towards A's centre (on the left).
    std::vector<ChainedPoint> exit;
    TransitionPoints(a->Rows()[1], true, 1.0, exit);
    ASSERT_GT(exit.size(), 30u);
    const AlignmentGeosReference::Place straight = geos.At(150.0);
    const struct {
        double y, x, bearing;
        double skew;
    } cases[] = {{straight.y, straight.x, straight.bearing, 0.0},
                 {exit[29].y, exit[29].x, geos.At(exit[29].chainage).bearing, kSectionPi / 2}};
    for (const auto& c : cases) {
        const PNT_3D_record b = SectionPoint(c.y, c.x);
        PNT_3D_record inward{}, outward{};
        SkewEnds({.y = c.y, .x = c.x, .chainage = 0, .bearing = c.bearing}, 20, 0, false, inward, outward);
        const Crossed crossed = Cross(*a, 1, b, b, inward);
        ASSERT_EQ(crossed.found, 1) << c.skew;
        EXPECT_NEAR(crossed.at.y, c.y, 1e-6);
        EXPECT_NEAR(crossed.skew, c.skew, 1e-9);
    }
}

TEST_F(SectionIntersectionTest, ACrossingAtRunningChainageZeroIsFound) {
    // The start at -290: chainage 0 lies 22.566 m into A's entry transition.
    CHorAlignment* a = Stored(TwoCurves(-290));
    ASSERT_NE(a, nullptr);
    const AlignmentGeosReference geos(a->Rows(), 4);
    const AlignmentGeosReference::Place on = geos.At(0.0);
    const PlanPoint picked = Beside(on, -3);
    PNT_3D_record b{}, c{};
    SquareLine(*a, 1, picked.y, picked.x, b, c);
    const Crossed square = Cross(*a, 1, SectionPoint(picked.y, picked.x), b, c);
    ASSERT_EQ(square.found, 1);
    EXPECT_NEAR(square.chainage, 0.0, 5e-3);

    PNT_3D_record left{}, right{};
    SkewEnds(on, 20, 0, false, left, right);
    const Crossed across = Cross(*a, 1, left, left, right);
    ASSERT_EQ(across.found, 1);
    EXPECT_NEAR(across.chainage, 0.0, 5e-3);
    EXPECT_NEAR(across.skew, 0.0, 1e-2);
}

TEST_F(SectionIntersectionTest, ALineThroughATransitionsStartAtChainageZeroIsFound) {
    // The start chainage puts the curve's BTC at chainage 0, and the line
    // runs from the start point to the BTC: along the first straight, so
    // only the transition meets it, right at its first point.
    const std::string curve = "P1,300,50,50,1100,5400,1,0\nEnd,0,0,0,1400,5700,2,0\n";
    CHorAlignment* a = Stored("Start,0,0,0,1000,5000,0,0\n" + curve);
    ASSERT_NE(a, nullptr);
    const double toBTC = std::hypot(100.0, 400.0) - a->Rows()[1].t1;
    char start[64];
    std::snprintf(start, sizeof start, "Start,%.17g,0,0,1000,5000,0,0\n", 1e-7 - toBTC);
    a = Stored(start + curve);
    ASSERT_NE(a, nullptr);
    const HorCurveRec& p1 = a->Rows()[1];
    ASSERT_EQ(p1.btcChainage, 0.0);
    const PNT_3D_record btc = SectionPoint(p1.btcY, p1.btcX), first = SectionPoint(1000, 5000);
    const Crossed crossed = Cross(*a, 1, btc, btc, first);
    ASSERT_EQ(crossed.found, 1);
    EXPECT_EQ(crossed.chainage, 0.0);
    EXPECT_EQ(crossed.at.x, p1.btcX);
    EXPECT_EQ(crossed.at.y, p1.btcY);
}

TEST_F(SectionIntersectionTest, ALineMissingBothStretchesFailsWithOneMessageWhenAsked) {
    CHorAlignment* a = Stored(TwoCurves(0));
    ASSERT_NE(a, nullptr);
    // A short line far off the road beside A's arc, and a current PI out of range.
    const PNT_3D_record b = SectionPoint(700, 5300), c = SectionPoint(720, 5310);
    const struct {
        int currentPI;
        int report;
        std::size_t messages;
    } cases[] = {{1, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {0, 1, 0}, {6, 1, 0}};
    for (const auto& k : cases) {
        uiClearAnswers();
        EXPECT_EQ(Cross(*a, k.currentPI, b, b, c, k.report).found, 0) << k.currentPI;
        std::size_t shown = 0;
        for (const ModalRecord& record : uiModalRecords())
            shown += record.text == "No intersection occurs within this section of road" ? 1 : 0;
        EXPECT_EQ(shown, k.messages) << k.currentPI << " " << k.report;
    }
}

TEST_F(SectionIntersectionTest, PointsOutsideTheBendBesideATransitionProjectOntoIt) {
    // Where the foot passes one metre chord and falls short of the next, and
    // just past the arc's end, where the square to the straight meets the arc.
    EitherWayRound([&](CHorAlignment* a, const AlignmentGeosReference& geos, bool mirrored) {
        const double outside = mirrored ? -1.0 : 1.0;
        const struct {
            double chainage;
            double offset;
        } cases[] = {{268.434, 15}, {316.434, 3}, {401.286, 3}, {401.566, 15}, {402.266, 3}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.chainage);
            const PlanPoint picked = Beside(geos.At(c.chainage), outside * c.offset);
            const AlignmentGeosReference::Place expected = geos.Nearest(picked.y, picked.x);
            const int segment = a->FindSegment({picked.y, picked.x});
            PNT_3D_record b{}, e{};
            SquareLine(*a, segment, picked.y, picked.x, b, e);
            const Crossed crossed = Cross(*a, segment, SectionPoint(picked.y, picked.x), b, e);
            ASSERT_EQ(crossed.found, 1);
            EXPECT_NEAR(crossed.chainage, expected.chainage, 5e-3 + 2e-3 * c.offset);
            EXPECT_NEAR(crossed.at.y, expected.y, 5e-2);
            EXPECT_NEAR(crossed.at.x, expected.x, 5e-2);
        }
    });
}

TEST_F(SectionIntersectionTest, ALineAlongAStraightIsNoSectionOfIt) {
    // North from (1000, 5000), a right-hand curve of radius 100 from 250 to
    // 342.730, then on at 53.13° to the end at (1240, 5480).
    CHorAlignment* a =
        Stored("Start,0,0,0,1000,5000,0,0\nA,100,0,0,1000,5300,1,0\nEnd,0,0,0,1240,5480,2,0\n");
    ASSERT_NE(a, nullptr);
    const struct {
        const char* what;
        PlanPoint from, to;
        int currentPI;
    } cases[] = {
        {"over the start", {1000, 4900}, {1000, 5050}, 1},
        {"over the start, the other way", {1000, 5050}, {1000, 4900}, 1},
        {"within the first straight", {1000, 5100}, {1000, 5200}, 1},
        {"over the end", {1240 - 0.8 * 20, 5480 - 0.6 * 20}, {1240 + 0.8 * 30, 5480 + 0.6 * 30}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PNT_3D_record from = SectionPoint(c.from.y, c.from.x), to = SectionPoint(c.to.y, c.to.x);
        const Crossed crossed = Cross(*a, c.currentPI, from, from, to);
        EXPECT_EQ(crossed.found, 0) << crossed.chainage;
    }
}

TEST_F(SectionIntersectionTest, ASkewSectionNearATransitionsEndLeansAsTheClothoidDoesWhereverItsEndsFall) {
    // The crossing a few metres inside either end of A's transitions, the
    // line leaning so far that one end's foot lies beyond that end of the
    // spiral (on the straight, or on the arc), and inside, for comparison.
    EitherWayRound([&](CHorAlignment* a, const AlignmentGeosReference& geos, bool) {
        const struct {
            const char* what;
            double chainage;
        } cases[] = {
            {"entry, near its straight", 270.0}, {"entry, near its arc", 314.0},     {"entry, inside", 292.0},
            {"exit, near its arc", 405.0},       {"exit, near its straight", 448.0}, {"exit, inside", 426.0},
        };
        for (const auto& c : cases) {
            for (const double angle : {0.3, -0.3}) {
                for (const bool reversed : {false, true}) {
                    SCOPED_TRACE(std::string(c.what) + (angle > 0 ? ", leaning ahead" : ", leaning back") +
                                 (reversed ? ", right to left" : ", left to right"));
                    PNT_3D_record left{}, right{};
                    SkewEnds(geos.At(c.chainage), 20, angle, reversed, left, right);
                    AlignmentGeosReference::Place expected{};
                    ASSERT_TRUE(geos.Crossing(left.y, left.x, right.y, right.x, expected));
                    const Crossed crossed = Cross(*a, 1, left, left, right);
                    ASSERT_EQ(crossed.found, 1);
                    EXPECT_NEAR(crossed.chainage, expected.chainage, 5e-3);
                    // The lean is read from the foot of a line's end 19 m off
                    // a bend of radius 300 to 700: within a degree.
                    EXPECT_NEAR(crossed.skew, -angle, 2e-2);
                }
            }
        }
    });
}

TEST_F(SectionIntersectionTest, ASkewSectionReachingFarOffATransitionLeansFromTheFootOfItsEnd) {
    // Ends 120 m either side of the crossing, over 100 m off the spiral: the
    // lean is read from the foot of the end the search takes (C on the entry
    // transition of the stretch's first PI, B on the others), on the spiral
    // or on the straight beyond it, as the clothoid integrated apart places
    // it, rather than from chainage 0.
    EitherWayRound([&](CHorAlignment* a, const AlignmentGeosReference& geos, bool) {
        const struct {
            const char* what;
            double chainage;
            double angle;
            bool reversed;
            int currentPI;
        } cases[] = {
            {"entry, B's foot on it", 270, 0.3, false, 1},
            {"entry, C's foot on it", 270, -0.3, false, 2},
            {"entry, C's foot on it near the arc", 312, 0.3, false, 2},
            {"entry, B's foot on the straight", 280, 0.3, true, 1},
            {"entry, B's foot on the straight, leaning back", 300, -0.3, false, 1},
            {"exit, B's foot on it", 406, 0.3, false, 1},
            {"exit, B's foot on it, leaning back", 406, -0.3, true, 1},
            {"exit, B's foot on it near the arc", 448, 0.3, true, 1},
            {"exit, B's foot on the straight", 430, 0.3, false, 1},
            {"exit, B's foot on the straight, leaning back", 448, -0.3, true, 2},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            PNT_3D_record left{}, right{};
            SkewEnds(geos.At(c.chainage), 120, c.angle, c.reversed, left, right);
            const PNT_3D_record& end = c.currentPI == 2 && c.chainage < 317.5 ? right : left;
            const AlignmentGeosReference::Place foot = geos.Nearest(end.y, end.x);
            const double offset = std::hypot(end.y - foot.y, end.x - foot.x);
            ASSERT_GT(offset, 100.0);
            // Not round the arc, where the search takes the tangent.
            ASSERT_FALSE(foot.chainage > 317.434 && foot.chainage < 401.266) << foot.chainage;
            const double lean = std::atan(std::fabs(foot.chainage - c.chainage) / offset);
            const Crossed crossed = Cross(*a, c.currentPI, left, left, right);
            ASSERT_EQ(crossed.found, 1);
            EXPECT_NEAR(crossed.chainage, c.chainage, 5e-3);
            EXPECT_NEAR(crossed.skew, c.angle > 0 ? -lean : lean, 2e-3);
        }
    });
}

TEST_F(SectionIntersectionTest, AnAlignmentWithAPIGivenTwiceHasNoCrossingAndSaysWhyWhenAsked) {
    CHorAlignment* a = StoredAlignment(
        "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\nStart,0,0,0,1000,5000,0,0\n"
        "A,300,50,50,1200,5300,1,0\nA2,300,50,50,1200,5300,2,0\nB,250,0,0,1250,5650,3,0\nEnd,0,0,0,1000,5900,"
        "4,0\n");
    ASSERT_NE(a, nullptr);
    // Across the first straight, 100 m from the start: a skew section, and a
    // point picked beside it with the line square to the straight.
    const PNT_3D_record left = SectionPoint(1000 + 8.32 - 18.5, 5000 + 83.2 + 5.5);
    const PNT_3D_record right = SectionPoint(1000 + 8.32 + 18.5, 5000 + 83.2 - 5.5);
    const PNT_3D_record picked = SectionPoint(1000 + 8.32 + 3, 5000 + 83.2);
    PNT_3D_record b{}, c{};
    SquareLine(*a, 1, picked.y, picked.x, b, c);
    for (const int report : {0, 1, 2, 3}) {
        const bool skewLine = report < 2;
        uiClearAnswers();
        const Crossed crossed =
            skewLine ? Cross(*a, 1, left, left, right, report % 2) : Cross(*a, 1, picked, b, c, report % 2);
        EXPECT_EQ(crossed.found, 0) << crossed.chainage;
        std::vector<std::string> shown;
        for (const ModalRecord& record : uiModalRecords())
            shown.push_back(record.text);
        EXPECT_EQ(shown,
                  report % 2
                      ? std::vector<std::string>{"PI 2 (A2) has the same coordinates as PI 1 (A) before it"}
                      : std::vector<std::string>{});
    }
}
