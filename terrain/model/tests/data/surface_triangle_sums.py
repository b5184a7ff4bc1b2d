# The sums of a list of triangles worked out with numpy, apart from the
# terrain library: plan area, true (3D) area, prism volume above a datum, and
# each triangle's gradient in per cent from a least-squares plane through its
# corners. Input: a file of lines "D datum" and "T x1 y1 z1 x2 y2 z2 x3 y3 z3".
import sys

import numpy as np

datum = 0.0
triangles = []
with open(sys.argv[1]) as f:
    for line in f:
        fields = line.split()
        if not fields:
            continue
        if fields[0] == "D":
            datum = float(fields[1])
        elif fields[0] == "T":
            triangles.append(np.array([float(v) for v in fields[1:10]]).reshape(3, 3))

plan = sloped = volume = 0.0
slopes = []
for t in triangles:
    u, v = t[1] - t[0], t[2] - t[0]
    plan_area = abs(u[0] * v[1] - u[1] * v[0]) / 2
    plan += plan_area
    sloped += np.linalg.norm(np.cross(u, v)) / 2
    volume += (t[:, 2].mean() - datum) * plan_area
    # z = a x + b y + c through the three corners
    a, b, _ = np.linalg.lstsq(np.column_stack([t[:, 0], t[:, 1], np.ones(3)]), t[:, 2], rcond=None)[0]
    slopes.append(100 * np.hypot(a, b))

print("plan %.9f" % plan)
print("sloped %.9f" % sloped)
print("volume %.9f" % volume)
for s in slopes:
    print("slope %.12f" % s)
