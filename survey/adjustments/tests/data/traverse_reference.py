#!/usr/bin/env python3
"""A closed traverse worked by hand from known coordinates, for the traverse
reduction's tests.

The true traverse is laid out from whole-second bearings and millimetre
distances, so the booked readings carry no rounding. The book is made from
it with the errors asked for (an angular error in one forward reading, a
distance error in one leg), then reduced here the textbook way: each set-up
oriented on its back station (the first on its outside orientation), the
distances reduced, the arrival compared with the closing point, the angular
misclosure spread equally over the bearings, the linear misclosure spread in
proportion to the distance run, and the heights carried by the vertical
angles with the curvature and refraction term and spread by distance.

    traverse_reference.py MODE ANGULAR_SECONDS DISTANCE_ERROR SHAPE CLOSING [options]

MODE flat, slope or full; SHAPE closed or circular; CLOSING o (the back sight
at the closing set-up is a grid bearing) or % (an outside orientation there);
options: origin=Y,X (the start's coordinates, else -45210,12840), turn=DEG (every
bearing of the layout turned clockwise by DEG degrees), noforward (leg 2 booked only backwards, solved as a triangle),
backdistance (leg 3's forward sight without a distance), adjust (the angular
adjustment asked for).
Prints the points to store, the book's file lines, and the answers.
"""
import math
import sys

from reference_common import TURN, join, polar, rad, unpack

EARTH = 6373000.0
CR = 6.828885400313972e-8
MEAN_ELEVATION = 1500.0
TEMPERATURE = 0.02


def dms(angle):
    """Radians to packed D.MMSS of whole seconds."""
    total = round(math.degrees(angle % TURN) * 3600)
    d, rest = divmod(total, 3600)
    m, s = divmod(rest, 60)
    return d + m / 100 + s / 10000


def full_factor(h, bearing, alpha, y):
    y_far = math.floor(y + h * math.sin(bearing))
    h_far = math.floor(MEAN_ELEVATION + h * math.tan(alpha))
    hm = (MEAN_ELEVATION + h_far) / 2
    ym = (y + y_far) / 2
    return 1 - hm / EARTH + ym * ym / (2 * EARTH * EARTH) + TEMPERATURE / 1000


def reduce_distance(mode, s, bearing, alpha, y):
    if mode == "flat":
        return s
    h = s * math.cos(alpha)
    return h if mode == "slope" else h * full_factor(h, bearing, alpha, y)


def booked_distance(mode, d, bearing, alpha, y):
    """The slope distance, to the millimetre, that reduces to d."""
    if mode == "flat":
        return round(d, 3)
    h = d
    if mode == "full":
        for _ in range(20):
            h = d / full_factor(h, bearing, alpha, y)
    return round(h / math.cos(alpha), 3)


def main():
    mode, angular, distance_error, shape, closing = sys.argv[1:6]
    options = set(sys.argv[6:])
    angular = float(angular) / 3600 * math.pi / 180
    distance_error = float(distance_error)
    circular = shape == "circular"

    names = ["A", "P1", "P2", "P3"] + (["A"] if circular else ["B"])
    turn = [math.radians(float(o.split("=")[1])) for o in options if o.startswith("turn=")]
    turn = turn[0] if turn else 0.0
    legs = [((rad(62, 14, 30) + turn) % TURN, 312.456), ((rad(118, 40, 10) + turn) % TURN, 287.913),
            ((rad(165, 5, 45) + turn) % TURN, 254.321), ((rad(97, 20, 20) + turn) % TURN, 301.778)]
    origin = [o.split("=")[1] for o in options if o.startswith("origin=")]
    true = [tuple(float(v) for v in origin[0].split(","))] if origin else [(-45210.0, 12840.0)]
    for bearing, d in legs:
        true.append(polar(true[-1], bearing, d))
    if circular:
        true[-1] = true[0]
        d, b = join(true[3], true[4])
        legs[3] = (b, d)
    heights = [1520.0, 1531.245, 1526.880, 1540.102, 1520.0 if circular else 1535.550]
    instrument = [1.520, 1.480, 1.555, 1.610, 1.500]
    target = [1.600, 1.700, 1.450, 1.650, 1.550]
    r1 = polar(true[0], rad(350, 12, 40) + turn, 612.3)
    r2 = polar(true[4], rad(40, 30, 50) + turn, 520.0)
    zero = [rad(23, 10, 5), rad(301, 44, 12), rad(0, 0, 7), rad(189, 59, 1), rad(355, 0, 0)]
    collimation = rad(0, 0, 4)

    print("point A %.9f %.9f %.3f" % (true[0][0], true[0][1], heights[0]))
    if not circular:
        print("point B %.9f %.9f %.3f" % (true[4][0], true[4][1], heights[4]))
    print("point R1 %.9f %.9f 0" % r1)
    if not circular:
        print("point R2 %.9f %.9f 0" % r2)

    def elevation(k, j, d):
        """The zenith reading's elevation from set-up k to station j, to the second."""
        dz = heights[j] - heights[k] - instrument[k] + target[j] - CR * d * d
        return math.pi / 2 - unpack(dms(math.pi / 2 - math.atan(dz / d)))

    def sight(code, k, j, bearing, d, with_distance=True, error=0.0, distance_plus=0.0):
        reading = (bearing - (0 if code == "o" else zero[k]) + error) % TURN
        left = (reading + collimation) % TURN
        right = (reading + math.pi - collimation) % TURN
        alpha = elevation(k, j, d)
        zenith = math.pi / 2 - alpha
        booked = booked_distance(mode, d + distance_plus, bearing, alpha, true[k][0]) if with_distance else 0
        return "%s,%s,%.4f,%.4f,%.3f,%.4f,%.4f,%.3f" % (code, names[j], dms(left), dms(right), booked, dms(zenith),
                                                         dms(TURN - zenith), target[j])

    rows = []
    for k in range(5):
        rows.append("{,%s,0,0,0,0,0,%.3f" % (names[k], instrument[k]))
        if k == 0:
            rows.append("%%,R1,%.4f,%.4f,0,0,0,0" % (dms(join(true[0], r1)[1] - zero[0] + collimation),
                                                     dms(join(true[0], r1)[1] - zero[0] + math.pi - collimation)))
        if k > 0:
            d, b = join(true[k], true[k - 1])
            code = "o" if k == 4 and closing == "o" else "u"
            rows.append(sight(code, k, k - 1, b, d, distance_plus=distance_error if k == 2 else 0.0))
            if k == 4 and closing == "%":
                ref = r1 if circular else r2
                b = join(true[4], ref)[1]
                rows.append("%%,%s,%.4f,%.4f,0,0,0,0" % ("R1" if circular else "R2", dms(b - zero[4] + collimation),
                                                         dms(b - zero[4] + math.pi - collimation)))
            if k == 2 and "noforward" in options:
                # The known point the triangle of the missing leg 2 is closed on.
                b = join(true[2], r1)[1]
                rows.append("%%,R1,%.4f,%.4f,0,0,0,0" % (dms(b - zero[2] + collimation),
                                                         dms(b - zero[2] + math.pi - collimation)))
        if k < 4 and not (k == 1 and "noforward" in options):
            d, b = join(true[k], true[k + 1])
            rows.append(sight("u", k, k + 1, b, d, with_distance=not (k == 2 and "backdistance" in options),
                              error=angular if k == 2 else 0.0, distance_plus=distance_error if k == 1 else 0.0))
    for row in rows:
        print("row " + row)

    # The book reduced by hand, from its booked values.
    book = [row.split(",") for row in rows]
    setups = [i for i, f in enumerate(book) if f[0] == "{"] + [len(book)]

    def observation(k, j):
        for f in book[setups[k] + 1:setups[k + 1]]:
            if f[0] in "ou%" and f[1] == names[j]:
                return f
        return None

    def mean(f):
        left, right = unpack(float(f[2])), unpack(float(f[3]))
        right = (right + math.pi) % TURN
        if abs(left - right) > math.pi:
            right += TURN if right < left else 0
            left += TURN if left < right else 0
        return ((left + right) / 2) % TURN

    def vertical(f):
        return math.pi / 2 - (unpack(float(f[5])) - unpack(float(f[6])) + TURN) / 2

    def outside(k, at):
        """(distance, correction) of each outside orientation at set-up k placed at `at`."""
        found = []
        for f in book[setups[k] + 1:setups[k + 1]]:
            if f[0] == "%":
                ref = {"R1": r1, "R2": r2}[f[1]]
                d, b = join(at, ref)
                found.append((d, b - mean(f)))
        return found

    def weighted(entries):
        low = min(c for _, c in entries)
        entries = [(d, c + TURN if c < low - math.pi else c - TURN if c > low + math.pi else c) for d, c in entries]
        return sum(d * c for d, c in entries) / sum(d for d, _ in entries)

    computed = [true[0]]
    bearings, lengths = [], []
    for k in range(4):
        f = observation(k, k + 1)
        if f is None:
            # The triangle A, B and R1 seen from B: the angle at B between A and R1,
            # the side AB from the back sight, AR1 known.
            back = observation(k + 1, k)
            ab = reduce_distance(mode, float(back[4]), 0.0, vertical(back), computed[k][0])
            ao, delta = join(computed[k], r1)
            ref = [g for g in book[setups[k + 1] + 1:setups[k + 2]] if g[0] == "%"][0]
            turned = (mean(back) - mean(ref) + math.pi) % TURN - math.pi
            at_b = abs(turned)
            at_o = math.asin(math.sin(at_b) * ab / ao)
            bearing = (delta - math.copysign(1, turned) * (math.pi - at_b - at_o)) % TURN
            slope, alpha = float(back[4]), vertical(back)
        else:
            if k == 0:
                correction = weighted(outside(0, computed[0]))
            else:
                back = observation(k, k - 1)
                d, b = join(computed[k], computed[k - 1])
                correction = weighted([(d, b - mean(back))] + outside(k, computed[k]))
            bearing = (mean(f) + correction) % TURN
            slope, alpha = float(f[4]), vertical(f)
            if slope == 0:
                back = observation(k + 1, k)
                slope, alpha = float(back[4]), vertical(back)
        d = reduce_distance(mode, slope, bearing, alpha, computed[k][0])
        bearings.append(bearing)
        lengths.append(d)
        computed.append(polar(computed[k], bearing, d))

    provisional = list(computed)
    back = observation(4, 3)
    g = join(computed[4], computed[3])[1]
    if back[0] == "o":
        e = g - mean(back)
    else:
        d, b = join(true[4], computed[3])
        e = g - (mean(back) + weighted([(d, b - mean(back))] + outside(4, true[4])))
    e = (e + math.pi) % TURN - math.pi
    print("angular %.6f" % (e * 180 / math.pi * 3600))
    print("prelim %.6f %.6f" % (true[4][0] - computed[4][0], true[4][1] - computed[4][1]))

    if "adjust" in options:
        computed = [true[0]]
        for r, (bearing, d) in enumerate(zip(bearings, lengths), start=1):
            computed.append(polar(computed[-1], bearing - r * e / 4, d))
    dy, dx = true[4][0] - computed[4][0], true[4][1] - computed[4][1]
    print("final %.6f %.6f" % (dy, dx))
    total = sum(lengths)
    run = 0.0
    adjusted = [true[0]]
    for r in range(1, 5):
        run += join(computed[r - 1], computed[r])[0]
        adjusted.append((computed[r][0] + run / total * dy, computed[r][1] + run / total * dx))
    for r in range(1, 4):
        print("station %s %.6f %.6f" % (names[r], adjusted[r][0], adjusted[r][1]))

    # Heights carried on the provisional coordinates, adjusted on the stored ones.
    carried = [heights[0]]
    for k in range(4):
        d = join(provisional[k], provisional[k + 1])[0]
        differences = []
        for at, to, sign in ((k, k + 1, 1), (k + 1, k, -1)):
            f = observation(at, to)
            if f is not None and vertical(f) != 0:
                rise = math.tan(vertical(f)) * d + float(book[setups[at]][7]) - float(f[7]) + CR * d * d
                differences.append(sign * rise)
        carried.append(carried[-1] + sum(differences) / len(differences))
    dz = heights[4] - carried[4]
    print("dz %.6f" % dz)
    stored = adjusted[:4] + [true[4]]
    height = heights[0]
    for r in range(1, 4):
        height += carried[r] - carried[r - 1] + join(stored[r - 1], stored[r])[0] / total * dz
        print("height %s %.6f" % (names[r], height))


if __name__ == "__main__":
    main()
