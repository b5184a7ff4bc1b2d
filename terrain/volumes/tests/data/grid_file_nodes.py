"""Prints every node with a height of a project grid file as "g,y,x,z",
read with struct from the file's layout alone, to set beside the export."""
import struct
import sys

HEADER = struct.Struct("<hhhddddddd")  # 62 bytes
SHEET = 32 + 41 * 41 * 4

with open(sys.argv[1], "rb") as f:
    data = f.read()
kind, per_column, sheets, _hole, datum, interval, max_y, min_y, min_x, max_x = HEADER.unpack_from(data, 0)
for n in range(sheets):
    at = HEADER.size + n * SHEET
    s_max_y, _s_min_y, s_min_x, _s_max_x = struct.unpack_from("<4d", data, at)
    values = struct.unpack_from("<1681i", data, at + 32)
    for h in range(41):  # node rows from the sheet's top
        y = s_max_y - h * interval
        for g in range(41):  # node columns from its left
            v = values[g * 41 + h]
            if v != 0:
                print("g,%.3f,%.3f,%.3f" % (y, s_min_x + g * interval, abs(v) / 1000.0 + datum))
