"""An intersection file read and written by rules of its own, to check the
library's reader and writer against.

read FILE: prints the four layout points (name and seven numbers) and both
curve layouts (radius, taper, PI offset, grade, type for the lead-in, the
central radius, the same for the lead-out), one record a line, blank
separated, names in brackets.
write FILE: writes a layout of its own, its sections in another order and
with Windows line ends, and prints it as read prints it.
"""
import sys


def fields(row, count):
    parts = row.split(",")
    values = []
    for i in range(count):
        text = parts[i].strip() if i < len(parts) else ""
        values.append(text)
    return values


def number(text):
    return float(text) if text else 0.0


def section_rows(lines, header, count):
    for i, line in enumerate(lines):
        if line.strip() == header:
            return [l.strip(" ") for l in lines[i + 1:i + 1 + count]]
    for i, line in enumerate(lines):
        if header in line:
            return [l.strip(" ") for l in lines[i + 1:i + 1 + count]]
    raise SystemExit("no " + header)


def show(points, curves):
    for name, values in points:
        print("[%s] %s" % (name, " ".join(repr(v) for v in values)))
    for lead_in, central, lead_out in curves:
        print(" ".join(repr(v) for v in lead_in + [central] + lead_out))


def read(path):
    with open(path, newline="") as f:
        lines = [l.rstrip("\r") for l in f.read().split("\n")]
    points = []
    for row in section_rows(lines, "[RoadLayout]", 4):
        f = fields(row, 8)
        points.append((row.split(",")[0][:16], [number(t) for t in f[1:]]))
    curves = []
    for header in ("[LeftLayout]", "[RightLayout]"):
        rows = section_rows(lines, header, 3)
        def portion(row):
            f = fields(row, 5)
            return [number(t) for t in f[:4]] + [int(f[4]) if f[4] else 0]
        curves.append((portion(rows[0]), number(fields(rows[1], 1)[0]), portion(rows[2])))
    show(points, curves)


def write(path):
    points = [
        ("West kerb", [-1234.5678, 98765.4321, 1.0005, 0.25, 7.125, -3.5, 0.0]),
        ("E", [5.0, -6.0, -0.0004, 3.3, 3.4, 2.25, -2.75]),
        ("IP 7", [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0]),
        ("Side", [1e6, -1e6, 123.456, 4.0, 4.5, -1.0, 1.0]),
    ]
    curves = [([12.5, 0.0, 7.75, -2.5, 1], 9.0, [0.0, 15.0, 11.0, 3.25, 2]),
              ([0.0, 10.0, 6.0, 1.5, 2], 30.0, [25.0, 0.0, 4.5, -0.5, 1])]
    out = []
    def portion(p):
        return "%.3f,%.3f,%.3f,%.3f,%d" % tuple(p)
    # The right layout first: sections may stand in any order.
    for header, (lead_in, central, lead_out) in (("[RightLayout]", curves[1]), ("[LeftLayout]", curves[0])):
        out += [header, portion(lead_in), "%.3f" % central, portion(lead_out), ""]
    out.append("[RoadLayout]")
    for name, values in points:
        out.append(name + "," + ",".join("%.3f" % v for v in values))
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(out) + "\r\n")
    read(path)


if __name__ == "__main__":
    {"read": read, "write": write}[sys.argv[1]](sys.argv[2])
