# The perspective plot of a project grid file worked out apart from the
# terrain library, from its description: the grid file read with struct, the
# view set up, the sheets taken in the order the quadrant asks, each sheet's
# rows and then its columns walked node by node, plain or against a floating
# horizon per family, pieces merged by a joiner, marked nodes gathered into
# a buffer drawn in the Design pen, and the north arrow with its letter.
#
# Arguments: grid file, type, horizontal angle, vertical angle (degrees),
# exaggeration, lines to skip, hidden lines 0/1, sheet size, northern 0/1,
# six pens (horizontal, vertical, base, north, design, contours).
# Output: "x1 y1 x2 y2 pen" per line in drawing units, in the order drawn.
import math
import struct
import sys

SIDE = 41
COLUMNS = 500
LOWEST = -2147483647.0
FACTORS = [1, 1.41595, 1.9469, 2.96296, 4.21053]
HORIZONTAL, VERTICAL, BASE, NORTH, DESIGN = range(5)


def tol(b):
    return abs(b) * 1e-12 + 1e-12


def above(a, b):
    return a > b + tol(b)


def below(a, b):
    return a < b - tol(b)


def same(a, b):
    return not above(a, b) and not below(a, b)


def round4(v):
    r = math.floor(abs(v) * 1e4 + 0.5) / 1e4
    return -r if v < 0 else r


path = sys.argv[1]
kind, hangle, vangle, stretch, skip, hidden, sheet_size, northern = (
    int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5]),
    int(sys.argv[6]), int(sys.argv[7]), int(sys.argv[8]), int(sys.argv[9]))
pens = [int(p) for p in sys.argv[10:16]]

data = open(path, "rb").read()
_, across, total = struct.unpack_from("<hhh", data, 0)
datum, interval = struct.unpack_from("<dd", data, 14)
ext_maxy, ext_miny, ext_minx, ext_maxx = struct.unpack_from("<dddd", data, 30)

# Set-up.
el = min(max(vangle, 0.5), 89.5)
stretch = min(max(stretch, 0.5), 20)
o = abs(hangle)
if o > 360:
    o -= 360
quadrant = "S" if o < 90 else "E" if o < 180 else "N" if o < 270 else "W"
first = kind != 4
second = kind != 3
drops = {"N": (o > 260, o < 190), "S": (o > 80, o < 10), "E": (o < 100, o > 170), "W": (o < 280, o > 350)}
first = first and not drops[quadrant][0]
second = second and not drops[quadrant][1]
m = 2 * interval
box = (ext_maxy + m, ext_miny - m, ext_minx - m, ext_maxx + m)  # maxY, minY, minX, maxX
A = max(box[0] - box[1], box[3] - box[2])
D = 6 * A
cy = box[1] + (box[0] - box[1]) / 2
cx = box[2] + (box[3] - box[2]) / 2
az, e = math.radians(o), math.radians(el)
ca, sa, ce, se = math.cos(az), math.sin(az), math.cos(e), math.sin(e)
R = [ca, -sa, 0, sa * ce, ca * ce, se, -sa * se, -se * ca, ce]
T = [-D * ce * sa, -D * ce * ca, -D * se]
w = (-0.75 * A - 0.75 * A) / COLUMNS
horizons = [[LOWEST] * (COLUMNS + 1) for _ in range(2)]
per_unit = 11000 / (1.5 * A)
factor = FACTORS[sheet_size]


def project(y, x, h):
    a = y - cy - T[0]
    b = cx - x - T[1]
    c = h * stretch - T[2]
    q = R[3] * a + R[4] * b + R[5] * c
    return (D * (R[0] * a + R[1] * b + R[2] * c) / q, D * (R[6] * a + R[7] * b + R[8] * c) / q)


out = []


def add_line(p, q, pen):
    ends = []
    for X, Y in (p, q):
        ends += [((X + 0.75 * A) * per_unit - 5500) / (10 * factor), ((Y + 0.5 * A) * per_unit - 4000) / (10 * factor)]
    out.append("%.9f %.9f %.9f %.9f %d" % (ends[0], ends[1], ends[2], ends[3], pen))


class Joiner:
    def __init__(self):
        self.pen = 0

    def join(self, p, q, pen):
        cls = 10000 if abs(p[1] - q[1]) <= 1e-12 else math.floor(((p[0] - q[0]) / (p[1] - q[1])) / 0.2) * 0.2
        if (self.pen > 0 and pen == self.pen and same(round4(p[0]), round4(self.end[0]))
                and same(round4(p[1]), round4(self.end[1])) and same(cls, self.cls)):
            self.end = q
            return
        self.flush()
        self.pen, self.cls, self.start, self.end = pen, cls, p, q

    def flush(self):
        if self.pen > 0:
            add_line(self.start, self.end, self.pen)
        self.pen = 0


joiner = Joiner()
marked = []


def flush_marked():
    own = Joiner()
    for i in range(1, len(marked)):
        if marked[i][1] == 1:
            own.join(marked[i - 1][0], marked[i][0], pens[DESIGN])
    own.flush()
    del marked[:]


def add_marked(p, code):
    if len(marked) >= 997:
        last = marked[-1][0]
        flush_marked()
        marked.append((last, 0))
    marked.append((p, code))


last = {"end": None, "marked": False}


def plain(frm, to, pen):
    fz, tz = abs(frm["h"]) <= 1e-12, abs(to["h"]) <= 1e-12
    if kind == 1 and (fz or tz):
        return
    if to["marked"]:
        e = last["end"]
        joined = (e is not None and last["marked"] and abs(e[0] - frm["at"][0]) <= tol(e[0])
                  and abs(e[1] - frm["at"][1]) <= tol(e[1]))
        if not joined:
            add_marked(frm["at"], 0)
        add_marked(to["at"], 1)
    else:
        joiner.join(frm["at"], to["at"], pens[BASE] if fz and tz else pen)
    last["end"], last["marked"] = to["at"], to["marked"]


def column_of(X):
    return int(math.floor((X - 0.75 * A) / w)) + 1


def tested(horizon, k, y):
    H = horizons[horizon]
    cell = min(max(k, 1), COLUMNS)
    point = (0.75 * A + k * w, y)
    r = round4(y)
    if r >= H[cell] - tol(H[cell]):
        H[cell] = r
        return point, True
    return (point[0], H[cell]), False


def hidden_segment(frm, to, pen, horizon):
    fz, tz = abs(frm["h"]) <= 1e-12, abs(to["h"]) <= 1e-12
    if kind == 1 and (fz or tz):
        return
    if fz and tz:
        pen = pens[BASE]

    def piece(p, q):
        if to["marked"]:
            add_marked(p, 0)
            add_marked(q, 1)
        else:
            joiner.join(p, q, pen)

    (X1, Y1), (X2, Y2) = frm["at"], to["at"]
    l, h = column_of(X1), column_of(X2)
    n = abs(h - l)
    prev = tested(horizon, l, Y1)
    if n == 0:
        end = tested(horizon, l, Y2)
        if prev[1] or end[1]:
            piece(prev[0], end[0])
        return
    s = 1 if h > l else -1
    for i in range(1, n + 1):
        pt = tested(horizon, l + s * i, Y1 - i * (Y1 - Y2) / n)
        if pt[1] or prev[1]:
            piece(prev[0], pt[0])
        prev = pt


# Sheets and traversal.
rows = total // across
order = []
if quadrant == "S":
    order = [(i - 1) * across + j for i in range(1, rows + 1) for j in range(across, 0, -1)]
elif quadrant == "N":
    order = [(i - 1) * across + j for i in range(rows, 0, -1) for j in range(1, across + 1)]
elif quadrant == "E":
    order = [(i - 1) * across + j for j in range(across, 0, -1) for i in range(rows, 0, -1)]
else:
    order = [(i - 1) * across + j for j in range(1, across + 1) for i in range(1, rows + 1)]
a_walk = {"N": (41, 1, -1), "S": (1, 41, 1), "E": (1, 41, 1), "W": (41, 1, -1)}[quadrant]
b_walk = {"N": (41, 1, -1), "S": (1, 41, 1), "E": (41, 1, -1), "W": (1, 41, 1)}[quadrant]


def walk(start, end, step):
    return list(range(start, end + step, step))


def within(v, lo, hi):
    return not below(v, lo) and not above(v, hi)


for n in order:
    base = 62 + (n - 1) * 6756
    smaxy, _, sminx, _ = struct.unpack_from("<dddd", data, base)
    values = struct.unpack_from("<%di" % (SIDE * SIDE), data, base + 32)

    def node(a, b):
        v = values[(b - 1) * SIDE + (a - 1)]
        y, x, h = smaxy - (a - 1) * interval, sminx + (b - 1) * interval, abs(v) / 1000
        return {"y": y, "x": x, "h": h, "marked": v < 0, "at": project(y, x, h)}

    def family(lines, steps, node_at, first_ok, next_ok, pen, horizon):
        for line in lines:
            joiner.flush()
            last["end"] = None
            prev = node_at(line, steps[0])
            if not first_ok(prev):
                continue
            for s in steps[1:]:
                cur = node_at(line, s)
                if next_ok(cur):
                    (hidden_segment(prev, cur, pen, horizon) if hidden else plain(prev, cur, pen))
                prev = cur
            joiner.flush()

    in_x = lambda p: within(p["x"], box[2], box[3])
    in_y = lambda p: within(p["y"], box[1], box[0])
    if first and pens[HORIZONTAL] != 0:
        family(walk(*b_walk)[::skip + 1], walk(*a_walk), lambda b, a: node(a, b), in_x, in_y,
               pens[HORIZONTAL], 0)
    if second and pens[VERTICAL] != 0:
        family(walk(*a_walk)[::skip + 1], walk(*b_walk), lambda a, b: node(a, b), in_y, in_x,
               pens[VERTICAL], 1)
    if marked:
        flush_marked()

# The north arrow and its letter beside the site.
frames = {"N": (ext_miny, ext_maxy, ext_minx, ext_maxx, True), "S": (ext_maxy, ext_miny, ext_maxx, ext_minx, True),
          "E": (ext_maxx, ext_minx, ext_miny, ext_maxy, False), "W": (ext_minx, ext_maxx, ext_maxy, ext_miny, False)}
P, Q, U, V, along_y = frames[quadrant]
strokes = {
    "arrow": [(10, 40), (10, 20), (11, 30), (9, 34), (10, 36), (-1, -1), (6, 37), (8, 37), (7, 37), (7, 39), (-1, -1)],
    "N": [(12, 39), (12, 37), (14, 39), (14, 37), (-1, -1)],
    "S": [(14, 37), (12, 37), (12, 38), (14, 38), (14, 39), (12, 39), (-1, -1)],
    "E": [(14, 39), (12, 39), (12, 37), (14, 37), (-1, -1), (12, 38), (13, 38), (-1, -1)],
    "W": [(12, 37), (12, 39), (13, 38), (13, 39), (14, 37), (-1, -1)],
}
opposite = {"N": "S", "S": "N", "E": "W", "W": "E"}
letter = opposite[quadrant] if northern else quadrant
for name in ("arrow", letter):
    pts = strokes[name]
    for i in range(1, len(pts)):
        if pts[i - 1] == (-1, -1) or pts[i] == (-1, -1):
            continue
        ends = []
        for hh, ll in (pts[i - 1], pts[i]):
            s = P - hh * (Q - P) / 80
            t = U + (V - U) / 4 + ll * (V - U) / 80
            ends.append(project(s, t, 0) if along_y else project(t, s, 0))
        add_line(ends[0], ends[1], pens[NORTH])

print("\n".join(out))
