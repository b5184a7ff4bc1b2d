# Where the perspective plot puts survey points on its sheet, worked out
# apart from the terrain library as a camera: the model box is the grid
# extents widened by two intervals, A its larger side, the eye at 6 A from
# the box's centre, seen from the azimuth and elevation given. The camera's
# right is level and square to the view, its up the view crossed with its
# right; heights are stretched by the exaggeration. The plot window spans
# 1.5 A over 11000 paper units, its foot 0.5 A below the centre, and the
# drawing's origin is the paper's centre (5500, 4000), ten paper units to a
# drawing unit on sheet size 0, fewer on the larger sheets.
#
# Input lines: "view maxY minY minX maxX interval azimuth elevation exaggeration sheet"
# (angles in degrees), then "point y x height" for that view.
# Output: "X Y sheetX sheetY" for each point.
import math
import sys

SHEET_FACTORS = [1, 1.41595, 1.9469, 2.96296, 4.21053]


def cross(p, q):
    return (p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0])


def dot(p, q):
    return sum(a * b for a, b in zip(p, q))


view = None
for line in open(sys.argv[1]):
    fields = line.split()
    if not fields:
        continue
    if fields[0] == "view":
        max_y, min_y, min_x, max_x, interval, azimuth, elevation, exaggeration = map(float, fields[1:9])
        sheet = int(fields[9])
        margin = 2 * interval
        box = (max_y + margin, min_y - margin, min_x - margin, max_x + margin)
        size = max(box[0] - box[1], box[3] - box[2])
        distance = 6 * size
        centre = ((box[0] + box[1]) / 2, (box[2] + box[3]) / 2, 0.0)
        az, el = math.radians(azimuth), math.radians(elevation)
        # (survey y, survey x, stretched height)
        forward = (math.sin(az) * math.cos(el), -math.cos(az) * math.cos(el), math.sin(el))
        eye = tuple(c - distance * f for c, f in zip(centre, forward))
        right = (math.cos(az), math.sin(az), 0.0)
        up = cross(forward, right)
        view = (size, distance, eye, forward, right, up, exaggeration, SHEET_FACTORS[sheet])
        continue
    y, x, height = map(float, fields[1:4])
    size, distance, eye, forward, right, up, exaggeration, factor = view
    d = (y - eye[0], x - eye[1], height * exaggeration - eye[2])
    depth = dot(forward, d)
    X = distance * dot(right, d) / depth
    Y = distance * dot(up, d) / depth
    per_unit = 11000 / (1.5 * size)
    sheet_x = ((X + 0.75 * size) * per_unit - 5500) / (10 * factor)
    sheet_y = ((Y + 0.5 * size) * per_unit - 4000) / (10 * factor)
    print("%.9f %.9f %.9f %.9f" % (X, Y, sheet_x, sheet_y))
