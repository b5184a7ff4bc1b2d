#!/usr/bin/env python3
"""The small dual road of the road strings tests and the centre line's points
at the strings' chainages, found another way than the library finds them:
the curves built from their shifted circles (alignment_reference.py), a point
on a transition by integrating the clothoid to it, on an arc by turning about
the centre. Prints road_strings_reference.h."""
import contextlib
import io
import math
import os
import sys

# The curves are built as the horizontal alignment's tests build theirs.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "horizontal", "tests"))
with contextlib.redirect_stdout(io.StringIO()):
    from alignment_reference import bearing, clothoid_at, curve, dist, polar

START = 1003.2
PTS = [(1000.0, 2000.0), (1000.0, 2150.0), (1110.0, 2260.0), (1104.0, 2370.0)]
CURVES = [(150.0, 30.0, 30.0), (-120.0, 0.0, 0.0)]  # a right-hand curve with transitions, a left-hand one


def pieces():
    """(kind, from chainage, to chainage, point at chainage) along the road."""
    out = []
    ch, here = START, PTS[0]
    for i, (R, L1, L2) in enumerate(CURVES, start=1):
        r = abs(R)
        c = curve(PTS[i - 1], PTS[i], PTS[i + 1], r, L1, L2)
        b, f = bearing(PTS[i - 1], PTS[i]), bearing(PTS[i], PTS[i + 1])
        s = 1 if R > 0 else -1
        btc = ch + dist(here, c["btc"])
        start, sb = here, ch
        out.append(("s", sb, btc, lambda k, p=start, q=sb, bb=b: polar(p, bb, k - q)))
        bc, ec = btc + L1, btc + L1 + c["arc"]
        etc = ec + L2
        if L1 > 0:
            def entry(k, p=c["btc"], q=btc, bb=b, L=L1, sg=s, r=r):
                a, y = clothoid_at(k - q, r, L)
                return polar(polar(p, bb, a), bb + sg * math.pi / 2, y)
            out.append(("t", btc, bc, entry))
        cen = c["centre"]
        a0 = bearing(cen, c["bc"])
        out.append(("c", bc, ec, lambda k, cc=cen, a=a0, q=bc, sg=s, r=r: polar(cc, a + sg * (k - q) / r, r)))
        if L2 > 0:
            def exit_(k, p=c["etc"], q=etc, ff=f, L=L2, sg=s, r=r):
                a, y = clothoid_at(q - k, r, L)
                return polar(polar(p, ff + math.pi, a), ff + sg * math.pi / 2, y)
            out.append(("t", ec, etc, exit_))
        ch, here = etc, c["etc"]
    end = ch + dist(here, PTS[-1])
    out.append(("s", ch, end, lambda k, p=here, q=ch, bb=bearing(here, PTS[-1]): polar(p, bb, k - q)))
    return out, end


def main():
    ps, end = pieces()
    print("#pragma once")
    print("// Made by tests/road_strings_reference.py: the small dual road's design lines")
    print("// and its centre line at the strings' chainages, found another way.")
    print()
    print("// type, chainage, value (signed radius), y, x")
    print("inline const char* const kSmallRoadElements =")
    values = {}
    for i, (R, L1, L2) in enumerate(CURVES):
        values[i] = R
    curve_no = 0
    lines = []
    for kind, a, b, at in ps:
        y, x = at(a)
        value = 0.0
        if kind == "c":
            value = CURVES[curve_no][0]
        if kind == "t" and lines and lines[-1][0] == "c":
            value = lines[-1][2]
        if kind == "c":
            curve_no += 1
        lines.append((kind, a, value, y, x))
    y, x = PTS[-1]
    lines.append(("s", end, 0.0, y, x))
    for kind, a, value, y, x in lines:
        print(f'    "{kind},{a:.6f},{value:.6f},{y:.6f},{x:.6f}\\n"')
    print("    ;")
    print("inline const char* const kSmallRoadPIs =")
    print(f'    "S,{START:.3f},0,0,{PTS[0][0]:.6f},{PTS[0][1]:.6f},0,0\\n"')
    for i, (R, L1, L2) in enumerate(CURVES, start=1):
        print(f'    "P{i},{abs(R):.3f},{L1:.3f},{L2:.3f},{PTS[i][0]:.6f},{PTS[i][1]:.6f},{i},0\\n"')
    print(f'    "E,0,0,0,{PTS[-1][0]:.6f},{PTS[-1][1]:.6f},{len(CURVES) + 1},0\\n";')
    print()
    print("struct StringsExpected {")
    print("    double chainage, y, x;")
    print("};")
    print("// Straights every 10, curves and transitions every 5, the end.")
    print("inline const StringsExpected kSmallRoadCentre[] = {")
    for kind, a, b, at in ps:
        step = 10 if kind == "s" else 5
        k = a
        while k < b - 1e-6:
            y, x = at(k)
            print(f"    {{{k:.4f}, {y:.5f}, {x:.5f}}},")
            n = (k + step) / step
            k = (round(n) if abs(n - round(n)) < 1e-9 else math.floor(n)) * step
    print(f"    {{{end:.4f}, {PTS[-1][0]:.5f}, {PTS[-1][1]:.5f}}},")
    print("};")


main()
