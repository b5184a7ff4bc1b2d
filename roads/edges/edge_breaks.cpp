// Crossfall breaks and the crossfall at a chainage.

#include "edges/edge_breaks.h"

#include <algorithm>
#include <cmath>

#include "database/points/site_display.h"

namespace {

constexpr double kTol = 1e-12;
// Stands in for a span of zero between two breaks, so that a gradient can still be divided out.
constexpr double kLeastSpan = 0.0005;

// Point numbers are 1-based throughout, hence the `i - 1`; this leaves 0 free to mean that none
// was found.
bool IsCrossfall(const EdgePointData* points, int i) {
    return points[i - 1].kind == 1;
}

double Crossfall(const EdgePointData& p, int side) {
    return side ? p.rightCrossfall : p.leftCrossfall;
}

double& BreakAt(CrossfallBreak& b, int side) {
    return side ? b.rightChainage : b.leftChainage;
}

double BreakAt(const CrossfallBreak& b, int side) {
    return side ? b.rightChainage : b.leftChainage;
}

double& HalfRound(CrossfallBreak& b, int side) {
    return side ? b.rightHalfRound : b.leftHalfRound;
}

double HalfRound(const CrossfallBreak& b, int side) {
    return side ? b.rightHalfRound : b.leftHalfRound;
}

// A null pointer means the work cannot be interrupted.
bool Escaped(int* escape) {
    return escape != nullptr && dbfCheckEscape(*escape, 1) != 0;
}

// The first crossfall point from `from` on (1-based); 0 when none.
int NextCrossfall(const EdgePointData* points, int count, int from) {
    for (int i = std::max(from, 1); i <= count; ++i)
        if (IsCrossfall(points, i))
            return i;
    return 0;
}

int PreviousCrossfall(const EdgePointData* points, int from) {
    for (int i = from; i >= 1; --i)
        if (IsCrossfall(points, i))
            return i;
    return 0;
}

// Moves the inner side's break of a crown point to where the outer side,
// turning linearly from A to B, reaches the inner side's crown slope.
void ShiftForRotation(const EdgePointData* points, int count, CrossfallBreak* breaks, int a, int b) {
    const EdgePointData& A = points[a - 1];
    const EdgePointData& B = points[b - 1];
    const double dL = B.leftCrossfall - A.leftCrossfall;
    const double dR = B.rightCrossfall - A.rightCrossfall;
    const double D = B.chainage - A.chainage;
    // True for a crown, where the left crossfall exceeds the right, as in 2 and -2; false for a
    // full 6 and 6. A shift needs a crown at exactly one end of the pair.
    const bool aRaised = A.leftCrossfall - A.rightCrossfall > kTol;
    const bool bRaised = B.leftCrossfall - B.rightCrossfall > kTol;
    if (aRaised == bRaised)
        return;
    int inner;
    // The side that turns less is the inner one. When both turn equally, within tolerance, there
    // is no inner side and the breaks stay put. This also keeps the outer change, a divisor below,
    // away from zero.
    if (std::fabs(dL) > std::fabs(dR) + std::fabs(dR) * kTol + kTol)
        inner = 1;
    else if (std::fabs(dL) < std::fabs(dR) - (std::fabs(dR) * kTol + kTol))
        inner = 0;
    else
        return;
    const int outer = 1 - inner;
    const double aInner = Crossfall(A, inner), bInner = Crossfall(B, inner);
    if (EdgeEqual(aInner, bInner))
        return;
    // With A at 100 holding 2 and -2, and B at 180 holding 6 and 6, the left side is inner and the
    // target is 2. The right side reaches it at 100 + 4 * 80 / 8 = 140, so A's left break moves to
    // 140.
    const double target = aRaised ? aInner : bInner;
    const double dOuter = outer ? dR : dL;
    const double f = A.chainage + (target - Crossfall(A, outer)) * D / dOuter;
    // Written as a negation so that a NaN is turned away along with a position at or past B.
    if (!(f < A.chainage + D))
        return;
    // The break moved is that of whichever end is the crown; the last point's break is left where
    // it is.
    if (aRaised)
        BreakAt(breaks[a - 1], inner) = f;
    else if (b != count)
        BreakAt(breaks[b - 1], inner) = f;
}

// A crossfall point's rounding reaches no more than halfway to the
// crossfall points either side of it.
bool LimitRounding(const EdgePointData* points, int count, CrossfallBreak* breaks, int side, int* escape) {
    for (int c = 2; c <= count; ++c) {
        if (!IsCrossfall(points, c))
            continue;
        // The last crossfall point has no follower to measure against, so it keeps its rounding,
        // as the first point does.
        const int r = NextCrossfall(points, count, c + 1);
        if (r == 0)
            break;
        int q = PreviousCrossfall(points, c - 1);
        if (q == 0)
            q = 1;
        const double at = BreakAt(breaks[c - 1], side);
        const double toNext = std::fabs(BreakAt(breaks[r - 1], side) - at);
        const double toPrevious = std::fabs(at - BreakAt(breaks[q - 1], side));
        const double d = std::min(toNext, toPrevious);
        double& half = HalfRound(breaks[c - 1], side);
        // Half the smaller gap, cut down to a whole number: breaks at 100, 130 and 175 limit the
        // middle one to 15. A gap under 2 removes the rounding altogether.
        half = std::min(half, std::floor(d / 2.0));
        if (Escaped(escape))
            return false;
    }
    return true;
}

}  // namespace

// The order matters: breaks start at the points' own chainages, the TRH shift moves some of them,
// and only then are the roundings limited, since the limits measure between the shifted breaks. An
// escape returns at once and leaves the array partly prepared.
void edgePrepareBreaks(const EdgePointData* points, int count, CrossfallBreak* breaks, int trh, int* escape) {
    for (int i = 0; i < count; ++i) {
        breaks[i] = {points[i].chainage, points[i].chainage, points[i].halfRounding, points[i].halfRounding};
        if (Escaped(escape))
            return;
    }
    if (count >= 2) {
        int position = 1;
        while (position < count) {
            int a = NextCrossfall(points, count, position);
            // When no crossfall point is left before the last point, the final two points form the
            // pair. Since b is greater than a, and a is never before position, the loop moves
            // forward on each pass.
            if (a == 0 || a >= count)
                a = count - 1;
            int b = NextCrossfall(points, count, a + 1);
            if (b == 0)
                b = count;
            if (trh)
                ShiftForRotation(points, count, breaks, a, b);
            if (Escaped(escape))
                return;
            position = b;
        }
    }
    for (int side = 0; side < 2; ++side)
        if (!LimitRounding(points, count, breaks, side, escape))
            return;
}

namespace {

// Evaluates one side of the road, 0 for left and 1 for right. It keeps a reference to the profile,
// which must outlive it.
class SideProfile {
public:
    SideProfile(const EdgeProfile& profile, int side) : m_p(profile), m_side(side) {}

    // false when no crossfall point lies at or before the start point.
    bool At(double x, int start, double& value) const {
        const int count = m_p.count;
        const double xr = Run(x);
        int P = PreviousCrossfall(m_p.points, std::clamp(start, 1, count));
        if (P == 0) {
            // The first crossfall point's own chainage is its.
            const int first = NextCrossfall(m_p.points, count, 1);
            // Before the first crossfall point there is nothing to interpolate from, so only a
            // position on that point's break gets an answer.
            if (first == 0 || !EdgeEqual(xr, Break(first)))
                return false;
            P = first;
        }
        int N = Following(P);
        int N2 = Following(N);
        value = Straight(xr, P, N, N2);

        double c = Break(N), h = Half(N);
        bool rounded = Inside(xr, c, h);
        // The position may lie in the second half of the rounding around P instead of the first
        // half of the one at N, so the three points move back by one and the test is repeated.
        if (!rounded && P != 1) {
            N2 = N;
            N = P;
            P = PreviousCrossfall(m_p.points, P - 1);
            if (P == 0)
                P = 1;
            c = Break(N);
            h = Half(N);
            rounded = Inside(xr, c, h);
        }
        if (rounded && std::fabs(h) > kTol) {
            // A parabola replaces the corner, meeting the incoming line at c - h and the outgoing
            // one at c + h. With a crossfall of 4 at the break, h = 10 and gradients of 0.1 and
            // then 0, the value at the break is 3.75.
            const double g1 = (C(N) - C(P)) / Span(c - Break(P));
            const double g2 = (C(N2) - C(N)) / Span(Break(N2) - c);
            const double y = xr - (c - h);
            value = C(N) - g1 * h + g1 * y + (g2 - g1) * y * y / (4.0 * h);
        }
        return true;
    }

private:
    static double Span(double d) { return std::fabs(d) <= kTol ? kLeastSpan : d; }
    // Both ends are excluded, which costs nothing because the curve and the straight lines agree
    // there, and a half-length of 0 is never inside.
    static bool Inside(double x, double c, double h) { return x > c - h && x < c + h; }

    // Distances are measured in running chainage when the profile supplies a conversion, so x, the
    // breaks and the points must all pass through here before being compared.
    double Run(double chainage) const { return m_p.toRunning ? m_p.toRunning(chainage) : chainage; }
    double C(int i) const { return Crossfall(m_p.points[i - 1], m_side); }
    double Break(int i) const { return Run(BreakAt(m_p.breaks[i - 1], m_side)); }
    double Half(int i) const { return HalfRound(m_p.breaks[i - 1], m_side); }
    double Chainage(int i) const { return Run(m_p.points[i - 1].chainage); }
    // The next crossfall point, or the last point.
    int Following(int i) const {
        // Falling back to the last point means the result may not be a crossfall point, and may
        // equal i itself at the end.
        const int next = NextCrossfall(m_p.points, m_p.count, i + 1);
        return next == 0 ? m_p.count : next;
    }

    double Straight(double x, int P, int N, int N2) const {
        if (P == 1 && EdgeBelow(x, Break(P)))
            return C(P);
        // The inner side held at its crown slope up to the crown point.
        if (EdgeAbove(x, Break(P)) && !EdgeAbove(x, Chainage(P)))
            return C(P);
        // A break shifted beyond its point holds that point's crossfall until the break is
        // reached.
        if (!EdgeBelow(x, Chainage(N)) && EdgeBelow(x, Break(N)))
            return C(N);
        // The slope runs from the later of P's two positions to the earlier of N's, leaving out
        // the held stretches. With P at 100, its break at 140 and N at 180, crossfalls 2 and 6
        // give 4 at 160.
        const double S = std::max(Break(P), Chainage(P));
        const double E = std::min(Break(N), Chainage(N));
        if (!EdgeAbove(x, E))
            return std::fabs(E - S) <= kTol ? C(N) : C(P) + (C(N) - C(P)) * (x - S) / (E - S);
        if (m_p.hasRangeEnd && EdgeEqual(x, m_p.rangeEnd))
            return C(N);
        // Beyond N the same line is carried on towards N2; if the two coincide, N's crossfall is
        // held.
        const double E2 = std::min(Break(N2), Chainage(N2));
        return std::fabs(E2 - E) <= kTol ? C(N) : C(N) + (C(N2) - C(N)) * (x - E) / (E2 - E);
    }

    const EdgeProfile& m_p;
    int m_side;
};

}  // namespace

void edgeCrossfallAt(const EdgeProfile& profile, double x, int leftIndex, int rightIndex, double& left,
                     double& right) {
    double l = 0.0, r = 0.0;
    // Both sides must succeed, otherwise both take the normal crossfalls, so an answer never mixes
    // a computed side with a fallback one.
    if (profile.count < 1 || !SideProfile(profile, 0).At(x, leftIndex, l) ||
        !SideProfile(profile, 1).At(x, rightIndex, r)) {
        // The straight's crossfalls, as every other answer, left to right.
        left = profile.normalLeft;
        right = profile.normalRight;
        return;
    }
    left = l;
    right = r;
}

// `s` is both the starting point and the result, and the scan only moves it forward, except that a
// position at or before the first break resets it to 1. Breaks at 0, 100, 200 and 300 with x = 150
// and s = 1 give 2. Past the last break it returns false and leaves `s` alone. There must be at
// least one break.
bool edgeBreakBefore(const CrossfallBreak* breaks, int count, double x, int side, int& s) {
    auto at = [&](int i) { return side ? breaks[i - 1].rightChainage : breaks[i - 1].leftChainage; };
    if (!EdgeAbove(x, at(1))) {
        s = 1;
        return true;
    }
    if (EdgeAbove(x, at(count)))
        return false;
    for (int t = std::max(s, 1); t < count; ++t)
        if (EdgeAbove(x, at(t)))
            s = t;
    return true;
}

// Searches from `k`, which must be at least 1, and so suits positions that advance. A position on
// a shared point takes the earlier interval: points at 0, 50 and 100 with x = 50 and k = 1 give 1.
// A miss resets `k` to 1, so the next search covers everything.
int edgeIntervalAt(const EdgePointData* points, int count, double x, int& k) {
    for (int t = k; t < count; ++t)
        if (!EdgeBelow(x, points[t - 1].chainage) && !EdgeAbove(x, points[t].chainage)) {
            k = t;
            return 1;
        }
    k = 1;
    return 0;
}
