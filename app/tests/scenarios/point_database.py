"""The points of a point database file (a project's .dtm), as the
scenarios check what commands stored: read_points(path) gives each point's
y, x, height and surface (1 to 128) by name, point_list(path) every point
as (name, y, x, height, surface) (names may repeat or be empty),
read_lines(path) the names of the points each point has its own lines to,
read_line_kinds(path) each line by its ends' names, a feature line's "F"
and another's "B"; point_file_differences(database, path) what a database
holds otherwise than a survey point file lists;
reproject(path, ...) turns a database of the local projection into one
made on a transverse Mercator projection. A small reader of the file's
pages of 500 records; a damaged count ends the check with a message."""
import struct
import sys

PAGE, SLOTS, RECORD = 73016, 500, 146


def _records(source):
    """(reference, name, y, x, height, surface, own line references, the
    record's place) of the file at path source, or of its bytes."""
    data = source if isinstance(source, bytes) else open(source, "rb").read()
    path = "the database" if isinstance(source, bytes) else source
    buckets = struct.unpack_from("<I", data, 56)[0]
    if not 0 < buckets <= len(data) // PAGE:
        sys.exit("%s: a header counting %d buckets in %d bytes" % (path, buckets, len(data)))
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
            # References count a bucket's slots from 1.
            yield n * SLOTS + s + 1, name, y, x, z, surface, struct.unpack_from("<8I", data, at + 44), at, data[at + 43]


def read_points(path):
    return {r[1]: r[2:6] for r in _records(path)}


def point_list(path):
    return [r[1:6] for r in _records(path)]


def read_lines(path):
    records = list(_records(path))
    names = {r[0]: r[1] for r in records}
    return {r[1]: sorted(names.get(other, "?%d" % other) for other in r[6] if other) for r in records}


def read_line_kinds(path):
    records = list(_records(path))
    names = {r[0]: r[1] for r in records}
    return {tuple(sorted((r[1], names.get(other, "?%d" % other)))): "F" if r[8] >> slot & 1 else "B"
            for r in records for slot, other in enumerate(r[6]) if other}


def point_file_differences(database, path):
    """The points and lines of the survey point file at path (a line a point:
    name, y, x, height, surface, then its lines as the numbers of their other
    ends' lines, a feature line's negative) the database stores otherwise:
    each point once with the file's numbers, each line once of its kind.
    Empty when it holds them all and nothing more."""
    rows = [line.split(",") for line in open(path).read().splitlines() if line.strip()]
    problems = []
    if any(len(row) != 13 for row in rows):
        return ["a line of the point file holds other than 13 fields"]
    stored = point_list(database)
    if len(stored) != len(rows):
        problems.append("%d points stored, the file lists %d" % (len(stored), len(rows)))
    by_name = {}
    for name, y, x, z, surface in stored:
        by_name.setdefault(name, []).append((y, x, z, surface))
    for row in rows:
        want = tuple(float(v) for v in row[1:4]) + (int(row[4]),)
        got = by_name.get(row[0], [])
        if len(got) != 1:
            problems.append("%s stored %d times" % (row[0], len(got)))
        elif any(abs(a - b) > 1e-9 for a, b in zip(got[0][:3], want[:3])) or got[0][3] != want[3]:
            problems.append("%s stored as %r, the file says %r" % (row[0], got[0], want))
    wanted = {}
    for row in rows:
        for field in row[5:]:
            other = int(field)
            if other:
                wanted[tuple(sorted((row[0], rows[abs(other) - 1][0])))] = "F" if other < 0 else "B"
    kinds = read_line_kinds(database)
    if kinds != wanted:
        problems.append("lines %s missing, %s more than the file's, %s of another kind" % (
            sorted(set(wanted) - set(kinds)), sorted(set(kinds) - set(wanted)),
            sorted(k for k in set(kinds) & set(wanted) if kinds[k] != wanted[k])))
    return problems



def reproject(path, datum, meridian, false_northing, geographic):
    """The database as made on a transverse Mercator projection: its header
    records the datum, the central meridian and the false northing (scale
    1, southern), and each point is held as the latitude and longitude
    geographic(y, x) gives for its y and x, as such a database holds them;
    its points keep their places on that projection."""
    with open(path, "r+b") as f:
        data = bytearray(f.read())
        struct.pack_into("<H", data, 6, datum)
        struct.pack_into("<hddddIi", data, 98, 0, 1.0, 0.0, 0.0, false_northing, 1, meridian)
        for _, _, y, x, _, _, _, at, _ in _records(bytes(data)):
            struct.pack_into("<dd", data, at + 17, *geographic(y, x))
        f.seek(0)
        f.write(data)
