#!/usr/bin/python3
# Reads a road section file on its own: from the chainage record that has no
# previous chainage along the next links, each chainage with its point as the
# file holds it and its switched-off byte ("chainage x y off", one line each).
import struct
import sys

SIZE = 568
data = open(sys.argv[1], "rb").read()
records = len(data) // SIZE


def chainage(n):
    r = data[n * SIZE:(n + 1) * SIZE]
    value, previous, following = struct.unpack_from("<dII", r, 1)
    x, y = struct.unpack_from("<dd", r, 542)
    return r[0], value, previous, following, x, y, r[558]


first = [n for n in range(1, records) if chainage(n)[0] == 1 and chainage(n)[2] == 0]
n, seen = first[0], 0
while n != 0 and seen < records:
    kind, value, previous, following, x, y, off = chainage(n)
    print("%.6f %.9f %.9f %d" % (value, x, y, off))
    n, seen = following, seen + 1
