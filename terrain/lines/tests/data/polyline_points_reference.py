"""Where the points of a polyline with bulges go, worked out apart from the
terrain library: ezdxf's bulge arithmetic for the arcs, plain vectors for the
rest. Arguments: the spacing (0 for no spaced points), then each vertex as x,y,bulge (the bulge of the
edge to the next vertex). Prints the polyline as the CAD window holds it
("V x y kind", an arc as the vertex of its centre, kind 1 clockwise and 2
anticlockwise), the points one per vertex with each arc's middle ("M x y")
and the points at the spacing ("S x y")."""
import math
import sys

from ezdxf.math import bulge_to_arc

TURN = math.radians(10)


class Piece:
    def __init__(self, start, end, bulge):
        self.start, self.end, self.bulge = start, end, bulge
        if bulge == 0:
            self.length = math.dist(start, end)
            return
        centre, a0, a1, r = bulge_to_arc(start, end, bulge)
        self.centre, self.radius = (centre.x, centre.y), r
        sweep = (a1 - a0) % (2 * math.pi)
        self.length = sweep * r
        # ezdxf's arcs run anticlockwise from a0 to a1: from the start for a
        # positive bulge, from the end for a negative one.
        self.from_angle, self.sense = (a0, 1) if bulge > 0 else (a1, -1)

    def at(self, h):
        if self.bulge == 0:
            t = h / self.length
            return (self.start[0] + t * (self.end[0] - self.start[0]),
                    self.start[1] + t * (self.end[1] - self.start[1]))
        angle = self.from_angle + self.sense * h / self.radius
        return (self.centre[0] + self.radius * math.cos(angle),
                self.centre[1] + self.radius * math.sin(angle))


def turn(chord_from, chord_to, piece):
    u = (chord_to[0] - chord_from[0], chord_to[1] - chord_from[1])
    v = (piece.end[0] - piece.start[0], piece.end[1] - piece.start[1])
    cos = (u[0] * v[0] + u[1] * v[1]) / (math.hypot(*u) * math.hypot(*v))
    return math.acos(max(-1.0, min(1.0, cos)))


def spaced(pieces, s):
    placed = [(pieces[0].start, False)]
    base = 0.0   # chainage, since the last restart, at the piece's start
    count = 0    # spaced points since the last restart
    for p in pieces:
        # The way so far: the last line, or before any the run from the start.
        way = (placed[-2][0], placed[-1][0]) if len(placed) > 1 else (placed[0][0], p.start)
        if p.bulge == 0 and math.dist(*way) > 1e-9 and turn(way[0], way[1], p) >= TURN - 1e-12:
            if math.dist(placed[-1][0], p.start) > 1e-9:
                placed.append((p.start, False))
            base, count = 0.0, 0
        while (count + 1) * s <= base + p.length + 1e-12:
            count += 1
            placed.append((p.at(count * s - base), True))
        base += p.length
    last = pieces[-1].end
    while len(placed) > 1 and placed[-1][1] and math.dist(placed[-1][0], last) < s / 10:
        placed.pop()
    if math.dist(placed[-1][0], last) > 1e-9:
        placed.append((last, False))
    return [q for q, _ in placed]


def main():
    s = float(sys.argv[1])
    vertices = [tuple(float(f) for f in a.split(",")) for a in sys.argv[2:]]
    pieces = [Piece(a[:2], b[:2], a[2]) for a, b in zip(vertices, vertices[1:])]
    print("V %.12f %.12f 0" % pieces[0].start)
    middles = [pieces[0].start]
    for p in pieces:
        if p.bulge != 0:
            print("V %.12f %.12f %d" % (p.centre[0], p.centre[1], 2 if p.bulge > 0 else 1))
            middles.append(p.at(p.length / 2))
        print("V %.12f %.12f 0" % p.end)
        middles.append(p.end)
    for m in middles:
        print("M %.12f %.12f" % m)
    for q in spaced(pieces, s) if s > 0 else []:
        print("S %.12f %.12f" % q)


main()
