#!/usr/bin/env python3
"""Bendiness of chainage ranges from a road design file, worked apart from
the library: each counted straight's bearing as a unit vector in plan, the
turn between it and the last one counted taken from their cross and dot
products (so a turn across north needs no care), in degrees per km.

Usage: bendiness_reference.py DESIGN_FILE LAST_CHAINAGE FROM TO [FROM TO ...]
Prints one line per range: "%.9f" of B.
"""
import math
import sys


def dms_degrees(packed):
    sign = -1.0 if packed < 0 else 1.0
    packed = abs(packed)
    degrees = math.floor(packed + 1e-9)
    rest = (packed - degrees) * 100.0
    minutes = math.floor(rest + 1e-7)
    seconds = (rest - minutes) * 100.0
    return sign * (degrees + minutes / 60.0 + seconds / 3600.0)


def elements(path):
    rows, inside = [], False
    with open(path, encoding="latin-1") as f:
        for line in f:
            text = line.strip()
            if text.startswith("["):
                if inside:
                    break
                inside = text.lower() == "[horizontalelements]"
                continue
            if inside and text:
                fields = text.split(",")
                kind = fields[0].strip() or "s"
                rows.append((kind, float(fields[1]), dms_degrees(float(fields[5]))))
    return rows


def unit(degrees):
    angle = math.radians(degrees)
    return math.sin(angle), math.cos(angle)  # east, north


def turn(first, second):
    (ax, ay), (bx, by) = unit(first), unit(second)
    return math.degrees(abs(math.atan2(ax * by - ay * bx, ax * bx + ay * by)))


def bendiness(rows, last, a, b):
    if abs(a - b) <= 1e-9:
        return 0.0
    b = min(b, last)
    if b - a <= 1e-9:
        return 0.0
    reference = rows[0][2]
    total = 0.0
    for i in range(1, len(rows)):
        kind, chainage, bearing = rows[i]
        if chainage < a - 1e-9:
            continue
        if chainage > b + 1e-9:
            break
        if kind != "s":
            continue
        if i + 1 == len(rows):
            break
        total += turn(reference, bearing)
        reference = bearing
    return total / (b - a) * 1000.0


def main():
    rows = elements(sys.argv[1])
    last = float(sys.argv[2])
    values = [float(v) for v in sys.argv[3:]]
    for a, b in zip(values[0::2], values[1::2]):
        print("%.9f" % bendiness(rows, last, a, b))


if __name__ == "__main__":
    main()
