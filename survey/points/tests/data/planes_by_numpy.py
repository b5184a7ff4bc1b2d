# Prints, for each point of points.csv in the folder given, the height of the
# plane through the corners of the triangle of triangles.csv it lies in
# (edges and corners included), or 0 outside every triangle: "name height".
# corners.csv holds name,y,x,z; triangles.csv three corner names a line;
# points.csv name,y,x.
import csv
import os
import sys

import numpy as np

folder = sys.argv[1]


def rows(name):
    with open(os.path.join(folder, name), newline="") as f:
        return list(csv.reader(f))


corners = {r[0]: np.array([float(v) for v in r[1:4]]) for r in rows("corners.csv")}
triangles = [np.array([corners[n] for n in r]) for r in rows("triangles.csv")]


def height(y, x):
    for t in triangles:
        # Barycentric weights of (y, x), then the plane z = a y + b x + c.
        weights = np.linalg.solve(np.vstack([t[:, 0], t[:, 1], np.ones(3)]), [y, x, 1.0])
        if (weights >= -1e-9).all():
            a, b, c = np.linalg.solve(np.column_stack([t[:, 0], t[:, 1], np.ones(3)]), t[:, 2])
            return a * y + b * x + c
    return 0.0


for name, y, x in rows("points.csv"):
    print("%s %.17g" % (name, height(float(y), float(x))))
