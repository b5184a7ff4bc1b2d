#!/usr/bin/python3
"""Reads an ASCII cross-section, cards or long-section file on its own, as a
check of the road library's reading: prints each section kept as a line
"S chainage" followed by "P offset elevation value" lines in offset order.

Usage: section_file_reference.py fields FILE (see fields), or
       section_file_reference.py KIND FILE FIRST LAST FIXED DELIMITER COUNTER
       PLACES... where KIND is cross, cards or long and each place is
       "start-stop/field" for chainage, counter, offset, elevation, indicator
       (cross and cards) or chainage, elevation (long).
"""
import math
import re
import sys

NUMBER = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")
WHOLE = re.compile(r"[+-]?\d+")


def rounded(c):
    return math.floor(c * 1000 + 0.5) / 1000


def hair(v):
    return abs(v) * 1e-12 + 1e-12


class Layout:
    def __init__(self, fixed, delimiter, places):
        self.fixed = fixed
        self.delimiter = chr(delimiter)
        self.places = places

    def text(self, line, name):
        (start, stop), field = self.places[name]
        if self.fixed:
            start = max(start, 1)
            return line[start - 1:stop] if start <= stop else ""
        parts = line.split(self.delimiter)
        return parts[field - 1] if 1 <= field <= len(parts) else ""

    def number(self, line, name):
        m = NUMBER.match(self.text(line, name).replace(" ", ""))
        value = float(m.group(0)) if m else 0.0
        return value if math.isfinite(value) else 0.0

    def whole(self, line, name):
        m = WHOLE.match(self.text(line, name).replace(" ", ""))
        return int(m.group(0)) if m else 0


def place(c, first, last):
    c, first, last = rounded(c), rounded(first), rounded(last)
    if c > last + hair(last):
        return 1
    return -1 if c < first - hair(first) else 0


def cross(lines, layout, first, last, counter):
    sections = []
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if len(line) < 2 or not line.strip(" "):
            continue
        c = layout.number(line, "chainage")
        where = place(c, first, last)
        if where > 0:
            break
        count = layout.whole(line, "counter") if counter else math.inf
        points = []
        n = 0
        while n < count and i < len(lines):
            point = lines[i]
            i += 1
            n += 1
            if len(point.strip(" ")) < 2:
                break
            points.append((layout.number(point, "offset"), layout.number(point, "elevation"),
                           layout.whole(point, "indicator") % 256))
        if where == 0:
            sections.append((c, points[:200]))
    return sections


def cards(lines, layout, first, last):
    sections = []
    current = None
    for line in lines + [""]:
        if len(line.strip(" ")) < 2:
            if current:
                sections.append(current)
            current = None
            continue
        c = layout.number(line, "chainage")
        if current and abs(rounded(c) - rounded(current[0])) <= hair(rounded(current[0])):
            current[1].append((layout.number(line, "offset"), layout.number(line, "elevation"), 0))
            continue
        if current:
            sections.append(current)
            current = None
        where = place(c, first, last)
        if where > 0:
            break
        if where == 0:
            current = (c, [(layout.number(line, "offset"), layout.number(line, "elevation"), 0)])
    return [(c, points[:200]) for c, points in sections]


def long_section(lines, layout, first, last):
    sections = []
    for line in lines:
        if len(line) < 2 or not line.strip(" "):
            continue
        c = layout.number(line, "chainage")
        where = place(c, first, last)
        if where > 0:
            break
        if where == 0:
            sections.append((c, [(0.0, layout.number(line, "elevation"), 0)]))
    return sections


def fields(path):
    """Each line "fixed|delimiter|start|stop|field|text": the field's number
    and whole number, the whole number held to the range of an int."""
    with open(path, encoding="latin-1", newline="") as f:
        for case in f.read().split("\n")[:-1]:
            fixed, delimiter, start, stop, field, line = case.split("|", 5)
            layout = Layout(fixed == "1", int(delimiter), {"x": ((int(start), int(stop)), int(field))})
            whole = max(-2**31, min(2**31 - 1, layout.whole(line, "x")))
            print("%.17g %d" % (layout.number(line, "x"), whole))


def main():
    if sys.argv[1] == "fields":
        return fields(sys.argv[2])
    kind, path, first, last, fixed, delimiter, counter = sys.argv[1:8]
    names = ["chainage", "elevation"] if kind == "long" else ["chainage", "counter", "offset", "elevation",
                                                               "indicator"]
    places = {}
    for name, text in zip(names, sys.argv[8:]):
        columns, field = text.split("/")
        start, stop = columns.split("-")
        places[name] = ((int(start), int(stop)), int(field))
    layout = Layout(fixed == "1", int(delimiter), places)
    with open(path, encoding="latin-1", newline="") as f:
        lines = [line.rstrip("\r\n") for line in f.read().split("\n")]
    first, last = float(first), float(last)
    if kind == "cross":
        sections = cross(lines, layout, first, last, counter == "1")
    elif kind == "cards":
        sections = cards(lines, layout, first, last)
    else:
        sections = long_section(lines, layout, first, last)
    kept = {}
    for c, points in sections:
        kept[rounded(c)] = sorted(points, key=lambda p: p[0])
    for c in sorted(kept):
        print("S %.3f" % c)
        for p in kept[c]:
            print("P %.17g %.17g %d" % p)


if __name__ == "__main__":
    main()
