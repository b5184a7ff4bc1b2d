"""Where a segment meets a polyline's arc edge, by ezdxf: the segment p-q and
the arc from s to e with its bulge, each point as x,y. Prints the centre and
kind the CAD window holds the arc by ("C x y kind", kind 1 clockwise and 2
anticlockwise), then the meeting nearest p ("X x y") or "NONE"."""
import math
import sys

from ezdxf.math import ConstructionArc, ConstructionLine, bulge_to_arc


def point(text):
    x, y = (float(f) for f in text.split(","))
    return (x, y)


def main():
    p, q, s, e = (point(a) for a in sys.argv[1:5])
    bulge = float(sys.argv[5])
    centre, a0, a1, r = bulge_to_arc(s, e, bulge)
    print("C %.12f %.12f %d" % (centre.x, centre.y, 2 if bulge > 0 else 1))
    arc = ConstructionArc(centre, r, math.degrees(a0), math.degrees(a1))
    meetings = arc.intersect_line(ConstructionLine(p, q))
    if not meetings:
        print("NONE")
        return
    m = min(meetings, key=lambda v: math.dist(p, (v.x, v.y)))
    print("X %.12f %.12f" % (m.x, m.y))


main()
