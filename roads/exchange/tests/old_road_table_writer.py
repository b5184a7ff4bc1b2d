"""A Quorvale road file written straight from the format's byte table, with
Python's struct, and the listing the current road must then hold (in the
form the import's test prints it), worked out from the values written, not
read back. The road is laid out to catch a reader that takes a field at the
wrong offset, in the wrong byte order or with the wrong sign: record numbers
above 255, the header entering the chain at its last chainage, a chain out
of record order, bytes above 127, a name with bytes after its zero byte,
point records of 6, 0 and 2 points and a layer whose points are all in a
record beyond the first.

Arguments: the file to write, then the Y, X and Z constants."""
import struct
import sys

path = sys.argv[1]
ky, kx, kz = map(float, sys.argv[2:5])
records = {}


def put(n, at, fmt, *values):
    r = records.setdefault(n, bytearray(80))
    struct.pack_into("<" + fmt, r, at, *values)


# chainage, record, fields, name (bytes), layers: old layer -> (record,
# words, values, results, byte, point records [(record, count, points)])
chainages = [
    dict(chainage=-15.5, record=0x0301, value=-2.75, type=255, key=255, skew=-300, x=1234.125, y=-987.5,
         passover=0xAB, name=(0x0102, b"WEST\0junk"),
         layers={1: (0x0203, (1, -2, 300, -400, 0x7FFF, -0x8000), [0.25 * i for i in range(1, 9)],
                     [-1.5, 2.5, -3.5, 4.5], 200,
                     [(0x0204, 6, [(-3.0, 10.0, 251), (-1.0, 10.5, 252), (0.0, 11.0, 253), (1.0, 10.5, 254),
                                   (3.0, 10.0, 255), (-6.0, 9.0, 128)]),
                      (0x0404, 0, []),
                      (0x0205, 2, [(6.0, 9.25, 1), (-9.0, 8.5, 0)])]),
                 19: (0x0206, (0, 0, 0, 0, 0, 7), [0.0] * 8, [0.0] * 4, 0, []),
                 20: (0x0207, (5, 0, 0, 0, 0, 0), [1.0] * 8, [2.0] * 4, 129, [(0x0208, 1, [(0.0, 12.75, 0)])])}),
    dict(chainage=12.3456, record=0x0500, value=0.0, type=1, key=0, skew=45, x=1240.0, y=-980.0, passover=0,
         name=None, layers={2: (0x0600, (0,) * 6, [0.0] * 8, [0.0] * 4, 0,
                                [(0x0601, 0, []), (0x0602, 3, [(2.0, 7.0, 3), (-2.0, 7.5, 4), (0.5, 7.25, 5)])])}),
    dict(chainage=100.0, record=0x0100, value=1e-3, type=0, key=128, skew=0, x=1300.5, y=-900.25, passover=1,
         name=(0x0700, b"EAST"), layers={}),
]

# The header enters at the last chainage; the chain runs in chainage order.
put(0, 9, "H", chainages[-1]["record"])
for i, c in enumerate(chainages):
    n = c["record"]
    previous = chainages[i - 1]["record"] if i > 0 else 0
    following = chainages[i + 1]["record"] if i + 1 < len(chainages) else 0
    put(n, 1, "d", c["chainage"])
    put(n, 9, "HH", previous, following)
    put(n, 13, "f", c["value"])
    put(n, 17, "BBh", c["type"], c["key"], c["skew"])
    put(n, 21, "H", c["name"][0] if c["name"] else 0)
    put(n, 63, "dd", c["x"], c["y"])
    put(n, 79, "B", c["passover"])
    if c["name"]:
        records.setdefault(c["name"][0], bytearray(80))[13:13 + len(c["name"][1])] = c["name"][1]
    for k, (lr, words, values, results, byte, points) in c["layers"].items():
        put(n, 21 + 2 * k, "H", lr)
        put(lr, 11, "H", points[0][0] if points else 0)
        put(lr, 14, "6h", *words)
        put(lr, 26, "8f", *values)
        put(lr, 60, "4f", *results)
        put(lr, 76, "B", byte)
        for j, (pr, count, pts) in enumerate(points):
            put(pr, 11, "H", points[j + 1][0] if j + 1 < len(points) else 0)
            put(pr, 14, "h", count)
            for i, (offset, elevation, value) in enumerate(pts):
                put(pr, 20 + 10 * i, "ffBB", offset, elevation, 0x5A, value)

with open(path, "wb") as out:
    for n in range(max(records) + 1):
        out.write(bytes(records.get(n, bytearray(80))))


def f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]


for c in chainages:
    name = c["name"][1].split(b"\0")[0].decode() if c["name"] else ""
    print("chg %.3f x %.3f y %.3f value %.3f type %d key %d skew %d pass %d name %s"
          % (round(c["chainage"], 3), c["x"] + kx, c["y"] + ky, f32(c["value"]), c["type"], c["key"], c["skew"],
             c["passover"], name))
    for k in sorted(c["layers"]):
        lr, words, values, results, byte, points = c["layers"][k]
        print("layer %d words %s values %s byte %d" % (
            k, ",".join("%d" % w for w in words), ",".join("%.3f" % f32(v) for v in values + results), byte))
        if points:
            gathered = sorted((p for _, _, pts in points for p in pts), key=lambda p: p[0])
            print("points %d %s" % (k, " ".join("%.3f/%.3f/%d" % (f32(o), f32(e) + kz, v) for o, e, v in gathered)))
