"""The points of a point database file (a project's .dtm), as the
scenarios check what commands stored: read_points(path) gives each point's
y, x, height and surface (1 to 128) by name. A small reader of the file's
pages of 500 records; a damaged count ends the check with a message."""
import struct
import sys

PAGE, SLOTS, RECORD = 73016, 500, 146


def read_points(path):
    data = open(path, "rb").read()
    buckets = struct.unpack_from("<I", data, 56)[0]
    if not 0 < buckets <= len(data) // PAGE:
        sys.exit("%s: a header counting %d buckets in %d bytes" % (path, buckets, len(data)))
    points = {}
    for n in range(1, buckets + 1):
        count = struct.unpack_from("<H", data, n * PAGE + 12)[0]
        if count > SLOTS:
            sys.exit("%s: bucket %d counts %d points" % (path, n, count))
        for s in range(count):
            at = n * PAGE + 16 + s * RECORD
            name = data[at:at + 17].split(b"\0")[0].decode()
            # The record holds x (drawn upwards) before y.
            x, y, z = struct.unpack_from("<ddd", data, at + 17)
            surface = struct.unpack_from("<H", data, at + 41)[0] & 0xFF
            points[name] = (y, x, z, surface)
    return points
