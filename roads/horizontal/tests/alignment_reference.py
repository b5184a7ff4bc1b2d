#!/usr/bin/env python3
"""Key points of the computation test's alignments, built another way than
the library builds them: the clothoid integrated numerically (Simpson), the
shifted circle's centre found where the two tangents offset by R + p meet,
and the key points walked from the tangents' feet of that centre.
Prints the C++ table rows the test holds."""
import math

def clothoid_at(l, R, L, n=400):
    """(along, across) of the point l along a clothoid of length L ending on R."""
    if l <= 0:
        return 0.0, 0.0
    h = l / n
    sx = sy = 0.0
    for i in range(n + 1):
        s = i * h
        w = 1 if i in (0, n) else (4 if i % 2 else 2)
        a = s * s / (2 * R * L)
        sx += w * math.cos(a)
        sy += w * math.sin(a)
    return sx * h / 3, sy * h / 3

def clothoid_end(L, R, n=2000):
    """(x along, y across) of the clothoid of length L ending on radius R."""
    return clothoid_at(L, R, L, n)

def polar(p, b, d):
    return (p[0] + d * math.sin(b), p[1] + d * math.cos(b))

def bearing(a, b):
    return math.atan2(b[0] - a[0], b[1] - a[1]) % (2 * math.pi)

def dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])

def curve(prev, pi, nxt, R, L1, L2):
    b, f = bearing(prev, pi), bearing(pi, nxt)
    d = (f - b + math.pi) % (2 * math.pi) - math.pi
    s = 1 if d >= 0 else -1
    delta = abs(d)
    x1, y1 = clothoid_end(L1, R)
    x2, y2 = clothoid_end(L2, R)
    t1, t2 = L1 / (2 * R), L2 / (2 * R)
    p1, k1 = y1 - R * (1 - math.cos(t1)), x1 - R * math.sin(t1)
    p2, k2 = y2 - R * (1 - math.cos(t2)), x2 - R * math.sin(t2)
    # The centre: R + p1 off the back tangent and R + p2 off the forward one.
    nb, nf = b + s * math.pi / 2, f + s * math.pi / 2
    a0 = polar(pi, nb, R + p1)
    f0 = polar(pi, nf, R + p2)
    # a0 + u*(sin b, cos b) on the line f0 + v*(sin f, cos f)
    det = math.sin(b) * -math.cos(f) + math.sin(f) * math.cos(b)
    dy, dx = f0[0] - a0[0], f0[1] - a0[1]
    u = (dy * -math.cos(f) + math.sin(f) * dx) / det
    centre = polar(a0, b, u)
    foot_b = polar(centre, nb + math.pi, R + p1)
    foot_f = polar(centre, nf + math.pi, R + p2)
    btc = polar(foot_b, b + math.pi, k1)
    etc = polar(foot_f, f, k2)
    bc = polar(polar(btc, b, x1), b + s * math.pi / 2, y1)
    ec = polar(polar(etc, f + math.pi, x2), f + s * math.pi / 2, y2)
    arc = R * (delta - t1 - t2)
    return dict(btc=btc, bc=bc, ec=ec, etc=etc, centre=centre, arc=arc, L1=L1, L2=L2)

def alignment(name, start_ch, pts, curves):
    ch = start_ch
    here = pts[0]
    rows = []
    for i, (R, L1, L2) in enumerate(curves, start=1):
        c = curve(pts[i - 1], pts[i], pts[i + 1], R, L1, L2)
        btc = ch + dist(here, c["btc"])
        bc = btc + L1
        ec = bc + c["arc"]
        etc = ec + L2
        rows.append((i, btc, bc, ec, etc, c))
        ch, here = etc, c["etc"]
    end = ch + dist(here, pts[-1])
    print(f"// {name}: end {end:.4f}")
    for i, btc, bc, ec, etc, c in rows:
        print("    {%d, %.4f, %.4f, %.4f, %.4f, {%.4f, %.4f}, {%.4f, %.4f}, {%.4f, %.4f}, {%.4f, %.4f}, {%.4f, %.4f}}," % (
            i, btc, bc, ec, etc, *c["btc"], *c["bc"], *c["ec"], *c["etc"], *c["centre"]))

# One right-hand curve, transitions of unequal length.
alignment("three PIs", 1000.0, [(0, 0), (0, 400), (300, 700)], [(200.0, 40.0, 60.0)])
# A right-hand curve with equal transitions, then a left-hand simple curve.
alignment("four PIs", 0.0, [(1000, 5000), (1200, 5300), (1250, 5650), (1000, 5900)],
          [(300.0, 50.0, 50.0), (250.0, 0.0, 0.0)])
# Right-hand with an entry transition only, then left-hand with an exit
# transition only, at negative coordinates.
alignment("four PIs, one-sided transitions", 250.0, [(-500, -800), (-520, -400), (-300, -100), (-350, 300)],
          [(180.0, 35.0, 0.0), (220.0, 0.0, 45.0)])
