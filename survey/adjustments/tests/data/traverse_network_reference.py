#!/usr/bin/env python3
"""A traverse with extra observations, booked from known coordinates with
known errors and adjusted here as a network by numpy's least squares, for
the traverse network adjustment's tests.

The true stations are laid out, the book is made from them (every reading
carries a whole-second error of its own, every distance a millimetre one),
the free stations start from disturbed provisional coordinates, and the
adjustment is worked the textbook way: unknowns are the set-ups'
orientations and the free stations' coordinates, a direction's residual
v = rho * (bearing(S, T) - reading - orientation) in seconds of arc, a
distance's v = |S T| - D in metres, the rows weighted by 1 / sigma, each step
solved by np.linalg.lstsq until no coordinate correction exceeds the
closure; sigma0 = sqrt(vT P v / (n - u)) and each free station's error
ellipse from the eigenvalues of its block of the inverted normal matrix.

    traverse_network_reference.py CASE SIGMA_SECONDS SIGMA_METRES CLOSURE

CASE closed (A, P1, P2, P3, B with outside orientations at A and B whose rows
also book a distance, and extra "n" rows), circular (A, P1, P2, P3, A) or
exact (A, P1, B: as many observations as unknowns, and no errors).
Prints the points to store, the book's rows, the provisional coordinates of
every set-up in book order, then the counts, the adjusted free stations,
sigma0 and the ellipses.
"""
import math
import sys

import numpy as np

from reference_common import TURN, join, polar, rad, unpack

RHO = 206264.8063


def dms(angle):
    """Radians to packed D.MMSS of whole seconds."""
    total = round(math.degrees(angle % TURN) * 3600) % (360 * 3600)
    d, rest = divmod(total, 3600)
    m, s = divmod(rest, 60)
    return d + m / 100 + s / 10000


def layout(case):
    """Names of the set-ups, true coordinates of every point, the sights per set-up."""
    a = (-45210.0, 12840.0)
    if case == "exact":
        p1 = polar(a, rad(62, 14, 30), 312.456)
        b = polar(p1, rad(128, 40, 10), 287.913)
        points = {"A": a, "P1": p1, "B": b}
        setups = ["A", "P1", "B"]
        # (code, target, direction?, distance?)
        sights = [[("o", "P1", True, True)], [("u", "B", True, False)], [("o", "P1", True, True)]]
        return setups, points, sights
    p1 = polar(a, rad(62, 14, 30), 312.456)
    p2 = polar(p1, rad(118, 40, 10), 287.913)
    p3 = polar(p2, rad(165, 5, 45), 254.321)
    points = {"A": a, "P1": p1, "P2": p2, "P3": p3,
              "R1": polar(a, rad(350, 12, 40), 612.3)}
    if case == "circular":
        setups = ["A", "P1", "P2", "P3", "A"]
        sights = [
            [("%", "R1", True, False), ("u", "P1", True, True), ("n", "P2", True, False)],
            [("u", "A", True, True), ("u", "P2", True, True), ("n", "P3", True, True)],
            [("u", "P1", True, True), ("u", "P3", True, True), ("n", "A", True, True)],
            [("u", "P2", True, True), ("u", "A", True, True), ("n", "R1", True, False)],
            [("u", "P3", True, True), ("%", "R1", True, False)],
        ]
        return setups, points, sights
    b = polar(p3, rad(97, 20, 20), 301.778)
    points["B"] = b
    points["R2"] = polar(b, rad(40, 30, 50), 520.0)
    setups = ["A", "P1", "P2", "P3", "B"]
    sights = [
        # The outside orientations book a distance: between two fixed points it is no observation.
        [("%", "R1", True, True), ("u", "P1", True, True)],
        [("u", "A", True, True), ("u", "P2", True, True), ("n", "P3", True, True)],
        [("u", "P1", True, True), ("u", "P3", True, True), ("n", "A", True, False)],
        [("u", "P2", True, True), ("u", "B", True, True), ("n", "R1", True, True)],
        [("u", "P3", True, True), ("%", "R2", True, True)],
    ]
    return setups, points, sights


def main():
    case = sys.argv[1]
    sigma_d, sigma_s, closure = (float(v) for v in sys.argv[2:5])
    setups, points, sights = layout(case)
    # Printed to the micrometre, so that the tests store the very values solved on here.
    points = {name: (round(y, 6), round(x, 6)) for name, (y, x) in points.items()}
    n = len(setups)
    exact = case == "exact"

    # Circle zeros: the second set-up's puts a sight just past the zero direction.
    zero = [rad(23, 10, 5), 0.0, rad(301, 44, 12), rad(189, 59, 1), rad(355, 0, 0)]
    b01 = join(points[setups[1]], points[setups[0]])[1]
    zero[1] = (b01 - rad(0, 0, 9)) % TURN
    collimation = rad(0, 0, 4)
    count = 0

    def booked(k, code, target, with_direction, with_distance):
        nonlocal count
        count += 1
        d, b = join(points[setups[k]], points[target])
        # Each reading off by its own whole seconds, each distance by its own millimetres.
        error = 0 if exact else ((count * 7) % 11 - 5) * rad(0, 0, 1)
        plus = 0 if exact else ((count * 5) % 7 - 3) * 0.001
        reading = (b - zero[k] + error) % TURN
        left, right = (reading + collimation) % TURN, (reading + math.pi - collimation) % TURN
        zenith = rad(88, 30, 0) + count * rad(0, 7, 0)
        slope = round((d + plus) / math.cos(math.pi / 2 - zenith), 3) if with_distance else 0
        if not with_direction:
            left = right = 0
        return "%s,%s,%.4f,%.4f,%.3f,%.4f,%.4f,1.500" % (code, target, dms(left) if with_direction else 0,
                                                       dms(right) if with_direction else 0, slope,
                                                       dms(zenith), dms(TURN - zenith))

    rows = []
    for k, name in enumerate(setups):
        rows.append("{,%s,0,0,0,0,0,1.500" % name)
        for code, target, with_direction, with_distance in sights[k]:
            rows.append(booked(k, code, target, with_direction, with_distance))

    fixed = {setups[0], setups[-1]} | (set(points) - set(setups))
    free = [name for name in setups[1:-1]]
    provisional = {name: points[name] for name in points}
    for i, name in enumerate(free):
        y, x = points[name]
        provisional[name] = (round(y + 0.08 * (i + 1) - 0.05, 6), round(x - 0.11 * (i + 1) + 0.03, 6))

    for name in sorted(fixed):
        print("point %s %.9f %.9f" % ((name,) + points[name]))
    for row in rows:
        print("row " + row)
    for name in setups:
        print("prov %s %.9f %.9f" % ((name,) + provisional[name]))

    # The book read back: the observations each set-up's rows hold.
    def mean(left, right):
        if abs(right) < 1e-12:
            return left
        right = (right + math.pi) % TURN
        if abs(left - right) > math.pi:
            if left < right:
                left += TURN
            else:
                right += TURN
        return ((left + right) / 2) % TURN

    def elevation(fl, fr):
        return math.pi / 2 - (fl - fr + TURN) / 2

    observations = []  # (setup index, target, kind, value)
    setup_rows = [i for i, r in enumerate(rows) if r.startswith("{")] + [len(rows)]
    for k in range(n):
        for r in rows[setup_rows[k] + 1:setup_rows[k + 1]]:
            f = r.split(",")
            left, right = unpack(float(f[2])), unpack(float(f[3]))
            if abs(left) > 1e-12 or abs(right) > 1e-12:
                observations.append((k, f[1], "direction", mean(left, right)))
            target_free = f[1] in free
            if abs(float(f[4])) > 1e-12 and (setups[k] in free or target_free):
                horizontal = float(f[4]) * math.cos(elevation(unpack(float(f[5])), unpack(float(f[6]))))
                observations.append((k, f[1], "distance", horizontal))

    u = n + 2 * len(free)
    print("counts %d %d" % (len(observations), u))
    coords = dict(provisional)
    orientation = np.zeros(n)
    for k in range(n):
        for o in observations:
            if o[0] == k and o[2] == "direction":
                orientation[k] = join(coords[setups[k]], coords[o[1]])[1] - o[3]
                break

    def station_of(k):
        # The closing set-up of a circular traverse is a point of its own at the start.
        return setups[k]

    column = {name: n + 2 * i for i, name in enumerate(free)}
    for iteration in range(1, 11):
        design = np.zeros((len(observations), u))
        misfit = np.zeros(len(observations))
        weights = np.zeros(len(observations))
        for i, (k, target, kind, value) in enumerate(observations):
            s, t = coords[station_of(k)], coords[target]
            dy, dx = t[0] - s[0], t[1] - s[1]
            d2 = dy * dy + dx * dx
            if kind == "direction":
                w = 1 / sigma_d
                residual = (math.atan2(dy, dx) - value - orientation[k] + math.pi) % TURN - math.pi
                misfit[i] = RHO * residual
                design[i, k] = -RHO  # per radian of orientation
                grad = (RHO * dx / d2, -RHO * dy / d2)  # d/dy_T, d/dx_T in seconds per metre
            else:
                w = 1 / sigma_s
                misfit[i] = math.sqrt(d2) - value
                grad = (dy / math.sqrt(d2), dx / math.sqrt(d2))
            if target in column:
                design[i, column[target]] += grad[1]      # x first
                design[i, column[target] + 1] += grad[0]
            if station_of(k) in column and setups[k] in free:
                design[i, column[setups[k]]] -= grad[1]
                design[i, column[setups[k]] + 1] -= grad[0]
            weights[i] = w
        wa = design * weights[:, None]
        wl = -misfit * weights
        step = np.linalg.lstsq(wa, wl, rcond=None)[0]
        orientation += step[:n]
        for name, c in column.items():
            y, x = coords[name]
            coords[name] = (y + step[c + 1], x + step[c])
        if np.all(np.abs(step[n:]) <= closure):
            break
    print("iterations %d" % iteration)
    v = wa @ step - wl
    redundancy = len(observations) - u
    sigma0 = math.sqrt(v @ v / redundancy) if redundancy > 0 else float(v @ v)
    print("sigma0 %.15g" % sigma0)
    q = np.linalg.inv(wa.T @ wa)
    for name in free:
        print("station %s %.9f %.9f" % (name, coords[name][0], coords[name][1]))
        c = column[name]
        block = q[c:c + 2, c:c + 2] * sigma0 * sigma0
        values, vectors = np.linalg.eigh(block)
        major = vectors[:, 1]
        theta = math.atan2(major[1], major[0]) % math.pi  # from x toward y
        print("ellipse %s %.15g %.15g %.15g" % (name, math.sqrt(max(values[1], 0)), math.sqrt(max(values[0], 0)),
                                                theta))


if __name__ == "__main__":
    main()
