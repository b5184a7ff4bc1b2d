#!/usr/bin/env python3
"""Traverse books with extra observations whose sights cross the zero
direction, adjusted here by Gauss-Newton steps of numpy's least squares to
the minimum, for the traverse network adjustment's tests.

Five set-ups laid out south-west then back up across north, known points
seen from the ends and from the middle, extra "n" rows both ways, one row
above the first set-up (no observation), every third sight on face left
only, every reading off by its own whole seconds and every distance by its
own millimetres. The unknowns are each set-up's orientation and each free
set-up's x and y; a direction's residual is rho * (bearing(S, T) - reading -
orientation) brought within half a turn, a distance's |S T| - D; the rows
weighted by 1 / sigma. sigma0 = sqrt(vT P v / (n - u)), each free set-up's
error ellipse from the eigenvalues of its block of the inverted normals.

    traverse_network_north_reference.py CASE SIGMA_SECONDS SIGMA_METRES

CASE south_west (T1 to T5, slope distances), reverse (T5 back to T1),
circular_flat (T1, T2, T3, T4, T1, distances booked horizontal) or
grid_north (every circle set on the grid, so that the readings are bearings:
T2's first reading a second high puts its orientation just under a full
turn, and its sight two seconds east of north is read four seconds low, just
west of north). Prints the mode, the circular flag, the points to store, the
rows, every set-up's provisional coordinates in book order, the counts,
sigma0, and each free set-up's adjusted coordinates and ellipse.
"""
import math
import sys

import numpy as np

from reference_common import TURN, join, polar, rad

RHO = 206264.8063


def dms(angle):
    total = round(math.degrees(angle % TURN) * 3600) % (360 * 3600)
    d, rest = divmod(total, 3600)
    m, s = divmod(rest, 60)
    return "%d.%02d%02d" % (d, m, s)


def unpack(text):
    d, _, frac = text.partition(".")
    frac = (frac + "0000")[:4]
    return math.radians(int(d) + int(frac[:2]) / 60 + int(frac[2:]) / 3600)


def mean_direction(left, right):
    """The two faces' mean: face right turned by half a turn, met above zero."""
    if abs(right) < 1e-12:
        return left
    right = (right + math.pi) % TURN
    if abs(left - right) > math.pi:
        if left < right:
            left += TURN
        else:
            right += TURN
    return ((left + right) / 2) % TURN


def elevation(left, right):
    if abs(left) < 1e-12 and abs(right) < 1e-12:
        return 0.0
    zenith = (left - right + TURN) / 2 if abs(right) > 1e-12 and right != left else left
    return math.pi / 2 - zenith if zenith < math.pi - 1e-12 else zenith - 3 * math.pi / 2


def layout(case):
    """The set-ups in book order, true coordinates, the sights per set-up, the circles' zeros."""
    legs = [(rad(212, 14, 30), 231.456), (rad(263, 40, 10), 198.113), (rad(355, 30, 0), 176.321),
            (rad(8, 10, 20), 210.778)]
    positions = [(31250.0, -2870400.0)]
    for bearing, d in legs:
        positions.append(polar(positions[-1], bearing, d))
    names = ["T1", "T2", "T3", "T4", "T5"]
    points = dict(zip(names, positions))
    points["RA"] = polar(positions[0], rad(1, 2, 3), 702.0)
    points["RB"] = polar(positions[4], rad(178), 640.0)
    points["RC"] = polar(positions[2], rad(300), 420.0)
    sights = {
        "T1": [("%", "RA", 1, 1), ("u", "T2", 1, 1), ("n", "T3", 1, 0)],
        "T2": [("u", "T1", 1, 1), ("n", "RC", 1, 1), ("u", "T3", 1, 1)],
        "T3": [("u", "T2", 1, 0), ("n", "T5", 1, 1), ("u", "T4", 1, 1), ("n", "RC", 1, 0)],
        "T4": [("u", "T3", 1, 1), ("n", "T2", 0, 1), ("u", "T5", 1, 1)],
        "T5": [("u", "T4", 1, 1), ("%", "RB", 1, 1), ("n", "T3", 1, 0)],
    }
    zeros = {"T1": 0.0, "T2": rad(123, 4, 5), "T3": rad(359, 59, 50), "T4": rad(200), "T5": rad(77, 7, 7)}
    setups = list(names)
    if case == "reverse":
        setups.reverse()
        sights = {
            "T5": [("%", "RB", 1, 1), ("u", "T4", 1, 1), ("n", "T3", 1, 1)],
            "T4": [("u", "T5", 1, 1), ("u", "T3", 1, 1), ("n", "T2", 1, 0)],
            "T3": [("u", "T4", 1, 1), ("n", "RC", 1, 1), ("u", "T2", 1, 1), ("n", "T1", 1, 0)],
            "T2": [("u", "T3", 1, 1), ("u", "T1", 1, 1), ("n", "RC", 1, 1)],
            "T1": [("u", "T2", 1, 1), ("%", "RA", 1, 0)],
        }
    elif case == "circular_flat":
        setups = ["T1", "T2", "T3", "T4", "T1"]
        del points["T5"]
        per_setup = [
            [("%", "RA", 1, 0), ("u", "T2", 1, 1), ("n", "T3", 1, 1)],
            [("u", "T1", 1, 1), ("u", "T3", 1, 1), ("n", "RC", 1, 0)],
            [("u", "T2", 1, 1), ("u", "T4", 1, 1), ("n", "T1", 1, 1)],
            [("u", "T3", 1, 1), ("u", "T1", 1, 1), ("n", "T2", 1, 1)],
            [("u", "T4", 1, 1), ("%", "RA", 1, 0)],
        ]
        return setups, points, per_setup, [zeros[s] for s in setups]
    elif case == "grid_north":
        points["RN"] = polar(positions[1], rad(0, 0, 2), 530.0)
        sights["T2"] = [("u", "T1", 1, 1), ("n", "RN", 1, 0), ("u", "T3", 1, 1)]
        zeros = {name: 0.0 for name in names}
    return setups, points, [sights[s] for s in setups], [zeros[s] for s in setups]


def main():
    case = sys.argv[1]
    sigma_d, sigma_s = float(sys.argv[2]), float(sys.argv[3])
    flat = case == "circular_flat"
    circular = case == "circular_flat"
    setups, points, sights, zeros = layout(case)
    points = {name: (round(y, 6), round(x, 6)) for name, (y, x) in points.items()}
    n = len(setups)
    free = setups[1:-1]

    rows = ["%,RA,1.0203,0,0,0,0,0"]  # above the first set-up: belongs to none
    count = 0
    for k, name in enumerate(setups):
        rows.append("{,%s,0,0,0,0,0,1.500" % name)
        for code, target, with_direction, with_distance in sights[k]:
            count += 1
            d, bearing = join(points[name], points[target])
            error = ((count * 7) % 9 - 4) * rad(0, 0, 1)
            if case == "grid_north" and name == "T2":
                error = rad(0, 0, 1) if target == "T1" else -rad(0, 0, 4)
            left = (bearing - zeros[k] + error) % TURN
            right = 0.0 if count % 3 == 0 else (left + math.pi) % TURN
            zenith = rad(89, 10) + count * rad(0, 9)
            plus = ((count * 5) % 7 - 3) * 0.001
            booked = d + plus if flat else (d + plus) / math.cos(math.pi / 2 - zenith)
            rows.append("%s,%s,%s,%s,%.3f,%s,%s,1.500" % (
                code, target, dms(left) if with_direction else "0",
                dms(right) if with_direction and right != 0.0 else "0",
                round(booked, 3) if with_distance else 0.0, dms(zenith), dms(TURN - zenith)))

    provisional = {}
    for i, name in enumerate(setups):
        y, x = points[name]
        if 0 < i < n - 1:
            y, x = y + 0.07 * i - 0.12, x - 0.05 * i + 0.09
        provisional[name] = (round(y, 6), round(x, 6))

    print("mode %s" % ("flat" if flat else "slope"))
    print("circular %d" % circular)
    for name in sorted(set(points) - set(free)):
        print("point %s %.6f %.6f" % ((name,) + points[name]))
    for row in rows:
        print("row " + row)
    for name in setups:
        print("prov %s %.6f %.6f" % ((name,) + provisional[name]))

    # The book read back, each row under its set-up.
    observations = []
    setup_rows = [i for i, r in enumerate(rows) if r.startswith("{")] + [len(rows)]
    for k in range(n):
        for row in rows[setup_rows[k] + 1:setup_rows[k + 1]]:
            f = row.split(",")
            left, right = unpack(f[2]), unpack(f[3])
            if abs(left) > 1e-12 or abs(right) > 1e-12:
                observations.append((k, f[1], "direction", mean_direction(left, right)))
            booked = float(f[4])
            if abs(booked) > 1e-12 and (setups[k] in free or f[1] in free):
                horizontal = booked if flat else booked * math.cos(elevation(unpack(f[5]), unpack(f[6])))
                observations.append((k, f[1], "distance", horizontal))
    u = n + 2 * len(free)
    print("counts %d %d" % (len(observations), u))

    coords = dict(points)
    coords.update({name: provisional[name] for name in free})
    column = {name: n + 2 * i for i, name in enumerate(free)}
    orientation = np.zeros(n)
    for k in range(n):
        first = next(o for o in observations if o[0] == k and o[2] == "direction")
        orientation[k] = join(coords[setups[k]], coords[first[1]])[1] - first[3]
    for _ in range(60):
        design = np.zeros((len(observations), u))
        misfit = np.zeros(len(observations))
        for i, (k, target, kind, value) in enumerate(observations):
            s, t = coords[setups[k]], coords[target]
            dy, dx = t[0] - s[0], t[1] - s[1]
            d2 = dy * dy + dx * dx
            if kind == "direction":
                w = 1 / sigma_d
                misfit[i] = RHO * math.remainder(math.atan2(dy, dx) - value - orientation[k], TURN) * w
                design[i, k] = -w  # orientation in seconds of arc
                at_target = (RHO * dx / d2 * w, -RHO * dy / d2 * w)  # per metre of y, of x
            else:
                w = 1 / sigma_s
                misfit[i] = (math.sqrt(d2) - value) * w
                at_target = (dy / math.sqrt(d2) * w, dx / math.sqrt(d2) * w)
            if target in column:
                design[i, column[target]] += at_target[1]
                design[i, column[target] + 1] += at_target[0]
            if 0 < k < n - 1:
                design[i, column[setups[k]]] -= at_target[1]
                design[i, column[setups[k]] + 1] -= at_target[0]
        step = np.linalg.lstsq(design, -misfit, rcond=None)[0]
        orientation += step[:n] / RHO
        for name, c in column.items():
            coords[name] = (coords[name][0] + step[c + 1], coords[name][1] + step[c])
        if np.max(np.abs(step)) < 1e-12:
            break
    redundancy = len(observations) - u
    sigma0 = math.sqrt(float(misfit @ misfit) / redundancy)
    print("sigma0 %.15g" % sigma0)
    q = np.linalg.inv(design.T @ design)
    for name in free:
        c = column[name]
        print("station %s %.9f %.9f" % ((name,) + coords[name]))
        values, vectors = np.linalg.eigh(q[c:c + 2, c:c + 2] * sigma0 * sigma0)
        theta = math.atan2(vectors[1, 1], vectors[0, 1]) % math.pi  # from x toward y
        print("ellipse %s %.15g %.15g %.15g" % (name, math.sqrt(values[1]), math.sqrt(values[0]), theta))


if __name__ == "__main__":
    main()
