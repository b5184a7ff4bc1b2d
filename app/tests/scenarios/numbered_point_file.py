"""A numbered point file checked against the point database it was written
from and the listing of the same run: every point of the database, one a
line, as "name,new first,new second,height,surface word" and the numbers of
the file's lines at the far ends of its eight own lines (0 for none), the
pairs y first, or x first when the listing shows the axes north-east (the
old pair of SH2, whose y and x differ, tells). check(database, file,
listing, move, near) ends the check with a message at the first point that
move(y, x, height) -> (Y, X, height) does not give within near(got, want),
in the file or in the listing's "name old pair new pair" line."""
import re
import sys

from point_database import read_lines, read_points


def check(database, path, listing_path, move, near):
    points, lines = read_points(database), read_lines(database)
    rows = [row.split(",") for row in open(path).read().replace("\r", "").split("\n") if row]
    listing = open(listing_path, encoding="latin-1").read().replace("\r", "")
    names = [row[0] for row in rows]
    if sorted(names) != sorted(points):
        sys.exit("the file holds %d points, the database %d: %s" % (len(names), len(points),
                                                                     sorted(set(names) ^ set(points))))
    old = re.search(r"^ +SH2 +(\S+) +(\S+) ", listing, re.M)
    if old is None:
        sys.exit("SH2 is not listed")
    turned = abs(float(old.group(1)) - points["SH2"][1]) < 0.0011
    for row in rows:
        y, x, z, surface = points[row[0]]
        Y, X, Z = move(y, x, z)
        want = (X, Y) if turned else (Y, X)
        got = (float(row[1]), float(row[2]))
        if len(row) != 13 or not near(got[0], want[0]) or not near(got[1], want[1]) or not near(float(row[3]), Z):
            sys.exit("%s written %s, worked %.3f %.3f %.3f" % (row[0], row[1:4], *want, Z))
        if int(row[4]) & 0xFF != surface:
            sys.exit("%s written on surface %s, stored on %d" % (row[0], row[4], surface))
        ends = sorted(names[int(k) - 1] for k in row[5:] if int(k))
        if ends != lines[row[0]]:
            sys.exit("%s written with lines to %s, stored with lines to %s" % (row[0], ends, lines[row[0]]))
        shown = re.search(r"^ +%s +(\S+) +(\S+) +(\S+) +(\S+)$" % re.escape(row[0]), listing, re.M)
        if not shown or not near(float(shown.group(3)), want[0]) or not near(float(shown.group(4)), want[1]):
            sys.exit("%s listed as %s, worked %.3f %.3f" % (row[0], shown and shown.group(0), *want))
    return len(rows)
