"""A MOSS GENIO string file as the scenarios expect it, built from the
record layout: genio(strings) gives the text of the strings given as
(name, [(y, x, height) ...]) with one point a line."""


def genio(strings):
    out = ["GENIO", "001FORMAT(3F12.3)"]
    for name, points in strings:
        out.append("080%-20s%10.1f%10.1f%8d" % (name, 0.0, 0.0, 3))
        out += ["%12.3f%12.3f%12.3f" % tuple(p) for p in list(points) + [(0.0, 0.0, 0.0)]]
    return "".join(line + "\n" for line in out + ["999", "FINISH"])
