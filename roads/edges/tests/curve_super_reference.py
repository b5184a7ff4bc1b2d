#!/usr/bin/env python3
"""A curve's superelevation worked out by hand for the curve dialog's tests:
the lane width read off the width rows by linear interpolation, the rate
off the 80 km/h column of the built-in rate rows, the relative-gradient
(RSA) and speed-based (UK) lengths, the TRH runouts and the fitting of a
development to the transitions either side. Each case prints the rate, the
lengths in and out, the runouts and the shares before and after the curve,
and the four figures of a transition warning when there is one."""
import math

# Radii of the 80 km/h column (the fifth) of the built-in rows, 2.0 % up.
COLUMN_80 = [1931, 1546, 1277, 1112, 946, 842, 738, 669, 600, 540, 490,
             440, 400, 362, 323, 290, 210]


def rate_80(radius, fallback):
    r = abs(radius)
    for i, tabled in enumerate(COLUMN_80):
        if r > tabled:
            if i == 0:
                return 2.0
            above = COLUMN_80[i - 1]
            # Linear in the radius between the two rows' radii.
            return (2.0 + 0.5 * i) - 0.5 * (r - tabled) / (above - tabled)
        if r == tabled:
            return 2.0 + 0.5 * i
    return fallback


def width_at(rows, x):
    pts = [(c, w) for c, w in rows]
    if x <= pts[0][0]:
        return pts[0][1]
    for (c0, w0), (c1, w1) in zip(pts, pts[1:]):
        if c0 < x <= c1:
            return w0 + (w1 - w0) * (x - c0) / (c1 - c0)
    return pts[-1][1]


def ceil_to(v, step):
    return v if step == 0 else step * math.ceil(round(v / step, 9))


def case(name, *, radius, bcc, ecc, width_rows, normal, trh, method,
         criteria=None, speed=0, lanes=1.0, q=0.3, gdm=1, rounding=(0, 0),
         before=None, after=None):
    """before: (type, start) of the element before; after: (type, start,
    start of the element after it)."""
    left, right = normal
    outer = right if radius < 0 else left
    w = width_at(width_rows, bcc)
    if criteria:
        n, emax = criteria
        e = min(max(rate_80(radius, emax), abs(outer)), emax)
    else:
        n, emax = 140, 10
        e = max(abs(left), abs(right))
    e = ceil_to(e, rounding[0])
    if method == 1:
        length = abs(w * lanes * n * e / 100)
        t = abs(w * lanes * n * abs(outer)) / 100
    else:
        length = max(speed ** 3 / (abs(radius) * 46.7 * q), w * e / 0.5)
        t = abs(outer) * length / e
    lin = lout = length
    rin = rout = t if trh else 0.0
    if outer > 0:
        lin, lout, rin, rout = lin - rin, lout - rout, 0.0, 0.0
    elif not trh:
        lin, lout = lin + t, lout + t
    lin, lout = ceil_to(lin, rounding[1]), ceil_to(lout, rounding[1])

    def need(d):
        return round(d if (gdm or method == 0) else d - t, 3)

    share_in = share_out = 66.667
    t_in = t_out = 0.0
    short = False
    if before and before[0] == 't':
        share_in = 100.0
        t_in = bcc - before[1]
        short |= need(lin - (0 if trh else t)) > t_in
    if after and after[0] == 't':
        share_out = 100.0
        t_out = after[2] - after[1]
        short |= need(lout - (0 if trh else t)) > t_out
    warning = None
    if before and after:
        if short:
            warning = (bcc - before[1], lin if gdm else lin - rin,
                       after[2] - after[1], lout if gdm else lout - rout)

        def fit(tt):
            if gdm:
                return tt, abs(left) * tt / e
            # The whole development over the transition's length.
            whole = tt * abs(e) / (abs(e) + left)
            return whole, whole - tt
        if t_in:
            lin, rin = fit(t_in)
        if t_out:
            lout, rout = fit(t_out)
    print(f"{name}: e={e:.12g} w={w:.12g} in={lin:.12g} out={lout:.12g} "
          f"runin={rin:.12g} runout={rout:.12g} before={share_in} after={share_out} "
          f"warning={None if warning is None else tuple(round(v, 2) for v in warning)}")


STRAIGHT = [(0, 3.7)]
RISING = [(0, 3.5), (200, 4.1)]

# The relative-gradient case: w 3.7, l 1, n 140, e 4 (the rate table's
# fallback for a radius below its 10 % row).
case("rsa right", radius=20, bcc=100, ecc=160, width_rows=STRAIGHT,
     normal=(-2, -2), trh=1, method=1, criteria=(140, 4), speed=80,
     before=('s', 0), after=('s', 160, 300))
case("rsa right rounded 5", radius=20, bcc=100, ecc=160, width_rows=STRAIGHT,
     normal=(-2, -2), trh=1, method=1, criteria=(140, 4), speed=80,
     rounding=(0, 5), before=('s', 0), after=('s', 160, 300))
# UK: V 100, R 500, q 0.3, e the larger normal crossfall without criteria.
case("uk right", radius=500, bcc=100, ecc=160, width_rows=STRAIGHT,
     normal=(-2, -3), trh=1, method=0, speed=100,
     before=('s', 0), after=('s', 160, 300))
case("uk raised to w e / 0.5", radius=5000, bcc=100, ecc=160, width_rows=STRAIGHT,
     normal=(-2, -3), trh=1, method=0, speed=100,
     before=('s', 0), after=('s', 160, 300))
# A left-hand curve takes the right side's crossfall; interpolated width,
# two lanes' factor, no TRH, GDM: between transitions of 50 m in and 25 m
# out, the one out too short for the 31.83 m its development needs.
case("left between transitions", radius=-1000, bcc=150, ecc=230, width_rows=RISING,
     normal=(-2.5, -3), trh=0, method=1, criteria=(140, 6), speed=80, lanes=1.5,
     before=('t', 100), after=('t', 230, 255))
# The right-hand mirror: the left side's crossfall, TRH, GDM 0.
case("right between transitions", radius=1000, bcc=150, ecc=230, width_rows=RISING,
     normal=(-2.5, -3), trh=1, method=1, criteria=(140, 6), speed=80, lanes=1.5,
     gdm=0, before=('t', 100), after=('t', 230, 290))
# The outer side already falls towards the inside (+2): the runout is taken
# off the lengths.
case("outer side raised", radius=20, bcc=100, ecc=160, width_rows=RISING,
     normal=(2, -2), trh=1, method=1, criteria=(140, 8), speed=80,
     before=('s', 0), after=('s', 160, 300))
