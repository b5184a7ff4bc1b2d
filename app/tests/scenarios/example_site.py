"""The example project's ground, as the scenarios check against it: the
height the example was made from, its spot heights every 20 m (to the
millimetre, as stored) and the ground between them, each square of spots
split along one of its diagonals."""
import math


def height(x, y):
    dx, dy = x - 4985, y - 5010
    return 102.5 - 0.025 * (x - 5000) + 0.0125 * (y - 5000) + 1.2 * math.exp(-(dx * dx + dy * dy) / 800)


def spot(c, r):
    """The spot height of column c and row r (0 to 4) from the south-west."""
    return round(height(4960 + 20 * c, 4960 + 20 * r) * 1000) / 1000


def ground(x, y, diagonal):
    """The ground at (x, y) with the square split south-west to north-east
    (diagonal 0, as the break lines run) or north-west to south-east (1)."""
    c, r = min(int((x - 4960) // 20), 3), min(int((y - 4960) // 20), 3)
    u, v = (x - 4960 - 20 * c) / 20, (y - 4960 - 20 * r) / 20
    sw, se, nw, ne = spot(c, r), spot(c + 1, r), spot(c, r + 1), spot(c + 1, r + 1)
    if diagonal == 0:
        return sw + (se - sw) * u + (ne - se) * v if u >= v else sw + (nw - sw) * v + (ne - nw) * u
    return sw + (se - sw) * u + (nw - sw) * v if u + v <= 1 else ne + (nw - ne) * (1 - u) + (se - ne) * (1 - v)


def access_road_chainages(R, Ls):
    """The Access Road with a curve of radius R between clothoids of length Ls
    (in from the west, a turn of 90 degrees at the PI 85 m on, out 62 m to
    the north): the chainages of its TS, SC, CS, ST and end, the clothoid's
    end worked out in 4000 steps."""
    x = y = 0.0
    for i in range(4000):
        s = (i + 0.5) * Ls / 4000
        x += Ls / 4000 * math.cos(s * s / (2 * R * Ls))
        y += Ls / 4000 * math.sin(s * s / (2 * R * Ls))
    theta = Ls / (2 * R)
    shift, k = y - R * (1 - math.cos(theta)), x - R * math.sin(theta)
    tangent = (R + shift) * math.tan(math.pi / 4) + k
    ts = 85 - tangent
    sc, cs = ts + Ls, ts + Ls + R * (math.pi / 2 - 2 * theta)
    return ts, sc, cs, cs + Ls, cs + Ls + 62 - tangent
