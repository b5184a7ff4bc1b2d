"""Prints each triangle record of a 3D view file as "surface x1 y1 z1 x2 y2 z2
x3 y3 z3" (survey x, survey y, level of each vertex), read with struct from
the record layout alone: one unsigned byte, then nine little-endian doubles.
A piece of a record left at the end is told as "cut <bytes>"."""
import struct
import sys

RECORD = struct.Struct("<B9d")  # 73 bytes, packed

with open(sys.argv[1], "rb") as f:
    data = f.read()
whole = len(data) // RECORD.size
for n in range(whole):
    fields = RECORD.unpack_from(data, n * RECORD.size)
    print(" ".join([str(fields[0])] + [repr(v) for v in fields[1:]]))
if len(data) % RECORD.size:
    print("cut %d" % (len(data) % RECORD.size))
