"""Points of the Cape datum's Lo 29 system (y west, x south) moved by PROJ's
pyproj bindings, for the transformation tests to compare with.

    datum_shift_reference.py wgs84 y x [y x ...]   EPSG:1128 to WGS 84, Lo 29 on WGS 84
    datum_shift_reference.py lo31 y x [y x ...]    Lo 31 on the Cape datum

Each pair prints as one line "y x" (metres, 6 decimals).
"""
import sys

from pyproj import Transformer

cape_lo29 = "EPSG:22289"  # Cape / Lo29: westing, southing


def to_wgs84_lo29(points):
    to_geographic = Transformer.from_crs(cape_lo29, "EPSG:4222")
    shift = Transformer.from_pipeline("urn:ogc:def:coordinateOperation:EPSG::1128")
    # Hartebeesthoek94 / Lo29 is the Lo 29 system on WGS 84's ellipsoid; taken
    # from its own geographic system it is the projection alone.
    to_lo = Transformer.from_crs("EPSG:4148", "EPSG:2053")
    for y, x in points:
        latitude, longitude = to_geographic.transform(y, x)
        latitude, longitude = shift.transform(latitude, longitude)
        yield to_lo.transform(latitude, longitude)


def to_cape_lo31(points):
    to_lo = Transformer.from_crs(cape_lo29, "EPSG:22291")
    for y, x in points:
        yield to_lo.transform(y, x)


def main():
    mode, values = sys.argv[1], [float(v) for v in sys.argv[2:]]
    points = list(zip(values[0::2], values[1::2]))
    moved = to_wgs84_lo29(points) if mode == "wgs84" else to_cape_lo31(points)
    for y, x in moved:
        print(f"{y:.6f} {x:.6f}")


main()
