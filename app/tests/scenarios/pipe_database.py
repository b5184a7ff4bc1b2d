"""A pipe database table of the project as the scenarios lay their pipes
out: a dBASE file of the pipe database's fields, one record a pipe, written
with the header and field descriptors the table layer reads."""
import struct

FIELDS = [("NAME", "C", 25, 0)] + [(n, "N", 20, 3) for n in ("Y1", "X1", "Y2", "X2")] + \
    [(n, "N", 10, 3) for n in ("INVERT1", "INVERT2")] + [("TYPE", "C", 25, 0)] + \
    [(n, "N", 10, 3) for n in ("INSIZE1", "INSIZE2", "OUTSIZE1", "OUTSIZE2")] + [("NO", "N", 5, 0)]
DEFAULTS = {"TYPE": "", "INSIZE1": 0, "INSIZE2": 0, "OUTSIZE1": 0, "OUTSIZE2": 0, "NO": 1}


def write(path, pipes):
    """The table at path holding the pipes, each a dict of its fields (the
    type, inside and outside sizes and count may be left out)."""
    records = b""
    for pipe in pipes:
        values = dict(DEFAULTS, **pipe)
        record = b" "
        for name, kind, size, decimals in FIELDS:
            v = values[name]
            text = str(v).ljust(size) if kind == "C" else (f"{v:.{decimals}f}" if decimals else str(v)).rjust(size)
            record += text.encode("ascii")
        records += record
    record_size = 1 + sum(size for _, _, size, _ in FIELDS)
    header_size = 32 + 32 * len(FIELDS) + 1
    out = struct.pack("<BBBBIHH20x", 3, 126, 12, 31, len(pipes), header_size, record_size)
    for name, kind, size, decimals in FIELDS:
        out += struct.pack("<11sc4xBB14x", name.encode("ascii"), kind.encode("ascii"), size, decimals)
    with open(path, "wb") as table:
        table.write(out + b"\r" + records + b"\x1a")
