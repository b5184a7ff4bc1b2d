"""The triangles of a Ceaser CA.asc table (nine numbers a line: y, x and z
of each vertex) set beside the strip a road's layer covers, with shapely:
the strip is the polygon through the outer points of the layer's sections,
each section square to the straight centre line through its chainage's
point. Prints the triangles' count, the area of their union, the sum of
their areas and the area of the union's symmetric difference with the
strip.

Arguments: the CA.asc file, the centre line's point at chainage 0 (y x),
its direction (dy dx, a unit vector), then chainage:left:right for each
section, left and right its outer offsets (negative to the left of the
direction of travel)."""
import sys

from shapely.geometry import Polygon
from shapely.ops import unary_union

path = sys.argv[1]
y0, x0, dy, dx = map(float, sys.argv[2:6])
sections = [tuple(map(float, s.split(":"))) for s in sys.argv[6:]]

triangles = []
for line in open(path):
    values = [float(v) for v in line.split()]
    if not values:
        continue
    assert len(values) == 9, line
    triangles.append(Polygon([(values[0], values[1]), (values[3], values[4]), (values[6], values[7])]))

# In the plane of y (the first axis, east) and x (north): the right of the
# direction of travel is the direction turned a quarter clockwise.
ry, rx = dx, -dy


def at(chainage, offset):
    return (y0 + dy * chainage + ry * offset, x0 + dx * chainage + rx * offset)


left = [at(c, l) for c, l, _ in sections]
right = [at(c, r) for c, _, r in sections]
strip = Polygon(left + right[::-1])
union = unary_union(triangles)
print("%d %.9f %.9f %.9f" % (len(triangles), union.area, sum(t.area for t in triangles),
                             union.symmetric_difference(strip).area))
