#!/usr/bin/env python3
"""The t-T correction and the projection's scale worked by pyproj, as the
distance correction tests compare them with the commands.

Usage: distance_corrections_reference.py < requests
Request lines:
  "tt NORTHERN LO Y1 X1 Y2 X2": the chord's grid bearing less that of the
    geodesic as it leaves point 1, in seconds of arc, on the Clarke 1880
    (modified) transverse Mercator of LO; pairs in the survey's orientation
    (south y west and x south, north y east and x north).
  "scale Y": the point scale factor less 1 of the transverse Mercator on a
    sphere of 6373000 m, at y from the central meridian.
Each answer is one number on its own line.
"""

import math
import sys

from pyproj import Geod, Proj, Transformer

CLARKE = "+a=6378249.145 +rf=293.466307656"
SECONDS = 180 * 3600 / math.pi
# The geodesic's tangent from its first 2 h metres: the projected points'
# rounding stays well under a thousandth of a second over 50 m.
STEP = 50.0


def grid_bearing(e1, n1, e2, n2):
    return math.atan2(e2 - e1, n2 - n1)


def arc_to_chord(northern, lo, y1, x1, y2, x2):
    sign = 1.0 if northern else -1.0
    plane = Transformer.from_crs(
        f"+proj=longlat {CLARKE} +no_defs",
        f"+proj=tmerc +lat_0=0 +lon_0={lo} +k=1 +x_0=0 +y_0=0 {CLARKE} +no_defs",
        always_xy=True,
    )
    geod = Geod(a=6378249.145, rf=293.466307656)
    e1, n1, e2, n2 = sign * y1, sign * x1, sign * y2, sign * x2
    lon1, lat1 = plane.transform(e1, n1, direction="INVERSE")
    lon2, lat2 = plane.transform(e2, n2, direction="INVERSE")
    azimuth, _, _ = geod.inv(lon1, lat1, lon2, lat2)
    along = [plane.transform(*geod.fwd(lon1, lat1, azimuth, s)[:2]) for s in (0.0, STEP, 2 * STEP)]
    # The tangent of a quadratic through the three points at the first.
    de = 4 * along[1][0] - along[2][0] - 3 * along[0][0]
    dn = 4 * along[1][1] - along[2][1] - 3 * along[0][1]
    turn = grid_bearing(e1, n1, e2, n2) - math.atan2(de, dn)
    turn = (turn + math.pi) % (2 * math.pi) - math.pi
    return turn * SECONDS


def scale_less_one(y):
    sphere = Proj("+proj=tmerc +lat_0=0 +lon_0=0 +k=1 +x_0=0 +y_0=0 +R=6373000 +no_defs")
    longitude, latitude = sphere(y, -2900000.0, inverse=True)
    return sphere.get_factors(longitude, latitude).meridional_scale - 1


def main():
    for request in sys.stdin:
        fields = request.split()
        if not fields:
            continue
        if fields[0] == "tt":
            northern = fields[1] == "1"
            lo = int(fields[2])
            y1, x1, y2, x2 = (float(v) for v in fields[3:7])
            print(f"{arc_to_chord(northern, lo, y1, x1, y2, x2):.9f}")
        else:
            print(f"{scale_less_one(float(fields[1])):.15e}")


if __name__ == "__main__":
    main()
