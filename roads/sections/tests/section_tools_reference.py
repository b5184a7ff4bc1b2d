"""Independent answers for the section tools' tests, one line per case read
from the arguments:

  measure dx dy            -> grade text, slope text
  polygon x1 y1 x2 y2 ...  -> area and perimeter of the closed ring (shoelace)
  cross ax1 ay1 ax2 ay2 bx1 by1 bx2 by2 -> crossing of the two infinite lines
"""
import math
import sys
from fractions import Fraction


def measure(dx, dy):
    grade = "INF%" if abs(dx) <= 1e-12 else "%.3f%%" % (100.0 * dy / dx)
    if abs(dy) <= 1e-12:
        slope = "FLAT"
    elif dy > 0:
        slope = "1:%.4f" % (dx / dy)
    else:
        slope = "-1:%.4f" % (dx / abs(dy))
    return "%s %s" % (grade, slope)


def polygon(values):
    pts = list(zip(values[0::2], values[1::2]))
    twice = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))
    perimeter = sum(math.dist(a, b) for a, b in zip(pts, pts[1:] + pts[:1]))
    return "%.6f %.6f" % (abs(twice) / 2.0, perimeter)


def cross(v):
    ax1, ay1, ax2, ay2, bx1, by1, bx2, by2 = (Fraction(x) for x in v)
    # a1 + t (a2 - a1) = b1 + s (b2 - b1), solved by Cramer's rule in exact numbers
    rx, ry = ax2 - ax1, ay2 - ay1
    qx, qy = bx2 - bx1, by2 - by1
    det = rx * (-qy) - ry * (-qx)
    t = ((bx1 - ax1) * (-qy) - (by1 - ay1) * (-qx)) / det
    return "%.9f %.9f" % (float(ax1 + t * rx), float(ay1 + t * ry))


def main():
    for case in sys.argv[1:]:
        words = case.split()
        numbers = [float(w) for w in words[1:]]
        if words[0] == "measure":
            print(measure(*numbers))
        elif words[0] == "polygon":
            print(polygon(numbers))
        elif words[0] == "cross":
            print(cross(words[1:]))


main()
