"""The road job's alignment as the scenarios check it: its PIs (east,
north), each bend's radius and transitions, the design file's lines of
them, and the centre line worked out here: each bend's tangent length from
its deflection (with transitions, the shift and the clothoid's run from its
end, walked in small steps), its elements' chainages, and a walk along the
curvature to any chainage."""
import math

# In from the west, a bend left of 20 m radius between clothoids of 10 m at
# P1, a circular bend right of 25 m at P2, out to the north-east.
PIS = [(4962.0, 4968.0), (5010.0, 4968.0), (5012.0, 5010.0), (5038.0, 5036.0)]
BENDS = [(20.0, 10.0), (25.0, 0.0)]


def design_lines():
    """The [HorizontalAlignment] rows: name, radius, transitions in and out,
    east, north, number and the PI's chainage (worked out by the program)."""
    names = ["S"] + ["P%d" % (i + 1) for i in range(len(BENDS))] + ["E"]
    rows = []
    for i, (name, (east, north)) in enumerate(zip(names, PIS)):
        radius, spiral = BENDS[i - 1] if 0 < i <= len(BENDS) else (0.0, 0.0)
        rows.append("%s,%.3f,%.3f,%.3f,%.6f,%.6f,%d,0.000" % (name, radius, spiral, spiral, east, north, i))
    return rows


def _bearing(a, b):
    # Counter-clockwise from east, as the walk turns.
    return math.atan2(b[1] - a[1], b[0] - a[0])


def _clothoid_end(radius, length, steps=4000):
    x = y = 0.0
    for i in range(steps):
        s = (i + 0.5) * length / steps
        x += length / steps * math.cos(s * s / (2 * radius * length))
        y += length / steps * math.sin(s * s / (2 * radius * length))
    return x, y


def elements():
    """(start, end, curvature at start, curvature at end) of each element
    along the road, and the road's length."""
    found, chainage = [], 0.0
    previous_tangent = 0.0
    for i, (radius, spiral) in enumerate(BENDS):
        a, p, b = PIS[i], PIS[i + 1], PIS[i + 2]
        turn = _bearing(p, b) - _bearing(a, p)
        turn = (turn + math.pi) % (2 * math.pi) - math.pi
        theta = spiral / (2 * radius)
        if spiral > 0:
            x, y = _clothoid_end(radius, spiral)
            shift, k = y - radius * (1 - math.cos(theta)), x - radius * math.sin(theta)
        else:
            shift = k = 0.0
        tangent = (radius + shift) * math.tan(abs(turn) / 2) + k
        sign = 1.0 if turn > 0 else -1.0
        start = chainage + math.dist(a, p) - previous_tangent - tangent
        found.append((chainage, start, 0.0, 0.0))
        arc = radius * (abs(turn) - 2 * theta)
        if spiral > 0:
            found.append((start, start + spiral, 0.0, sign / radius))
        found.append((start + spiral, start + spiral + arc, sign / radius, sign / radius))
        if spiral > 0:
            found.append((start + spiral + arc, start + 2 * spiral + arc, sign / radius, 0.0))
        chainage, previous_tangent = start + 2 * spiral + arc, tangent
    end = chainage + math.dist(PIS[-2], PIS[-1]) - previous_tangent
    found.append((chainage, end, 0.0, 0.0))
    return found, end


def key_chainages():
    parts, end = elements()
    return sorted({0.0, end} | {e[0] for e in parts})


def walk(chainages, step=0.005):
    """East, north and heading at each of the chainages (ascending), the
    steps ending at every element's ends so that none straddles a change of
    curvature."""
    parts, _ = elements()
    def curvature(s):
        for start, end, k0, k1 in parts:
            if start <= s < end:
                return k0 + (k1 - k0) * (s - start) / (end - start)
        return 0.0
    x, y = PIS[0]
    heading, at, out = _bearing(PIS[0], PIS[1]), 0.0, []
    for target in chainages:
        stops = sorted({target} | {e[0] for e in parts if at < e[0] < target})
        for stop in stops:
            n = max(1, int(math.ceil((stop - at) / step)))
            h = (stop - at) / n
            for i in range(n):
                turn = curvature(at + (i + 0.5) * h) * h
                x, y = x + h * math.cos(heading + turn / 2), y + h * math.sin(heading + turn / 2)
                heading += turn
            at = stop
        out.append((x, y, heading))
    return out
