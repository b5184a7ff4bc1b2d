#!/usr/bin/env python3
"""Geographical and LO positions worked by pyproj, as the conversion tests
compare them with the commands.

Usage: geo_lo_reference.py ELLIPSOID NORTHERN < requests
ELLIPSOID is "clarke" (Clarke 1880 modified) or "wgs84"; NORTHERN is 1 or 0.
Each request line is "tolo LO LATITUDE LONGITUDE" or "togeo LO Y X"; each
answer line is "Y X" or "LATITUDE LONGITUDE". LO pairs are in the survey's
orientation: south y west and x south, north y east and x north.
"""

import sys

from pyproj import Transformer

ELLIPSOIDS = {
    "clarke": "+a=6378249.145 +rf=293.466307656",
    "wgs84": "+ellps=WGS84",
}


def transformer(ellipsoid, lo):
    geographic = f"+proj=longlat {ellipsoid} +no_defs"
    plane = f"+proj=tmerc +lat_0=0 +lon_0={lo} +k=1 +x_0=0 +y_0=0 {ellipsoid} +no_defs"
    return Transformer.from_crs(geographic, plane, always_xy=True)


def main():
    ellipsoid = ELLIPSOIDS[sys.argv[1]]
    northern = sys.argv[2] == "1"
    # The survey's pair from easting and northing, and back: the turn is its own inverse.
    sign = 1.0 if northern else -1.0
    for request in sys.stdin:
        kind, lo, first, second = request.split()
        t = transformer(ellipsoid, int(lo))
        if kind == "tolo":
            easting, northing = t.transform(float(second), float(first))
            print(f"{sign * easting:.6f} {sign * northing:.6f}")
        else:
            longitude, latitude = t.transform(sign * float(first), sign * float(second), direction="INVERSE")
            print(f"{latitude:.12f} {longitude:.12f}")


if __name__ == "__main__":
    main()
