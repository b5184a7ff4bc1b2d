# The PIs where the consecutive straights of a HALGN file meet, found by
# shapely, and the side each arc between them turns to: one line a PI,
# "Y X turn" (turn L, R or - at the ends and where no arc stands).
import sys

from shapely.geometry import LineString

straights, arcs = [], {}
for line in open(sys.argv[1]):
    fields = line.strip().split(",")
    if fields[0] != "301":
        continue
    if fields[2] == "SX":
        values = [float(f.split("=")[-1]) for f in fields[3:7]]
        straights.append(((values[0], values[1]), (values[2], values[3])))
    else:
        arcs[len(straights)] = fields[2][0]


def long_line(a, b):
    dx, dy = (b[0] - a[0]) * 1000, (b[1] - a[1]) * 1000
    return LineString([(a[0] - dx, a[1] - dy), (b[0] + dx, b[1] + dy)])


print("%.3f %.3f -" % straights[0][0])
for i in range(1, len(straights)):
    meet = long_line(*straights[i - 1]).intersection(long_line(*straights[i]))
    print("%.3f %.3f %s" % (meet.x, meet.y, arcs.get(i, "-")))
print("%.3f %.3f -" % straights[-1][1])
