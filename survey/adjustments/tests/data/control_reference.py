#!/usr/bin/env python3
"""A horizontal control network laid out from known coordinates and adjusted
by least squares with numpy, for the control network reduction's tests.

Three fixed stations and two free ones. The book's readings are computed
from the true coordinates, each disturbed by a known amount, and booked as
the book keeps them (circle readings to whole seconds, distances to the
millimetre). The free stations start from provisional coordinates off the
true ones. The adjustment is the textbook variation of coordinates:

    direction  v = rho (dx_ST dy - dy_ST dx) / d^2 - dz - l
    distance   v = (dy_ST dy + dx_ST dx) / d - l

weighted 1/sigma_d and 1/sigma_s, each set-up oriented afresh on its first
direction, the weighted system solved by np.linalg.lstsq, iterated until no
coordinate correction exceeds the closure; sigma0 = sqrt(v'Pv / (n - u)) and
each free station's ellipse from the eigen-decomposition of its 2 x 2 block
of inv(A'A) scaled by sigma0^2.

    control_reference.py CASE

CASE textbook (the whole network: one station occupied twice, a set-up whose
first row has no direction, a distance between two fixed stations, which
is no observation), exact (as many
observations as unknowns), short (one observation fewer than unknowns; the
book only). Prints the points to store, the free stations, the book's file
lines and the answers.
"""
import math
import sys

import numpy as np

from reference_common import join, unpack

RHO = 206264.8063
TURN = 6.283185307
SIGMA_D = 5.0
SIGMA_S = 0.004
CLOSURE = 0.001

TRUE = {
    "A": (1000.000, 2000.000),
    "B": (1850.250, 2105.700),
    "C": (1420.800, 2780.350),
    "P": (1380.120, 2310.450),
    "Q": (1710.640, 2520.910),
}
FIXED = ["A", "B", "C"]
PROVISIONAL = {"P": (1380.430, 2310.230), "Q": (1710.370, 2521.320)}

# Set-up station, circle reading of the zero direction (degrees), then the
# sights: target, face-left error (seconds) or None (no direction booked),
# face-right error or None, distance error (metres) or None, zenith reading
# (degrees) or None.
TEXTBOOK = [
    ("A", 37.2, [("B", 2.0, -1.0, None, None), ("P", -3.0, None, 0.003, 89.5), ("C", 1.0, 2.0, None, None),
                 ("Q", -2.0, None, None, None)]),
    ("B", 301.7, [("C", -1.0, None, None, None), ("Q", 3.0, 1.0, -0.002, 91.25), ("P", -2.0, None, 0.004, None),
                  ("A", 1.0, None, None, None)]),
    # The first row without a direction; a distance between two fixed stations.
    ("C", 355.0, [("Q", None, None, -0.003, None), ("A", 2.0, None, 0.005, 90.5), ("P", -1.0, None, None, None),
                  ("Q", 3.0, None, None, None)]),
    ("P", 120.4, [("A", 1.0, None, -0.002, None), ("B", -2.0, None, None, None), ("Q", 2.0, -1.0, 0.003, 88.75),
                  ("C", -3.0, None, None, None)]),
    ("Q", 210.9, [("B", -1.0, None, None, None), ("C", 2.0, None, 0.002, None), ("P", -2.0, None, None, None)]),
    # B occupied a second time, on another zero.
    ("B", 12.3, [("P", 2.0, None, None, None), ("Q", -1.0, None, None, None), ("C", 1.0, None, None, None)]),
]
EXACT = [
    ("A", 37.2, [("B", 2.0, None, None, None), ("P", -3.0, None, None, None), ("Q", 1.0, None, None, None)]),
    ("B", 301.7, [("A", -1.0, None, None, None), ("P", 2.0, None, None, None), ("Q", -2.0, None, None, None)]),
]


def dms(degrees):
    """Degrees to packed D.MMSS of whole seconds."""
    total = round(degrees * 3600) % (360 * 3600)
    d, rest = divmod(total, 3600)
    m, s = divmod(rest, 60)
    return d + m / 100 + s / 10000


def mean_direction(left, right):
    if right == 0:
        return left
    right += math.pi
    if right > 2 * math.pi - 1e-12:
        right -= 2 * math.pi
    if abs(left - right) > math.pi:
        if left < right:
            left += 2 * math.pi
        else:
            right += 2 * math.pi
    mean = (left + right) / 2
    return mean - 2 * math.pi if mean > 2 * math.pi - 1e-12 else mean


def elevation(left, right):
    if left == 0 and right == 0:
        return 0.0
    zenith = (left - right + 2 * math.pi) / 2 if right != 0 and right != left else left
    return math.pi / 2 - zenith


def book(setups):
    """The file lines and the sights as the reduction reads them back."""
    lines, sights = [], []
    for k, (station, zero, observed) in enumerate(setups):
        lines.append("{,%s,0.0000,0.0000,0.000,0.0000,0.0000" % station)
        for target, left_error, right_error, distance_error, zenith in observed:
            d, bearing = join(TRUE[station], TRUE[target])
            reading = math.degrees(bearing) - zero
            left = dms(reading + left_error / 3600) if left_error is not None else 0.0
            right = dms(reading + 180 + right_error / 3600) if right_error is not None else 0.0
            slope, z_left, z_right = 0.0, 0.0, 0.0
            if distance_error is not None:
                e = math.radians(90 - zenith) if zenith is not None else 0.0
                slope = round((d + distance_error) / math.cos(e), 3)
                if zenith is not None:
                    z_left, z_right = dms(zenith), dms(360 - zenith)
            lines.append("n,%s,%.4f,%.4f,%.3f,%.4f,%.4f" % (target, left, right, slope, z_left, z_right))
            direction = mean_direction(unpack(left), unpack(right)) if left or right else None
            horizontal = slope * math.cos(elevation(unpack(z_left), unpack(z_right)))
            sights.append((k, station, target, direction, slope != 0, horizontal))
    return lines, sights


def adjust(setups, sights):
    free = ["P", "Q"]
    coords = dict(TRUE)
    coords.update(PROVISIONAL)
    r = len(setups)
    u = r + 2 * len(free)
    col = {name: r + 2 * i for i, name in enumerate(free)}
    wd, ws = 1 / SIGMA_D, 1 / SIGMA_S
    for iteration in range(1, 11):
        rows, rhs, weights, omega = [], [], [], {}
        for k, s, t, m, has_distance, horizontal in sights:
            d0, beta = join(coords[s], coords[t])
            dy, dx = coords[t][0] - coords[s][0], coords[t][1] - coords[s][1]
            if m is not None:
                if k not in omega:
                    omega[k] = beta - m + (TURN if beta - m < -1e-12 else 0)
                l = m + omega[k] - beta
                if abs(l) > math.pi:
                    l -= math.copysign(TURN, l)
                a = np.zeros(u)
                a[k] = -1
                for name, sign in ((t, 1), (s, -1)):
                    if name in col:
                        a[col[name]] += sign * RHO * -dy / d0 ** 2
                        a[col[name] + 1] += sign * RHO * dx / d0 ** 2
                rows.append(a * wd)
                rhs.append(RHO * l * wd)
                weights.append(wd)
            if has_distance and (s in col or t in col):
                a = np.zeros(u)
                for name, sign in ((t, 1), (s, -1)):
                    if name in col:
                        a[col[name]] += sign * dx / d0
                        a[col[name] + 1] += sign * dy / d0
                rows.append(a * ws)
                rhs.append((horizontal - d0) * ws)
                weights.append(ws)
        A, l = np.array(rows), np.array(rhs)
        x = np.linalg.lstsq(A, l, rcond=None)[0]
        for name in free:
            y0, x0 = coords[name]
            coords[name] = (y0 + x[col[name] + 1], x0 + x[col[name]])
        if np.all(np.abs(x[r:]) <= CLOSURE):
            break
    v = A @ x - l
    n = len(l)
    sigma0 = math.sqrt(v @ v / (n - u)) if n > u else float(v @ v)
    q = np.linalg.inv(A.T @ A)
    out = ["iterations %d" % iteration, "unknowns %d %d" % (n, u), "sigma0 %.15g" % sigma0]
    out += ["residual %.15g" % (vi / w) for vi, w in zip(v, weights)]
    for name in free:
        c = col[name]
        values, vectors = np.linalg.eigh(q[c:c + 2, c:c + 2] * sigma0 ** 2)
        # The major axis's bearing from x toward y, within a quarter turn of x.
        theta = math.atan2(vectors[1, 1], vectors[0, 1])
        if theta > math.pi / 2:
            theta -= math.pi
        elif theta <= -math.pi / 2:
            theta += math.pi
        out.append("ellipse %s %.15g %.15g %.15g" % (name, math.sqrt(values[1]), math.sqrt(max(values[0], 0)), theta))
        out.append("adjusted %s %.15g %.15g" % ((name,) + coords[name]))
    return out


def main():
    case = sys.argv[1]
    setups = {"textbook": TEXTBOOK, "exact": EXACT, "short": EXACT}[case]
    if case == "short":
        setups = [setups[0], (setups[1][0], setups[1][1], setups[1][2][:2])]
    lines, sights = book(setups)
    for name in FIXED:
        print("point %s %.3f %.3f" % ((name,) + TRUE[name]))
    for name, p in PROVISIONAL.items():
        print("point %s %.3f %.3f" % ((name,) + p))
        print("free %s" % name)
        print("true %s %.3f %.3f" % ((name,) + TRUE[name]))
    for line in lines:
        print("row " + line)
    if case != "short":
        print("\n".join(adjust(setups, sights)))


main()
