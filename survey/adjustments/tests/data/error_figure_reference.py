#!/usr/bin/env python3
"""A station fixed from an error-figure book by least squares, for the error
figure's tests, on its own model: the station's two coordinates and, for the
station to fix when it has directions and for each known station with two or
more, its orientation as unknowns; a known station with a single direction
keeps that direction as a bearing. Directions weigh
1 per second of arc, distances 40000 per square metre. Solved by Gauss-Newton
steps with numpy's lstsq on a Jacobian taken by central differences.

    error_figure_reference.py prov,Y,X known,NAME,Y,X ... {,P %,FROM,TO,D.MMSS *,FROM,TO,METRES ...

Prints "point Y X".
"""
import math
import sys

import numpy as np

from reference_common import TURN, unpack

SECOND = math.pi / 180 / 3600


def bearing(fy, fx, ty, tx):
    return math.atan2(ty - fy, tx - fx) % TURN


def wrap(angle):
    return (angle + math.pi) % TURN - math.pi


def main():
    prov = None
    known = {}
    rows = []
    for arg in sys.argv[1:]:
        parts = arg.split(",")
        if parts[0] == "prov":
            prov = (float(parts[1]), float(parts[2]))
        elif parts[0] == "known":
            known[parts[1]] = (float(parts[2]), float(parts[3]))
        else:
            rows.append(parts)
    station = rows[0][1]
    observations = []
    for code, base, target, value in (r[:4] for r in rows[1:]):
        observations.append((code, base, target, unpack(float(value)) if code == "%" else float(value)))
    counts = {}
    for code, base, _, _ in observations:
        if code == "%":
            counts[base] = counts.get(base, 0) + 1
    oriented = sorted(name for name, n in counts.items() if n >= 2 or name == station)

    def place(name, params):
        return (params[0], params[1]) if name == station else known[name]

    def residuals(params):
        out = []
        for code, base, target, value in observations:
            fy, fx = place(base, params)
            ty, tx = place(target, params)
            if code == "%":
                z = params[2 + oriented.index(base)] if base in oriented else 0.0
                out.append(wrap(bearing(fy, fx, ty, tx) - z - value) / SECOND)
            else:
                out.append((math.hypot(ty - fy, tx - fx) - value) * 200.0)
        return np.array(out)

    params = [prov[0], prov[1]]
    for name in oriented:
        code, base, target, value = next(o for o in observations if o[0] == "%" and o[1] == name)
        fy, fx = place(base, params + [0.0] * len(oriented))
        ty, tx = place(target, params + [0.0] * len(oriented))
        params.append(bearing(fy, fx, ty, tx) - value)
    params = np.array(params)
    for _ in range(50):
        r = residuals(params)
        jacobian = np.empty((len(r), len(params)))
        for j in range(len(params)):
            h = 1e-6 if j < 2 else 1e-9
            up, down = params.copy(), params.copy()
            up[j] += h
            down[j] -= h
            jacobian[:, j] = (residuals(up) - residuals(down)) / (2 * h)
        step = np.linalg.lstsq(jacobian, -r, rcond=None)[0]
        params = params + step
        if math.hypot(step[0], step[1]) < 1e-12:
            break
    print("point %.9f %.9f" % (params[0], params[1]))


main()
