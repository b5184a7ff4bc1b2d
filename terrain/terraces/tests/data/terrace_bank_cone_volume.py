# An independent earthworks volume: a level pad (y within 20 and x within 15
# of its middle, at level L) on the plane ground z = 100 - 0.1 y, its banks
# rising at 1 in c into cut and falling at 1 in f into fill, square off its
# sides and as cones round its corners, integrated on a fine grid.
# Arguments: L c f. Output: "cut V fill V cutArea A fillArea A".
import math
import sys

L, c, f = (float(word) for word in sys.argv[1:4])
step = 0.1
count = int(100 / step)
cut = fill = cut_area = fill_area = 0.0
cell = step * step
for i in range(count):
    y = -50 + (i + 0.5) * step
    ground = 100 - 0.1 * y
    dy = max(0.0, abs(y) - 20)
    for j in range(count):
        x = -50 + (j + 0.5) * step
        d = math.hypot(max(0.0, abs(x) - 15), dy)
        if ground > L:
            depth = ground - (L + d / c)
            if depth > 0:
                cut += depth * cell
                cut_area += cell
        else:
            depth = (L - d / f) - ground
            if depth > 0:
                fill += depth * cell
                fill_area += cell
print("cut %.3f fill %.3f cutArea %.3f fillArea %.3f" % (cut, fill, cut_area, fill_area))
