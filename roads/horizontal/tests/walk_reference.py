#!/usr/bin/env python3
"""Points of the chainage walk tests' alignments, found another way than the
library finds them: each curve built from its shifted circle's centre
(alignment_reference.py), a point on a transition by integrating the
clothoid numerically, on an arc by turning about the centre. The chainages
visited follow the walk's rules: multiples of the straights interval up to
and onto a curve's first key point, of the curves interval on the curve,
the key points, the end. Prints walk_reference_points.h."""
import contextlib
import io
import math

with contextlib.redirect_stdout(io.StringIO()):
    from alignment_reference import bearing, clothoid_end, curve, dist, polar

def mm(c):
    return math.floor(c * 1000 + 0.5) / 1000

def step(w, interval):
    n = interval + math.floor(w / interval) * interval
    if round(n, 3) == round(w, 3):
        n = round(w, 4) + interval
    return n

def build(start_ch, pts, curves):
    """Pieces along the road: (kind, from, to, evaluator) and key points."""
    pieces, keys = [], []
    ch, here, back = start_ch, pts[0], bearing(pts[0], pts[1])
    for i, (R, L1, L2) in enumerate(curves, start=1):
        c = curve(pts[i - 1], pts[i], pts[i + 1], R, L1, L2)
        b, f = bearing(pts[i - 1], pts[i]), bearing(pts[i], pts[i + 1])
        d = 1 if ((f - b + math.pi) % (2 * math.pi) - math.pi) >= 0 else -1
        btc = mm(ch + dist(here, c["btc"]))
        bc = mm(btc + L1)
        ec = mm(bc + c["arc"])
        etc = mm(ec + L2)
        pieces.append(("s", ch, btc, straight(here, b, ch)))
        if L1:
            pieces.append(("t", btc, bc, entry(c["btc"], b, d, R, L1, btc)))
        pieces.append(("c", bc, ec, arc(c["centre"], c["bc"], d, R, bc)))
        if L2:
            pieces.append(("t", ec, etc, exit_(c["etc"], f, d, R, L2, etc)))
        keys.append((i, L1, L2, btc, bc, ec, etc, c))
        ch, here = etc, c["etc"]
    end = mm(ch + dist(here, pts[-1]))
    pieces.append(("s", ch, end, straight(here, bearing(here, pts[-1]), ch)))
    return pieces, keys, end

def straight(p, b, c0):
    return lambda c: polar(p, b, c - c0)

def clothoid(s, R, L):
    """(x along, y across) at s along a clothoid reaching radius R at L: the
    one reaching R*L/s at s."""
    return (0.0, 0.0) if s == 0 else clothoid_end(s, R * L / s)

def entry(p, b, d, R, L, c0):
    def at(c):
        x, y = clothoid(c - c0, R, L)
        return polar(polar(p, b, x), b + d * math.pi / 2, y)
    return at

def exit_(p, f, d, R, L, c1):
    def at(c):
        x, y = clothoid(c1 - c, R, L)
        return polar(polar(p, f + math.pi, x), f + d * math.pi / 2, y)
    return at

def arc(centre, bc, d, R, c0):
    t0 = bearing(centre, bc)
    return lambda c: polar(centre, t0 + d * (c - c0) / R, R)

def position(pieces, c):
    for kind, a, b, at in pieces:
        if a - 1e-9 <= c <= b + 1e-9:
            return at(c)
    raise ValueError(c)

def walk(start_ch, pts, curves, straights, curves_interval, stop=None):
    pieces, keys, end = build(start_ch, pts, curves)
    stop = end if stop is None else stop
    out = []
    w = last = start_ch
    last_key = None

    def point(c, kind=0, name=None):
        nonlocal last, last_key
        if kind == 0 and last_key is not None and abs(c - last_key) < 5e-4:
            return
        if c > stop + 1e-9:
            return
        y, x = position(pieces, c)
        out.append((kind, c, y, x, name or "%.3f" % c))
        last = c
        last_key = c if kind else None

    for i, L1, L2, btc, bc, ec, etc, c in keys:
        while w <= btc + 1e-9 and w <= stop + 1e-9:
            point(w)
            w = step(w, straights)
        first = btc if L1 else bc
        point(first, 1 if L1 else 2, ("BTC%d" if L1 else "BC%d") % i)
        w = step(first, curves_interval)
        if L1:
            while w < bc - 1e-9:
                point(w)
                w = step(w, curves_interval)
            point(bc, 2, "BC%d" % i)
            w = step(bc, curves_interval)
        while w < ec - 1e-9:
            point(w)
            w = step(w, curves_interval)
        point(ec, 3, "EC%d" % i)
        if L2:
            while w < etc - 1e-9:
                point(w)
                w = step(w, curves_interval)
            point(etc, 4, "ETC%d" % i)
        w = step(last, straights)
    while w <= end + 1e-9 and w <= stop + 1e-9:
        point(w)
        w = step(w, straights)
    if end > last + 1e-9 and end - 0.005 <= stop:
        point(end)
    return out

def table(name, array, rows):
    print("// %s" % name)
    print("inline const WalkExpected %s[] = {" % array)
    for kind, c, y, x, label in rows:
        print('    {%d, %.4f, %.4f, %.4f, "%s"},' % (kind, c, y, x, label))
    print("};")

print("#pragma once")
print("// Made by tests/walk_reference.py: the walk's points found another way.")
print("")
print("struct WalkExpected {")
print("    int kind;")
print("    double chainage, y, x;")
print("    const char* name;")
print("};")
table("two PIs from 13.5, straights 20", "kWalkTwoPIs",
      walk(13.5, [(0, 0), (0, 100)], [], 20, 10))
table("three PIs, unequal transitions, straights 20, curves 10", "kWalkTransitions",
      walk(1000.0, [(0, 0), (0, 400), (300, 700)], [(200.0, 40.0, 60.0)], 20, 10))
table("three PIs, a left-hand simple curve, straights 25, curves 7", "kWalkLeftSimple",
      walk(0.0, [(0, 0), (0, 300), (-200, 500)], [(150.0, 0.0, 0.0)], 25, 7))
table("three PIs, a right-hand simple curve whose BC falls on an interval", "kWalkBCOnInterval",
      walk(0.0, [(0, 0), (0, 200), (100, 200)], [(100.0, 0.0, 0.0)], 20, 10))
table("four PIs, straights 50, curves 20", "kWalkFourPIs",
      walk(0.0, [(1000, 5000), (1200, 5300), (1250, 5650), (1000, 5900)],
           [(300.0, 50.0, 50.0), (250.0, 0.0, 0.0)], 50, 20))
table("three PIs, a left-hand entry transition only, from a negative start", "kWalkEntryOnlyLeft",
      walk(-37.25, [(0, 0), (0, 250), (-150, 420)], [(180.0, 35.0, 0.0)], 20, 8))
table("three PIs, a right-hand exit transition only", "kWalkExitOnlyRight",
      walk(0.0, [(0, 0), (0, 300), (250, 450)], [(120.0, 0.0, 45.0)], 20, 10))
table("three PIs, left-hand transitions longer in than out", "kWalkLeftTransitions",
      walk(250.0, [(0, 0), (0, 300), (-220, 480)], [(160.0, 60.0, 25.0)], 20, 10))
