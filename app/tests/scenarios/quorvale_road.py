"""A Quorvale road file as the scenarios write it, from the format's byte
table with Python's struct: 80-byte records, record n at byte n * 80, the
header's u16 at 9 naming a chainage record. Each station is a chainage with
its X and Y, a section on old layer 1 and a level on old layer 20 (the
road's layer 128)."""
import struct


def write(path, stations):
    """stations: (chainage, x, y, [(offset, elevation)...], level or None),
    in chainage order; a layer's points go six to a point record."""
    records = {}

    def put(n, at, fmt, *values):
        record = records.setdefault(n, bytearray(80))
        struct.pack_into("<" + fmt, record, at, *values)

    count = len(stations)
    put(0, 9, "H", 1)
    next_free = count + 1
    for i, (chainage, x, y, points, level) in enumerate(stations):
        record = i + 1
        put(record, 1, "dHH", chainage, record - 1, record + 1 if record < count else 0)
        put(record, 63, "dd", x, y)
        for old_layer, layer_points in ((1, points), (20, [(0.0, level)] if level is not None else [])):
            if not layer_points:
                continue
            chunks = [layer_points[k:k + 6] for k in range(0, len(layer_points), 6)]
            layer = next_free
            next_free += 1 + len(chunks)
            put(record, 21 + 2 * old_layer, "H", layer)
            put(layer, 11, "H", layer + 1)
            for k, chunk in enumerate(chunks):
                put(layer + 1 + k, 11, "H", layer + 2 + k if k + 1 < len(chunks) else 0)
                put(layer + 1 + k, 14, "h", len(chunk))
                for p, (offset, elevation) in enumerate(chunk):
                    put(layer + 1 + k, 20 + 10 * p, "ffBB", offset, elevation, 0, 0)
    with open(path, "wb") as out:
        for n in range(max(records) + 1):
            out.write(records.get(n, bytearray(80)))
