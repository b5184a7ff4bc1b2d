#include "cad/input/tangent_snaps.h"

#include <cctype>
#include <cmath>

#include "cad/base/cad_distances.h"
#include "cad/base/cad_vector.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/jumps.h"
#include "cad/input/point_input.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct P {
    double x, y;
};

// The first when strictly nearer the reference, else the second.
P Nearer(P first, P second, P ref) {
    const double toFirst = cadDistance(first.x, first.y, ref.x, ref.y);
    return toFirst < cadDistance(second.x, second.y, ref.x, ref.y) ? first : second;
}

// Foot of the perpendicular from a point on a line a x + b y = c (unit normal).
P Foot(const double* l, P p) {
    const double d = l[0] * p.x + l[1] * p.y - l[2];
    return {p.x - d * l[0], p.y - d * l[1]};
}

// Where the line through a point of the circle's plane along a direction meets
// the circle, nearer the reference.
P AlongThroughCentre(const double* c, double dx, double dy, P ref) {
    const double n = cadVectorLength({dx, dy});
    if (n < 1e-12)
        return ref;
    dx /= n, dy /= n;
    return Nearer({c[0] + c[2] * dx, c[1] + c[2] * dy}, {c[0] - c[2] * dx, c[1] - c[2] * dy}, ref);
}

// The touching point of the tangent from p to a circle, the one nearer ref; false when p lies inside.
bool TangentFrom(P p, const double* c, P ref, P& touch) {
    const double r = c[2], h = cadDistance(p.x, p.y, c[0], c[1]);
    if (std::abs(h - r) < 10) {
        touch = AlongThroughCentre(c, p.x - c[0], p.y - c[1], p);
        return true;
    }
    if (h < r)
        return false;
    const double e = kPi - std::acos(r / h);
    const double u = std::atan2(c[1] - p.y, c[0] - p.x);
    touch = Nearer({c[0] + r * std::cos(u + e), c[1] + r * std::sin(u + e)},
                   {c[0] + r * std::cos(u - e), c[1] + r * std::sin(u - e)}, ref);
    return true;
}

// The common tangent of two circles whose touching points lie nearest the references.
bool CommonTangent(const double* c1, const double* c2, P r1, P r2, P& t1, P& t2) {
    const double d = cadDistance(c2[0], c2[1], c1[0], c1[1]);
    if (std::abs(c1[2] - c2[2]) > d || d < 10)
        return false;
    const double u = std::atan2(c2[1] - c1[1], c2[0] - c1[0]);
    const double w = std::asin((c2[2] - c1[2]) / d);
    struct Pair {
        double a1, a2;
    };
    Pair pairs[4] = {{u + w + kPi / 2, u + w + kPi / 2}, {u - w - kPi / 2, u - w - kPi / 2}};
    int count = 2;
    if (c1[2] + c2[2] <= d) {
        const double v = std::asin((c1[2] + c2[2]) / d);
        pairs[count++] = {u - v + kPi / 2, u - v + kPi / 2 + kPi};
        pairs[count++] = {u + v - kPi / 2, u + v - kPi / 2 + kPi};
    }
    double best = 1e300;
    for (int i = 0; i < count; ++i) {
        const P a{c1[0] + c1[2] * std::cos(pairs[i].a1), c1[1] + c1[2] * std::sin(pairs[i].a1)};
        const P b{c2[0] + c2[2] * std::cos(pairs[i].a2), c2[1] + c2[2] * std::sin(pairs[i].a2)};
        const double sum = cadDistance(a.x, a.y, r1.x, r1.y) + cadDistance(b.x, b.y, r2.x, r2.y);
        if (sum < best) {
            best = sum;
            t1 = a;
            t2 = b;
        }
    }
    return true;
}

}  // namespace

tSnapState& cadSnapState() {
    static tSnapState state;
    return state;
}

bool tSnapState::Validate(char letter) const {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const char* refusal = nullptr;
    if (c == 'P' && lineMode == 0)
        refusal = "Perp Snap only valid while drawing lines";
    else if (c == 'P' && pickIndex == 0)
        refusal = "Perp Snap only valid when specifying the second point of a line";
    else if (c == 'T' && lineMode != 0 && pickIndex == 0)
        refusal = "Tan Snap only valid when specifying the second point of a line";
    else if (c == 'T' && lineMode == 0)
        refusal = "Tan Snap only valid when drawing lines and circles";
    if (refusal == nullptr)
        return true;
    cadWarningBox(nullptr, "%s", refusal);
    return false;
}

void cadUpdateSnapState(tCadView& window) {
    tCursor& cursor = window.Cursor();
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(cursor.SnapLetter())));
    if ((letter == 'P' || letter == 'T') && cadSnapState().lineMode == 0) {
        cursor.SetSnapLetter('F');
        window.Input().UpdateCursorShape();
    }
}

int cadSnapTangentPerp(tCadView& window, double x, double y) {
    const char letter =
        static_cast<char>(std::toupper(static_cast<unsigned char>(window.Cursor().SnapLetter())));
    if (letter != 'P' && letter != 'T')
        return 1;
    tSnapState& state = cadSnapState();
    if (state.lineMode == 0 && !cadMacroState().InputPending())
        return 1;
    const double half = window.GetVPort()->GetViewWidth() * kJumpSquareShare;
    const tNearElement near = cadNearestLineOrArc(window, x, y, half);
    if (near.kind == 0)
        return 0;
    tSnapSlot slot;
    slot.snap = letter == 'P' ? 1 : 2;
    slot.element = near.kind;
    slot.px = x;
    slot.py = y;
    if (near.kind == 3) {
        const double dx = near.x2 - near.x1, dy = near.y2 - near.y1, n = cadVectorLength({dx, dy});
        if (n < 1e-12)
            return 0;
        slot.g[0] = -dy / n;
        slot.g[1] = dx / n;
        slot.g[2] = slot.g[0] * near.x1 + slot.g[1] * near.y1;
    } else {
        slot.g[0] = near.cx;
        slot.g[1] = near.cy;
        slot.g[2] = near.radius;
    }
    state.slots[state.pickIndex > 1 ? 1 : state.pickIndex] = slot;
    return 1;
}

int cadResolveTangentSnap(double& fx, double& fy, double& sx, double& sy) {
    const tSnapSlot& s0 = cadSnapState().slots[0];
    const tSnapSlot& s1 = cadSnapState().slots[1];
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
        if (line1)
            return perp1 ? (s = Foot(s1.g, f), done()) : -1;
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
    if (line0 && line1)
        return -1;
    if (line0 && circle1) {
        if (!perp0)
            return -1;
        if (perp1) {
            f = Foot(s0.g, {s1.g[0], s1.g[1]});
            s = AlongThroughCentre(s1.g, s0.g[0], s0.g[1], s);
        } else {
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
            f = AlongThroughCentre(s0.g, -s1.g[1], s1.g[0], f);
            s = Foot(s1.g, f);
        }
        return done();
    }
    if (circle0 && circle1) {
        const double ux = s1.g[0] - s0.g[0], uy = s1.g[1] - s0.g[1];
        if (perp0 && perp1) {
            f = AlongThroughCentre(s0.g, ux, uy, f);
            s = AlongThroughCentre(s1.g, ux, uy, s);
            return done();
        }
        if (perp0) {
            P touch{};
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
        if (!CommonTangent(s0.g, s1.g, f, s, t1, t2))
            return -1;
        f = t1;
        s = t2;
        return done();
    }
    return 0;
}
