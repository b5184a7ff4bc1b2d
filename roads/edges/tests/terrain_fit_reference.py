#!/usr/bin/env python3
"""The vertical alignment fitted to a ground line, worked out on its own.

Reads "chainage level" lines (the ground at the fitted offset, one line a
section, in chainage order) from the file named first, then fits with the
tolerance, rounding and grade tolerance given and prints the VPI rows as
"chainage,level,length" and, after them, the overlapping pairs as
"overlap a b".
"""

import math
import sys

NO_RADIUS = 2147483647.0
FAR = 100000.0


def tol(v):
    return abs(v) * 1e-12 + 1e-12


def before(a, b):
    return a < b - tol(b)


def after(a, b):
    return a > b + tol(b)


def mean_grade(points):
    if len(points) < 2:
        return 0.0
    grades = [(b[1] - a[1]) / (b[0] - a[0]) for a, b in zip(points, points[1:])]
    return sum(grades) / len(grades)


def deviation(points, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    return max((abs((p[0] - x1) * dy - (p[1] - y1) * dx) / length for p in points), default=0.0)


def radius(a, b, c, sign):
    (x1, y1), (x2, y2), (x3, y3) = a, b, c
    u = 2 * ((x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2))
    if abs(u) <= 1e-12:
        return NO_RADIUS, sign
    g = x2 * x2 - x1 * x1 + y2 * y2 - y1 * y1
    t = x3 * x3 - x1 * x1 + y3 * y3 - y1 * y1
    cx = ((y3 - y1) * g - (y2 - y1) * t) / u
    cy = ((x2 - x1) * t - (x3 - x1) * g) / u
    sign = 1 if y2 - tol(y2) > cy else -1
    return math.hypot(x1 - cx, y1 - cy), sign


def ratio(a, b):
    return min(a, b) / max(a, b)


def straight_end(ground, i, tolerance, last):
    """(point, index of the section that strayed) or None."""
    first = ground[i]
    points = [first]
    while before(ground[i][0], last):
        i += 1
        if i >= len(ground):
            return None
        points.append(ground[i])
        g = mean_grade(points)
        d = deviation(points, first[0], first[1], first[0] + FAR, first[1] + FAR * g)
        if d >= tolerance - tol(tolerance):
            along = ground[i - 1][0] - first[0]
            h = math.hypot(1.0, g)
            return (first[0] + along / h, first[1] + along * g / h), i
    return None


def curve_end(ground, start, i, last):
    """(point, its index) or None; i is the section the straight strayed at."""
    if i + 2 >= len(ground):
        return None
    window = [start, ground[i + 1], ground[i + 2]]
    i += 2
    m, s = radius(*window, 0)
    total, n = m, 1
    while not after(ground[i][0], last):
        window = window[1:]
        i += 1
        if i >= len(ground):
            return None
        window.append(ground[i])
        q, latest = radius(*window, 0)
        n += 1
        if latest != s or ratio(m, q) < 0.7 - tol(0.7):
            candidate, at = ground[i], i
            i += 1
            if i >= len(ground):
                return None
            q, latest = radius(window[0], window[1], ground[i], 0)
            if latest != s or ratio(m, q) < 0.7 - tol(0.7):
                return candidate, at
            window[2] = ground[i]
        total += q
        m = total / n
        s = latest
    return None


def crossing(a, b, c, d):
    d1 = (b[0] - a[0], b[1] - a[1])
    d2 = (d[0] - c[0], d[1] - c[1])
    den = d1[0] * d2[1] - d1[1] * d2[0]
    if abs(den) < 1e-300:
        return None
    t = ((c[0] - a[0]) * d2[1] - (c[1] - a[1]) * d2[0]) / den
    return (a[0] + t * d1[0], a[1] + t * d1[1])


def round_to(v, r):
    return r * math.floor((v + r / 2) / r) if r > 0 else v


def round_down(v, r):
    return r * math.floor(v / r) if r > 0 else v


def grade(a, b):
    rise, run = b[1] - a[1], b[0] - a[0]
    if abs(run) <= tol(a[0]):
        return NO_RADIUS
    if abs(rise) <= tol(a[1]):
        return 100 / NO_RADIUS
    return 100 * rise / run


def build_vpis(fitted, rounding, grade_tolerance):
    vpis = [[fitted[0][0], fitted[0][1], 0.0]]
    previous = None
    at = 0
    while True:
        while at < len(fitted) and fitted[at][2] != 'e':
            at += 1
        end = at + 1
        while end < len(fitted) and fitted[end][2] != 'b':
            end += 1
        if end >= len(fitted):
            break
        start, stop = fitted[at][:2], fitted[end][:2]
        nxt = end + 1
        if previous and not (math.isclose(previous[0][0], previous[1][0], rel_tol=1e-12, abs_tol=1e-12)
                             and math.isclose(previous[0][1], previous[1][1], rel_tol=1e-12, abs_tol=1e-12)):
            back, ahead = grade(*previous), grade(start, stop)
            if abs(back - ahead) >= grade_tolerance - tol(grade_tolerance):
                vpi = crossing(previous[0], previous[1], start, stop)
                if vpi and after(vpi[0], previous[0][0]) and before(vpi[0], stop[0]):
                    length = math.dist(previous[1], start)
                    vpis.append([vpi[0], vpi[1], round_to(length, rounding)])
                else:
                    nxt += 1
            else:
                start = previous[0]
        previous = (start, stop)
        at = nxt
    vpis.append([fitted[-1][0], fitted[-1][1], 0.0])
    return vpis


def shape(back, vpi, ahead):
    half = vpi[2] / 2
    gb = (vpi[1] - back[1]) / (vpi[0] - back[0]) if abs(vpi[0] - back[0]) > 1e-12 else 0.0
    ga = (ahead[1] - vpi[1]) / (ahead[0] - vpi[0]) if abs(ahead[0] - vpi[0]) > 1e-12 else 0.0
    bvc = (vpi[0] - half, vpi[1] - half * gb)
    evc = (vpi[0] + half, vpi[1] + half * ga)

    def normal(p, g):
        h = math.hypot(g, 1.0)
        return (p[0] - FAR * g / h, p[1] + FAR / h)

    centre = crossing(bvc, normal(bvc, gb), evc, normal(evc, ga)) or (0.0, 0.0)
    return bvc, evc, centre, math.dist(bvc, centre)


def refine(vpis, rounding):
    i = 1
    while i + 2 < len(vpis):
        s, p, q, r = vpis[i - 1], vpis[i], vpis[i + 1], vpis[i + 2]
        pb, pe, pc, pr = shape(s, p, q)
        qb, qe, qc, _ = shape(p, q, r)
        apart = math.dist(pc, qc)
        if before(qb[0], pe[0]) and before(pr, apart):
            overlap = math.ceil(pe[0] - qb[0])
            p[2] = max(0.0, p[2] - overlap)
            q[2] = max(0.0, q[2] - overlap)
        elif after(0.2 * pr, apart):
            joined = crossing(s, p, r, q)
            if joined:
                p[0], p[1] = joined
                p[2] = round_to(math.dist(pb, qe), rounding)
                del vpis[i + 1]
                continue
        i += 1


def rows(vpis, rounding):
    overlaps = []
    for i in range(len(vpis) - 1):
        p, q = vpis[i], vpis[i + 1]
        o = q[0] - p[0] - (p[2] + q[2]) / 2
        if o < -1e-12:
            done = False
            if p[2] != 0 and q[2] != 0:
                t = p[2] / q[2]
                first = round_down(o * t + p[2], rounding)
                second = round_down((2 - t) * o + q[2], rounding)
                half = 0.5 + tol(0.5)
                if first > 1e-12 and second > 1e-12 and first > half * p[2] and second > half * q[2]:
                    p[2], q[2] = first, second
                    done = True
            if not done:
                overlaps.append((i + 1, i + 2))
    return overlaps


def fit(ground, tolerance, rounding, grade_tolerance):
    last = ground[-1][0]
    fitted = [(ground[0][0], ground[0][1], 'e')]
    i = 0
    while True:
        found = straight_end(ground, i, tolerance, last)
        if not found:
            break
        point, i = found
        fitted.append((point[0], point[1], 'b'))
        found = curve_end(ground, point, i, last)
        if not found:
            break
        point, i = found
        fitted.append((point[0], point[1], 'e'))
    fitted.append((ground[-1][0], ground[-1][1], 'b'))
    vpis = build_vpis(fitted, rounding, grade_tolerance)
    refine(vpis, rounding)
    return vpis, rows(vpis, rounding)


def main():
    with open(sys.argv[1]) as f:
        ground = [tuple(map(float, line.split())) for line in f if line.strip()]
    vpis, overlaps = fit(ground, float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]))
    for v in vpis:
        print("%.3f,%.3f,%.3f" % tuple(v))
    for a, b in overlaps:
        print("overlap %d %d" % (a, b))


if __name__ == "__main__":
    main()
