#!/usr/bin/python3
"""Control networks adjusted by variation of coordinates with numpy: books
made from known coordinates with known errors, adjusted by np.linalg.lstsq
on the textbook observation equations, printed as the test reads them."""
import math
import sys
import numpy as np

RHO = 206264.8063
TURN = 2 * math.pi


def bearing(s, t):
    b = math.atan2(t[0] - s[0], t[1] - s[1])
    return b + TURN if b < 0 else b


def dist(s, t):
    return math.hypot(t[0] - s[0], t[1] - s[1])


def to_seconds(rad):
    return int(round(math.degrees(rad) * 3600))


def dms_text(rad):
    sec = to_seconds(rad % TURN)
    d, rest = divmod(sec, 3600)
    m, s = divmod(rest, 60)
    return "%d.%02d%02d" % (d, m, s)


def dms_rad(text):
    v = float(text)
    if abs(v) < 1e-12:
        return 0.0
    d = int(v)
    mm = int(round((v - d) * 10000))
    return math.radians(d + (mm // 100) / 60 + (mm % 100) / 3600)


def mean_direction(l, r):
    if abs(r) <= 1e-12:
        return l
    r2 = r + math.pi
    if r2 > TURN - 1e-12:
        r2 -= TURN
    if abs(l - r2) > math.pi:
        if l < r2:
            l += TURN
        else:
            r2 += TURN
    m = (l + r2) / 2
    if m > TURN - 1e-12:
        m -= TURN
    return max(m, 0.0)


def elevation(l, r):
    if abs(l) <= 1e-12 and abs(r) <= 1e-12:
        return 0.0
    z = (l - r + TURN) / 2 if abs(r) > 1e-12 and r != l else l
    return math.pi / 2 - z if z < math.pi - 1e-12 else z - 3 * math.pi / 2


CASES = {}

# 3 fixed, 4 free (R by distances only), a set-up on fixed points only, a
# sight across north whose start lies on the other side, zenith readings on
# some rows; the first station of the book is free.
CASES["wide"] = dict(
    truth={"P": (1402.111, 2498.222), "A": (1000.0, 2000.0), "Q": (1655.555, 2701.333),
           "B": (1812.345, 2154.321), "C": (1203.456, 3011.789), "R": (1100.777, 2600.444),
           "W": (1652.0, 3300.0)},
    free=["P", "Q", "R", "W"],
    start={"P": (0.3, -0.2), "Q": (-0.25, 0.4), "R": (0.5, 0.3), "W": (6.0, -0.1)},
    circle={"P": 1.234, "A": 0.0, "B": 5.9, "C": 3.3, "Q": 4.0, "W": 0.77},
    # (target, direction, distance, zenith left or None, error seconds, error metres)
    setups=[("P", [("A", True, True, 91.5, 3, 0.002), ("Q", True, True, None, -2, -0.003),
                   ("B", True, False, None, 4, 0), ("C", True, True, None, -3, 0.004),
                   ("R", False, True, 88.25, 0, -0.002)]),
            ("A", [("B", True, False, None, 1, 0), ("P", True, True, 88.5, -4, 0.001),
                   ("Q", True, False, None, 2, 0), ("R", False, True, None, 0, 0.003),
                   ("C", True, False, None, -1, 0)]),
            ("B", [("A", True, False, None, -2, 0), ("Q", True, True, 90.75, 3, -0.001),
                   ("C", True, False, None, 1, 0), ("P", True, False, None, -3, 0),
                   ("R", False, True, None, 0, 0.002)]),
            ("C", [("A", True, True, None, 2, 0.005), ("B", True, False, None, -2, 0)]),
            ("Q", [("B", True, True, None, 1, 0.002), ("W", True, True, 89.0, -2, -0.002),
                   ("C", True, False, None, 3, 0), ("P", True, False, None, -1, 0)]),
            ("W", [("Q", True, False, None, 2, 0), ("C", True, True, 92.0, -3, 0.003),
                   ("B", True, False, None, 1, 0)])],
)

# 2 fixed, 3 free; every set-up's circle turned so that its first direction
# orients it below zero, a face-right zenith booked alone, a start far out.
CASES["turned"] = dict(
    truth={"F1": (300.0, 400.0), "F2": (-250.5, 910.25), "M1": (120.4, 1300.6), "M2": (610.0, 1150.3),
           "M3": (720.2, 520.9)},
    free=["M1", "M2", "M3"],
    start={"M1": (2.5, -3.0), "M2": (-1.2, 0.8), "M3": (0.9, 1.7)},
    circle={"F1": -0.3, "F2": -2.9, "M1": -1.0, "M2": -0.01, "M3": -5.5},
    setups=[("F1", [("M3", True, True, -88.75, 2, 0.003), ("F2", True, True, None, -1, 0.002),
                    ("M1", True, True, 90.25, 3, -0.002), ("M2", True, False, None, -2, 0)]),
            ("F2", [("F1", True, False, None, 1, 0), ("M1", True, True, None, -3, 0.001),
                    ("M2", True, False, None, 2, 0)]),
            ("M1", [("M2", True, True, -91.5, -2, 0.002), ("F2", True, False, None, 1, 0),
                    ("M3", True, True, None, 3, -0.003)]),
            ("M2", [("M3", True, True, None, -1, 0.001), ("F1", True, False, None, 2, 0)]),
            ("M3", [("F1", True, False, None, -2, 0), ("M1", True, False, None, 1, 0),
                    ("F2", True, True, None, 2, -0.002)])],
)

# 2 fixed, 2 free.
CASES["pair"] = dict(
    truth={"K1": (5000.0, 8000.0), "K2": (5620.5, 8110.25), "N1": (5250.75, 8420.5), "N2": (5710.0, 8600.0)},
    free=["N1", "N2"],
    start={"N1": (-0.4, 0.35), "N2": (0.2, 0.5)},
    circle={"K1": 2.0, "K2": 0.1, "N1": 6.2, "N2": 3.0},
    setups=[("K1", [("K2", True, True, None, 0, 0.002), ("N1", True, True, 90.5, 2, -0.003),
                    ("N2", True, False, None, -3, 0)]),
            ("K2", [("K1", True, False, None, 1, 0), ("N2", True, True, None, -2, 0.002),
                    ("N1", True, True, 89.5, 3, 0.001)]),
            ("N1", [("N2", True, True, None, 2, -0.002), ("K2", True, False, None, -1, 0)])],
)


def main():
    kase = CASES[sys.argv[1]]
    truth = kase["truth"]
    free = kase["free"]
    rows = []
    obs = []  # (setup index, from, to, mean or None, D or None)
    for k, (station, sights) in enumerate(kase["setups"]):
        rows.append("{,%s,0,0,0,0,0" % station)
        for target, has_dir, has_dist, zen, err_s, err_m in sights:
            s, t = truth[station], truth[target]
            hl = hr = "0"
            if has_dir:
                reading = (bearing(s, t) - kase["circle"][station] + math.radians(err_s / 3600)) % TURN
                hl = dms_text(reading)
                hr = dms_text((reading + math.pi + math.radians(1 / 3600)) % TURN)
            sd = "0"
            vl = vr = "0"
            if has_dist:
                d = dist(s, t) + err_m
                if zen is not None and zen < 0:
                    # face right alone, booked in the face-left column
                    vl = dms_text(TURN - math.radians(-zen))
                elif zen is not None:
                    zl = math.radians(zen)
                    vl = dms_text(zl)
                    vr = dms_text(TURN - zl + math.radians(2 / 3600))
                if zen is not None:
                    e = elevation(dms_rad(vl), dms_rad(vr))
                    d = d / math.cos(e)
                sd = "%.3f" % d
            rows.append("n,%s,%s,%s,%s,%s,%s" % (target, hl, hr, sd, vl, vr))
            mean = mean_direction(dms_rad(hl), dms_rad(hr)) if has_dir else None
            D = float(sd) * math.cos(elevation(dms_rad(vl), dms_rad(vr))) if has_dist else None
            obs.append((k, station, target, mean, D))
    names = []
    for row in rows:
        n = row.split(",")[1]
        if n not in names:
            names.append(n)
    free_in_order = [n for n in names if n in free]
    index = {n: i for i, n in enumerate(free_in_order)}
    r = len(kase["setups"])
    u = r + 2 * len(free_in_order)
    coords = {n: (truth[n][0] + kase["start"].get(n, (0, 0))[0], truth[n][1] + kase["start"].get(n, (0, 0))[1])
              for n in names}
    stored = dict(coords)
    sd_dir, sd_dist, closure = 5.0, 0.004, 0.001
    for it in range(1, 11):
        A, l, w, kinds = [], [], [], []
        omega = {}
        for k, fr, to, mean, D in obs:
            s, t = coords[fr], coords[to]
            d0, b0 = dist(s, t), bearing(s, t)
            dy, dx = t[0] - s[0], t[1] - s[1]
            if mean is not None:
                if k not in omega:
                    om = b0 - mean
                    omega[k] = om + 6.283185307 if om < -1e-12 else om
                lhs = mean + omega[k]
                if lhs < -1e-12:
                    lhs += 6.283185307
                delta = lhs - b0
                if abs(delta) > math.pi:
                    delta -= math.copysign(6.283185307, delta)
                row = np.zeros(u)
                row[k] = -1
                # textbook: v = rho (dx dY - dy dX) / d^2 - dz - l, for the far end's (dY, dX)
                if to in index:
                    row[r + 2 * index[to]] += -RHO * dy / d0 ** 2
                    row[r + 2 * index[to] + 1] += RHO * dx / d0 ** 2
                if fr in index:
                    row[r + 2 * index[fr]] -= -RHO * dy / d0 ** 2
                    row[r + 2 * index[fr] + 1] -= RHO * dx / d0 ** 2
                A.append(row); l.append(RHO * delta); w.append(1 / sd_dir); kinds.append("d")
            if D is not None and (fr in index or to in index):
                row = np.zeros(u)
                if to in index:
                    row[r + 2 * index[to]] += dx / d0
                    row[r + 2 * index[to] + 1] += dy / d0
                if fr in index:
                    row[r + 2 * index[fr]] -= dx / d0
                    row[r + 2 * index[fr] + 1] -= dy / d0
                A.append(row); l.append(D - d0); w.append(1 / sd_dist); kinds.append("s")
        A = np.array(A); l = np.array(l); w = np.array(w)
        Aw = A * w[:, None]; lw = l * w
        x, *_ = np.linalg.lstsq(Aw, lw, rcond=None)
        for n in free_in_order:
            i = index[n]
            coords[n] = (coords[n][0] + x[r + 2 * i + 1], coords[n][1] + x[r + 2 * i])
        if np.all(np.abs(x[r:]) <= closure):
            break
    v = A @ x - l
    n = len(l)
    ssum = float(np.sum((v * w) ** 2))
    sigma0 = math.sqrt(ssum / (n - u)) if n > u else ssum
    Q = np.linalg.inv(Aw.T @ Aw)
    for row in rows:
        print("row", row)
    for name in names:
        print("point", name, "%.6f" % stored[name][0], "%.6f" % stored[name][1])
        print("true", name, truth[name][0], truth[name][1])
    for name in free_in_order:
        print("free", name)
    print("iterations", it)
    print("unknowns", n, u)
    print("sigma0", repr(sigma0))
    for vi in v:
        print("residual", repr(float(vi)))
    for name in names:
        print("adjusted", name, repr(coords[name][0]), repr(coords[name][1]))
    for name in free_in_order:
        i = r + 2 * index[name]
        qxx, qyy, qxy = Q[i, i], Q[i + 1, i + 1], Q[i + 1, i]
        vals, vecs = np.linalg.eigh(np.array([[qxx, qxy], [qxy, qyy]]) * sigma0 ** 2)
        a, b = math.sqrt(vals[1]), math.sqrt(max(vals[0], 0))
        vx, vy = vecs[:, 1]
        theta = math.atan2(vy, vx)
        # the major axis as a line: within a quarter turn of the x axis
        if theta > math.pi / 2: theta -= math.pi
        if theta <= -math.pi / 2: theta += math.pi
        print("ellipse", name, repr(a), repr(b), repr(theta))


main()
