#!/usr/bin/env python3
"""The edge control points of a single road's design file worked out another
way: the five edge sections read line by line (lines of blanks skipped, to
the next header), each point searched for by walking the list, blank widths
interpolated by walking the section's lines, then every point completed in
list order by walking to the points either side. One line a point:
chainage, kind, left and right crossfall, half rounding, left and right
width, four kerbs, template; numbers with nine decimals.

Usage: edge_list_reference.py DESIGN_FILE CAPACITY"""

import math
import sys

UNSET = 3.4028234663852886e38
UNSET_INT = 2147483647
BLANK = -2147483647.0


def tol(v):
    return abs(v) * 1e-12 + 1e-12


def equal(a, b):
    return abs(a - b) <= tol(b)


def sign(v):
    return 0 if abs(v) <= 1e-12 else (1 if v > 0 else -1)


def is_set(v):
    return not abs(v - UNSET) <= tol(UNSET)


def sections(path):
    found = {}
    current = None
    for raw in open(path, encoding="latin-1").read().split("\n"):
        text = raw.strip(" \t\r")
        if text.startswith("["):
            current = text[1:text.index("]")] if "]" in text else None
            found.setdefault(current, [])
            continue
        if current is not None and text and "=" not in text:
            found[current].append(text)
    return found


def number(field, fallback):
    field = field.strip(" \t")
    return fallback if field == "" else float(field)


def fields(line, count, fallback):
    parts = line.split(",")
    return [number(parts[i], fallback) if i < len(parts) else fallback for i in range(count)]


class Point:
    def __init__(self, chainage, kind):
        self.chainage = chainage
        self.kind = kind
        self.left = self.right = self.half = UNSET
        self.widths = [UNSET, UNSET]
        self.kerbs = [UNSET_INT] * 4
        self.template = UNSET_INT


def insert(points, point):
    # After every point not above it, as a sorted list adds.
    at = len(points)
    for i, p in enumerate(points):
        if p.chainage > point.chainage + tol(point.chainage):
            at = i
            break
    points.insert(at, point)


def find_or_add(points, chainage, kind):
    for p in points:
        if equal(p.chainage, chainage):
            return p
    p = Point(chainage, kind)
    insert(points, p)
    return p


def interpolate_line_field(rows, i, f):
    value = rows[i][f]
    if math.trunc(value) != BLANK:
        return value
    before = [r for r in rows[:i] if math.trunc(r[f]) != BLANK]
    after = [r for r in rows[i + 1:] if math.trunc(r[f]) != BLANK]
    if not before or not after:
        return BLANK
    p, cp = before[-1][f], before[-1][0]
    n, cn = after[0][f], after[0][0]
    if abs(cp - cn) <= 1e-12:
        return n
    return n + (p - n) * (rows[i][0] - cn) / (cp - cn)


def interpolate_crossfall(x, xp, cp, xn, cn, t, trh):
    if trh and t == -1:
        xp = xp + (xn - xp) * 2 * abs(cp) / (abs(cp + cn) + 1e-21)
        if x < xp:
            return cp
    if trh and t == 1:
        xn = xn - (xn - xp) * 2 * abs(cn) / (abs(cp + cn) + 1e-21)
        if x > xn:
            return cn
    return cp + (cn - cp) / (xn - xp + 1e-21) * (x - xp)


def crown(p):
    return equal(abs(p.left), abs(p.right)) and not equal(p.left, p.right)


def one_way(p):
    return equal(p.left, p.right)


def held(v):
    return is_set(v) and math.trunc(v) != BLANK


def main():
    path, capacity = sys.argv[1], int(sys.argv[2])
    found = sections(path)
    trh = 0
    for line in open(path, encoding="latin-1").read().split("\n"):
        if line.strip().startswith("TRH_Method="):
            trh = int(line.split("=", 1)[1])
    names = [line.split(",")[2] for line in found.get("TemplateIndex", [])]

    points = []
    for line in found.get("SuperElevation_Grade", [])[:capacity]:
        c, l, r, h = fields(line, 4, 0.0)
        p = Point(c, 1)
        p.left, p.right, p.half = -l, r, h * 0.5
        insert(points, p)
    rows = [fields(line, 3, BLANK) for line in found.get("SuperElevation_Width", [])]
    widths = [[interpolate_line_field(rows, i, f) for f in (1, 2)] for i in range(len(rows))]
    for row, w in zip(rows, widths):
        p = find_or_add(points, row[0], 2)
        p.widths = w
    for side, name in ((0, "SuperElevation_KerbL"), (1, "SuperElevation_KerbR")):
        for line in found.get(name, []):
            c, minus, plus = fields(line, 3, 0.0)
            p = find_or_add(points, c, 4)
            p.kerbs[2 * side] = int(minus)
            p.kerbs[2 * side + 1] = int(plus)
    for line in found.get("SuperElevation_Template", []):
        parts = line.split(",")
        p = find_or_add(points, number(parts[0], 0.0), 3)
        name = parts[1][:20] if len(parts) > 1 else ""
        p.template = names.index(name) + 1 if name in names else 0

    for i, point in enumerate(points):
        flags = []
        for side in ("left", "right"):
            if is_set(getattr(point, side)):
                flags.append(0)
                continue
            before = [p for p in points[:i] if is_set(getattr(p, side))]
            after = [p for p in points[i + 1:] if is_set(getattr(p, side))]
            if not before or not after:
                source = before[-1] if before else (after[0] if after else None)
                setattr(point, side, getattr(source, side) if source else 0.0)
                flags.append(0)
                continue
            p, n = before[-1], after[0]
            t = 0
            if sign(getattr(p, side)) == sign(getattr(n, side)):
                if one_way(p) and crown(n):
                    t = 1
                elif crown(p) and one_way(n):
                    t = -1
            setattr(point, side, interpolate_crossfall(point.chainage, p.chainage, getattr(p, side), n.chainage,
                                                       getattr(n, side), t, trh))
            flags.append(t)
        if not is_set(point.half):
            before = [p for p in points[:i] if is_set(p.half)]
            point.half = 0.0 if not before or any(flags) else before[-1].half
        for w in range(2):
            if held(point.widths[w]):
                continue
            before = [p for p in points[:i] if held(p.widths[w])]
            after = [p for p in points[i + 1:] if held(p.widths[w])]
            if before and after:
                p, n = before[-1], after[0]
                point.widths[w] = p.widths[w] + (n.widths[w] - p.widths[w]) * (point.chainage - p.chainage) / (
                    n.chainage - p.chainage + 1e-21)
            else:
                source = before[-1] if before else (after[0] if after else None)
                point.widths[w] = source.widths[w] if source else 0.0
        for k in range(4):
            if point.kerbs[k] == UNSET_INT:
                before = [p for p in points[:i] if p.kerbs[k] != UNSET_INT]
                point.kerbs[k] = before[-1].kerbs[k] if before else 0
        if point.template == UNSET_INT:
            before = [p for p in points[:i] if p.template != UNSET_INT]
            point.template = before[-1].template if before else 0

    for p in points:
        print("%.9f,%d,%.9f,%.9f,%.9f,%.9f,%.9f,%d,%d,%d,%d,%d" %
              (p.chainage, p.kind, p.left, p.right, p.half, p.widths[0], p.widths[1], *p.kerbs, p.template))


main()
