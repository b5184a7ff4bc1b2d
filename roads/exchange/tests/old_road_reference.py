"""A Quorvale road file read another way, with Python's struct: the chain of
chainage records from the header's record back to its head and on to its
end, each chainage's name and layers with their points, printed one line
each as the import's test prints what the road holds. Points are listed in
offset order, those of one offset in chain order."""
import struct
import sys

data = open(sys.argv[1], "rb").read()


def record(n):
    return data[n * 80:(n + 1) * 80]


def u16(r, at):
    return struct.unpack_from("<H", r, at)[0]


current = u16(record(0), 9)
while current and u16(record(current), 9):
    current = u16(record(current), 9)
while current:
    r = record(current)
    chainage, = struct.unpack_from("<d", r, 1)
    x, y = struct.unpack_from("<dd", r, 63)
    value, = struct.unpack_from("<f", r, 13)
    skew, = struct.unpack_from("<h", r, 19)
    name = ""
    if u16(r, 21):
        name = record(u16(r, 21))[13:80].split(b"\0")[0].decode("latin-1")
    print("chg %.3f x %.3f y %.3f value %.3f type %d key %d skew %d pass %d name %s"
          % (chainage, x, y, value, r[17], r[18], skew, r[79], name))
    for k in range(1, 21):
        layer = u16(r, 21 + 2 * k)
        if not layer:
            continue
        l = record(layer)
        words = struct.unpack_from("<6h", l, 14)
        values = struct.unpack_from("<8f", l, 26) + struct.unpack_from("<4f", l, 60)
        print("layer %d words %s values %s byte %d" % (
            k, ",".join("%d" % w for w in words), ",".join("%.3f" % v for v in values), l[76]))
        points = []
        p = u16(l, 11)
        if not p:
            continue
        while p:
            pr = record(p)
            for i in range(struct.unpack_from("<h", pr, 14)[0]):
                offset, elevation = struct.unpack_from("<ff", pr, 20 + 10 * i)
                points.append((offset, elevation, pr[29 + 10 * i]))
            p = u16(pr, 11)
        points.sort(key=lambda point: point[0])
        print("points %d %s" % (k, " ".join("%.3f/%.3f/%d" % point for point in points)))
    current = u16(r, 11)
