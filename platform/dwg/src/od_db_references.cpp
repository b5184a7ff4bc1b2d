/*
 * Reads block references, tables, hatches, raster images, viewports and proxy entities from DXF
 * groups, and evaluates hatch boundary curves. Most readers map a code straight to a field, but
 * OdDbHatch is a state machine, since the same code means different things in its header, loops,
 * edges and tail. Its counters of loops, items and sources decide when a stage ends, so groups
 * must come in file order. Finish then checks hatches and proxies for missing data, while hatch
 * patterns that do not add up are dropped without a fault.
 */
#include "platform/dwg/od_db_references.h"

#include "od_proxy_graphics.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kTwoPi = 6.283185307179586;
constexpr std::int64_t kMaxItems = 50'000'000;

// The target changes only when the count is in range, so hatch stages can advance on a true result
// and stay put on a false one.
bool Count(const tDxfGroup& g, std::int64_t& into, std::string& fault) {
    if (g.integer < 0 || g.integer > kMaxItems) {
        fault =
            "count " + std::to_string(g.integer) + " in group " + std::to_string(g.code) + " out of range";
        return false;
    }
    into = g.integer;
    return true;
}
}  // namespace

bool OdDbBlockReference::ReadGroup(const tDxfGroup& g, std::string&) {
    if (IsCoordinate(g.code, 10)) {
        Coordinate(m_position, g, 10);
        return true;
    }
    switch (g.code) {
        case 2:
            m_name = std::string(g.text);
            return true;
        case 41:
            m_scale.x = g.real;
            return true;
        case 42:
            m_scale.y = g.real;
            return true;
        case 43:
            m_scale.z = g.real;
            return true;
        case 50:
            m_rotation = g.real * kDegree;
            return true;
        case 70:
            // Clamping comes before the cast to int. A count of 0 or less becomes 1, so the block
            // is still placed once, and 20000 becomes 10000.
            m_columns = static_cast<int>(std::clamp<std::int64_t>(g.integer, 1, 10000));
            return true;
        case 71:
            m_rows = static_cast<int>(std::clamp<std::int64_t>(g.integer, 1, 10000));
            return true;
        case 44:
            m_columnSpacing = g.real;
            return true;
        case 45:
            m_rowSpacing = g.real;
            return true;
        case 66:
            m_attributesFollow = g.integer != 0;
            return true;
        default:
            return false;
    }
}

bool OdDbTable::ReadGroup(const tDxfGroup& g, std::string& fault) {
    // Groups outside the table's own subclass part describe the underlying block reference.
    if (Subclass() != "AcDbTable")
        return OdDbBlockReference::ReadGroup(g, fault);
    // The cells' colours, texts and styles are the block's; only the direction counts here.
    if (IsCoordinate(g.code, 11)) {
        Coordinate(m_direction, g, 11);
        // The angle is worked out anew after each component, so it is right once x and y are both
        // in. A direction of (0, 1) gives a quarter turn.
        SetRotation(std::atan2(m_direction.y, m_direction.x));
    }
    return true;
}

double OdGeCurve2d::startParam() const {
    switch (type) {
        case kLineSeg2d:
            return 0;
        case kSplineEnt2d:
            // The range of a spline edge starts at the knot with index degree, or at 0 when there
            // are too few knots to tell.
            return knots.size() > static_cast<std::size_t>(degree) ? knots[static_cast<std::size_t>(degree)]
                                                                   : 0;
        default:
            return startAngle;
    }
}

double OdGeCurve2d::endParam() const {
    switch (type) {
        case kLineSeg2d:
            return 1;
        case kSplineEnt2d:
            // Without enough knots the range ends at the index of the last control point, which
            // suits evalPoint's fallback of taking the parameter as an index.
            return knots.size() > controlPoints.size() ? knots[controlPoints.size()]
                                                       : static_cast<double>(controlPoints.size()) - 1;
        default: {
            // The end is lifted above the start by whole turns: 270 to 90 degrees ends at 450.
            double e = endAngle;
            while (e < startAngle)
                e += kTwoPi;
            return e;
        }
    }
}

OdGePoint2d OdGeCurve2d::evalPoint(double t) const {
    switch (type) {
        case kLineSeg2d:
            return {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
        case kCircArc2d: {
            // The parameter rises from start to end in both directions. For a clockwise curve the
            // angle is negated, so a parameter of 90 degrees gives the point at -90.
            const double a = clockWise ? -t : t;
            return {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
        }
        case kEllipArc2d: {
            const double a = clockWise ? -t : t;
            // The minor axis is the major one turned a quarter turn counterclockwise and scaled:
            // (2, 0) with ratio 0.5 gives (0, 1).
            const OdGeVector2d minor{-majorAxis.y * minorRatio, majorAxis.x * minorRatio};
            return {center.x + majorAxis.x * std::cos(a) + minor.x * std::sin(a),
                    center.y + majorAxis.y * std::cos(a) + minor.y * std::sin(a)};
        }
        default:
            break;
    }
    const int n = static_cast<int>(controlPoints.size());
    if (n == 0)
        return {};
    const int p = std::min(degree, n - 1);
    // Finish does not rebuild the knots of a hatch spline, so one whose knots do not match is not
    // blended. The whole part of t, held within the list, then picks a control point.
    if (p <= 0 || knots.size() != static_cast<std::size_t>(n + degree + 1))
        return controlPoints[static_cast<std::size_t>(std::clamp(static_cast<int>(t), 0, n - 1))];
    t = std::clamp(t, startParam(), endParam());
    int k = p;
    while (k < n - 1 && t >= knots[static_cast<std::size_t>(k + 1)])
        ++k;
    std::vector<double> x(p + 1), y(p + 1), w(p + 1);
    for (int j = 0; j <= p; ++j) {
        const auto i = static_cast<std::size_t>(j + k - p);
        // Weights count only when there is one for each control point; otherwise the curve is
        // taken as non-rational.
        const double wt = weights.size() == controlPoints.size() ? weights[i] : 1.0;
        x[j] = controlPoints[i].x * wt, y[j] = controlPoints[i].y * wt, w[j] = wt;
    }
    // The same blending as in OdDbSpline::evalPoint, in two dimensions. For degree 1, knots 0 0 1
    // 1, points (0, 0) and (4, 2) and t = 0.25, the factor is 0.25 and the result (1, 0.5).
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const double lo = knots[static_cast<std::size_t>(j + k - p)];
            const double hi = knots[static_cast<std::size_t>(j + 1 + k - r)];
            const double a = hi - lo != 0 ? (t - lo) / (hi - lo) : 0;
            x[j] = (1 - a) * x[j - 1] + a * x[j];
            y[j] = (1 - a) * y[j - 1] + a * y[j];
            w[j] = (1 - a) * w[j - 1] + a * w[j];
        }
    const double wt = w[p] != 0 ? w[p] : 1;
    return {x[p] / wt, y[p] / wt};
}

void OdDbHatch::NextEdgeOrLoop() {
    m_stage = m_itemsLeft > 0 ? Stage::kEdgeType : Stage::kEdge;
}

// Fills the newest edge of the newest loop, so both must exist. False means that the code is not
// part of this kind of edge; ReadGroup then looks whether it ends the loop.
bool OdDbHatch::ReadEdgeGroup(const tDxfGroup& g, std::string& fault) {
    OdGeCurve2d& e = m_loops.back().edges.back();
    const double v = g.real;
    switch (e.type) {
        case OdGeCurve2d::kLineSeg2d:
            if (g.code == 10)
                e.start.x = v;
            else if (g.code == 20)
                e.start.y = v;
            else if (g.code == 11)
                e.end.x = v;
            else if (g.code == 21)
                e.end.y = v;
            else
                return false;
            return true;
        case OdGeCurve2d::kCircArc2d:
        case OdGeCurve2d::kEllipArc2d:
            // Both arc kinds share their codes. Group 40 is the radius of a circular arc but the
            // axis ratio of an elliptic one, and a 73 of zero means clockwise.
            if (g.code == 10)
                e.center.x = v;
            else if (g.code == 20)
                e.center.y = v;
            else if (g.code == 11)
                e.majorAxis.x = v;
            else if (g.code == 21)
                e.majorAxis.y = v;
            else if (g.code == 40)
                (e.type == OdGeCurve2d::kCircArc2d ? e.radius : e.minorRatio) = v;
            else if (g.code == 50)
                e.startAngle = v * kDegree;
            else if (g.code == 51)
                e.endAngle = v * kDegree;
            else if (g.code == 73)
                e.clockWise = g.integer == 0;
            else
                return false;
            return true;
        case OdGeCurve2d::kSplineEnt2d:
            switch (g.code) {
                case 94:
                    if (g.integer < 1 || g.integer > 25)
                        fault = "hatch spline degree " + std::to_string(g.integer) + " out of range";
                    e.degree = static_cast<int>(g.integer);
                    return true;
                case 73:
                case 74:
                    return true;
                case 95:
                    // The group is consumed even when its count is out of range, as the fault
                    // already tells the caller. The same holds for group 96.
                    return Count(g, m_knotsLeft, fault) || true;
                case 96:
                    return Count(g, m_controlLeft, fault) || true;
                case 40:
                    // The counter is tested before it drops, so with 8 knots declared the ninth
                    // finds 0 and raises the fault.
                    if (m_knotsLeft-- <= 0)
                        fault = "more hatch spline knots than declared";
                    e.knots.push_back(v);
                    return true;
                case 10:
                    if (m_controlLeft-- <= 0)
                        fault = "more hatch spline control points than declared";
                    e.controlPoints.push_back({v, 0});
                    return true;
                case 20:
                    // A y needs the point its x opened; back() on an empty list would be
                    // undefined.
                    if (e.controlPoints.empty())
                        fault = "hatch spline control point without its x";
                    else
                        e.controlPoints.back().y = v;
                    return true;
                case 42:
                    e.weights.push_back(v);
                    return true;
                case 97:
                    // A fit-point count, or the loop's source count after the last edge (told apart below).
                    m_splinePhase = 1;
                    // The number waits here until the next group shows what it counted. Phase 1
                    // means undecided, phase 2 that fit data did follow.
                    m_fitLeft = g.integer;
                    return true;
                case 11:
                case 21:
                case 12:
                case 22:
                case 13:
                case 23:
                    // Fit points and end tangents are consumed but not kept; the edge is drawn
                    // from its control points.
                    return true;
                default:
                    return false;
            }
    }
    return false;
}

bool OdDbHatch::ReadGroup(const tDxfGroup& g, std::string& fault) {
    // A hatch goes from header to loop type, then through a polyline head with vertices or an edge
    // count with edges, then to the source objects. From there the next loop or the tail follows.
    // A fault returns true, so that OdDbEntity::Read sees it at once.
    switch (m_stage) {
        case Stage::kHeader:
            switch (g.code) {
                case 10:
                case 20:
                    // Of the elevation point only the z matters, which group 30 brings.
                    return true;
                case 30:
                    m_elevation = g.real;
                    return true;
                case 2:
                    m_pattern = std::string(g.text);
                    return true;
                case 70:
                    m_solid = g.integer != 0;
                    return true;
                case 71:
                    return true;
                case 91:
                    // With no loops declared, the stages for boundaries are skipped altogether.
                    if (Count(g, m_loopsLeft, fault))
                        m_stage = m_loopsLeft > 0 ? Stage::kLoopType : Stage::kTail;
                    return true;
                default:
                    return false;
            }
        case Stage::kLoopType:
            if (g.code != 92) {
                fault = "hatch boundary loop expected, group " + std::to_string(g.code) + " found";
                return true;
            }
            m_loops.push_back({static_cast<int>(g.integer), {}, {}, {}});
            // Bit 2 marks a polyline loop: flags of 3 (1 + 2) lead to a vertex list, flags of 1 to
            // separate edges.
            m_stage = (g.integer & 2) ? Stage::kPolylineHead : Stage::kEdgeCount;
            return true;
        case Stage::kPolylineHead:
            // In this stage 72 is the bulge flag, not an edge type as in an edge loop. The vertex
            // count in 93 ends the stage.
            if (g.code == 72)
                m_hasBulge = g.integer != 0;
            else if (g.code == 73)
                return true;
            else if (g.code == 93) {
                if (Count(g, m_itemsLeft, fault))
                    m_stage = Stage::kVertices;
            } else {
                fault = "hatch polyline loop without its vertex count";
            }
            return true;
        case Stage::kVertices: {
            Loop& loop = m_loops.back();
            if (g.code == 10) {
                if (m_itemsLeft-- <= 0) {
                    fault = "hatch loop has more vertices than declared";
                    return true;
                }
                loop.vertices.push_back({g.real, 0});
                // A zero bulge goes in with each vertex, so both lists keep the same length and a
                // later 42 has an entry to overwrite.
                loop.bulges.push_back(0);
            } else if ((g.code == 20 || g.code == 42) && !loop.vertices.empty()) {
                (g.code == 20 ? loop.vertices.back().y : loop.bulges.back()) = g.real;
            } else if (g.code == 97) {
                // Group 97 closes the vertex list, so the counter must have reached zero. Adding
                // what is left to what was read restores the declared number: 2 left and 3 read
                // means 5 declared.
                if (m_itemsLeft != 0) {
                    fault = "hatch loop declares " + std::to_string(m_itemsLeft + loop.vertices.size()) +
                            " vertices and has " + std::to_string(loop.vertices.size());
                    return true;
                }
                // Readers of a loop thus find either one bulge for each vertex or an empty list.
                if (!m_hasBulge)
                    loop.bulges.clear();
                if (Count(g, m_sourcesLeft, fault))
                    m_stage = Stage::kSources;
                // Without source objects no 330 will come to end the loop, so it is closed here.
                // With 2 loops the first closing leaves 1 and goes on to a loop type, the second
                // leaves 0 and goes to the tail.
                if (m_sourcesLeft == 0)
                    m_stage = --m_loopsLeft > 0 ? Stage::kLoopType : Stage::kTail;
            } else {
                fault = "unexpected group " + std::to_string(g.code) + " in a hatch polyline loop";
            }
            return true;
        }
        case Stage::kEdgeCount:
            if (g.code != 93) {
                fault = "hatch edge loop without its edge count";
                return true;
            }
            // An edge loop of zero edges goes straight to the stage that waits for group 97.
            if (Count(g, m_itemsLeft, fault))
                m_stage = m_itemsLeft > 0 ? Stage::kEdgeType : Stage::kEdge;
            return true;
        case Stage::kEdgeType:
        case Stage::kEdge:
            if (m_stage == Stage::kEdge && m_splinePhase == 1 && g.code == 330) {
                // The count read as fit points was the loop's source count.
                m_splinePhase = 0;
                // The waiting number becomes the source count, and the same 330 is read again as
                // the first source. The stage has changed before the call, so it does not come
                // back here.
                m_sourcesLeft = m_fitLeft;
                m_stage = Stage::kSources;
                return ReadGroup(g, fault);
            }
            // While edges are due, 72 opens the next one. This test must precede the offer to the
            // current edge, which would not know the code.
            if (g.code == 72 && (m_stage == Stage::kEdgeType || m_itemsLeft > 0)) {
                if (m_itemsLeft-- <= 0) {
                    fault = "hatch loop has more edges than declared";
                    return true;
                }
                if (g.integer < 1 || g.integer > 4) {
                    fault = "hatch edge type " + std::to_string(g.integer) + " unknown";
                    return true;
                }
                OdGeCurve2d edge;
                // File types 1 to 4 become the enum values 0 to 3, so the order of the enum must
                // stay line, circular arc, elliptic arc, spline.
                edge.type = static_cast<OdGeCurve2d::Type>(g.integer - 1);
                m_loops.back().edges.push_back(edge);
                // A doubtful 97 concerns the spline it followed, so a new edge starts without one.
                m_splinePhase = 0;
                m_stage = Stage::kEdge;
                return true;
            }
            // The current edge has the first claim on a group. A spline accepts 97 and other edges
            // refuse it, so only after a spline is its meaning in doubt.
            if (m_stage == Stage::kEdge && !m_loops.back().edges.empty() && ReadEdgeGroup(g, fault)) {
                if (m_splinePhase == 1 && g.code != 97)
                    m_splinePhase = 2;  // fit data followed: the count was theirs
                return true;
            }
            // A loop ends with a plain 97 or, after a spline whose 97 was the source count of 0,
            // with the first group beyond it: 92 of the next loop or 75 of the tail.
            if (g.code == 97 || (m_splinePhase == 1 && (g.code == 92 || g.code == 75))) {
                if (m_itemsLeft != 0) {
                    fault = "hatch loop declares more edges than it has";
                    return true;
                }
                if (g.code == 97) {
                    if (!Count(g, m_sourcesLeft, fault))
                        return true;
                } else {
                    m_sourcesLeft = 0;  // the spline's 97 was the source count of 0
                }
                m_splinePhase = 0;
                m_stage = Stage::kSources;
                if (m_sourcesLeft == 0) {
                    m_stage = --m_loopsLeft > 0 ? Stage::kLoopType : Stage::kTail;
                    // A 92 or 75 already belongs to the stage just entered and is read again
                    // there. A 97 is used up.
                    if (g.code != 97)
                        return ReadGroup(g, fault);
                }
                return true;
            }
            fault = "unexpected group " + std::to_string(g.code) + " in a hatch edge";
            return true;
        case Stage::kSources:
            if (g.code != 330) {
                fault = "hatch loop declares more source objects than it has";
                return true;
            }
            // The sources are only counted, their handles are not kept. The last one closes the
            // loop.
            if (--m_sourcesLeft == 0)
                m_stage = --m_loopsLeft > 0 ? Stage::kLoopType : Stage::kTail;
            return true;
        case Stage::kTail:
            // In the tail, handle, layer, colours and linetype are refused so that
            // OdDbEntity::Read stores them. Other codes are consumed, known or not.
            if (g.code == 52)
                m_angle = g.real * kDegree;
            else if (g.code == 41)
                m_scale = g.real;
            else if (g.code == 75)
                m_style = static_cast<int>(g.integer);
            else if (g.code == 78 || g.code == 53 || (g.code >= 43 && g.code <= 46) || g.code == 79 ||
                     g.code == 49)
                ReadPatternGroup(g);
            else if (g.code == 5 || g.code == 8 || g.code == 62 || g.code == 420 || g.code == 6)
                return false;
            return true;
    }
    return false;
}

// Pattern lines whose counts disagree with them are dropped, not the file:
// the hatch is then a solid fill, as a hatch without lines is.
void OdDbHatch::ReadPatternGroup(const tDxfGroup& g) {
    // Count needs a place for its message, but this one stays local: a bad pattern sets
    // m_patternDamaged and does not refuse the hatch.
    std::string fault;
    OdHatchPatternLine* line = m_patternLines.empty() ? nullptr : &m_patternLines.back();
    switch (g.code) {
        case 78:
            // A second line count after the first line has begun is damage too, as it would upset
            // the countdown.
            m_patternDamaged = m_patternDamaged || !m_patternLines.empty() || !Count(g, m_patternLinesLeft, fault);
            return;
        case 53:
            // A new line may start only while lines are due and the dashes of the one before are
            // complete.
            if (m_patternLinesLeft-- <= 0 || m_dashesLeft != 0) {
                m_patternDamaged = true;
                return;
            }
            m_patternLines.push_back({g.real * kDegree, {}, {}, {}});
            return;
        case 79:
            // A dash count needs a line to belong to, and one that has no dashes yet.
            m_patternDamaged = m_patternDamaged || line == nullptr || !line->dashes.empty() ||
                               !Count(g, m_dashesLeft, fault);
            return;
        case 49:
            if (line == nullptr || m_dashesLeft-- <= 0)
                m_patternDamaged = true;
            else
                line->dashes.push_back(g.real);
            return;
        default:
            // What remains are codes 43 to 46: x and y of the base point, then x and y of the
            // offset between repeats.
            if (line == nullptr) {
                m_patternDamaged = true;
                return;
            }
            (g.code == 43   ? line->basePoint.x
             : g.code == 44 ? line->basePoint.y
             : g.code == 45 ? line->patternOffset.x
                            : line->patternOffset.y) = g.real;
            return;
    }
}

bool OdDbHatch::Finish(std::string& fault) {
    // The header counts as a proper end, for a hatch that never declared its loops. Any stage in
    // between means that boundary data is missing.
    if (m_stage != Stage::kTail && m_stage != Stage::kHeader) {
        fault = "hatch ends inside its boundary (" + std::to_string(m_loopsLeft) + " loops missing)";
        return false;
    }
    // A counter that is not zero shows an incomplete pattern: 3 lines declared and 2 read leaves
    // 1. Half a pattern would draw wrongly, so all lines go.
    if (m_patternDamaged || m_patternLinesLeft != 0 || m_dashesLeft != 0)
        m_patternLines.clear();
    return true;
}

void OdDbRasterImage::getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const {
    origin = m_origin;
    // The stored vectors span one pixel; times the size in pixels they span the whole image. A
    // width of 800 pixels at 0.01 units gives 8.
    u = m_u * m_size.x;
    v = m_v * m_size.y;
}

std::vector<OdGePoint3d> OdDbRasterImage::getVertices() const {
    std::vector<OdGePoint2d> pixels = m_clip;
    // Two points are opposite corners of a rectangle and become its four corners in order around
    // it. The new list is complete before it replaces the old one, so reading pixels on the right
    // is sound.
    if (pixels.size() == 2)
        pixels = {pixels[0], {pixels[1].x, pixels[0].y}, pixels[1], {pixels[0].x, pixels[1].y}};
    // Pixel coordinates count from the centre of the upper left pixel, rows downwards.
    std::vector<OdGePoint3d> world;
    for (const OdGePoint2d& p : pixels) {
        // The half pixel moves from pixel centres to the image corner, and the subtraction turns
        // rows upwards. With a height of 100, pixel (-0.5, -0.5) gives across 0 and up 100, the
        // upper left corner; y = 99.5 gives up 0.
        const double across = p.x + 0.5, up = m_size.y - p.y - 0.5;
        world.push_back({m_origin.x + m_u.x * across + m_v.x * up, m_origin.y + m_u.y * across + m_v.y * up,
                         m_origin.z + m_u.z * across + m_v.z * up});
    }
    // The outline is closed by repeating its first point, unless the file has already done so. An
    // image without clip points gives an empty outline.
    if (!world.empty() && (world.front().x != world.back().x || world.front().y != world.back().y))
        world.push_back(world.front());
    return world;
}

bool OdDbRasterImage::ReadGroup(const tDxfGroup& g, std::string& fault) {
    if (IsCoordinate(g.code, 10)) {
        Coordinate(m_origin, g, 10);
        return true;
    }
    const double r = g.real;
    switch (g.code) {
        case 11:
            m_u.x = r;
            return true;
        case 21:
            m_u.y = r;
            return true;
        case 31:
            m_u.z = r;
            return true;
        case 12:
            m_v.x = r;
            return true;
        case 22:
            m_v.y = r;
            return true;
        case 32:
            m_v.z = r;
            return true;
        case 13:
            m_size.x = r;
            return true;
        case 23:
            m_size.y = r;
            return true;
        case 340:
            m_definition = std::string(g.text);
            return true;
        case 70:
            m_display = static_cast<int>(g.integer);
            return true;
        case 280:
            m_clipping = static_cast<int>(g.integer);
            return true;
        case 91:
            // The count is checked but not kept; the clip list grows by the 14 groups alone.
            if (g.integer < 0 || g.integer > 100000)
                fault = "image clip vertex count " + std::to_string(g.integer) + " out of range";
            return true;
        case 14:
            m_clip.push_back({r, 0});
            return true;
        case 24:
            if (m_clip.empty())
                fault = "image clip vertex without its x";
            else
                m_clip.back().y = r;
            return true;
        default:
            return false;
    }
}

bool OdDbViewport::ReadGroup(const tDxfGroup& g, std::string&) {
    // Groups 10, 40 and 41 place the frame on the sheet, while 12, 22 and 45 choose the part of
    // the drawing shown in it.
    if (IsCoordinate(g.code, 10)) {
        Coordinate(m_center, g, 10);
        return true;
    }
    switch (g.code) {
        case 40:
            m_width = g.real;
            return true;
        case 41:
            m_height = g.real;
            return true;
        case 69:
            m_id = static_cast<int>(g.integer);
            return true;
        case 12:
            m_viewCenter.x = g.real;
            return true;
        case 22:
            m_viewCenter.y = g.real;
            return true;
        case 45:
            m_viewHeight = g.real;
            return true;
        case 90:
            m_status = g.integer;
            return true;
        case 340:
            m_clipEntity = std::string(g.text);
            return true;
        default:
            return false;
    }
}

namespace {

// Proxy graphics beyond this are refused (real ones stay far below).
constexpr std::int64_t kMostProxyGraphics = 64 * 1024 * 1024;

// Takes digits of either case and returns -1 for anything else, which the caller must test before
// shifting.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

bool OdDbProxyEntity::ReadGroup(const tDxfGroup& g, std::string& fault) {
    // The parts of the class itself hold its data, which nothing reads (a layer
    // there is not the entity's).
    const bool graphicsPart = Subclass() == "AcDbEntity" || Subclass() == "AcDbProxyEntity";
    // Before the first subclass marker, and in extended data, groups are passed on, so that the
    // handle still reaches OdDbEntity::Read.
    if (!graphicsPart)
        return !Subclass().empty() && XdataApp().empty();
    // An empty m_graphicsSubclass means that no size was seen yet. Afterwards only the part that
    // gave the size may add graphics, so the data of a later part is not mixed in.
    if (!m_graphicsSubclass.empty() && Subclass() != m_graphicsSubclass)
        return false;
    switch (g.code) {
        case 92:
        case 160:
            // The first size counts; a second one is passed on and changes nothing.
            if (m_declared >= 0)
                return false;
            // The limit is tested before the reservation, which asks for the full size at once.
            if (g.integer < 0 || g.integer > kMostProxyGraphics) {
                fault = "proxy graphics size " + std::to_string(g.integer) + " out of range";
                return true;
            }
            m_declared = g.integer;
            m_graphicsSubclass = Subclass();
            m_graphics.reserve(static_cast<std::size_t>(g.integer));
            return true;
        case 93:
        case 161:
            // The entity data follows, in 310 groups of its own (its size in bits
            // before 2010, in group 161 since).
            m_graphicsSubclass = "-";
            return true;
        case 310: {
            if (m_graphicsSubclass.empty())
                return true;  // the entity's own data, which nothing reads
            const std::size_t before = m_graphics.size();
            // Binary chunks are taken as they are; text chunks hold two hex digits for each byte,
            // so "4A" becomes 4 * 16 + 10 = 74.
            if (g.raw) {
                m_graphics.insert(m_graphics.end(), g.text.begin(), g.text.end());
            } else {
                if (g.text.size() % 2 != 0) {
                    fault = "proxy graphics chunk of an odd number of hex digits";
                    return true;
                }
                for (std::size_t i = 0; i < g.text.size(); i += 2) {
                    const int high = HexDigit(g.text[i]), low = HexDigit(g.text[i + 1]);
                    if (high < 0 || low < 0) {
                        fault = "proxy graphics chunk with a character that is no hex digit";
                        return true;
                    }
                    m_graphics.push_back(static_cast<std::uint8_t>(high << 4 | low));
                }
            }
            // The sum is checked after each chunk, and the chunk that goes too far is taken back:
            // with 300 declared and 254 held, 60 more would make 314, so 254 remain.
            if (static_cast<std::int64_t>(m_graphics.size()) > m_declared) {
                fault = "proxy graphics longer than the " + std::to_string(m_declared) + " bytes declared";
                m_graphics.resize(before);
            }
            return true;
        }
        default:
            return false;
    }
}

bool OdDbProxyEntity::Finish(std::string& fault) {
    // Too many bytes were caught while reading, so this finds graphics that end early. Without a
    // size group there is nothing to compare.
    if (m_declared >= 0 && static_cast<std::int64_t>(m_graphics.size()) != m_declared) {
        fault = "proxy graphics of " + std::to_string(m_graphics.size()) + " bytes, " +
                std::to_string(m_declared) + " declared";
        return false;
    }
    return true;
}

bool OdDbProxyEntity::explode(const OdDbDatabase& db, std::vector<std::unique_ptr<OdDbEntity>>& pieces,
                              std::string& fault) const {
    // A proxy without graphics is no failure; it simply adds no pieces.
    if (m_graphics.empty())
        return true;
    return odExplodeProxyGraphics(db, *this, m_graphics, pieces, fault);
}
