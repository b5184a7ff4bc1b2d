"""The error-figure book the survey scenarios load: directions at the
station to fix P towards three known stations (on a circle turned from the
bearings, two of them booked a few seconds off), a direction at the known
station B towards P and a distance from C, all made from a position T 15 cm
off P's stored one. Run with a path, it writes the book there; booked()
gives the observations as the book holds them (directions rounded to whole
seconds, in radians)."""
import math
import sys

P = (4300.0, 4400.0)  # stored, provisional: y, x
T = (4300.12, 4399.91)  # where the observations put it
Z = 12.5  # P's height
KNOWN = {"A": (4650.4, 4710.7), "B": (3920.3, 4605.2), "C": (4405.6, 3955.1)}
CIRCLE = 0.7


def bearing(f, t):
    return math.atan2(t[0] - f[0], t[1] - f[1]) % (2 * math.pi)


def dms(a):
    s = round(math.degrees(a % (2 * math.pi)) * 3600)
    return "%d.%02d%02d" % (s // 3600, s % 3600 // 60, s % 60)


def radians(text):
    d, rest = text.split(".")
    return math.radians(int(d) + int(rest[:2]) / 60 + int(rest[2:]) / 3600)


def rows():
    out = ["{,P"]
    out += ["%%,P,%s,%s" % (n, dms(bearing(T, KNOWN[n]) - CIRCLE + e * math.pi / 648000))
            for n, e in (("A", 0), ("B", 6), ("C", -4))]
    out.append("%%,B,P,%s" % dms(bearing(KNOWN["B"], T)))
    out.append("*,C,P,%.3f" % (math.dist(KNOWN["C"], T) + 0.03))
    return out


def booked():
    """(code, base, target, value) per observation row."""
    found = []
    for row in rows()[1:]:
        code, base, target, value = row.split(",")
        found.append((code, base, target, radians(value) if code == "%" else float(value)))
    return found


if __name__ == "__main__":
    open(sys.argv[1], "w").write("\n".join(rows()) + "\n")
