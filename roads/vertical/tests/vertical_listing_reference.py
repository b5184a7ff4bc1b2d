#!/usr/bin/env python3
"""The vertical review listings of a road's design file worked out another
way: each VPI row read from the file, grades from one VPI to the next, a
parabola's ends from its length and share, its high or low point where its
slope is nought (an unsymmetrical curve as the two parabolas meeting above
the VPI); a circle found as the centre R from both grade lines, its ends the
feet of the centre on them. Chainages printed through the [LongShort]
equations (from exclusive, to inclusive: the chainage less the shift).

Usage: vertical_listing_reference.py DESIGN_FILE MODE CHECK MAXGRADE CRESTK
SAGK MINLENGTH, MODE "full" or "abridged"; prints the report's lines."""

import math
import sys


def tol(v):
    return abs(v) * 1e-12 + 1e-12


def sections(path):
    found = {}
    current = None
    for raw in open(path, encoding="latin-1").read().split("\n"):
        text = raw.strip(" \t\r")
        if text.startswith("["):
            current = text[1:text.index("]")]
            found.setdefault(current, [])
        elif current is not None and text:
            found[current].append(text)
    return found


def key(lines, name, fallback):
    for line in lines:
        if "=" in line and line.split("=", 1)[0].strip() == name:
            return line.split("=", 1)[1].strip()
    return fallback


class Curve:
    pass


def curves_of(rows, circular):
    n = len(rows)
    grades = [(rows[i + 1][1] - rows[i][1]) * 100.0 / (rows[i + 1][0] - rows[i][0]) for i in range(n - 1)] + [0.0]
    out = []
    for i, (c, z, value) in enumerate(rows):
        k = Curve()
        k.c, k.z, k.value, k.grade = c, z, value, grades[i]
        k.bvc, k.evc, k.bvcz, k.evcz = c, c, z, z
        k.turn = None
        k.circle = False
        k.length = 0.0
        k.K = 0.0
        if 0 < i < n - 1:
            g1, g2 = grades[i - 1], grades[i]
            if circular and value >= 0:
                circle(k, g1, g2)
            else:
                parabola(k, g1, g2)
            change = abs(g1 - g2)
            k.K = k.length / change if change > tol(g2) else 0.0
        out.append(k)
    return out


def parabola(k, g1, g2):
    if k.value < -1e-12:
        whole = math.floor(-k.value)
        share = -k.value - whole
        before, after = whole * share, whole * (1 - share)
    else:
        before = after = k.value / 2.0
    k.bvc, k.evc = k.c - before, k.c + after
    k.bvcz = k.z - before * g1 / 100.0
    k.evcz = k.z + after * g2 / 100.0
    k.length = before + after
    if k.length <= 1e-12 or g1 == 0 or g2 == 0 or (g1 > 0) == (g2 > 0):
        if k.length <= 1e-12 and g1 != 0 and g2 != 0 and (g1 > 0) != (g2 > 0):
            k.turn = (k.c, k.z)
        return
    # Two parabolas meeting e above the VPI, tangent to the grades at the
    # curve's ends: y = tangent + e (x / l)^2 from each end.
    e = before * after * (g2 - g1) / (200.0 * k.length)
    x = -g1 / 100.0 * before * before / (2 * e)
    if 0 <= x <= before:
        k.turn = (k.bvc + x, k.bvcz + g1 / 100.0 * x + e * (x / before) ** 2)
    else:
        x = g2 / 100.0 * after * after / (2 * e)
        k.turn = (k.evc - x, k.evcz - g2 / 100.0 * x + e * (x / after) ** 2)


def circle(k, g1, g2):
    r = k.value
    a1, a2 = math.atan(g1 / 100.0), math.atan(g2 / 100.0)
    d1, d2 = (math.cos(a1), math.sin(a1)), (math.cos(a2), math.sin(a2))
    crest = g1 - g2 >= 0
    s = -1.0 if crest else 1.0
    # The grade lines moved R towards the centre (below a crest, above a
    # sag); the centre where they cross.
    n1, n2 = (-d1[1] * s, d1[0] * s), (-d2[1] * s, d2[0] * s)
    p1 = (k.c + r * n1[0], k.z + r * n1[1])
    p2 = (k.c + r * n2[0], k.z + r * n2[1])
    det = d1[0] * -d2[1] - d1[1] * -d2[0]
    t = ((p2[0] - p1[0]) * -d2[1] - (p2[1] - p1[1]) * -d2[0]) / det
    centre = (p1[0] + t * d1[0], p1[1] + t * d1[1])
    k.bvc, k.bvcz = centre[0] - r * n1[0], centre[1] - r * n1[1]
    k.evc, k.evcz = centre[0] - r * n2[0], centre[1] - r * n2[1]
    k.circle = True
    k.length = r * abs(a1 - a2)
    if g1 != 0 and g2 != 0 and (g1 > 0) != (g2 > 0):
        k.turn = (centre[0], centre[1] + (r if crest else -r))


def main():
    path, mode = sys.argv[1], sys.argv[2]
    check = sys.argv[3] != "0"
    max_grade, crest_k, sag_k, min_length = map(float, sys.argv[4:8])
    found = sections(path)
    equations = [tuple(map(float, line.split(",")[:3])) for line in found.get("LongShort", [])][:5]

    def chg(c):
        for f, t, shift in equations:
            if f + tol(f) < c <= t + tol(t):
                return c - shift
        return c

    circular = key(found.get("DesignCriteria", []), "VertCurveCircular", "0") == "1"

    def rows(name):
        return [tuple(map(float, line.split(",")[:3])) for line in found.get(name, [])]

    sides = [rows("LeftVertAlignment"), rows("RightVertAlignment")]
    sides = [s if len(s) >= 2 else [] for s in sides]
    if not sides[0] and not sides[1]:
        return
    dual = bool(sides[1])

    def grade_fails(g):
        return check and abs(g) > max_grade + tol(max_grade)

    def k_fails(k, g1, g2):
        least = sag_k if g1 - g2 < -1e-12 else crest_k
        return check and k.K < least - tol(least)

    def length_fails(k):
        return check and k.length < min_length - tol(min_length)

    out = []
    for side in range(2 if dual else 1):
        if side == 0:
            out += ["  Vertical Curve Data", "  ==================="]
        if dual:
            out += ["", "  L.H.S  Carriageway"] if side == 0 else ["  R.H.S  Carriageway"]
            out += ["  =================="]
        if not sides[side]:
            out.append("")
            continue
        p = curves_of(sides[side], circular)
        n = len(p)
        if mode == "full":
            out.append("  Start  %11.3f %11.3f" % (chg(p[0].c), p[0].z))
            for i in range(1, n - 1):
                k, g1, g2 = p[i], p[i - 1].grade, p[i].grade
                out += ["  Elements of curve no. %5d %s" % (i, "(Circular)" if k.circle else "(Parabola)"),
                        "  ===========================", ""]
                flag = lambda g: "[Exceeds criteria]" if grade_fails(g) else " " * 18
                out.append("  Back Grade   %12.7f %s Length In    %9.3f" % (g1, flag(g1), abs(k.c - k.bvc)))
                out.append("  Front Grade  %12.7f %s Length Out   %9.3f" % (g2, flag(g2), abs(k.c - k.evc)))
                line = "  K Value      %12.7f" % k.K
                if k_fails(k, g1, g2):
                    line += " [Less than SAG criteria]" if g1 - g2 < -1e-12 else " [Less than CREST criteria]"
                out += [line, "", "              Chainage   Elevation", "              ========   ========="]
                line = "  VPI%-5d %11.3f %11.3f             Curve Length %9.3f" % (i, chg(k.c), k.z, k.length)
                out.append(line + (" [Less than criteria]" if length_fails(k) else ""))
                if k.circle:
                    out.append(" " * 47 + "Radius %15.3f" % k.value)
                out += ["", "  BVC%-5d %11.3f %11.3f" % (i, chg(k.bvc), k.bvcz)]
                if k.turn and k.length != 0:
                    out.append("  %s%-5d %11.3f %11.3f" % ("SAG" if g1 < -1e-12 else "HOG", i, chg(k.turn[0]), k.turn[1]))
                out += ["  EVC%-5d %11.3f %11.3f" % (i, chg(k.evc), k.evcz), ""]
            out.append("  End    %11.3f %11.3f" % (chg(p[-1].c), p[-1].z))
        else:
            mark = lambda fails: "*" if fails else " "
            if check:
                out += ["  Items marked as * fail the design criteria check", ""]
            columns = "              Chainage   Elevation    VC Len   K Val    Grade"
            rules = "              ========   =========    ======   =====    ====="
            if circular:
                columns += "   Radius"
                rules += "   ======"
            out += [columns, rules]
            out.append("  Start    %11.3f %11.3f %s%8.4f%s" % (chg(p[0].c), p[0].z, " " * 18, p[0].grade,
                                                           mark(grade_fails(p[0].grade))))
            rule = "  " + "-" * (68 if circular else 59)
            for i in range(1, n - 1):
                k, g1, g2 = p[i], p[i - 1].grade, p[i].grade
                line = "  VPI%-5d %11.3f %11.3f %9.3f%s%7.3f%s%8.4f%s" % (
                    i, chg(k.c), k.z, k.length, mark(length_fails(k)), k.K, mark(k_fails(k, g1, g2)), g2,
                    mark(grade_fails(g2)))
                if circular:
                    line += "%8.3f" % (k.value if k.circle else 0.0)
                out += [rule, "  BVC%-5d %11.3f %11.3f" % (i, chg(k.bvc), k.bvcz), line,
                        "  EVC%-5d %11.3f %11.3f" % (i, chg(k.evc), k.evcz)]
            out += [rule, "  End      %11.3f %11.3f" % (chg(p[-1].c), p[-1].z), ""]
        out.append("")
    print("\n".join(out))


main()
