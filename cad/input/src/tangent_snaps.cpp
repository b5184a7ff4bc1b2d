/*
 * Adjusts picked points so that a new line or circle touches existing elements or meets them at a
 * right angle. For the snap letters P and T, cadSnapTangentPerp stores the nearest line or circle
 * in a slot of the shared snap state, one slot for the first point and one for the second. The
 * cadResolve functions read those slots, so they must run after the picks; they return 0 when done
 * or when there is nothing to adjust, and -1 when there is no solution. Lines are held as a unit
 * normal and an offset, circles as a centre and a radius.
 */
#include "cad/input/tangent_snaps.h"

#include <cctype>
#include <cmath>

#include "cad/base/cad_vector.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/plane_geometry.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/jumps.h"
#include "cad/input/point_input.h"
#include "platform/ui/wnd.h"

namespace {

constexpr double kNothingNear = 9.99e101;

struct P {
    double x, y;
};

char Upper(char letter) {
    // The cast to unsigned char matters: std::toupper is undefined for negative values other than
    // EOF, which a plain char can hold.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

// Warning boxes of the state belong to the window it is bound to, while that is open.
HWND Owner() {
    tCadView* view = cadSnapState().window;
    // The state keeps a bare pointer that may outlive its window, so it is checked against the
    // open views before it is followed.
    return cadIsOpenView(view) ? view->HostWindow().m_hWnd : nullptr;
}

// The first when strictly nearer the reference, else the second.
P Nearer(P first, P second, P ref) {
    const double toFirst = cadPointDistance(first.x, first.y, ref.x, ref.y);
    return toFirst < cadPointDistance(second.x, second.y, ref.x, ref.y) ? first : second;
}

// Of the points an intersection found, the one nearer the reference, the
// first on a tie; false when it found none.
bool NearerFound(int found, P first, P second, P ref, P& out) {
    // With nothing found, out keeps its old value, so callers must test the result before they use
    // it.
    if (found <= 0)
        return false;
    out = found == 1 || cadPointDistance(first.x, first.y, ref.x, ref.y) <=
                            cadPointDistance(second.x, second.y, ref.x, ref.y)
              ? first
              : second;
    return true;
}

// Foot of the perpendicular from a point on a line a x + b y = c (unit normal).
P Foot(const double* l, P p) {
    // p is a copy that cadPerpendicularFoot overwrites in place; the caller's point stays as it
    // was.
    cadPerpendicularFoot(l[0], l[1], l[2], p.x, p.y);
    return p;
}

// Where the line through the circle's centre along a direction meets the
// circle, nearer the reference; the reference itself when there is no direction.
P AlongThroughCentre(const double* c, double dx, double dy, P ref) {
    const double n = cadVectorLength({dx, dy});
    if (n < 1e-12)
        return ref;
    dx /= n, dy /= n;
    // Centre (0, 0), radius 5 and direction (3, 4) give the candidates (3, 4) and (-3, -4); a
    // reference at (10, 0) picks the first. The sign of the direction matters only on a tie, where
    // the second candidate wins.
    return Nearer({c[0] + c[2] * dx, c[1] + c[2] * dy}, {c[0] - c[2] * dx, c[1] - c[2] * dy}, ref);
}

// The touching point of the tangent from p to a circle, the one nearer ref; false when p lies inside.
bool TangentFrom(P p, const double* c, P ref, P& touch) {
    double a = 0, b = 0, k = 0;
    return cadTangentFromPoint(p.x, p.y, ref.x, ref.y, c[0], c[1], c[2], touch.x, touch.y, a, b, k) == 0;
}

// Element 0 is an empty slot, 3 a line and 4 a circle; a first slot with another kind is reported
// to the user, and the resolvers then return 0 without moving a point.
bool BadFirstSnap(const tSnapSlot& first) {
    if (first.element == 0 || first.element == 3 || first.element == 4)
        return false;
    cadWarningBox(Owner(), "Bad 1st snap");
    return true;
}

// A line moved by a distance to the side of a point (the positive side for a point on it).
void ShiftedLine(const double* l, double by, P towards, double out[3]) {
    // As the normal has unit length, adding to the offset moves the line by exactly that distance.
    // The line y = 5, with normal (0, 1), moved by 2 towards (0, 9) becomes y = 7, and towards (0,
    // 1) it becomes y = 3.
    const double side = l[0] * towards.x + l[1] * towards.y - l[2] >= 0 ? 1 : -1;
    out[0] = l[0], out[1] = l[1], out[2] = l[2] + side * by;
}

// A circle's radius moved by a distance towards a point: grown for a point outside, else shrunk.
double ShiftedRadius(const double* c, double by, P towards) {
    const bool outside = cadPointDistance(towards.x, towards.y, c[0], c[1]) > c[2];
    // Radius 10 moved by 3 gives 13 for a point outside and 7 for one inside or on the circle.
    // Moved by 15 towards the inside it gives 5, as the absolute value keeps the radius from going
    // negative.
    return outside ? c[2] + by : std::abs(c[2] - by);
}

// The centre at distance `by` from `through` and from the element, nearer `near`.
bool CentreThroughAndTangent(const tSnapSlot& slot, P through, P nearTo, double by, P& centre) {
    P p1{}, p2{};
    int found = 0;
    if (slot.element == 3) {
        double l[3];
        ShiftedLine(slot.g, by, through, l);
        found = cadIntersectLineCircle(l[0], l[1], l[2], through.x, through.y, by, p1.x, p1.y, p2.x, p2.y);
    } else {
        found = cadIntersectCircles(through.x, through.y, by, slot.g[0], slot.g[1],
                                    ShiftedRadius(slot.g, by, through), p1.x, p1.y, p2.x, p2.y);
    }
    return NearerFound(found, p1, p2, nearTo, centre);
}

}  // namespace

// There is a single state for all windows; Bind says which one it currently belongs to.
tSnapState& cadSnapState() {
    static tSnapState state;
    return state;
}

void cadFreeSnapState() {
    // The state is overwritten with a default one in place, so references from cadSnapState remain
    // valid.
    cadSnapState() = tSnapState();
}

bool tSnapState::Validate(char letter) const {
    const char c = Upper(letter);
    const char* refusal = nullptr;
    if (c == 'P') {
        // The line mode is tested before the pick index, so a user who draws no line is told that
        // first.
        if (lineMode == 0)
            refusal = "Perp Snap only valid while drawing lines";
        else if (pickIndex == 0)
            refusal = "Perp Snap only valid when specifying the second point of a line";
    } else if (c == 'T' && freeTangent == 0) {
        // While lines are drawn only the pick index counts, and the arc and circle modes are not
        // looked at. A nonzero freeTangent skips all the checks for T, and letters other than P
        // and T pass.
        if (lineMode != 0)
            refusal =
                pickIndex == 0 ? "Tan Snap only valid when specifying the second point of a line" : nullptr;
        else if (arcMode != 0)
            refusal = "Tan Snap not valid when drawing arcs or 3 pt circles";
        else if (circleFirstPoint != 0)
            refusal = "Tan Snap not valid when specifying first point of circle";
        else if (circleMode == 0)
            refusal = "Tan Snap only valid when drawing lines and circles";
    }
    if (refusal == nullptr)
        return true;
    cadWarningBox(Owner(), "%s", refusal);
    return false;
}

void cadUpdateSnapState(tCadView& window) {
    tSnapState& state = cadSnapState();
    state.Bind(&window);
    tCursor& cursor = window.Cursor();
    const char letter = Upper(cursor.SnapLetter());
    // P needs line mode, while T may stay in line or circle mode; otherwise the letter falls back
    // to F and the cursor shape is renewed to match.
    if ((letter == 'P' && state.lineMode == 0) ||
        (letter == 'T' && state.lineMode == 0 && state.circleMode == 0)) {
        cursor.SetSnapLetter('F');
        window.Input().UpdateCursorShape();
    }
}

// Returns 1 when the pick needs no element or one was stored, and 0 when a snap was asked for but
// no usable element was found. On 0 the slot keeps what it held before.
int cadSnapTangentPerp(tCadView& window, double x, double y) {
    const char letter = Upper(window.Cursor().SnapLetter());
    if (letter != 'P' && letter != 'T')
        return 1;
    tSnapState& state = cadSnapState();
    state.Bind(&window);
    // Pending macro input skips this check, so a macro can take a snap outside line and circle
    // mode.
    if (state.lineMode == 0 && !(state.circleMode != 0 && letter == 'T') && !cadMacroState().InputPending())
        return 1;
    // Lines, arcs and polyline segments within the jump square, and the construction geometry.
    const double half = window.GetVPort()->GetViewWidth() * kJumpSquareShare;
    const tNearElement near = cadNearestLineOrArc(window, x, y, half);
    const double nearDistance = near.kind != 0 ? near.distance : kNothingNear;
    int geometryType = 0;
    double geometry[3] = {};
    const double geometryDistance = cadNearestGeometryItem(window, x, y, geometryType, geometry);
    tSnapSlot slot;
    slot.snap = letter == 'P' ? 1 : 2;
    slot.px = x;
    slot.py = y;
    // The comparison is strict, so at equal distances the construction geometry wins over the
    // drawing element.
    if (near.kind != 0 && nearDistance < geometryDistance) {
        slot.element = near.kind;
        if (near.kind == 3) {
            const double dx = near.x2 - near.x1, dy = near.y2 - near.y1, n = cadVectorLength({dx, dy});
            // A line without length has no direction to build a normal from, and the division
            // below would be by almost zero.
            if (n < 1e-12)
                return 0;
            // The direction turned by 90 degrees is the normal. A line from (0, 5) to (10, 5)
            // gives normal (0, 1) and offset 5.
            slot.g[0] = -dy / n;
            slot.g[1] = dx / n;
            slot.g[2] = slot.g[0] * near.x1 + slot.g[1] * near.y1;
        } else {
            // An arc is kept as its full circle, without its end angles, so the resolved point may
            // lie outside the drawn arc.
            slot.g[0] = near.cx;
            slot.g[1] = near.cy;
            slot.g[2] = near.radius;
        }
    } else if (geometryType == 0) {
        return 0;
    } else {
        slot.element = geometryType == 52 ? 3 : 4;
        slot.g[0] = geometry[0], slot.g[1] = geometry[1], slot.g[2] = geometry[2];
    }
    // Picks after the second share the second slot, each replacing the one before.
    state.slots[state.pickIndex > 1 ? 1 : state.pickIndex] = slot;
    return 1;
}

int cadResolveTangentSnap(double& fx, double& fy, double& sx, double& sy) {
    const tSnapSlot& s0 = cadSnapState().slots[0];
    const tSnapSlot& s1 = cadSnapState().slots[1];
    if (BadFirstSnap(s0))
        return 0;
    // The work is done on copies that only `done` writes back, so a result of -1 leaves the
    // caller's points as picked.
    P f{fx, fy}, s{sx, sy};
    const bool line0 = s0.element == 3, circle0 = s0.element == 4;
    const bool line1 = s1.element == 3, circle1 = s1.element == 4;
    const bool perp0 = s0.snap == 1, perp1 = s1.snap == 1;
    auto done = [&] {
        fx = f.x, fy = f.y, sx = s.x, sy = s.y;
        return 0;
    };
    if (s0.element == 0 && s1.element == 0)
        return 0;
    if (s0.element == 0) {
        // From a free point only the perpendicular to a line has an answer; a tangent to a
        // straight line is refused.
        if (line1)
            return perp1 ? (s = Foot(s1.g, f), done()) : -1;
        // A line that meets a circle at a right angle runs through its centre. If the free point
        // is the centre itself there is no direction, and s stays as picked.
        if (perp1)
            return s = AlongThroughCentre(s1.g, f.x - s1.g[0], f.y - s1.g[1], s), done();
        return TangentFrom(f, s1.g, s, s) ? done() : -1;
    }
    if (s1.element == 0) {
        if (line0)
            return perp0 ? (f = Foot(s0.g, s), done()) : -1;
        if (perp0)
            return f = AlongThroughCentre(s0.g, s.x - s0.g[0], s.y - s0.g[1], f), done();
        return TangentFrom(s, s0.g, f, f) ? done() : -1;
    }
    // Two lines are refused whatever their snaps: a common perpendicular would exist only for
    // parallel lines, and then without a fixed place.
    if (line0 && line1)
        return -1;
    if (line0 && circle1) {
        if (!perp0)
            return -1;
        if (perp1) {
            f = Foot(s0.g, {s1.g[0], s1.g[1]});
            s = AlongThroughCentre(s1.g, s0.g[0], s0.g[1], s);
        } else {
            // The new line runs along the normal of the first, so it touches the circle where the
            // radius is parallel to that first line. With the line y = 0 and a circle of radius 5
            // about (10, 20), the touching points are (5, 20) and (15, 20). s must be settled
            // first, as f is its foot on the line: (15, 0) for the second.
            s = AlongThroughCentre(s1.g, -s0.g[1], s0.g[0], s);
            f = Foot(s0.g, s);
        }
        return done();
    }
    if (circle0 && line1) {
        if (!perp1)
            return -1;
        if (perp0) {
            s = Foot(s1.g, {s0.g[0], s0.g[1]});
            f = AlongThroughCentre(s0.g, s1.g[0], s1.g[1], f);
        } else {
            // The mirror of the case above: here f is the touching point, so it comes first and s
            // follows as its foot.
            f = AlongThroughCentre(s0.g, -s1.g[1], s1.g[0], f);
            s = Foot(s1.g, f);
        }
        return done();
    }
    if (circle0 && circle1) {
        const double ux = s1.g[0] - s0.g[0], uy = s1.g[1] - s0.g[1];
        if (perp0 && perp1) {
            // At right angles to both circles means along the line of centres. For concentric
            // circles that direction is zero and both points stay as picked.
            f = AlongThroughCentre(s0.g, ux, uy, f);
            s = AlongThroughCentre(s1.g, ux, uy, s);
            return done();
        }
        if (perp0) {
            P touch{};
            // Being perpendicular to the first circle, the line passes through its centre, which
            // leaves a tangent from that centre to the second circle. None exists when the centre
            // lies inside the second circle.
            if (!TangentFrom({s0.g[0], s0.g[1]}, s1.g, s, touch))
                return -1;
            s = touch;
            f = AlongThroughCentre(s0.g, touch.x - s0.g[0], touch.y - s0.g[1], f);
            return done();
        }
        if (perp1) {
            P touch{};
            if (!TangentFrom({s1.g[0], s1.g[1]}, s0.g, f, touch))
                return -1;
            f = touch;
            s = AlongThroughCentre(s1.g, touch.x - s1.g[0], touch.y - s1.g[1], s);
            return done();
        }
        P t1{}, t2{};
        // The picked points go in as references for choosing among the possible tangents, and the
        // touching points come back in separate variables.
        if (cadCommonTangent(f.x, f.y, s.x, s.y, s0.g[0], s0.g[1], s0.g[2], s1.g[0], s1.g[1], s1.g[2], t1.x,
                             t1.y, t2.x, t2.y) != 0)
            return -1;
        f = t1;
        s = t2;
        return done();
    }
    return 0;
}

// Moves the picked point (sx, sy) to where a circle about (cx, cy) touches the element in slot 0;
// the distance between the two is then the radius. Without an element the point stays as picked.
int cadResolveCircleSnap(double cx, double cy, double& sx, double& sy) {
    const tSnapSlot& slot = cadSnapState().slots[0];
    if (slot.element == 0 || BadFirstSnap(slot))
        return 0;
    if (slot.snap != 2)
        return -1;
    // The circle about the centre touches the line at the centre's foot, the
    // circle where the line of both centres meets it.
    const P s = slot.element == 3 ? Foot(slot.g, {cx, cy})
                                  : AlongThroughCentre(slot.g, cx - slot.g[0], cy - slot.g[1], {sx, sy});
    sx = s.x, sy = s.y;
    return 0;
}

// fx, fy go in as the first picked point and come back as the centre of the circle with the given
// radius. With both slots empty the centre is the midpoint of the picks.
int cadResolveTangentCircle(double& fx, double& fy, double sx, double sy, double radius) {
    const tSnapSlot& s0 = cadSnapState().slots[0];
    const tSnapSlot& s1 = cadSnapState().slots[1];
    if (BadFirstSnap(s0))
        return 0;
    const P f{fx, fy}, s{sx, sy}, middle{(fx + sx) / 2, (fy + sy) / 2};
    P centre = middle;
    if (s0.element != 0 && s0.snap != 2)
        return -1;
    if (s1.element != 0 && s1.snap != 2)
        return -1;
    bool found = true;
    if (s0.element == 0 && s1.element != 0) {
        // The pick without an element is a point the circle must pass through; it also decides on
        // which side of the element the centre lies.
        found = CentreThroughAndTangent(s1, f, s, radius, centre);
    } else if (s0.element != 0 && s1.element == 0) {
        found = CentreThroughAndTangent(s0, s, f, radius, centre);
    } else if (s0.element == 3 && s1.element == 3) {
        double l0[3], l1[3];
        ShiftedLine(s0.g, radius, f, l0);
        ShiftedLine(s1.g, radius, s, l1);
        // With the lines y = 0 and x = 0, radius 2 and picks at (8, 1) and (1, 8), the shifted
        // lines y = 2 and x = 2 cross at the centre (2, 2). Parallel lines have no single crossing
        // and are refused.
        found = cadIntersectLines(l0[0], l0[1], l0[2], l1[0], l1[1], l1[2], centre.x, centre.y) == 1;
    } else if (s0.element != 0) {
        // A line and a circle, or two circles: each shifted towards its own pick.
        const tSnapSlot& line = s0.element == 3 ? s0 : s1;
        const tSnapSlot& circle = s0.element == 3 ? s1 : s0;
        const P towardsLine = s0.element == 3 ? f : s, towardsCircle = s0.element == 3 ? s : f;
        P p1{}, p2{};
        int count = 0;
        if (s0.element == 4 && s1.element == 4) {
            count = cadIntersectCircles(s0.g[0], s0.g[1], ShiftedRadius(s0.g, radius, f), s1.g[0], s1.g[1],
                                        ShiftedRadius(s1.g, radius, s), p1.x, p1.y, p2.x, p2.y);
        } else {
            double l[3];
            ShiftedLine(line.g, radius, towardsLine, l);
            count = cadIntersectLineCircle(l[0], l[1], l[2], circle.g[0], circle.g[1],
                                           ShiftedRadius(circle.g, radius, towardsCircle), p1.x, p1.y, p2.x,
                                           p2.y);
        }
        found = NearerFound(count, p1, p2, middle, centre);
    }
    if (!found)
        return -1;
    fx = centre.x, fy = centre.y;
    return 0;
}

int cadAnyTangentSnap() {
    for (const tSnapSlot& slot : cadSnapState().slots)
        if (slot.snap == 2)
            return 1;
    return 0;
}
