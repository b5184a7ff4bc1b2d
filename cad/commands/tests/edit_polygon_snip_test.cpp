// The polygon snip: lines and arcs cut along a polygon, checked against
// pieces found independently by sampling; texts, dimensions and arrows kept
// or removed whole; the objects never touched; POLYSNIP with its undo step.
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "cad/edit/edit_primitives.h"
#include "cad/edit/polygon_snip.h"
#include "cad/input/point_sets.h"
#include "cad/store/polyline_records.h"
#include "cad/store/vmem_settings.h"
#include "edit_prompts.h"
#include "macro_fixture.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

using Polygon = std::vector<tPolygonPoint>;
using Record = std::vector<std::uint8_t>;

// The polygons run anticlockwise and don't repeat their first corner; the helpers close them by
// taking the index modulo the size.
const Polygon kSquare = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
// Open at the top between x 1000 and 2000.
const Polygon kU = {{0, 0},       {3000, 0},    {3000, 3000}, {2000, 3000},
                    {2000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}};
const Polygon kTriangle = {{0, 0}, {2000, 0}, {1000, 1500}};

// The bare offsets used below are the same for lines and arcs at 12 and 20, the first point. At 28
// and 36 a line has its second point but an arc its centre; an arc's end is at 44 and 52.
double D(const Record& r, std::int32_t offset) {
    return cadGet<double>(r.data(), offset);
}

// Inside by the winding number: an independent reading of the polygon.
bool Winds(double x, double y, const Polygon& p) {
    int winding = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const tPolygonPoint& a = p[i];
        const tPolygonPoint& b = p[(i + 1) % p.size()];
        // Positive when the point lies to the left of the edge from a to b.
        const double cross = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
        // An edge owns its lower end but not its upper one, so a ray through a vertex counts it
        // once and level edges count nothing. For (500, 500) in kSquare the right edge rises with
        // cross = 500000 and adds 1; the left edge falls, but its cross is also 500000, not
        // negative, so it takes nothing away. The winding is 1: inside.
        if (a.y <= y && b.y > y && cross > 0)
            ++winding;
        else if (a.y > y && b.y <= y && cross < 0)
            --winding;
    }
    return winding != 0;
}

double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the segment, held to 0..1 so that points
    // beyond an end are measured to that end. A segment of no length would divide by zero; it is
    // treated as its first point.
    const double t = l2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
}

// The tests use this to pass over samples less than 1 unit from the outline, where rounding rather
// than the snip could decide the side. The closing edge from the last corner to the first is
// included.
double DistanceToOutline(double x, double y, const Polygon& p) {
    double best = 1e300;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const tPolygonPoint& b = p[(i + 1) % p.size()];
        best = std::min(best, DistanceToSegment(x, y, p[i].x, p[i].y, b.x, b.y));
    }
    return best;
}

// atan2 gives -180 to 180; negative results are shifted by a full turn, so a point straight below
// the centre is at 270 rather than -90.
double PolarDegrees(double x, double y, double cx, double cy) {
    const double a = std::atan2(y - cy, x - cx) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

// Whether the angle lies on the anticlockwise sweep from a to b (a full
// turn when they are equal).
bool OnSweep(double angle, double a, double b) {
    // Adding 720 keeps the argument of fmod positive for angles of 0 to 360. From 350 to 10 this
    // gives 380, hence a sweep of 20; an angle of 5 lies 15 along it and is on the sweep, while
    // 200 lies 210 along it and is not.
    double sweep = std::fmod(b - a + 720, 360.0);
    if (sweep == 0)
        sweep = 360;
    return std::fmod(angle - a + 720, 360.0) <= sweep + 1e-6;
}

// A test draws elements into the current object, stores them with Close, snips, and then looks the
// object up again by its sequence number. Answers to the command's questions come from the
// scripted prompts in user.
class PolygonSnipTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&user);
    }
    // The prompts hold a pointer to a member of this fixture, so it is withdrawn before the rest
    // is torn down and the member goes out of existence.
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        MacroTest::TearDown();
    }

    // The sequence number is read before addpat stores the object. Tests keep this number, not an
    // address, across a snip, because cutting changes what the objects contain and may remove
    // them.
    std::int32_t Close(int layer = 0) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.SetMark(0);  // not selected
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // Steps from object to object by the stored length. Deleted objects still take up room in this
    // walk and are skipped, so a null result means that the object is gone.
    std::uint8_t* Find(std::int32_t sequence) {
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength())
            if (tPatternHeader(p).GetSequence() == sequence &&
                tPatternHeader(p).GetObjectType() != kObjDeleted)
                return p;
        return nullptr;
    }
    // The live element records of an object (none when it is gone).
    std::vector<Record> Live(std::int32_t sequence) {
        // The records are copied out, so a test can compare them after later snips or an undo have
        // changed the drawing. An object that is gone and one whose records are all deleted both
        // give an empty list.
        std::vector<Record> records;
        if (std::uint8_t* object = Find(sequence))
            cadForEachElement(object, [&](std::uint8_t* e) {
                if (cadRecordType(e) != kRecDeleted)
                    records.emplace_back(e, e + cadRecordLength(e));
                return true;
            });
        return records;
    }
    // Every live object's elements by sequence number.
    std::map<std::int32_t, std::vector<Record>> Drawing_() {
        // Objects that are deleted or have no elements are left out, so two snapshots are equal
        // when the visible content is the same, even if a deleted object still takes up room.
        // Objects are matched by sequence number. The current object isn't part of this walk until
        // addpat stores it.
        std::map<std::int32_t, std::vector<Record>> all;
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength())
            if (tPatternHeader(p).GetObjectType() != kObjDeleted && tPatternHeader(p).HasElements())
                all[tPatternHeader(p).GetSequence()] = Live(tPatternHeader(p).GetSequence());
        return all;
    }
    std::uint8_t* AddEllipse(double cx, double cy, double radius, double ratio, double rotation, double a0,
                             double a1) {
        // Points at polar angles a0 and a1 on x'^2 + (ratio y')^2 = radius^2.
        auto at = [&](double a, double& x, double& y) {
            // With t measured from the rotated axis, x' = r cos t and y' = r sin t; putting these
            // into the equation above gives r. The radius is therefore the half axis along the
            // rotation, and the other half axis is radius / ratio: radius 1200 with ratio 3 gives
            // 1200 and 400.
            const double t = (a - rotation) * std::numbers::pi / 180;
            const double r =
                radius / std::sqrt(std::cos(t) * std::cos(t) + ratio * ratio * std::sin(t) * std::sin(t));
            x = cx + r * std::cos(a * std::numbers::pi / 180);
            y = cy + r * std::sin(a * std::numbers::pi / 180);
        };
        // The arc is made with placeholder angles; both end points are then overwritten, as AddArc
        // takes no ratio or rotation here.
        std::uint8_t* e = AddArc(cx, cy, radius, 0, 0);
        double x, y;
        at(a0, x, y);
        cadPut(e, ArcLayout::kStartX, x);
        cadPut(e, ArcLayout::kStartY, y);
        at(a1, x, y);
        cadPut(e, ArcLayout::kEndX, x);
        cadPut(e, ArcLayout::kEndY, y);
        // Ratio and rotation are stored as floats, so a value such as 0.6 is kept to about seven
        // digits. The piece checks allow for this with a tolerance relative to the radius.
        cadPut(e, ArcLayout::kAspect, static_cast<float>(ratio));
        cadPut(e, ArcLayout::kAngle, static_cast<float>(rotation));
        return e;
    }
    // Calls the cut directly, without the command's prompts. With selectedOnly the flagged variant
    // is used, which looks at selected elements.
    bool Snip(bool removeInside, const Polygon& points, bool selectedOnly = false, std::int16_t mark = 0) {
        tPolygon polygon;
        for (const tPolygonPoint& p : points) {
            polygon.x[polygon.count] = p.x;
            polygon.y[polygon.count] = p.y;
            ++polygon.count;
        }
        // The extents depend on all the points, so they are computed once the loop has filled the
        // polygon.
        polygon.ComputeExtents();
        const bool done = selectedOnly ? cadClipByPolygonFlagged(Engine(), removeInside, polygon, 0, mark)
                                       : cadClipByPolygon(Engine(), removeInside, polygon, 0, mark);
        // No object should be left with mark 2 after a snip. The POLYSNIP test checks this for the
        // command; for direct calls it is dealt with here, so that one snip does not affect the
        // next.
        Engine().ChangePatternMarks(2, 0);
        return done;
    }
    // In the tests below 0 is the normal result, also when a waiting Escape stops the work, and -1
    // means that the command was cancelled.
    int Run(const std::string& verb, const std::string& answers = "") {
        return Commands().InvokeVerb(verb.c_str(), answers.c_str(), false);
    }

    // confirms and polygons hold the answers given to the questions; asked collects the texts of
    // the questions for checking.
    EditPrompts user;
};

TEST(ClipPolygon, InsideAgreesWithThePolygonTestAndNearEdgesMissNone) {
    // A last point on the first closes by its own edge; a point on the ray
    // through a vertex; a star whose edges span many bands.
    Polygon star;
    // Forty corners, 9 degrees apart, alternate between radius 1000 and 300, which gives twenty
    // points with long, steep edges between them.
    for (int i = 0; i < 40; ++i) {
        const double r = i % 2 ? 300 : 1000, a = i * std::numbers::pi / 20;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    const std::vector<Polygon> polygons = {
        kSquare, kU, kTriangle, star, {{0, 0}, {1000, 0}, {500, 800}, {50, 30}}, {{-50, -50}, {50, 50}}};
    // The fixed seed makes a run repeat the same points, so a failure can be reproduced.
    std::mt19937 random(7);
    for (const Polygon& p : polygons) {
        const tClipPolygon clip(p);
        const CadRect box = cadPolygonBox(p);
        // The range reaches 100 units past the polygon's box on each side, so that points and
        // boxes outside it are tried as well.
        std::uniform_real_distribution<double> x(box.left - 100, box.right + 100),
            y(box.bottom - 100, box.top + 100);
        for (int k = 0; k < 3000; ++k) {
            // Every fourth point on a vertex's level, where the half-open rule decides.
            const double py = k % 4 == 0 ? p[static_cast<std::size_t>(k) % p.size()].y : y(random);
            const double px = x(random);
            ASSERT_EQ(clip.Inside(px, py), cadPointInPolygon(px, py, p)) << px << " " << py;
        }
        for (int k = 0; k < 300; ++k) {
            double x0 = x(random), x1 = x(random), y0 = y(random), y1 = y(random);
            cadOrderPair(x0, x1);
            cadOrderPair(y0, y1);
            if (k % 3 == 0)
                x1 = x0 + 5, y1 = y0 + 5;  // a small box
            std::vector<int> near;
            // EdgesNear may return more edges than needed, but a missed one would mean a missed
            // crossing. The check therefore goes one way only: an edge whose own box touches the
            // search box must be in the list. The list must be ascending, which the binary search
            // below also relies on.
            clip.EdgesNear(x0, y0, x1, y1, near);
            ASSERT_TRUE(std::is_sorted(near.begin(), near.end()));
            for (int i = 0; i < clip.EdgeCount(); ++i) {
                double ax, ay, bx, by;
                clip.Edge(i, ax, ay, bx, by);
                // The comparisons include equality, so an edge that merely touches the search box
                // counts as meeting it.
                const bool meets = std::max(ax, bx) >= x0 && std::min(ax, bx) <= x1 &&
                                   std::max(ay, by) >= y0 && std::min(ay, by) <= y1;
                if (meets) {
                    ASSERT_TRUE(std::binary_search(near.begin(), near.end(), i)) << i;
                }
            }
        }
    }
}

// Lines, arcs and elliptical arcs cut by polygons: every sample of the
// element away from the outline is covered by a piece exactly when it lies
// on the kept side, and every piece lies on the element.
TEST_F(PolygonSnipTest, PiecesCoverExactlyTheKeptSideOfLinesArcsAndEllipses) {
    struct Case {
        const char* name;
        int type;                                      // line, arc or ellipse
        double a, b, c, d, ratio, rotation, from, to;  // line ends, or centre, radius, angles
        const Polygon* polygon;
    } cases[] = {
        {"line through", 0, -500, 500, 1500, 520, 1, 0, 0, 0, &kSquare},
        {"line in from outside", 0, 500, 400, 1500, 700, 1, 0, 0, 0, &kSquare},
        {"line wholly inside", 0, 100, 100, 900, 800, 1, 0, 0, 0, &kSquare},
        {"line through both arms", 0, -500, 2000, 3500, 2100, 1, 0, 0, 0, &kU},
        {"line up an arm", 0, 500, -200, 600, 3500, 1, 0, 0, 0, &kU},
        {"slanted line", 0, -300, -100, 2300, 900, 1, 0, 0, 0, &kTriangle},
        {"circle over an edge", 1, 1000, 500, 300, 0, 1, 0, 0, 0, &kSquare},
        {"circle over a corner", 1, 1000, 1000, 400, 0, 1, 0, 45, 45, &kSquare},
        {"arc through an arm", 1, 1500, 2000, 700, 0, 1, 0, 100, 350, &kU},
        {"arc in a triangle", 1, 1000, 400, 600, 0, 1, 0, 200, 120, &kTriangle},
        {"ellipse over a square", 2, 500, 500, 700, 0, 0.5, 30, 10, 10, &kSquare},
        {"flat ellipse across the arms", 2, 1500, 2000, 1200, 0, 3, -20, 0, 0, &kU},
        {"elliptical arc", 2, 1000, 500, 900, 0, 0.6, 0, 300, 170, &kTriangle},
    };
    // Both sides are tried for every shape, so a stretch wrongly lost in one run or wrongly kept
    // in the other shows up. Each run draws its own object and deletes what is left of it at the
    // end.
    for (const Case& k : cases) {
        for (bool removeInside : {true, false}) {
            const std::string label =
                std::string(k.name) + (removeInside ? " removing inside" : " removing outside");
            if (k.type == 0)
                AddLine(k.a, k.b, k.c, k.d);
            else if (k.type == 1)
                AddArc(k.a, k.b, k.c, k.from * std::numbers::pi / 180, k.to * std::numbers::pi / 180);
            else
                AddEllipse(k.a, k.b, k.c, k.ratio, k.rotation, k.from, k.to);
            const std::int32_t object = Close();
            // Copied before the snip, which changes the stored records; the pieces are later
            // compared with this copy.
            const Record original = Live(object).at(0);
            ASSERT_TRUE(Snip(removeInside, *k.polygon)) << label;
            const std::vector<Record> pieces = Live(object);
            const Polygon& p = *k.polygon;

            // The element's points by a parameter; a piece's test of a point.
            const double cx = D(original, ArcLayout::kCentreX), cy = D(original, ArcLayout::kCentreY);
            const double rot = k.rotation * std::numbers::pi / 180;
            // The point is turned back by the rotation and its second coordinate multiplied by the
            // ratio. All points of one ellipse then have the same value, and for a circle it is
            // the plain distance from the centre.
            auto frame = [&](double x, double y) {  // the ellipse's own radius of a point
                const double u = (x - cx) * std::cos(rot) + (y - cy) * std::sin(rot);
                const double v = -(x - cx) * std::sin(rot) + (y - cy) * std::cos(rot);
                return std::hypot(u, k.ratio * v);
            };
            const double radius =
                k.type == 0 ? 0 : frame(D(original, ArcLayout::kStartX), D(original, ArcLayout::kStartY));
            const double a0 = PolarDegrees(D(original, 12), D(original, 20), cx, cy);
            const double a1 = PolarDegrees(D(original, 44), D(original, 52), cx, cy);
            // Equal start and end angles stand for a full turn. The small limit catches ends that
            // differ by rounding alone, which would otherwise give an element of almost no sweep.
            double sweep = std::fmod(a1 - a0 + 720, 360.0);
            if (sweep < 1e-9)
                sweep = 360;
            auto point = [&](double t, double& x, double& y) {
                if (k.type == 0) {
                    x = k.a + t * (k.c - k.a);
                    y = k.b + t * (k.d - k.b);
                    return;
                }
                const double a = (a0 + t * sweep) * std::numbers::pi / 180;
                // frame grows in proportion to the distance from the centre, so dividing the
                // radius by its value one unit out gives the distance to the curve in that
                // direction. For radius 700, ratio 0.5 and rotation 30, direction 30 gives 700 / 1
                // = 700 and direction 120 gives 700 / 0.5 = 1400.
                const double scale = radius / frame(cx + std::cos(a), cy + std::sin(a));
                x = cx + scale * std::cos(a);
                y = cy + scale * std::sin(a);
            };
            // For arcs only the direction from the centre is compared. That is enough because the
            // loop below first checks that each piece has the element's centre and that its ends
            // lie on the same curve.
            auto covers = [&](const Record& piece, double x, double y) {
                if (k.type == 0)
                    return DistanceToSegment(x, y, D(piece, 12), D(piece, 20), D(piece, 28), D(piece, 36)) <
                           1e-6;
                return OnSweep(PolarDegrees(x, y, cx, cy), PolarDegrees(D(piece, 12), D(piece, 20), cx, cy),
                               PolarDegrees(D(piece, 44), D(piece, 52), cx, cy));
            };
            for (const Record& piece : pieces) {
                ASSERT_EQ(cadRecordType(piece.data()), cadRecordType(original.data())) << label;
                if (k.type == 0) {
                    for (std::int32_t at : {12, 28})
                        EXPECT_LT(DistanceToSegment(D(piece, at), D(piece, at + 8), k.a, k.b, k.c, k.d), 1e-6)
                            << label;
                } else {
                    EXPECT_EQ(D(piece, ArcLayout::kCentreX), cx) << label;
                    // OnSweep reads a piece anticlockwise from start to end, so a piece with the
                    // reversed flag would be judged by the wrong part of the curve.
                    EXPECT_EQ(cadGet<std::int16_t>(piece.data(), ArcLayout::kCw), 0) << label;
                    for (std::int32_t at : {12, 44})
                        EXPECT_NEAR(frame(D(piece, at), D(piece, at + 8)), radius, 1e-6 * radius) << label;
                }
            }
            for (int s = 0; s <= 720; ++s) {
                double x, y;
                point(s / 720.0, x, y);
                if (DistanceToOutline(x, y, p) < 1)
                    continue;
                // The expected side comes from the winding number and not from the polygon test of
                // the code being tested, so an error there can't hide itself.
                const bool kept = Winds(x, y, p) != removeInside;
                bool covered = false;
                for (const Record& piece : pieces)
                    covered = covered || covers(piece, x, y);
                ASSERT_EQ(covered, kept) << label << " at sample " << s << " (" << x << ", " << y << ")";
            }
            // When the whole element was on the removed side the object is already gone and there
            // is nothing to delete.
            if (std::uint8_t* left = Find(object))
                Engine().MarkPatternDeleted(left);  // out of the way of the next case
        }
    }
}

// The points of a path of vertices (an arc centre between its ends), a step
// of about 10 units apart; and whether a point lies on such a path.
using Path = std::vector<tPolylineVertex>;

// Calls f with a start, an arc centre or null, and an end. An arc uses up two steps of the path, a
// straight one: the five vertices of the bulge test give a straight, an arc and a straight. A
// centre with no vertex after it is handled as an ordinary point, so the walk never reads past the
// end.
template <class F>
void ForEachSegment(const Path& path, F f) {
    for (std::size_t i = 0; i + 1 < path.size();) {
        if (path[i + 1].IsArcCentre() && i + 2 < path.size()) {
            f(path[i], &path[i + 1], path[i + 2]);
            i += 2;
        } else {
            f(path[i], nullptr, path[i + 1]);
            i += 1;
        }
    }
}

std::vector<tPolygonPoint> Samples(const Path& path) {
    std::vector<tPolygonPoint> points;
    ForEachSegment(path, [&](const tPolylineVertex& a, const tPolylineVertex* c, const tPolylineVertex& b) {
        if (c == nullptr) {
            // One step more than the whole tens in the length keeps the spacing below 10 units and
            // gives at least one step for a very short segment.
            const int n = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 10) + 1;
            for (int k = 0; k <= n; ++k)
                points.push_back({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
            return;
        }
        const double r = std::hypot(a.x - c->x, a.y - c->y);
        const double from = std::atan2(a.y - c->y, a.x - c->x), to = std::atan2(b.y - c->y, b.x - c->x);
        // The sweep is measured in the arc's own direction and made positive; equal ends become a
        // full turn. For the bulge, from (300, 500) about (300, 700) to (300, 900), it runs from
        // -pi/2 to pi/2: a sweep of pi at radius 200, or 628 units of length and 63 steps.
        double sweep = c->GetKind() == kVertexCcwCentre ? to - from : from - to;
        while (sweep <= 0)
            sweep += 2 * std::numbers::pi;
        const double sign = c->GetKind() == kVertexCcwCentre ? 1 : -1;
        const int n = static_cast<int>(r * sweep / 10) + 1;
        for (int k = 0; k <= n; ++k) {
            const double t = from + sign * sweep * k / n;
            points.push_back({c->x + r * std::cos(t), c->y + r * std::sin(t)});
        }
    });
    return points;
}

bool OnPath(const Path& path, double x, double y) {
    bool on = false;
    ForEachSegment(path, [&](const tPolylineVertex& a, const tPolylineVertex* c, const tPolylineVertex& b) {
        if (c == nullptr) {
            on = on || DistanceToSegment(x, y, a.x, a.y, b.x, b.y) < 1e-3;
            return;
        }
        const double r = std::hypot(a.x - c->x, a.y - c->y);
        // A point off the circle can't be on the arc, whatever its direction, so the radius is
        // checked before the angles.
        if (std::fabs(std::hypot(x - c->x, y - c->y) - r) > 1e-3)
            return;
        const double pa = PolarDegrees(a.x, a.y, c->x, c->y), pb = PolarDegrees(b.x, b.y, c->x, c->y);
        const double p = PolarDegrees(x, y, c->x, c->y);
        // OnSweep works anticlockwise, so the ends of a clockwise arc change places.
        on = on || (c->GetKind() == kVertexCcwCentre ? OnSweep(p, pa, pb) : OnSweep(p, pb, pa));
    });
    return on;
}

// Every line, arc and polyline of the drawing as a path.
std::vector<Path> Paths(std::uint8_t* object) {
    std::vector<Path> paths;
    // Arcs and polylines are brought to one form, with the centre as a vertex between the ends, so
    // that OnPath can test either. Records of other types, deleted ones among them, are passed
    // over.
    cadForEachElement(object, [&](std::uint8_t* e) {
        const int type = cadRecordType(e);
        if (type == kRecLine) {
            paths.push_back({tPolylineVertex::Point(cadGet<double>(e, 12), cadGet<double>(e, 20)),
                             tPolylineVertex::Point(cadGet<double>(e, 28), cadGet<double>(e, 36))});
        } else if (type == kRecArc) {
            paths.push_back(
                {tPolylineVertex::Point(cadGet<double>(e, 12), cadGet<double>(e, 20)),
                 tPolylineVertex::Point(
                     cadGet<double>(e, 28), cadGet<double>(e, 36),
                     cadGet<std::int16_t>(e, ArcLayout::kCw) ? kVertexCwCentre : kVertexCcwCentre),
                 tPolylineVertex::Point(cadGet<double>(e, 44), cadGet<double>(e, 52))});
        } else if (type == kRecPolyline) {
            paths.push_back(cadPolylineVertices(e));
        }
        return true;
    });
    return paths;
}

TEST_F(PolygonSnipTest, PolylineWithABulgeKeepsExactlyItsKeptSide) {
    // Straight in from the left, a half circle bulging right, and a slant
    // down across the right edge of the square. The bulge lies wholly inside
    // the polygons: a crossed bulge is kept as chords by the polyline clip.
    const Path path = {tPolylineVertex::Point(-500, 500), tPolylineVertex::Point(300, 500),
                       tPolylineVertex::Point(300, 700, kVertexCcwCentre), tPolylineVertex::Point(300, 900),
                       tPolylineVertex::Point(1500, 600)};
    // In kSquare the first straight is cut at (0, 500) and the slant at (1000, 725). In kU the
    // slant stays in the base below y 1000 and ends inside at (1500, 600), so the left edge makes
    // the only cut.
    for (const Polygon* polygon : {&kSquare, &kU})
        for (bool removeInside : {true, false}) {
            Drawing().addpat("_");
            std::vector<std::pair<double, double>> points;
            for (const tPolylineVertex& v : path)
                points.emplace_back(v.x, v.y);
            std::uint8_t* e = AddPolyline(points);
            // AddPolyline is given bare points, so the third vertex is turned into an arc centre
            // afterwards by overwriting its kind.
            cadPut(e, cadPolylineVertex(2) + PolylineLayout::kVKind, std::uint16_t{kVertexCcwCentre});
            Close();
            ASSERT_TRUE(Snip(removeInside, *polygon));
            // Runs go to the current object, the polyline stays or goes where it was.
            std::vector<Path> pieces = Paths(Drawing().CurrentObject());
            for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
                 p += tPatternHeader(p).GetObjectLength())
                if (tPatternHeader(p).GetObjectType() != kObjDeleted)
                    for (const Path& piece : Paths(p))
                        pieces.push_back(piece);
            const std::string label =
                std::to_string(polygon->size()) + (removeInside ? " inside" : " outside");
            for (const tPolygonPoint& s : Samples(path)) {
                if (DistanceToOutline(s.x, s.y, *polygon) < 1)
                    continue;
                bool covered = false;
                for (const Path& piece : pieces)
                    covered = covered || OnPath(piece, s.x, s.y);
                ASSERT_EQ(covered, Winds(s.x, s.y, *polygon) != removeInside)
                    << label << " at (" << s.x << ", " << s.y << ")";
            }
            // The runs in the current object are not reached by the walk over stored objects;
            // storing them first lets the loop delete them too.
            Drawing().addpat("_");
            for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
                 p += tPatternHeader(p).GetObjectLength())
                Engine().MarkPatternDeleted(p);  // out of the way of the next case
        }
}

TEST_F(PolygonSnipTest, HatchedObjectKeepsTheAreaOnTheKeptSide) {
    // The hatched area is the square (-500, -500)-(1500, 600); the rebuilt
    // object's boundary read by the crossings of a level ray.
    const Polygon hatch = {{-500, -500}, {1500, -500}, {1500, 600}, {-500, 600}};
    for (const Polygon* polygon : {&kSquare, &kU})
        for (bool removeInside : {true, false}) {
            Drawing().addpat("_");
            for (std::size_t i = 0; i < hatch.size(); ++i) {
                const tPolygonPoint& b = hatch[(i + 1) % hatch.size()];
                AddLine(hatch[i].x, hatch[i].y, b.x, b.y);
            }
            // The hatch is written into the current object's header before Close, and the same
            // value later picks out the rebuilt objects.
            tPatternHeader(Drawing().CurrentObject()).SetHatch(0x01000002);
            const std::int32_t old = Close();
            ASSERT_TRUE(Snip(removeInside, *polygon));
            // A hatched object is not edited in place: the old one goes and the kept area is drawn
            // anew.
            EXPECT_EQ(Find(old), nullptr);
            // Stores whatever is still in the current object, so that the walk below sees all of
            // the rebuilt boundary.
            Drawing().addpat("_");
            std::vector<std::array<double, 4>> edges;
            for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
                 p += tPatternHeader(p).GetObjectLength())
                if (tPatternHeader(p).GetObjectType() != kObjDeleted &&
                    tPatternHeader(p).GetHatch() == 0x01000002)
                    cadForEachElement(p, [&](std::uint8_t* e) {
                        if (cadRecordType(e) == kRecLine)
                            edges.push_back({cadGet<double>(e, 12), cadGet<double>(e, 20),
                                             cadGet<double>(e, 28), cadGet<double>(e, 36)});
                        return true;
                    });
            const std::string label =
                std::to_string(polygon->size()) + (removeInside ? " inside" : " outside");
            for (double y = -480; y < 3000; y += 97)
                for (double x = -480; x < 3000; x += 89) {
                    if (DistanceToOutline(x, y, *polygon) < 1 || DistanceToOutline(x, y, hatch) < 1)
                        continue;
                    bool inside = false;
                    // Counts the boundary lines crossed to the right of the point; an odd number
                    // means inside. The order and direction of the lines don't matter, nor does
                    // the number of separate areas. The two comparisons differ only when the line
                    // passes the level y, so a level line is skipped before the division by g[3] -
                    // g[1] could be by zero.
                    for (const auto& g : edges)
                        if ((g[1] > y) != (g[3] > y) && x < g[0] + (y - g[1]) * (g[2] - g[0]) / (g[3] - g[1]))
                            inside = !inside;
                    ASSERT_EQ(inside, Winds(x, y, hatch) && Winds(x, y, *polygon) != removeInside)
                        << label << " at (" << x << ", " << y << ")";
                }
            for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
                 p += tPatternHeader(p).GetObjectLength())
                Engine().MarkPatternDeleted(p);
        }
}

// The circle of radius 300 about (1000, 500) meets the edge x = 1000 at (1000, 800) and (1000,
// 200). The half on the left is one arc. The half on the right contains the circle's own start, so
// it comes out as two arcs, from the start to 800 and from 200 back to the start.
TEST_F(PolygonSnipTest, FullCircleCrossedTwiceKeepsOneArcOrTwoMeetingAtItsStart) {
    // The start (1300, 500) lies outside the square.
    AddArc(1000, 500, 300, 0, 0);
    const std::int32_t outside = Close();
    ASSERT_TRUE(Snip(false, kSquare));
    std::vector<Record> arcs = Live(outside);
    ASSERT_EQ(arcs.size(), 1u);
    // The half inside, anticlockwise from the upper crossing to the lower.
    EXPECT_NEAR(D(arcs[0], ArcLayout::kStartX), 1000, 1e-9);
    EXPECT_NEAR(D(arcs[0], ArcLayout::kStartY), 800, 1e-6);
    EXPECT_NEAR(D(arcs[0], ArcLayout::kEndY), 200, 1e-6);

    AddArc(1000, 500, 300, 0, 0);
    const std::int32_t inside = Close();
    ASSERT_TRUE(Snip(true, kSquare));
    arcs = Live(inside);
    ASSERT_EQ(arcs.size(), 2u);
    // Compared exactly, unlike the crossings: the circle's own start is expected to come through
    // unchanged.
    EXPECT_EQ(D(arcs[0], ArcLayout::kStartX), 1300);
    EXPECT_NEAR(D(arcs[0], ArcLayout::kEndY), 800, 1e-6);
    EXPECT_NEAR(D(arcs[1], ArcLayout::kStartY), 200, 1e-6);
    EXPECT_EQ(D(arcs[1], ArcLayout::kEndX), 1300);
    for (const Record& arc : arcs)
        EXPECT_EQ(D(arc, ArcLayout::kCentreX), 1000);
}

// Read clockwise from (5100, 5000) to (5000, 5100), the arc covers three quarters of the circle.
// Swapping the ends and clearing the flag describes the same points anticlockwise, which is what
// the snip must leave even where it cuts nothing.
TEST_F(PolygonSnipTest, ReversedArcComesOutInTheNormalDirectionAlsoUncut) {
    std::uint8_t* e = AddArc(5000, 5000, 100, 0, std::numbers::pi / 2);
    cadPut(e, ArcLayout::kCw, std::int16_t{1});
    const double sx = cadGet<double>(e, ArcLayout::kStartX), ex = cadGet<double>(e, ArcLayout::kEndX);
    AddLine(4000, 4500, 4100, 4500);  // outside the triangle, inside its box
    const std::int32_t object = Close();
    // Its whole circle meets the polygon's box, so it is looked at, but no edge crosses it.
    ASSERT_TRUE(Snip(true, {{0, 0}, {4910, 0}, {4910, 4910}}));
    const std::vector<Record> arcs = Live(object);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(cadGet<std::int16_t>(arcs[0].data(), ArcLayout::kCw), 0);
    EXPECT_EQ(D(arcs[0], ArcLayout::kStartX), ex);
    EXPECT_EQ(D(arcs[0], ArcLayout::kEndX), sx);
}

// A line along an edge counts as outside: it stays when the inside is removed and goes when the
// outside is. An end that only touches the outline makes no crossing, so the last line keeps its
// end at x 1000.
TEST_F(PolygonSnipTest, LinesOnTheOutlineOrEndingOnItAreNotCut) {
    struct Case {
        double x1, y1, x2, y2;
        bool removeInside;
        bool kept;
    } cases[] = {
        {0, 0, 1000, 0, true, true},  // on an edge
        {0, 0, 1000, 0, false, false},
        {1000, 200, 1000, 900, true, true},  // on the closing side's neighbour
        {0, 1000, 0, 300, false, false},     // on the closing edge
        {500, 500, 1000, 500, false, true},  // its end on the outline: no cut
    };
    for (const Case& c : cases) {
        AddLine(c.x1, c.y1, c.x2, c.y2);
        const std::int32_t object = Close();
        ASSERT_TRUE(Snip(c.removeInside, kSquare));
        const std::vector<Record> left = Live(object);
        ASSERT_EQ(left.size(), c.kept ? 1u : 0u) << c.x1 << " " << c.y1 << " " << c.removeInside;
        if (c.kept) {
            EXPECT_EQ(D(left[0], LineLayout::kX1), c.x1);
            EXPECT_EQ(D(left[0], LineLayout::kX2), c.x2);
        }
    }
}

// The dimension has one point outside, which is enough to make it count as outside: it survives
// the first snip and not the second. The arrow has both ends inside and fares the other way round.
// Each text follows its own insertion point.
TEST_F(PolygonSnipTest, TextsDimensionsAndArrowsGoWholeByTheirPoints) {
    auto add = [&] {
        AddText(500, 500, "in");
        AddText(1500, 500, "out");
        auto dim = FromPrototype(kRecLinearDim, cadTextRecordLength(kRecLinearDim, 4));
        const double points[6] = {100, 100, 900, 100, 500, 1200};  // the third point outside
        for (int i = 0; i < 6; ++i)
            cadPut(dim.data(), 12 + 8 * i, points[i]);
        Engine().AddRecord(dim.data());
        auto arrow = FromPrototype(kRecArrow);
        const double ends[4] = {100, 900, 800, 900};
        for (int i = 0; i < 4; ++i)
            cadPut(arrow.data(), 12 + 8 * i, ends[i]);
        Engine().AddRecord(arrow.data());
        return Close();
    };
    auto types = [&](std::int32_t object) {
        std::vector<int> t;
        for (const Record& r : Live(object))
            t.push_back(cadRecordType(r.data()));
        return t;
    };
    const std::int32_t first = add();
    ASSERT_TRUE(Snip(true, kSquare));
    EXPECT_EQ(types(first), (std::vector<int>{kRecText, kRecLinearDim}));
    const std::int32_t second = add();
    ASSERT_TRUE(Snip(false, kSquare));
    EXPECT_EQ(types(second), (std::vector<int>{kRecText, kRecArrow}));
    // Both texts have the same type, so the position shows that the one inside was kept.
    EXPECT_EQ(D(Live(second)[0], TextLayout::kX), 500);
}

TEST_F(PolygonSnipTest, LockedHiddenFileblockAndUnmarkedWorkingObjectsAreNeverTouched) {
    tLayerTable& layers = Engine().GetLayerTable();
    layers.SetAllLayersOpen(true);
    const int locked = layers.Add("LOCKED");
    layers.layers[static_cast<std::size_t>(locked)].SetLock(1);
    const int hidden = layers.Add("HIDDEN");
    layers.layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    AddLine(-500, 500, 1500, 500);
    const std::int32_t onLocked = Close(locked);
    AddLine(-500, 500, 1500, 500);
    const std::int32_t onHidden = Close(hidden);
    AddLine(-500, 500, 1500, 500);
    const std::int32_t fileblock = Close();
    tPatternHeader(Find(fileblock)).SetObjectType(kObjFileblock);
    AddLine(-500, 500, 1500, 500);
    const std::int32_t plain = Close();
    // All four objects hold the same line across the square. The plain one is the control: it must
    // fall into two pieces, which shows that the others were spared for what they are and not
    // because the snip did nothing.
    ASSERT_TRUE(Snip(true, kSquare));
    for (std::int32_t object : {onLocked, onHidden, fileblock})
        EXPECT_EQ(D(Live(object).at(0), LineLayout::kX2), 1500) << object;
    EXPECT_EQ(Live(plain).size(), 2u);

    // Drawing only working objects: an object of mark 0 is passed over.
    cadPut(Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kWorkingOnly, std::int16_t{1});
    AddLine(-500, 500, 1500, 500);
    const std::int32_t unmarked = Close();
    ASSERT_TRUE(Snip(true, kSquare));
    EXPECT_EQ(Live(unmarked).size(), 1u);
}

TEST_F(PolygonSnipTest, LineCrossedTooOftenIsLeftWithAWarningAndTheNextObjectIsCut) {
    // A comb of 130 teeth: a level line through it crosses 260 edges.
    Polygon comb = {{0, 0}};
    // The sides of the teeth are upright except for the first, which slants from (0, 0) to (5,
    // 1000) and so meets the level y = 500 at x = 2.5. That is where the short line ending at x =
    // 3 is cut.
    for (int t = 0; t < 130; ++t) {
        comb.push_back({t * 20.0 + 5, 1000});
        comb.push_back({t * 20.0 + 15, 1000});
        comb.push_back({t * 20.0 + 15, 10});
        comb.push_back({t * 20.0 + 25, 10});
    }
    comb.push_back({2610, 0});
    AddLine(-100, 500, 3000, 500);
    AddLine(-100, 500, 3, 500);  // would lose its end inside the first tooth
    const std::int32_t crowded = Close();
    AddLine(-100, 500, 3, 500);
    const std::int32_t next = Close();
    // The warning is a message box, so its answer is queued before the snip that brings it up.
    uiQueueAnswer(IDOK, "");
    ASSERT_TRUE(Snip(true, comb));
    EXPECT_EQ(Shown("MessageBox"), (std::vector<std::string>{"Too many intersections with polygon"}));
    const std::vector<Record> left = Live(crowded);
    ASSERT_EQ(left.size(), 2u);  // the rest of the object is left as it was
    EXPECT_EQ(D(left[0], LineLayout::kX2), 3000);
    EXPECT_EQ(D(left[1], LineLayout::kX2), 3);
    // The same short line that stayed whole in the crowded object is cut here, so the warning ends
    // the work on one object only.
    const std::vector<Record> cut = Live(next);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_DOUBLE_EQ(D(cut[0], LineLayout::kX2), 2.5);
}

TEST_F(PolygonSnipTest, ObjectWithoutRoomForAPieceKeepsTheLineWhole) {
    AddLine(5000, 0, 6000, 0);
    AddLine(-500, 500, 1500, 500);  // would become two pieces
    AddLine(500, 500, 1500, 500);   // would lose its start
    const std::int32_t object = Close();
    // The object may not grow by one more line.
    const std::int32_t saved = cadMaxPatternSize;
    // One byte less than another line record needs, so the split into two pieces can't be stored.
    cadMaxPatternSize =
        tPatternHeader(Find(object)).GetObjectLength() + cadRecordLength(Engine().GetPrototype(kRecLine)) - 1;
    // Three answers are queued so that more than one box can be shown; the check below looks only
    // at the last text.
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDOK, "");
    const bool done = Snip(true, kSquare);
    // The limit is global, so it is restored before the first assertion; a failing ASSERT leaves
    // the test at once and would carry the small limit into other tests.
    cadMaxPatternSize = saved;
    ASSERT_TRUE(done);
    const std::vector<std::string> shown = Shown("MessageBox");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "mem overflow");
    const std::vector<Record> left = Live(object);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(D(left[1], LineLayout::kX1), -500);
    EXPECT_EQ(D(left[1], LineLayout::kX2), 1500);
    // The rest of the object is left as it is.
    EXPECT_EQ(D(left[2], LineLayout::kX1), 500);
}

TEST_F(PolygonSnipTest, FlaggedCutLooksOnlyAtSelectedElements) {
    std::uint8_t* selected = AddLine(-500, 500, 1500, 500);
    tRecordFlags(selected).SetSelection(1);
    AddLine(-500, 600, 1500, 600);
    const std::int32_t object = Close();
    // Close sets the object's mark to 0, so the mark that the flagged cut is asked for is set on
    // the stored object afterwards. The element needs its own selection flag as well: the second
    // line lacks it and keeps its start at -500.
    tPatternHeader(Find(object)).SetMark(1);
    ASSERT_TRUE(Snip(false, kSquare, true, 1));
    const std::vector<Record> left = Live(object);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(D(left[0], LineLayout::kX1), 0);
    EXPECT_EQ(D(left[0], LineLayout::kX2), 1000);
    EXPECT_EQ(D(left[1], LineLayout::kX1), -500);
}

TEST_F(PolygonSnipTest, PolysnipBoxAnswerAddsTheOutlineAndIsOneUndoStep) {
    AddLine(-500, 500, 1500, 500);
    AddText(500, 500, "gone");
    const std::int32_t crossing = Close();
    AddLine(100, 100, 200, 200);  // wholly inside: its object goes
    const std::int32_t inner = Close();
    AddLine(5000, 5000, 6000, 5000);  // far away: untouched
    Close();
    // A copy of the whole drawing's content, taken before the command, is what the undo must bring
    // back.
    const std::map<std::int32_t, std::vector<Record>> before = Drawing_();

    user.confirms = {true, true};
    // Two points are a box given by opposite corners. They are given here upper right first, yet
    // the outline below starts at (0, 0), so the order of the corners doesn't matter.
    user.polygons = {{{1000, 1000}, {0, 0}}};
    EXPECT_EQ(Run("POLYSNIP"), 0);
    EXPECT_EQ(user.asked, (std::vector<std::string>{"Remove elements on inside ? (else outside)",
                                                    "Would you like to enter clip polygon after snip?",
                                                    "Enter clip polygon"}));
    EXPECT_EQ(Find(inner), nullptr);
    const std::vector<Record> pieces = Live(crossing);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(D(pieces[0], LineLayout::kX2), 0);
    EXPECT_EQ(D(pieces[1], LineLayout::kX1), 1000);
    // The box's outline, closed, in the new current object.
    std::vector<double> outline;
    // The outline is four separate lines, each starting where the one before ended, and the last
    // returns to (0, 0).
    cadForEachElement(Drawing().CurrentObject(), [&](std::uint8_t* e) {
        for (std::int32_t at : {12, 20, 28, 36})
            outline.push_back(cadGet<double>(e, at));
        return true;
    });
    EXPECT_EQ(outline,
              (std::vector<double>{0, 0, 0, 1000, 0, 1000, 1000, 1000, 1000, 1000, 1000, 0, 1000, 0, 0, 0}));
    for (const auto& entry : Drawing_())
        EXPECT_NE(tPatternHeader(Find(entry.first)).GetMark(), 2);
    EXPECT_TRUE(Engine().IsDataDirty());

    EXPECT_EQ(Run("UNDO"), 0);
    // If the undo had left the outline in the current object, storing it here would add an object
    // to the snapshot and the comparison would fail.
    Drawing().addpat("_");
    EXPECT_EQ(Drawing_(), before);
}

TEST_F(PolygonSnipTest, EscapeWaitingStopsTheSnipBeforeTheNextObject) {
    AddLine(-500, 500, 1500, 500);
    const std::int32_t object = Close();
    CWnd keys;
    ASSERT_TRUE(
        keys.Create(nullptr, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 40, 40}, nullptr, 0));
    // The key is posted, not sent, so it waits in the message queue until the command looks for it
    // between objects.
    ASSERT_TRUE(PostMessage(keys.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0));
    user.confirms = {true, true};
    user.polygons = {kSquare};
    EXPECT_EQ(Run("POLYSNIP"), 0);
    MSG msg;
    // Takes out any key messages still waiting, so that they can't stop a command in a later test.
    while (PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE)) {
    }
    keys.DestroyWindow();
    const std::vector<Record> left = Live(object);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(D(left[0], LineLayout::kX1), -500);
    EXPECT_EQ(D(left[0], LineLayout::kX2), 1500);
    // Neither the second pass nor the outline ran.
    EXPECT_FALSE(tPatternHeader(Drawing().CurrentObject()).HasElements());
}

// No polygon is supplied to the prompts. The line would be cut by any polygon across its path, so
// the equal snapshots show that the command ended before changing the drawing.
TEST_F(PolygonSnipTest, PolysnipCancelledChangesNothing) {
    AddLine(-500, 500, 1500, 500);
    Close();
    const auto before = Drawing_();
    user.confirms = {true, false};
    EXPECT_EQ(Run("POLYSNIP"), -1);
    EXPECT_EQ(Drawing_(), before);
}

}  // namespace
