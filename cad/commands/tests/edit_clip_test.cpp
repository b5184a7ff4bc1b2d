// Polylines, hatched objects and bitmaps cut by a polygon or a circle: the
// pieces each keeps, checked against areas and crossings worked out here.
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cad/edit/clip_areas.h"
#include "cad/input/point_sets.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "cad/store/undo_stack.h"
#include "cad/store/vmem_settings.h"
#include "macro_fixture.h"
#include "platform/polyclip/polygon_clip.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Points = std::vector<std::pair<double, double>>;

// Copies the corners first and computes the extents last, since they are worked out from the
// points just stored. The arrays in tPolygon must have room for the whole list; the longest one
// here is the comb of 1203 points. The ring is left open: the first corner is not repeated at the
// end.
void Fill(tPolygon& p, const Points& points) {
    p.count = static_cast<std::int16_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        p.x[i] = points[i].first;
        p.y[i] = points[i].second;
    }
    p.ComputeExtents();
}

// Corners run from (x1, y1) along x first, which is counterclockwise when x1 < x2 and y1 < y2.
void Box(tPolygon& p, double x1, double y1, double x2, double y2) {
    Fill(p, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

// A polygon of two points stands for a circle: the centre, then a point on the rim. Circle(p, 30,
// 25, 10) stores (30, 25) and (40, 25), so the radius is the distance between them.
void Circle(tPolygon& p, double cx, double cy, double r) {
    Fill(p, {{cx, cy}, {cx + r, cy}});
}

// Shoelace formula: half the sum of the cross products of neighbouring points. For the square
// (0,0), (100,0), (100,100), (0,100) the terms are 0, 10000, 10000 and 0, giving 10000. Sides are
// taken as straight, so an arc's centre vertex would count as a corner.
double RingArea(const std::vector<std::pair<double, double>>& ring) {
    double a = 0;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const auto& s = ring[k];
        // The modulo joins the last point to the first. A ring that repeats its start at the end
        // gives the same area, as the extra side has no length.
        const auto& e = ring[(k + 1) % ring.size()];
        a += s.first * e.second - e.first * s.second;
    }
    // The sign tells the direction of the ring; dropping it makes clockwise and counterclockwise
    // rings equal.
    return std::fabs(a) / 2;
}

// RingArea loses the direction, so the hole flag decides whether a contour adds or subtracts. A
// 100 by 50 outline with a hole of 314 gives 4686.
double KeptArea(const gpc_polygon& p) {
    double total = 0;
    for (int i = 0; i < p.num_contours(); ++i) {
        Points ring;
        for (const gpc_vertex& v : p.contour[i].vertex)
            ring.emplace_back(v.x, v.y);
        total += (p.hole[i] ? -1 : 1) * RingArea(ring);
    }
    return total;
}

// A piece written by a cut: its kind and points (a polyline's vertex kinds too).
struct tPiece {
    int type = 0;
    Points points;
    // Stays empty for a line; for a polyline it has one entry per point.
    std::vector<int> kinds;
    bool closed = false;
};

// A test stores an object and holds on to its sequence number, cuts it, calls addpat to finish the
// object that took the pieces, and then reads the drawing back through Objects or AllPieces. The
// results are copies, so a map taken before a cut can be compared byte for byte with one taken
// after it.
class ClipTest : public MacroTest {
public:
    // The live elements of every object with elements, by sequence number.
    std::map<std::int32_t, Bytes> Objects() {
        std::map<std::int32_t, Bytes> objects;
        tPatternWalk walk;
        // The callback captures nothing, so the map reaches it through the walk's data pointer.
        walk.data = &objects;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                tPatternHeader h(w->object);
                if (h.HasElements())
                    (*static_cast<std::map<std::int32_t, Bytes>*>(w->data))[h.GetSequence()] =
                        Bytes(w->object, w->object + h.GetObjectLength());
            },
            &walk);
        return objects;
    }
    static std::vector<tPiece> Pieces(Bytes& object) {
        std::vector<tPiece> pieces;
        // The callback's return value steers the walk: true goes on to the next element, false
        // stops it, as First does once it has a match.
        cadForEachElement(object.data(), [&](std::uint8_t* e) {
            tPiece p;
            p.type = cadRecordType(e);
            if (p.type == kRecLine) {
                p.points = {{cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1)},
                            {cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)}};
            } else if (p.type == kRecPolyline) {
                for (const tPolylineVertex& v : cadPolylineVertices(e)) {
                    p.points.emplace_back(v.x, v.y);
                    p.kinds.push_back(v.GetKind());
                }
                p.closed = cadPolylineClosed(e);
            } else {
                // Other element kinds, such as bitmaps, give no piece, but the walk must go on to
                // the elements behind them.
                return true;
            }
            pieces.push_back(p);
            return true;
        });
        return pieces;
    }
    // Every piece of every object, in drawing order of the objects.
    std::vector<tPiece> AllPieces() {
        std::vector<tPiece> all;
        // The map is sorted by sequence number, so pieces come out by ascending number and, within
        // one object, in the order of its elements.
        for (auto& [sequence, object] : Objects())
            for (const tPiece& p : Pieces(object))
                all.push_back(p);
        return all;
    }
    // A polyline in an object of its own, stored; the object's sequence number.
    std::int32_t StoredPolyline(const Points& points, const std::vector<int>& kinds = {},
                                bool closed = false) {
        // Ends whatever object was being filled, so the polyline does not share one with earlier
        // elements.
        Drawing().addpat("_");
        std::uint8_t* e = AddPolyline(points);
        // Kinds are written over the vertices by index, and a short list leaves the remaining
        // vertices as AddPolyline made them. In these tests a vertex of kind 1 or 2 is the centre
        // of an arc between its two neighbours, clockwise for 1 and counterclockwise for 2.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            cadPut(e, cadPolylineVertex(static_cast<int>(i)) + PolylineLayout::kVKind,
                   static_cast<std::uint16_t>(kinds[i]));
        cadSetPolylineClosed(e, closed);
        // Read before the next addpat, after which the current object is no longer the one holding
        // this polyline.
        const std::int32_t sequence = tPatternHeader(Drawing().CurrentObject()).GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    std::uint8_t* Find(std::int32_t sequence) { return cadFindObjectBySequence(Engine(), sequence); }
    // Gives the first element of the type, or null when the object has none; the tests for deleted
    // bitmaps rely on the null.
    static std::uint8_t* First(std::uint8_t* object, int type) {
        std::uint8_t* found = nullptr;
        cadForEachElement(object, [&](std::uint8_t* e) {
            if (cadRecordType(e) == type)
                found = e;
            return found == nullptr;
        });
        return found;
    }
    // Cuts the one polyline of the stored object as a snip does: recorded first, one undo step.
    std::int32_t Cut(std::int32_t sequence, tPolygon& clip, int removeInside) {
        // Empties the undo stack so that a later UNDO would meet this cut and not the storing of
        // the polyline. The object must be pushed before the cut, while it still has its old
        // contents.
        Engine().ClearUndo();
        std::uint8_t* object = Find(sequence);
        Engine().PushUndo(object);
        return cadClipPolyline(Engine(), object, First(object, kRecPolyline), clip, removeInside);
    }
};

void ExpectPoints(const Points& want, const Points& got, double tolerance = 1e-6) {
    // Protects the indexing below. A failed ASSERT leaves this helper but not the calling test,
    // which goes on with its next check.
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(want[i].first, got[i].first, tolerance) << "point " << i;
        EXPECT_NEAR(want[i].second, got[i].second, tolerance) << "point " << i;
    }
}

TEST(ClipGeometry, PointOnEdgeLine) {
    const struct {
        // The point p is tested against the edge from q to r, whose ends belong to it. In the last
        // case the edge is at y = 0.0005 where x = 5, so a point at y = 0 is off it even though
        // its y equals that of q.
        double px, py, qx, qy, rx, ry;
        bool on;
    } cases[] = {
        {0, 0, 0, 0, 10, 10, true},     // on the edge's start
        {5, 0, 0, 0, 10, 0, true},      // inside a level edge
        {15, 0, 0, 0, 10, 0, false},    // beyond its end
        {0, 5, 0, 0, 0, 10, true},      // inside an upright edge
        {5, 5, 0, 0, 10, 10, true},     // on a slanted edge
        {5, 6, 0, 0, 10, 10, false},    // beside it
        {15, 15, 0, 0, 10, 10, false},  // on its line, beyond the end
        {-5, -5, 0, 0, 10, 10, false},  // and before the start
        {5, 0, 0, 0, 10, 1e-3, false},  // one y difference exactly 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.on, cadPointOnEdgeLine(c.px, c.py, c.qx, c.qy, c.rx, c.ry))
            << c.px << "," << c.py << " on " << c.qx << "," << c.qy << "-" << c.rx << "," << c.ry;
}

TEST(ClipGeometry, ArcMidPointHalvesTheSmallerDirectionRange) {
    const struct {
        // The half circles have two possible middles, and the mean of the two directions picks
        // one: (180 + 0) / 2 = 90 gives (0, 10), and (-90 + 90) / 2 = 0 gives (10, 0).
        double sx, sy, ex, ey, mx, my;
    } cases[] = {
        {10, 0, 0, 10, 10 * M_SQRT1_2, 10 * M_SQRT1_2},  // 0 and 90 degrees
        {0, 10, 10, 0, 10 * M_SQRT1_2, 10 * M_SQRT1_2},  // the same taken backwards
        {-10, 0, 10, 0, 0, 10},                          // 180 and 0: through 90
        {0, -10, 0, 10, 10, 0},                          // -90 and 90: through 0
    };
    for (const auto& c : cases) {
        // The zeros between the start and the end are the arc's centre.
        const CadVector m = cadArcMidPoint(c.sx, c.sy, 0, 0, c.ex, c.ey);
        EXPECT_NEAR(c.mx, m.x, 1e-9);
        EXPECT_NEAR(c.my, m.y, 1e-9);
    }
}

// A run of two points that stops at a crossing is expected as a plain line. The last run, which
// goes on to the polyline's own end, is expected as a polyline even with two points.
TEST_F(ClipTest, OpenPolylineIsCutIntoRunsEndingAtTheCrossings) {
    // About 97.98. That lies between 50 and 150, so the arc meets the narrow box on its upright
    // sides and not on its top or bottom.
    const double arcY = std::sqrt(100.0 * 100 - 20 * 20);  // the arc of radius 100 at x = ±20
    const struct {
        const char* name;
        Points polyline;
        std::vector<int> kinds;
        bool circle;
        int removeInside;
        // The number of runs the cut reports, which equals the number of pieces found afterwards.
        std::int32_t written;
        std::vector<tPiece> pieces;
    } cases[] = {
        {"through a box, inside removed",
         {{-50, 50}, {150, 50}},
         {},
         false,
         1,
         2,
         {{kRecLine, {{-50, 50}, {0, 50}}, {}}, {kRecPolyline, {{100, 50}, {150, 50}}, {0, 0}}}},
        {"through a box, outside removed",
         {{-50, 50}, {150, 50}},
         {},
         false,
         0,
         1,
         {{kRecLine, {{0, 50}, {100, 50}}, {}}}},
        {"bent through a box, outside removed",
         {{-50, 20}, {50, 20}, {50, 150}},
         {},
         false,
         0,
         1,
         {{kRecPolyline, {{0, 20}, {50, 20}, {50, 100}}, {0, 0, 0}}}},
        {"through a circle, inside removed",
         {{-200, 0}, {200, 0}},
         {},
         true,
         1,
         2,
         {{kRecLine, {{-200, 0}, {-100, 0}}, {}}, {kRecPolyline, {{100, 0}, {200, 0}}, {0, 0}}}},
        // A clockwise half circle over the top cut by a box around its top: both
        // pieces keep their arcs about the same centre.
        {"bulge through a box",
         {{-100, 0}, {0, 0}, {100, 0}},
         {0, 1, 0},
         false,
         1,
         2,
         {{kRecPolyline, {{-100, 0}, {0, 0}, {-20, arcY}}, {0, 1, 0}},
          {kRecPolyline, {{20, arcY}, {0, 0}, {100, 0}}, {0, 1, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new drawing, because AllPieces reads every object and would also return
        // the pieces of the case before.
        SetUp();
        tPolygon clip;
        // The circle has radius 100 about the origin. Without kinds the polyline is cut by the
        // square from 0 to 100; the case with kinds is the bulge, which needs the narrow box
        // around its top.
        if (c.circle)
            Circle(clip, 0, 0, 100);
        else if (c.kinds.empty())
            Box(clip, 0, 0, 100, 100);
        else
            Box(clip, -20, 50, 20, 150);
        const std::int32_t sequence = StoredPolyline(c.polyline, c.kinds);
        EXPECT_EQ(c.written, Cut(sequence, clip, c.removeInside));
        // The runs went into the current object; this finishes it before the drawing is read.
        Drawing().addpat("_");
        const std::vector<tPiece> pieces = AllPieces();
        ASSERT_EQ(c.pieces.size(), pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(c.pieces[i].type, pieces[i].type) << "piece " << i;
            ExpectPoints(c.pieces[i].points, pieces[i].points);
            if (pieces[i].type == kRecPolyline) {
                EXPECT_EQ(c.pieces[i].kinds, pieces[i].kinds) << "piece " << i;
            }
        }
        EXPECT_TRUE(Engine().IsDataDirty());
        TearDown();
    }
    // The loop ends with the fixture torn down, and the test framework tears it down once more
    // after the body, so it has to be set up again here.
    SetUp();
}

TEST_F(ClipTest, PolylineWhollyOnOneSideIsDeletedOrKeptWhole) {
    const struct {
        bool circle;
        double offset;  // 0 inside the shape, far beside it otherwise
        int removeInside;
        bool kept;
    } cases[] = {
        {false, 0, 0, true},   {false, 0, 1, false},   {true, 0, 0, true},   {true, 0, 1, false},
        {false, 1e5, 1, true}, {false, 1e5, 0, false}, {true, 1e5, 1, true}, {true, 1e5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "circle " << c.circle << " offset " << c.offset
                                        << " remove inside " << c.removeInside);
        tPolygon clip;
        // The circle holds the whole polyline when the offset is 0: its farthest points, such as
        // (90, 10), are about 56.6 from the centre, well within the radius of 100.
        c.circle ? Circle(clip, 50, 50, 100) : Box(clip, 0, 0, 100, 100);
        const double d = c.offset;
        // A bulge too, clockwise through (50, 50): on the same side.
        const std::int32_t sequence =
            StoredPolyline({{10 + d, 10}, {90 + d, 10}, {90 + d, 50}, {90 + d, 90}}, {0, 0, 1, 0});
        // Found by its own sequence number, so objects kept by earlier cases do not disturb this
        // one.
        const Bytes before = Objects().at(sequence);
        // Zero runs are written whether the polyline is deleted or kept, so the result alone does
        // not tell the two apart; the checks below do.
        EXPECT_EQ(0, Cut(sequence, clip, c.removeInside));
        if (c.kept) {
            EXPECT_EQ(before, Objects().at(sequence));
        } else {
            EXPECT_EQ(0u, Objects().count(sequence));
        }
    }
}

// Looking at the vertices alone would take this polyline for one wholly inside and delete it. The
// crossings with the inner sides of the arms must be found as well.
TEST_F(ClipTest, VerticesInsideAConcavePolygonDoNotDeleteAPolylineLeavingIt) {
    // A U: both vertices in its arms, the segment between them outside.
    tPolygon clip;
    Fill(clip, {{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 10}, {30, 10}, {30, 100}, {0, 100}});
    // At y = 50 the U covers x from 0 to 30 and from 70 to 100. Removing those parts leaves the
    // stretch from 30 to 70.
    const std::int32_t sequence = StoredPolyline({{10, 50}, {90, 50}});
    EXPECT_EQ(1, Cut(sequence, clip, 1));
    Drawing().addpat("_");
    const std::vector<tPiece> pieces = AllPieces();
    ASSERT_EQ(1u, pieces.size());
    ExpectPoints({{30, 50}, {70, 50}}, pieces[0].points);
}

TEST_F(ClipTest, TooManyCrossingsAreReportedOnceAndTheCutGoesOn) {
    // A comb whose 1200 teeth edges all cross the level line y = 0.
    Points comb;
    // The 1201 points make 1200 edges between y = -10 and y = 10, each crossing the level line
    // halfway: the first at x = 0.5, the next at 1.5. The two points added below close the comb
    // underneath without crossing the line again.
    for (int i = 0; i <= 1200; ++i)
        comb.emplace_back(i, i % 2 == 0 ? -10 : 10);
    comb.emplace_back(1200, -100);
    comb.emplace_back(0, -100);
    tPolygon clip;
    Fill(clip, comb);
    const std::int32_t sequence = StoredPolyline({{-50, 0}, {1250, 0}});
    // Any positive number of runs will do, since it depends on how many crossings are taken in
    // before the limit.
    EXPECT_GT(Cut(sequence, clip, 1), 0);
    // Comparing the whole list of message boxes also proves that the text came up once and not for
    // each further crossing.
    EXPECT_EQ((std::vector<std::string>{"Too many intersections on polyline snip"}), Shown("MessageBox"));
}

TEST_F(ClipTest, ClosedPolylineIsClippedAsAreasInANewObject) {
    const struct {
        const char* name;
        int removeInside;
        // The square is 100 by 100 and the strip runs from x = 40 to 60. Removing it leaves two
        // parts of 40 * 100 = 4000; keeping it leaves 20 * 100 = 2000.
        std::vector<double> areas;
    } cases[] = {
        {"strip removed: two halves", 1, {4000, 4000}},
        {"strip kept", 0, {2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tPolygon clip;
        // Reaches 10 beyond the square above and below, so that the strip cuts right through it.
        Box(clip, 40, -10, 60, 110);
        const std::int32_t sequence = StoredPolyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {}, true);
        EXPECT_GT(Cut(sequence, clip, c.removeInside), 0);
        Drawing().addpat("_");
        // The areas are found under another sequence number; the object that was cut no longer
        // shows up.
        EXPECT_EQ(0u, Objects().count(sequence));
        std::vector<double> areas;
        for (const tPiece& p : AllPieces()) {
            EXPECT_TRUE(p.closed);
            EXPECT_EQ(kRecPolyline, p.type);
            areas.push_back(RingArea(p.points));
        }
        ASSERT_EQ(c.areas.size(), areas.size());
        for (std::size_t i = 0; i < areas.size(); ++i)
            EXPECT_NEAR(c.areas[i], areas[i], 1e-6);
        // Deletes what this case made, as the next one counts every piece in the drawing. Objects
        // returns a copy, so marking objects while looping over it does not disturb the loop.
        Engine().ClearUndo();
        for (auto& [s, object] : Objects())
            (void)object, Engine().MarkPatternDeleted(Find(s));
    }
}

TEST_F(ClipTest, ClosedPolylineBulgeIsClippedAsAnArcNotThroughItsCentre) {
    // A half disc of radius 100 (straight edge on y = 0, bulge over the top)
    // kept only above y = 50: a circular segment, area r²acos(d/r) - d√(r²-d²).
    tPolygon clip;
    Box(clip, -200, 50, 200, 200);
    // From (100, 0) counterclockwise about (0, 0) to (-100, 0). Were the centre taken as an
    // ordinary corner, the three points would lie on one line and enclose nothing, leaving no area
    // above y = 50.
    const std::int32_t sequence = StoredPolyline({{100, 0}, {0, 0}, {-100, 0}}, {0, 2, 0}, true);
    EXPECT_GT(Cut(sequence, clip, 0), 0);
    Drawing().addpat("_");
    const std::vector<tPiece> pieces = AllPieces();
    ASSERT_EQ(1u, pieces.size());
    // With r = 100 and d = 50 this is 10472.0 - 4330.1, about 6141.8.
    const double segment = 100.0 * 100 * std::acos(0.5) - 50 * std::sqrt(100.0 * 100 - 50 * 50);
    // RingArea measures straight sides between points, which differ a little from the true arc,
    // hence a tolerance of 0.2 percent, about 12.
    EXPECT_NEAR(segment, RingArea(pieces[0].points), segment * 0.002);
}

TEST_F(ClipTest, UndoBringsACutPolylineBack) {
    const std::int32_t open = StoredPolyline({{-50, 50}, {150, 50}});
    const std::int32_t closed = StoredPolyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {}, true);
    const std::map<std::int32_t, Bytes> before = Objects();
    tPolygon clip;
    Box(clip, 40, -10, 60, 110);
    Engine().ClearUndo();
    // The object the runs go into is the snip's, which records it as new.
    Bytes bare(Drawing().CurrentObject(), Drawing().CurrentObject() + kPatternHeaderLength);
    tPatternHeader(bare.data()).SetObjectLength(kPatternHeaderLength);
    Engine().PushUndo(bare.data());
    // Both polylines are pushed and cut without clearing the stack in between, so the single UNDO
    // below has to restore the two together.
    for (std::int32_t s : {open, closed}) {
        std::uint8_t* object = Find(s);
        Engine().PushUndo(object);
        cadClipPolyline(Engine(), object, First(object, kRecPolyline), clip, 1);
    }
    Drawing().addpat("_");
    // Makes sure the cut changed something; otherwise the comparison after the undo would hold
    // without proving anything.
    ASSERT_NE(before, Objects());
    EXPECT_EQ(0, Commands().InvokeVerb("UNDO", "", false));
    EXPECT_EQ(before, Objects());
}

TEST_F(ClipTest, ChainedEdgesMakeLoopsInEitherDirection) {
    // A square whose second edge is reversed, then a triangle, then a lone edge.
    std::vector<tFillEdge> edges = {
        {0, 0, 100, 0, 1}, {100, 100, 100, 0, 1}, {500, 0, 600, 0, 1},  {100, 100, 0, 100, 1},
        {0, 100, 0, 0, 1}, {600, 0, 550, 80, 1},  {550, 80, 500, 0, 1}, {900, 0, 950, 0, 1},
    };
    // The points of the loops stand one after another in a single list, and the counts say where
    // each loop ends.
    UI_LIST points, counts;
    std::int32_t pointCount = 0, loopCount = 0;
    cadChainEdges(edges, points, counts, pointCount, loopCount);
    EXPECT_EQ(3, loopCount);
    std::vector<int> sizes;
    for (UI_ELEMENT* c = counts.First(); c != nullptr; c = c->Next())
        sizes.push_back(static_cast<IntEl*>(c)->value);
    // A loop has one point more than it has edges: 4 + 1 for the square, 3 + 1 for the triangle,
    // and 1 + 1 for the lone edge plus its start again, which makes 3. Together that is 12.
    EXPECT_EQ((std::vector<int>{5, 4, 3}), sizes);  // each loop's start again at its end
    EXPECT_EQ(12, pointCount);
    Points square;
    UI_ELEMENT* p = points.First();
    for (int i = 0; i < 5; ++i, p = p->Next())
        square.emplace_back(static_cast<SegmentEl*>(p)->x, static_cast<SegmentEl*>(p)->y);
    ExpectPoints({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, square);
    // Each edge must have been taken into a loop, the lone one included.
    for (const tFillEdge& e : edges)
        EXPECT_EQ(0, e.pending);
}

class HatchClipTest : public ClipTest {
public:
    // A square of lines with a hatch, a layer of its own and scale values, stored.
    std::int32_t HatchedSquare(double x0, double y0, double size) {
        // A negative index means the layer is not there yet. It is added once and found again when
        // a test makes several squares.
        layer = Engine().GetLayerTable().Find("HATCHES");
        if (layer < 0)
            layer = Engine().GetLayerTable().Add("HATCHES");
        Drawing().addpat("_");
        AddLine(x0, y0, x0 + size, y0);
        AddLine(x0 + size, y0, x0 + size, y0 + size);
        AddLine(x0 + size, y0 + size, x0, y0 + size);
        AddLine(x0, y0 + size, x0, y0);
        tPatternHeader h(Drawing().CurrentObject());
        // Hatch, layer, scale and rotation belong to the object's header, and the tests read them
        // back from the rebuilt object to see that they were carried over.
        h.SetHatch(0x01000002);
        h.SetLayer(static_cast<std::int16_t>(layer));
        cadPut(h.Bytes(), PatternLayout::kScaleX, 2.5f);
        cadPut(h.Bytes(), PatternLayout::kRotation, 30.0f);
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // Set by HatchedSquare, so that a test can compare it with the layer of the rebuilt object.
    int layer = 0;
};

TEST_F(HatchClipTest, HatchedObjectIsRebuiltFromItsClippedBoundary) {
    const double r = 50;
    const struct {
        const char* name;
        double cx, cy;
        int removeInside;
        // A removed circle may be up to 0.09 percent too large and a kept one up to 0.1 percent
        // too small, never the other way. For the corner this allows 8034.7 to 8036.5, and for the
        // kept circle 7846.1 to 7854.0.
        double low, high;  // the new boundary's area
    } cases[] = {
        // A quarter of a slightly widened circle cut from the corner.
        {"corner removed", 0, 0, 1, 10000 - M_PI * r * r / 4 * 1.0009, 10000 - M_PI * r * r / 4},
        {"not cut: rebuilt whole", 500, 500, 1, 10000 - 1e-6, 10000 + 1e-6},
        {"a narrowed circle kept", 50, 50, 0, M_PI * r * r * 0.999, M_PI * r * r},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t old = HatchedSquare(0, 0, 100);
        tPolygon clip;
        Circle(clip, c.cx, c.cy, r);
        // Collects the sequence numbers of the objects the cut makes. Passing the same list to a
        // later call is what keeps those objects from being cut a second time.
        UI_LIST made;
        Engine().ClearUndo();
        EXPECT_GT(cadClipHatchedObject(Engine(), Find(old), clip, c.removeInside, made), 0);
        Drawing().addpat("_");
        EXPECT_EQ(0u, Objects().count(old));
        ASSERT_EQ(1, made.Count());
        const std::int32_t rebuilt = static_cast<IntEl*>(made.First())->value;
        Bytes object = Objects().at(rebuilt);
        tPatternHeader h(object.data());
        EXPECT_EQ(0x01000002, h.GetHatch());
        // If the layer were number 0, the comparison below could pass without the layer having
        // been copied.
        EXPECT_NE(0, layer);
        EXPECT_EQ(layer, h.GetLayer());
        EXPECT_EQ(2.5f, cadGet<float>(object.data(), PatternLayout::kScaleX));
        EXPECT_EQ(30.0f, cadGet<float>(object.data(), PatternLayout::kRotation));
        // The lines run round the boundary: each starts where the one before ended.
        Points ring;
        for (const tPiece& p : Pieces(object)) {
            ASSERT_EQ(kRecLine, p.type);
            // The ring collects the end point of each line. The first line's start is left out,
            // because in a closed boundary the last line's end takes its place.
            if (!ring.empty())
                ExpectPoints({ring.back()}, {p.points[0]});
            ring.push_back(p.points[1]);
        }
        EXPECT_GE(RingArea(ring), c.low);
        EXPECT_LE(RingArea(ring), c.high);
        // Made once, not cut again.
        EXPECT_FALSE(cadClipHatchAllowed(Find(rebuilt), made));
        EXPECT_EQ(0, cadClipHatchedObject(Engine(), Find(rebuilt), clip, c.removeInside, made));
        Engine().MarkPatternDeleted(Find(rebuilt));
    }
}

TEST_F(HatchClipTest, HatchedObjectInTheRemovedRegionGoesAndUndoBringsItBack) {
    const std::int32_t old = HatchedSquare(0, 0, 100);
    Drawing().addpat("_");
    const std::map<std::int32_t, Bytes> before = Objects();
    tPolygon clip;
    Box(clip, -10, -10, 110, 110);
    UI_LIST made;
    Engine().ClearUndo();
    // The test pushes nothing for undo itself, unlike Cut, yet the UNDO below must bring the
    // object back: the clipping function records it.
    EXPECT_EQ(0, cadClipHatchedObject(Engine(), Find(old), clip, 1, made));
    EXPECT_EQ(0, made.Count());
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(0, Commands().InvokeVerb("UNDO", "", false));
    EXPECT_EQ(before, Objects());
}

class BitmapClipTest : public ClipTest {
public:
    // A bitmap of 100 by 50 pixels of one unit with its top left at (x, y).
    std::int32_t StoredBitmap(double x, double y, double rotation = 0, bool lineAfter = false) {
        Drawing().addpat("_");
        Bytes r = FromPrototype(kRecNewBitmap);
        cadPut(r.data(), BitmapLayout::kX, x);
        cadPut(r.data(), BitmapLayout::kY, y);
        // The 16-bit type is spelled out because a bare 100 would be passed as an int.
        cadPut(r.data(), BitmapLayout::kPixelsX, std::uint16_t{100});
        cadPut(r.data(), BitmapLayout::kPixelsY, std::uint16_t{50});
        cadPut(r.data(), BitmapLayout::kPixelSizeX, 1.0);
        cadPut(r.data(), BitmapLayout::kPixelSizeY, 1.0);
        cadPut(r.data(), BitmapLayout::kRotation, rotation);
        Engine().AddRecord(r.data());
        // Puts an element behind the bitmap, to show that the rest of the object survives a cut.
        if (lineAfter)
            AddLine(0, 0, 10, 10);
        const std::int32_t sequence = tPatternHeader(Drawing().CurrentObject()).GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // Reads the clip outline stored in the bitmap record: a 16-bit count, then vertices
    // kVertexSize apart with y 8 bytes after x. A count of zero gives an empty list.
    static Points Outline(const std::uint8_t* bitmap) {
        Points points;
        const int count = cadGet<std::int16_t>(bitmap, BitmapLayout::kClipCount);
        for (int i = 0; i < count; ++i) {
            const std::int32_t v = BitmapLayout::kClipVertices + i * BitmapLayout::kVertexSize;
            points.emplace_back(cadGet<double>(bitmap, v), cadGet<double>(bitmap, v + 8));
        }
        return points;
    }
};

TEST_F(BitmapClipTest, KeptOutlineInTheBitmapsOwnFrame) {
    const double r = 10;
    const struct {
        const char* name;
        double rotation;
        bool circle;
        int removeInside;
        // The circle about (30, 25) with radius 10 lies wholly inside the bitmap, so removing it
        // leaves a hole: 5000 less about 314.2 to 314.4. Keeping it leaves 313.8 to 314.2.
        double low, high;
    } cases[] = {
        {"right half removed", 0, false, 1, 2500, 2500},
        {"right half kept", 0, false, 0, 2500, 2500},
        // Turned a quarter about its corner (0, 50) it covers x 0..50,
        // y 50..150; the box over y 50..100 covers its left half in its own frame.
        {"turned bitmap", 90, false, 1, 2500, 2500},
        // The removed circle is a little larger than asked, the kept one a little smaller.
        {"circle removed", 0, true, 1, 5000 - M_PI * r * r * 1.0009, 5000 - M_PI * r * r},
        {"circle kept", 0, true, 0, M_PI * r * r * 0.999, M_PI * r * r},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t sequence = StoredBitmap(0, 50, c.rotation);
        tPolygon clip;
        if (c.circle)
            Circle(clip, 30, 25, r);
        else if (c.rotation != 0)
            Box(clip, -10, 50, 60, 100);
        else
            Box(clip, 50, -10, 200, 100);
        gpc_polygon kept;
        cadClipBitmapOutline(First(Find(sequence), kRecNewBitmap), clip, c.removeInside, kept);
        EXPECT_GE(KeptArea(kept), c.low - 1e-6);
        EXPECT_LE(KeptArea(kept), c.high + 1e-6);
        for (const gpc_vertex_list& contour : kept.contour)
            for (const gpc_vertex& v : contour.vertex) {
                // These bounds show which frame the result is in. The turned bitmap reaches y =
                // 150 in the drawing, so vertices left in drawing coordinates would break the
                // limit of 50.
                EXPECT_GE(v.x, -1e-9);
                EXPECT_LE(v.x, 100 + 1e-9);
                EXPECT_GE(v.y, -1e-9);
                EXPECT_LE(v.y, 50 + 1e-9);
            }
    }
}

TEST_F(BitmapClipTest, BoxSnipCopiesTheObjectWithTheKeptOutline) {
    const std::int32_t sequence = StoredBitmap(0, 50, 0, true);
    const std::map<std::int32_t, Bytes> before = Objects();
    tPolygon clip;
    Box(clip, 50, -10, 200, 100);
    UI_LIST made;
    Engine().ClearUndo();
    std::uint8_t* object = Find(sequence);
    Engine().PushUndo(object);
    // The part kept is x from 0 to 50 over the full height, a rectangle with four corners and an
    // area of 50 * 50 = 2500.
    EXPECT_EQ(4, cadSnipBitmap(Engine(), object, First(object, kRecNewBitmap), clip, 1, made));
    Drawing().addpat("_");
    EXPECT_EQ(0u, Objects().count(sequence));
    ASSERT_EQ(1, made.Count());
    const std::int32_t copy = static_cast<IntEl*>(made.First())->value;
    Bytes object2 = Objects().at(copy);
    EXPECT_EQ(2, tPatternHeader(object2.data()).GetMark());
    const Points outline = Outline(First(object2.data(), kRecNewBitmap));
    EXPECT_NEAR(2500, RingArea(outline), 1e-6);
    // Pieces skips bitmaps, so the one piece counted here is the line.
    EXPECT_EQ(1u, Pieces(object2).size());  // the line behind the bitmap came along
    // Made here: not cut again.
    EXPECT_EQ(0, cadSnipBitmap(Engine(), Find(copy), First(Find(copy), kRecNewBitmap), clip, 1, made));
    // One step has to remove the copy and bring the original back.
    EXPECT_EQ(0, Commands().InvokeVerb("UNDO", "", false));
    EXPECT_EQ(before, Objects());
}

TEST_F(BitmapClipTest, AnObjectTooLongToCopyIsLeftAsItWas) {
    const std::int32_t sequence = StoredBitmap(0, 50);
    const std::map<std::int32_t, Bytes> before = Objects();
    tPolygon clip;
    Box(clip, 50, -10, 200, 100);
    UI_LIST made;
    // This limit is shared by the whole program, so it is put back before the results are checked.
    // The checks in between are EXPECTs, which do not leave the test early and skip that.
    const std::int32_t saved = cadMaxPatternSize;
    cadMaxPatternSize = kPatternHeaderLength + 10;  // the copy is refused
    std::uint8_t* object = Find(sequence);
    EXPECT_EQ(0, cadSnipBitmap(Engine(), object, First(object, kRecNewBitmap), clip, 1, made));
    // The polygon snip goes through another function, which has to respect the same limit.
    cadClipObjectBitmaps(Engine(), Find(sequence), clip, 1, made);
    cadMaxPatternSize = saved;
    EXPECT_EQ(0, made.Count());
    EXPECT_EQ(before, Objects());
}

TEST_F(BitmapClipTest, BitmapInTheRemovedRegionIsDeletedInBothSnips) {
    const std::int32_t boxed = StoredBitmap(0, 50);
    const std::int32_t polygoned = StoredBitmap(0, 50);
    tPolygon clip;
    Box(clip, -10, -10, 200, 100);
    UI_LIST made;
    std::uint8_t* object = Find(boxed);
    EXPECT_EQ(0, cadSnipBitmap(Engine(), object, First(object, kRecNewBitmap), clip, 1, made));
    // Counts the bitmaps of the object that the polygon affects; the clipping itself follows in
    // the next call.
    EXPECT_EQ(1, cadTestObjectBitmaps(Engine(), Find(polygoned), clip, 1, made));
    cadClipObjectBitmaps(Engine(), Find(polygoned), clip, 1, made);
    EXPECT_EQ(0, made.Count());
    auto objects = Objects();
    // An object left without elements may be missing from the map altogether. If it is still
    // there, it must not hold a bitmap any more.
    for (std::int32_t s : {boxed, polygoned})
        if (objects.count(s) != 0) {
            EXPECT_EQ(nullptr, First(objects.at(s).data(), kRecNewBitmap));
        }
}

TEST_F(BitmapClipTest, PolygonSnipGivesEachBitmapItsOwnOutline) {
    // Two bitmaps in one object: the polygon covers the right half of the
    // first and all of the second.
    Drawing().addpat("_");
    for (double x : {0.0, 300.0}) {
        Bytes r = FromPrototype(kRecNewBitmap);
        cadPut(r.data(), BitmapLayout::kX, x);
        cadPut(r.data(), BitmapLayout::kY, 50.0);
        cadPut(r.data(), BitmapLayout::kPixelsX, std::uint16_t{100});
        cadPut(r.data(), BitmapLayout::kPixelsY, std::uint16_t{50});
        cadPut(r.data(), BitmapLayout::kPixelSizeX, 1.0);
        cadPut(r.data(), BitmapLayout::kPixelSizeY, 1.0);
        Engine().AddRecord(r.data());
    }
    const std::int32_t sequence = tPatternHeader(Drawing().CurrentObject()).GetSequence();
    Drawing().addpat("_");
    tPolygon clip;
    // The second bitmap spans x from 300 to 400, well inside the box, while the first is cut at x
    // = 50.
    Box(clip, 50, -10, 500, 100);
    UI_LIST made;
    // Both bitmaps count as affected, the one cut in half and the one that will vanish.
    EXPECT_EQ(2, cadTestObjectBitmaps(Engine(), Find(sequence), clip, 1, made));
    cadClipObjectBitmaps(Engine(), Find(sequence), clip, 1, made);
    Drawing().addpat("_");
    EXPECT_EQ(0u, Objects().count(sequence));
    ASSERT_EQ(1, made.Count());
    Bytes copy = Objects().at(static_cast<IntEl*>(made.First())->value);
    std::vector<Points> outlines;
    cadForEachElement(copy.data(), [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecNewBitmap)
            outlines.push_back(Outline(e));
        return true;
    });
    // The copy has one bitmap left, since the second was wholly inside the removed region. The
    // outline left to the first is 50 by 50.
    ASSERT_EQ(1u, outlines.size());
    EXPECT_NEAR(2500, RingArea(outlines[0]), 1e-6);
    // The copy is listed in made, so none of its bitmaps is offered for cutting again.
    EXPECT_EQ(0,
              cadTestObjectBitmaps(Engine(), Find(static_cast<IntEl*>(made.First())->value), clip, 1, made));
}

}  // namespace
