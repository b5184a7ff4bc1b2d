"""The plane survey geometry the reference scripts share: angles from
degrees, minutes and seconds or a book's packed D.MMSS reading, and the
bearing and distance between two points (y, x), bearings clockwise from the
x axis."""
import math

TURN = 2 * math.pi


def rad(d, m=0, s=0):
    return math.radians(d + m / 60 + s / 3600)


def unpack(packed):
    """Packed D.MMSS to radians, as the book reads it; a negative reading
    keeps its sign."""
    sign = -1 if packed < 0 else 1
    packed = abs(packed)
    d = int(packed)
    m = int(round((packed - d) * 100, 6))
    s = round(((packed - d) * 100 - m) * 100, 4)
    return sign * rad(d, m, s)


def polar(p, bearing, d):
    return (p[0] + d * math.sin(bearing), p[1] + d * math.cos(bearing))


def join(p, q):
    """The distance and bearing from p to q."""
    dy, dx = q[0] - p[0], q[1] - p[1]
    return math.hypot(dy, dx), math.atan2(dy, dx) % TURN
