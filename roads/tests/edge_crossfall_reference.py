#!/usr/bin/env python3
"""Crossfalls along a road worked out from the road's geometry, not from
the program's breaks: each side a chain of straight pieces between its
knots (the TRH rotation adds a knot where the outer side, turning at its
own rate, has come round to the inner side's crown slope), and each
rounded knot replaced over its zone by the quadratic that leaves the
incoming piece with its slope and meets the outgoing piece at the zone's
end (three conditions solved as a linear system)."""


def solve3(m, v):
    # Cramer's rule.
    def det(a):
        return (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
                - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]))
    d = det(m)
    out = []
    for col in range(3):
        a = [row[:] for row in m]
        for r in range(3):
            a[r][col] = v[r]
        out.append(det(a) / d)
    return out


def linear(knots, x):
    for (x0, y0), (x1, y1) in zip(knots, knots[1:]):
        if x0 <= x <= x1:
            return y0 if x1 == x0 else y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return knots[0][1] if x < knots[0][0] else knots[-1][1]


def rounded(knots, rounds, x):
    """rounds: {knot index: half length}."""
    for i, h in rounds.items():
        c = knots[i][0]
        if c - h < x < c + h:
            (xa, ya), (xb, yb) = knots[i - 1], knots[i]
            g1 = (yb - ya) / (xb - xa)
            (xc, yc) = knots[i + 1]
            g2 = (yc - yb) / (xc - xb)
            s = c - h
            # y = a + b u + k u^2 with u = x - s: the incoming line's value
            # and slope at s, the outgoing line's value at c + h.
            a0 = yb - g1 * h
            m = [[1, 0, 0], [0, 1, 0], [1, 2 * h, 4 * h * h]]
            a, b, k = solve3(m, [a0, g1, yb + g2 * h])
            u = x - s
            return a + b * u + k * u * u
    return linear(knots, x)


def rotation_knot(xa, xb, crown, outer_a, outer_b):
    # Where the outer side, linear from A to B, reaches the inner side's
    # crown slope.
    return xa + (crown - outer_a) * (xb - xa) / (outer_b - outer_a)


cases = {
    # crown at 0 (left +2, right -2) to one way at 80 (-6, -6), TRH:
    # the right side is inner.
    "crown to one way": (
        [(0, 2), (80, -6)],
        [(0, -2), (rotation_knot(0, 80, -2, 2, -6), -2), (80, -6)],
        [10, 40, 60, 79]),
    # one way at 0 to crown at 80 (held to 160), TRH.
    "one way to crown": (
        [(0, -6), (80, 2), (160, 2)],
        [(0, -6), (rotation_knot(0, 80, -2, -6, 2), -2), (80, -2), (160, -2)],
        [20, 40, 60]),
    "crown to one way, no TRH": (
        [(0, 2), (80, -6)],
        [(0, -2), (80, -6)],
        [10, 40, 60]),
}
for name, (left, right, xs) in cases.items():
    for x in xs:
        print(f"{name}: x={x} left={linear(left, x):.12g} right={linear(right, x):.12g}")

# Rounded: flat to 100, then 0.1 %/m up on the left, 0.05 %/m down on the
# right, a half rounding of 10 m at 100.
left = [(0, 0), (100, 0), (200, 10)]
right = [(0, 0), (100, 0), (200, -5)]
for x in [90, 95, 100, 105, 110, 150]:
    print(f"rounded: x={x} left={rounded(left, {1: 10}, x):.12g} right={rounded(right, {1: 10}, x):.12g}")
